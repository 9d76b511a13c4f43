/*
 * An atomic count of live holds; isHeld() is true while at least one remains.
 */
#include "foundation/LaunchHold.h"

#include <atomic>

namespace kit {

namespace {
std::atomic<int> gHolds{0};
}  // namespace

LaunchHold::LaunchHold() { ++gHolds; }
LaunchHold::~LaunchHold() { --gHolds; }
bool LaunchHold::isHeld() { return gHolds.load() > 0; }

}  // namespace kit
