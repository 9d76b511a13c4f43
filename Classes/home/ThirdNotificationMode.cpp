#include "home/ThirdNotificationMode.h"
