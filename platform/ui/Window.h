#pragma once
// The window: the root of a view tree on the screen, with a root screen
// (controller), a level (normal, status bar, alert) and the key flag. The
// application keeps every live window (see Application); one is key, and
// the key window is where screens, toasts and overlays go.
//
// Windows are shared (std::shared_ptr). The window owns its root
// controller; the application refers to windows weakly. Main thread only.
#include <memory>

#include "ui/View.h"

namespace kit {

class ViewController;

// The phone's screen: the device profile's size (320 x 568 points at
// scale 2 unless set otherwise), so the screen and the device facts the app
// reads are one size. Set it before the first window is made.
class Screen {
 public:
  static constexpr double kStatusBarHeight = 20;
  static Rect bounds();
  // Below the status bar.
  static Rect applicationFrame();
  static double scale();
};

using WindowLevel = double;
inline constexpr WindowLevel kWindowLevelNormal = 0;
inline constexpr WindowLevel kWindowLevelStatusBar = 1000;
inline constexpr WindowLevel kWindowLevelAlert = 2000;

class Window : public View {
 public:
  explicit Window(const Rect& frame = Screen::bounds());
  ~Window() override;

  // The root screen's view fills the window, below any other subview.
  // Replacing the root takes the old root's view out; when the window is
  // visible the old root disappears and the new one appears (no animation:
  // a caller that wants one adds a transition to the window's layer).
  const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
  void setRootViewController(std::shared_ptr<ViewController> controller);

  // Shows the window (and its root, which then appears) and makes it key.
  void makeKeyAndVisible();
  void makeKeyWindow();
  bool isKeyWindow() const;
  // Shows or hides the window; the root appears or disappears with it.
  void setWindowHidden(bool hidden);

  WindowLevel windowLevel() const { return level_; }
  void setWindowLevel(WindowLevel level) { level_ = level; }

  // The first subview with the tag (the window itself excluded), depth first.
  std::shared_ptr<View> subviewWithTag(int tag);

  // After the window, the application.
  Responder* nextResponder() const override;

  std::shared_ptr<Window> sharedWindow() { return std::static_pointer_cast<Window>(self()); }

 private:
  void installRootView();
  std::shared_ptr<ViewController> root_;
  WindowLevel level_ = kWindowLevelNormal;
};

}  // namespace kit
