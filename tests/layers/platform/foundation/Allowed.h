#pragma once
#include "foundation/FileSystem.h"
