#pragma once
#include "server/Server.h"
#include <home/Grid.h>
