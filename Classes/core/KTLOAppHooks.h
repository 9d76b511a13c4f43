// What the core asks of the application above it. The core cannot name the
// application delegate (it stands below it), so the shell hands these over
// at start-up and takes them back at termination; with none set (the core
// alone, in its tests) the core does nothing there and logs that it did not.
#pragma once

#include <functional>

#include "ui/Color.h"

class KTLOAppHooks {
 public:
  static KTLOAppHooks& shared();

  // The sign-in screen, after a logout or a session the server ended.
  void setShowLoginView(std::function<void()> hook) { showLoginView_ = std::move(hook); }
  // The tab bar's selected tint, after a skin change.
  void setTintTabBar(std::function<void(const kit::Color&)> hook) { tintTabBar_ = std::move(hook); }
  void clear();

  void showLoginView() const;
  void tintTabBar(const kit::Color& color) const;

 private:
  std::function<void()> showLoginView_;
  std::function<void(const kit::Color&)> tintTabBar_;
};
