#include "analytics/KLALogger.h"

#include <atomic>

#include "foundation/TestResets.h"

namespace {
std::atomic<bool> gDebugMode{false};
[[maybe_unused]] const bool kForgottenBetweenTests = (kit::addResetForTesting([] { gDebugMode = false; }), true);
}

void KLALogger::setDebugMode(bool debug) { gDebugMode.store(debug); }
bool KLALogger::isDebugMode() { return gDebugMode.load(); }
