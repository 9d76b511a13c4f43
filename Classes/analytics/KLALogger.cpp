#include "analytics/KLALogger.h"

#include <atomic>

namespace {
std::atomic<bool> gDebugMode{false};
}

void KLALogger::setDebugMode(bool debug) { gDebugMode.store(debug); }
bool KLALogger::isDebugMode() { return gDebugMode.load(); }
