#pragma once
// A stack of screens with a navigation bar: push, pop, pop to a screen or
// the root, each animated or not. The bar sits below the status bar; the
// top screen's view fills the controller's view below the bar when the bar
// is shown and opaque (64 points down on the phone), and the whole view
// when the bar is hidden or translucent. A push or pop calls, in the phone's
// order, viewWillDisappear of the old top, viewWillAppear of the new,
// (the delegate's will-show), then - at once, or when kit::Clock has moved
// by kTransitionDuration for an animated one - viewDidDisappear of the old
// and viewDidAppear of the new (the delegate's did-show). The stack and the
// bar's items change at the call; the old top's view leaves at the end.
//
// The controller owns its screens; the delegate is weak. Main thread only.
#include <memory>
#include <vector>

#include "ui/ViewController.h"

namespace kit {

class GestureRecognizer;
class NavigationBar;
class NavigationController;

class NavigationControllerDelegate {
 public:
  virtual ~NavigationControllerDelegate() = default;
  virtual void navigationController_willShowViewController_animated(NavigationController& nav,
                                                                    ViewController& controller, bool animated) {}
  virtual void navigationController_didShowViewController_animated(NavigationController& nav,
                                                                   ViewController& controller, bool animated) {}
};

class NavigationController : public ViewController {
 public:
  static constexpr double kTransitionDuration = 0.35;

  NavigationController();
  explicit NavigationController(std::shared_ptr<ViewController> root);
  static std::shared_ptr<NavigationController> initWithRootViewController(std::shared_ptr<ViewController> root);
  ~NavigationController() override;

  // ---- the stack
  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
  virtual void pushViewController_animated(std::shared_ptr<ViewController> controller, bool animated);
  // Null when only the root is left (nothing is popped).
  virtual std::shared_ptr<ViewController> popViewControllerAnimated(bool animated);
  std::vector<std::shared_ptr<ViewController>> popToRootViewControllerAnimated(bool animated);
  // Empty when the screen is not in the stack.
  std::vector<std::shared_ptr<ViewController>> popToViewController_animated(const ViewController* controller,
                                                                           bool animated);
  std::shared_ptr<ViewController> topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
  // What this controller presents, else the top screen.
  std::shared_ptr<ViewController> visibleViewController() const;

  // ---- the bar
  const std::shared_ptr<NavigationBar>& navigationBar();
  bool isNavigationBarHidden() const { return barHidden_; }
  void setNavigationBarHidden(bool hidden) { setNavigationBarHidden_animated(hidden, false); }
  void setNavigationBarHidden_animated(bool hidden, bool animated);
  // The edge-swipe back gesture; apps switch it off through its enabled flag.
  const std::shared_ptr<GestureRecognizer>& interactivePopGestureRecognizer() const { return interactivePop_; }

  std::weak_ptr<NavigationControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<NavigationControllerDelegate> delegate) { delegate_ = std::move(delegate); }

  void loadView() override;
  // Where the top screen's view goes (see above), in this controller's view;
  // it ends above the tab bar while that shows over this controller.
  Rect contentFrame();

 protected:
  void layoutChildViews() override;
  std::optional<Rect> frameForChildView(const ViewController& child) override;

 private:
  void makeBar();
  // Swaps the shown screen from `from` to the current top, with the
  // appearance calls when this controller is on screen.
  void transition(const std::shared_ptr<ViewController>& from, bool animated, bool isPush,
                  std::vector<std::shared_ptr<ViewController>> leaving);
  void syncBarItems(bool animated);
  // Puts the view in the content frame, below the bar.
  void placeContent(const std::shared_ptr<View>& content);
  void updateBottomBar();

  std::vector<std::shared_ptr<ViewController>> stack_;
  std::shared_ptr<NavigationBar> bar_;
  bool barHidden_ = false;
  std::shared_ptr<GestureRecognizer> interactivePop_;
  std::weak_ptr<NavigationControllerDelegate> delegate_;
};

}  // namespace kit
