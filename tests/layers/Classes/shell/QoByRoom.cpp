// A shared widget borrowing from a feature.
#include "carpool/ShowAlertWithFormat.h"
