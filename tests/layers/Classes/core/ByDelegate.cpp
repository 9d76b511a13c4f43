// The core reaching the application delegate.
#include "core/KTLOBaseRequest.h"
#include "shell/AppDelegate.h"
