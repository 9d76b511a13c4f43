#pragma once
#include "foundation/Value.h"
#include "core/KTLOBaseRequest.h"
