#pragma once
// The base of many screens: a tap anywhere in the view ends editing (the
// keyboard goes away) while the tap still reaches the button or cell under
// it; the application's background and foreground moments arrive as
// overridable hooks from view load until the screen first disappears; back
// actions for navigation buttons; the common "not yet available" alert.
//
// Screens are shared (kit::ViewController::make). The notification
// observers and the tap hold the screen weakly. Main thread only.
#include <memory>
#include <string>

#include "ui/AlertView.h"
#include "ui/ViewController.h"

class AppDelegate;

namespace kit {
class GestureRecognizer;
class Object;
}  // namespace kit

class FatherViewController : public kit::ViewController, public kit::AlertViewDelegate {
 public:
  static constexpr const char* kComingSoonTitle = "敬请期待哦";

  FatherViewController();
  ~FatherViewController() override;

  // Stores the application delegate, adds the tap that ends editing and
  // starts observing the shared application's did-enter-background and
  // will-enter-foreground notifications. Subclasses call it first.
  void viewDidLoad() override;
  // Stops observing those two notifications (for good: they are not
  // observed again when the screen comes back). Subclasses call it.
  void viewWillDisappear(bool animated) override;
  void keyboardHide(kit::GestureRecognizer* tap);
  void backVCButtonAction(kit::Object* sender);  // pops, animated
  // "敬请期待哦", no message, one button "确定", this screen as delegate.
  void baseShowAlter();
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;
  bool shouldAutorotateToInterfaceOrientation(kit::InterfaceOrientation orientation) const override;
  // Hooks for subclasses; empty here.
  virtual void applicationDidEnterBackground();
  virtual void applicationWillEnterForeground();
  // A do-nothing button action.
  void selectorPop();
  // backVCButtonAction with no sender.
  void selectorPush();
  // Pops without animation.
  void backAndShowRightVC();
  // Leaves the default notification centre for every notification.
  void unregisterAsObserver();

 protected:
  // Set when the view loads. Weak: the delegate holds the tab screens, and a
  // strong hold back kept it and every loaded screen alive past termination.
  std::weak_ptr<AppDelegate> _appDelegate;
  std::string _wangLuoNSString;  // for subclasses' use
};
