#pragma once
// A screen: it owns a root view (made on first access by loadView, then
// viewDidLoad), hears will/did appear and disappear in the phone's order,
// carries the navigation item and tab bar item its containers show, can
// present another screen modally and holds child screens.
//
// Screens are shared (std::shared_ptr, made with make<T>()). A container
// owns its children and a presenter owns the screen it presents; a child
// refers to its parent, and a presented screen to its presenter, weakly.
// Everything here runs on the main thread; animated transitions end when
// kit::Clock reaches their duration (the main run loop runs their ends).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/RunLoop.h"
#include "ui/Geometry.h"
#include "ui/Responder.h"

namespace kit {

class View;
class NavigationController;
class NavigationItem;
class TabBarController;
class TabBarItem;

// The phone's orientation values and masks.
enum class InterfaceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeRight = 3, LandscapeLeft = 4 };

enum InterfaceOrientationMask : unsigned {
  InterfaceOrientationMaskPortrait = 1 << 1,
  InterfaceOrientationMaskPortraitUpsideDown = 1 << 2,
  InterfaceOrientationMaskLandscapeRight = 1 << 3,
  InterfaceOrientationMaskLandscapeLeft = 1 << 4,
  InterfaceOrientationMaskLandscape = (1 << 3) | (1 << 4),
  InterfaceOrientationMaskAll = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4),
  InterfaceOrientationMaskAllButUpsideDown = (1 << 1) | (1 << 3) | (1 << 4),
};

enum class ModalTransitionStyle { CoverVertical, FlipHorizontal, CrossDissolve, PartialCurl };
enum class ModalPresentationStyle { FullScreen, PageSheet, FormSheet, CurrentContext, OverFullScreen };

class ViewController : public Responder {
 public:
  // Seconds the phone's animated container transitions take.
  static constexpr double kPresentDuration = 0.4;

  enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

  ViewController();
  ~ViewController() override;
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  template <class T = ViewController, class... Args>
  static std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }
  std::shared_ptr<ViewController> self() { return std::static_pointer_cast<ViewController>(shared_from_this()); }
  // This screen as one of its other bases (a delegate protocol), for passing
  // itself as a delegate; null when it is not one (or not shared).
  template <class T>
  std::shared_ptr<T> selfAs() {
    return std::dynamic_pointer_cast<T>(weak_from_this().lock());
  }

  // ---- the view
  // Loads the view on first access (loadView, then viewDidLoad).
  std::shared_ptr<View> view();
  const std::shared_ptr<View>& viewIfLoaded() const { return view_; }
  bool isViewLoaded() const { return view_ != nullptr; }
  void setView(std::shared_ptr<View> view);
  // Makes the root view; the default is a plain view of the screen's size.
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool animated) {}
  virtual void viewDidAppear(bool animated) {}
  virtual void viewWillDisappear(bool animated) {}
  virtual void viewDidDisappear(bool animated) {}
  virtual void didReceiveMemoryWarning() {}

  Appearance appearance() const { return appearance_; }
  // On screen or on its way there.
  bool isAppearingOrAppeared() const {
    return appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared;
  }
  // Containers drive their children's appearance with these; each call is
  // passed on to the children whose views are inside this one's.
  void beginAppearanceTransition_animated(bool isAppearing, bool animated);
  void endAppearanceTransition();

  // ---- titles and items
  const std::optional<std::string>& title() const { return title_; }
  // Also the navigation item's title, as on the phone, and the tab bar
  // item's unless the screen was given that item (setTabBarItem).
  virtual void setTitle(std::optional<std::string> title);
  std::shared_ptr<NavigationItem> navigationItem();
  std::shared_ptr<TabBarItem> tabBarItem();
  void setTabBarItem(std::shared_ptr<TabBarItem> item);
  bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
  void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }

  // ---- containers
  ViewController* parentViewController() const { return parent_; }
  const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const { return children_; }
  void addChildViewController(const std::shared_ptr<ViewController>& child);
  void removeFromParentViewController();
  virtual void willMoveToParentViewController(ViewController* parent) {}
  virtual void didMoveToParentViewController(ViewController* parent) {}
  // The nearest container of the kind above this screen, or null.
  NavigationController* navigationController() const;
  TabBarController* tabBarController() const;

  // ---- modal presentation
  // Presented from the outermost container of this screen, over the whole
  // window. Refused (with a log line) when that container already presents
  // a screen or its view is not in a window.
  void presentViewController_animated_completion(const std::shared_ptr<ViewController>& controller, bool animated,
                                                 std::function<void()> completion = nullptr);
  // Dismisses what this screen (or its container) presents, or, when it
  // presents nothing, this screen itself.
  void dismissViewControllerAnimated_completion(bool animated, std::function<void()> completion = nullptr);
  // What this screen or one of its containers presents.
  std::shared_ptr<ViewController> presentedViewController() const;
  // Who presents this screen (or its outermost container).
  std::shared_ptr<ViewController> presentingViewController() const;
  ModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
  void setModalTransitionStyle(ModalTransitionStyle style) { transitionStyle_ = style; }
  ModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
  void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle_ = style; }
  // Whether a presentation or dismissal is under way (its end not reached).
  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }

  // ---- rotation
  virtual bool shouldAutorotate() const;
  virtual unsigned supportedInterfaceOrientations() const;
  virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const;
  virtual bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const {
    return orientation != InterfaceOrientation::PortraitUpsideDown;
  }
  // The application's own rotation rule for every screen, as a category on
  // the phone's screen class would give: when set, the default
  // shouldAutorotate and supportedInterfaceOrientations of every screen
  // (containers included) answer what it says for that screen.
  struct RotationRule {
    std::function<bool(const ViewController&)> shouldAutorotate;
    std::function<unsigned(const ViewController&)> supportedInterfaceOrientations;
  };
  static void setRotationRule(RotationRule rule);

  // The responder after a screen is its view's superview.
  Responder* nextResponder() const override;

  // Ends any animated transition this screen runs now, as if its time had
  // come (used before starting another one).
  void finishPendingTransition();

 protected:
  // Containers put the views of the children that are to be on screen in
  // place before the appearance calls reach them.
  virtual void layoutChildViews() {}
  // Where a child's view will stand in this controller's view, so a child's
  // view is loaded at the size of the screen it is in (below the bar, above
  // a shown tab bar) before its viewDidLoad lays it out; nullopt: no say.
  virtual std::optional<Rect> frameForChildView(const ViewController& child) { return std::nullopt; }
  // Runs end now, or after the duration on kit::Clock when animated; one
  // transition at a time per screen (a new one finishes the old first).
  void runTransition(bool animated, double duration, std::function<void()> end);
  bool hasPendingTransition() const { return pendingTimer_ != 0; }

 private:
  ViewController* outermost();
  void forwardBegin(bool appearing, bool animated);
  void forwardEnd();

  std::shared_ptr<View> view_;
  bool loadingView_ = false;
  Appearance appearance_ = Appearance::Disappeared;
  bool appearanceAnimated_ = false;
  bool tabBarItemGiven_ = false;
  std::optional<std::string> title_;
  std::shared_ptr<NavigationItem> navigationItem_;
  std::shared_ptr<TabBarItem> tabBarItem_;
  bool hidesBottomBarWhenPushed_ = false;
  ViewController* parent_ = nullptr;
  std::vector<std::shared_ptr<ViewController>> children_;
  std::shared_ptr<ViewController> presented_;
  std::weak_ptr<ViewController> presenting_;
  std::size_t presenterSlot_ = 0;  // where this screen's view sat in the window while it presents
  ModalTransitionStyle transitionStyle_ = ModalTransitionStyle::CoverVertical;
  ModalPresentationStyle presentationStyle_ = ModalPresentationStyle::FullScreen;
  bool beingPresented_ = false;
  bool beingDismissed_ = false;
  RunLoop::TimerId pendingTimer_ = 0;  // the pending transition's end, held by the main loop
};

}  // namespace kit
