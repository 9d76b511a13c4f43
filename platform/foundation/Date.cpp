#include "foundation/Date.h"

#include "foundation/Clock.h"

namespace kit {

Date Date::now() { return Date{Clock::nowSeconds()}; }

double Date::timeIntervalSinceNow() const { return secondsSince1970 - Clock::nowSeconds(); }

}  // namespace kit
