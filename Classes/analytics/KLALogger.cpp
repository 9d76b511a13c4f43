/*
 * Keeps one atomic flag, false until set, that threads share without a lock; test resets clear it.
 */
#include "analytics/KLALogger.h"

#include <atomic>

#include "foundation/TestResets.h"

namespace {
std::atomic<bool> gDebugMode{false};
const kit::ResetForTesting kForgottenBetweenTests([] { gDebugMode = false; });
}

void KLALogger::setDebugMode(bool debug) { gDebugMode.store(debug); }
bool KLALogger::isDebugMode() { return gDebugMode.load(); }
