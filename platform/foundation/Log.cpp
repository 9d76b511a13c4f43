/*
 * Prints messages at or above the print level to standard error, and passes every message,
 * whatever its level, to the sink when one is set. One mutex guards the sink and the level and
 * keeps printed lines whole.
 */
#include "foundation/Log.h"

#include <cstdio>
#include <mutex>

namespace kit {

namespace {
std::mutex gLogMutex;
Log::Sink& sinkSlot() {
  static Log::Sink sink;
  return sink;
}
Log::Level gPrintLevel = Log::Level::Info;

const char* levelName(Log::Level level) {
  switch (level) {
    case Log::Level::Debug: return "debug";
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    default: return "error";
  }
}
}  // namespace

void Log::write(Level level, std::string_view category, std::string_view message) {
  Sink sink;
  {
    std::lock_guard lock(gLogMutex);
    if (level >= gPrintLevel)
      std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(category.size()), category.data(),
                   static_cast<int>(message.size()), message.data());
    sink = sinkSlot();
  }
  // Runs on a copy after the lock is released, so a sink can call back into Log without a
  // deadlock.
  if (sink) sink(level, category, message);
}

void Log::setSink(Sink sink) {
  std::lock_guard lock(gLogMutex);
  sinkSlot() = std::move(sink);
}

void Log::setPrintLevel(Level level) {
  std::lock_guard lock(gLogMutex);
  gPrintLevel = level;
}

}  // namespace kit
