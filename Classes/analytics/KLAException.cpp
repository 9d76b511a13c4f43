/*
 * Captures the raising thread's call stack as text and throws a copy of the exception carrying it.
 */
#include "analytics/KLAException.h"

#include <execinfo.h>

#include <cstdlib>

KLAException::KLAException(std::string name, std::string reason, kit::Value userInfo,
                           std::vector<std::string> callStackSymbols)
    : name_(std::move(name)),
      reason_(std::move(reason)),
      userInfo_(std::move(userInfo)),
      callStackSymbols_(std::move(callStackSymbols)) {}

void KLAException::raise() {
  void* frames[128];
  int count = ::backtrace(frames, 128);
  std::vector<std::string> symbols;
  // The texts share one allocated block, hence the single free() below. If it cannot be had, the
  // stack ends up empty.
  if (char** texts = ::backtrace_symbols(frames, count)) {
    // Frame 0 is this function; the stack starts at the caller.
    for (int i = 1; i < count; ++i) symbols.emplace_back(texts[i]);
    std::free(texts);
  }
  callStackSymbols_ = std::move(symbols);
  throw *this;
}
