/*
 * Keeps a stack of screens in step with a navigation bar and with the one screen view shown
 * beneath it. A stack change runs in two stages: the stack, the bar items and the tab bar's
 * visibility change at the call, then transition places the new top's view and leaves the old
 * view's removal and the parent links to a completion. Push, pop and setViewControllers first
 * finish a pending transition, so two never overlap. The bar is made on first need, and
 * contentFrame is the one place that decides how much room a screen gets.
 */
#include "ui/NavigationController.h"

#include <algorithm>

#include "foundation/Log.h"
#include "ui/Animation.h"
#include "ui/GestureRecognizer.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace kit {

NavigationController::NavigationController() : interactivePop_(std::make_shared<GestureRecognizer>()) {}

// A null root gives an empty stack. The root is not told here that its move is done;
// initWithRootViewController does that once a shared_ptr owns the controller.
NavigationController::NavigationController(std::shared_ptr<ViewController> root) : NavigationController() {
  if (root) {
    addChildViewController(root);
    stack_.push_back(root);
  }
}

std::shared_ptr<NavigationController> NavigationController::initWithRootViewController(
    std::shared_ptr<ViewController> root) {
  auto nav = std::make_shared<NavigationController>(std::move(root));
  nav->syncBarItems(false);
  if (!nav->stack_.empty()) nav->stack_.front()->didMoveToParentViewController(nav.get());
  return nav;
}

NavigationController::~NavigationController() = default;

// ---- views ------------------------------------------------------------------------

void NavigationController::makeBar() {
  // Several methods call this before they touch the bar; only the first call builds it.
  if (bar_) return;
  bar_ = std::make_shared<NavigationBar>();
  bar_->setAutoresizingMask(AutoresizingFlexibleWidth);
  // The bar may have been hidden or shown before it existed, when only barHidden_ could record it.
  bar_->setHidden(barHidden_);
  // The controller owns the bar and the bar owns this action, so a strong pointer would be a cycle
  // that keeps both alive. weak_from_this is empty inside a constructor, which is why the bar must
  // not be made there.
  std::weak_ptr<Object> weak = weak_from_this();
  bar_->setBackAction([weak] {
    if (auto nav = std::static_pointer_cast<NavigationController>(weak.lock())) nav->popViewControllerAnimated(true);
  });
  // syncBarItems does nothing without a bar, so screens pushed earlier reach it here.
  syncBarItems(false);
}

const std::shared_ptr<NavigationBar>& NavigationController::navigationBar() {
  makeBar();
  return bar_;
}

void NavigationController::loadView() {
  auto v = View::make(Screen::bounds());
  v->setAutoresizesSubviews(true);
  // Set before the layout below: layoutChildViews returns at once without a loaded view, and
  // contentFrame asks for the view too.
  setView(v);
  makeBar();
  v->addSubview(bar_);
  layoutChildViews();
}

void NavigationController::layoutChildViews() {
  auto v = viewIfLoaded();
  if (!v) return;
  makeBar();
  if (bar_->superview() != v.get()) v->addSubview(bar_);
  if (auto top = topViewController()) placeContent(top->view());
}

Rect NavigationController::contentFrame() {
  auto v = view();
  makeBar();
  const Rect b = v->bounds();
  // An opaque bar whose lower edge is at 64 in a 320 by 480 view gives {0, 64, 320, 416} when no
  // tab bar shows. The clamp keeps a bar that reaches past the view from giving a negative height.
  const double top = barHidden_ || !bar_->isOpaqueBar() ? 0.0 : std::clamp(bar_->frame().maxY(), 0.0, b.height());
  // A shown tab bar lies over this controller's bottom edge (it fills the
  // tab bar controller's view).
  double bottom = b.height();
  // The bottom edge never rises above top, so a very short view ends with a height of 0 rather
  // than a negative one.
  if (auto* tabs = tabBarController(); tabs && !tabs->tabBar()->isHidden())
    bottom = std::max(top, b.height() - TabBar::kHeight);
  return {b.x(), b.y() + top, b.width(), bottom - top};
}

std::optional<Rect> NavigationController::frameForChildView(const ViewController& child) {
  // Only the stack's screens; a child laid over the whole view sizes itself.
  const bool stacked = std::any_of(stack_.begin(), stack_.end(), [&](const auto& c) { return c.get() == &child; });
  if (!stacked || !viewIfLoaded()) return std::nullopt;
  return contentFrame();
}

void NavigationController::placeContent(const std::shared_ptr<View>& content) {
  auto v = viewIfLoaded();
  if (!v || !content) return;
  // The frame is set even when the view is already in place; that is how showing or hiding the bar
  // resizes the current screen.
  content->setFrame(contentFrame());
  content->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  if (content->superview() == v.get()) return;
  // Below the bar, so that a translucent bar stays visible over a screen that fills the whole
  // view.
  if (bar_ && bar_->superview() == v.get()) v->insertSubview_belowSubview(content, bar_.get());
  else v->addSubview(content);
}

void NavigationController::setNavigationBarHidden_animated(bool hidden, bool animated) {
  // Stored before placeContent, because contentFrame reads it to choose the top edge.
  barHidden_ = hidden;
  if (bar_) bar_->setHidden(hidden);
  if (auto top = topViewController(); top && viewIfLoaded()) placeContent(top->view());
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
  if (auto presented = presentedViewController()) return presented;
  return topViewController();
}

// ---- the stack --------------------------------------------------------------------

void NavigationController::pushViewController_animated(std::shared_ptr<ViewController> controller, bool animated) {
  if (!controller) return;
  // A screen has one view and one parent link, so it cannot stand at two depths: popping the upper
  // entry would detach the lower one as well.
  if (std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) {
    Log::warning("ui", "push of " + controller->className() + " refused: it is in the stack already");
    return;
  }
  finishPendingTransition();
  // Read before the push; transition takes the new top from the stack itself.
  auto from = topViewController();
  addChildViewController(controller);
  stack_.push_back(controller);
  syncBarItems(animated);
  // The tab bar's visibility must be settled before transition, since contentFrame measures
  // against it.
  updateBottomBar();
  transition(from, animated, true, {});
}

std::shared_ptr<ViewController> NavigationController::popViewControllerAnimated(bool animated) {
  if (stack_.size() <= 1) return nullptr;
  finishPendingTransition();
  auto popped = stack_.back();
  stack_.pop_back();
  // Only the announcement is made now. The parent link goes in transition's completion, as the
  // screen is still shown while it slides out.
  popped->willMoveToParentViewController(nullptr);
  syncBarItems(animated);
  updateBottomBar();
  transition(popped, animated, false, {popped});
  return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewControllerAnimated(bool animated) {
  if (stack_.empty()) return {};
  return popToViewController_animated(stack_.front().get(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController_animated(
    const ViewController* controller, bool animated) {
  // The stack never holds null, so a null target matches nothing and gives an empty result, as
  // does the screen already on top.
  auto it = std::find_if(stack_.begin(), stack_.end(), [&](const auto& c) { return c.get() == controller; });
  if (it == stack_.end() || it + 1 == stack_.end()) return {};
  finishPendingTransition();
  // With A, B, C, D in the stack, popping to B returns C and D. D, the old top, is the one that
  // gets the appearance calls; C is only unparented.
  std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack_.end());
  stack_.erase(it + 1, stack_.end());
  for (auto& p : popped) p->willMoveToParentViewController(nullptr);
  syncBarItems(animated);
  updateBottomBar();
  transition(popped.back(), animated, false, popped);
  return popped;
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
  finishPendingTransition();
  // Nulls are dropped and a repeated screen keeps its first place: A, A, B becomes A, B.
  std::vector<std::shared_ptr<ViewController>> unique;
  for (auto& c : controllers)
    if (c && std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
  auto from = topViewController();
  std::vector<std::shared_ptr<ViewController>> leaving;
  for (auto& old : stack_)
    if (std::find(unique.begin(), unique.end(), old) == unique.end()) leaving.push_back(old);
  // Worked out while stack_ still holds the old screens. Going from A, B to A, C is a push, as C
  // is new; going from A, B to A is a pop.
  const bool isPush = !unique.empty() && std::find(stack_.begin(), stack_.end(), unique.back()) == stack_.end();
  for (auto& c : leaving) c->willMoveToParentViewController(nullptr);
  for (auto& c : unique) addChildViewController(c);
  stack_ = std::move(unique);
  syncBarItems(animated);
  updateBottomBar();
  if (from != topViewController()) {
    transition(from, animated, isPush, leaving);
  } else {
    // The top stays the same, so there is nothing to animate and the screens under it can leave at
    // once.
    for (auto& c : leaving) c->removeFromParentViewController();
  }
}

void NavigationController::transition(const std::shared_ptr<ViewController>& from, bool animated, bool isPush,
                                      std::vector<std::shared_ptr<ViewController>> leaving) {
  auto to = topViewController();
  auto v = viewIfLoaded();
  // Without a loaded view nothing is shown: the parent links are settled now and no appearance or
  // delegate call is made.
  if (!v) {
    for (auto& c : leaving) c->removeFromParentViewController();
    if (isPush && to) to->didMoveToParentViewController(this);
    return;
  }
  // Kept for the completion, so that each begin call has its matching end call even if the
  // controller's own state changes meanwhile.
  const bool onScreen = isAppearingOrAppeared();
  const bool animate = animated && onScreen;
  if (to) {
    makeBar();
    // The new view is in the tree with its frame set before its screen hears that it will appear.
    placeContent(to->view());
  }
  if (onScreen) {
    if (from && from != to) from->beginAppearanceTransition_animated(false, animate);
    if (to) to->beginAppearanceTransition_animated(true, animate);
    if (auto d = delegate_.lock(); d && to) d->navigationController_willShowViewController_animated(*this, *to, animate);
  }
  if (animate && Animation::areAnimationsEnabled()) {
    auto t = TransitionAnimation::animation(TransitionAnimation::Type::Push);
    t->setSubtype(isPush ? TransitionAnimation::Subtype::FromRight : TransitionAnimation::Subtype::FromLeft);
    t->setDuration(kTransitionDuration);
    v->layer().addAnimation_forKey(t, kTransitionKey);
  }
  std::weak_ptr<Object> weak = weak_from_this();
  // The captured screens stay alive until the end, although the stack may have dropped them; the
  // controller is held weakly, so a waiting transition does not prolong its life.
  runTransition(animate, kTransitionDuration, [weak, from, to, onScreen, animate, isPush, leaving] {
    auto self = std::static_pointer_cast<NavigationController>(weak.lock());
    if (!self) return;
    auto v = self->viewIfLoaded();
    if (from && from != to) {
      // The view is taken out only if it still lies in this controller's view; one that has been
      // moved elsewhere is left alone.
      if (auto fv = from->viewIfLoaded(); fv && fv->superview() == v.get()) fv->removeFromSuperview();
      if (onScreen) from->endAppearanceTransition();
    }
    if (to && onScreen) to->endAppearanceTransition();
    for (auto& c : leaving) c->removeFromParentViewController();
    if (isPush && to) to->didMoveToParentViewController(self.get());
    if (onScreen) {
      if (auto d = self->delegate_.lock(); d && to)
        d->navigationController_didShowViewController_animated(*self, *to, animate);
    }
  });
}

void NavigationController::syncBarItems(bool animated) {
  if (!bar_) return;
  std::vector<std::shared_ptr<NavigationItem>> items;
  // The whole list is sent in stack order, root first, so the bar never has to work out what
  // changed.
  for (auto& c : stack_) items.push_back(c->navigationItem());
  bar_->setItems_animated(std::move(items), animated);
}

void NavigationController::updateBottomBar() {
  if (auto* tabs = tabBarController()) tabs->updateTabBarVisibility();
}

}  // namespace kit
