/*
 * Holds one process-wide pair of callbacks and passes calls on to them; with no callback set, a
 * call logs a debug line and returns.
 */
#include "core/KTLOAppHooks.h"

#include "foundation/Log.h"

namespace {
constexpr const char* kHooksLog = "app-hooks";
}

KTLOAppHooks& KTLOAppHooks::shared() {
  static KTLOAppHooks hooks;
  return hooks;
}

void KTLOAppHooks::clear() {
  showLoginView_ = nullptr;
  tintTabBar_ = nullptr;
}

void KTLOAppHooks::showLoginView() const {
  if (!showLoginView_) {
    kit::Log::debug(kHooksLog, "no application hook to show the login screen");
    return;
  }
  auto hook = showLoginView_;  // the hook may replace itself
  hook();
}

void KTLOAppHooks::tintTabBar(const kit::Color& color) const {
  if (!tintTabBar_) {
    kit::Log::debug(kHooksLog, "no application hook to tint the tab bar");
    return;
  }
  // Called through a copy, as above, so clear() inside the hook does not destroy the running
  // function.
  auto hook = tintTabBar_;
  hook(color);
}
