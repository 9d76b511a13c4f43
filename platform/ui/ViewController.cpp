/*
 * Keeps a screen's view, appearance state, children and modal links in step. The appearance state
 * moves in two halves: beginAppearanceTransition_animated fires the "will" callbacks and
 * endAppearanceTransition the "did" ones, and both pass on to the children. Presenting and
 * dismissing move views in the window, begin the appearance changes, then hand the second half to
 * runTransition as a closure. That closure runs at once or from a main loop timer whose id is in
 * pendingTimer_. Presenting, dismissing and starting a transition call finishPendingTransition
 * first, so the links and states they read are settled ones.
 */
#include "ui/ViewController.h"

#include <algorithm>
#include <utility>

#include "foundation/Log.h"
#include "ui/Animation.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace kit {

namespace {
// One rule shared by all screens. It is allocated once and not deleted, so it can still be read
// while other static objects are destroyed at exit.
ViewController::RotationRule& rotationRule() {
  static ViewController::RotationRule* rule = new ViewController::RotationRule;
  return *rule;
}

// CoverVertical leaves the switch by break and shares the final return, so a value outside the
// listed styles would also become MoveIn.
TransitionAnimation::Type transitionOf(ModalTransitionStyle style) {
  switch (style) {
    case ModalTransitionStyle::FlipHorizontal: return TransitionAnimation::Type::FlipFromRight;
    case ModalTransitionStyle::CrossDissolve: return TransitionAnimation::Type::CrossDissolve;
    case ModalTransitionStyle::PartialCurl: return TransitionAnimation::Type::CurlUp;
    case ModalTransitionStyle::CoverVertical: break;
  }
  return TransitionAnimation::Type::MoveIn;
}

// Only CoverVertical gets a subtype that depends on the direction; for the other styles the
// presenting flag changes nothing.
void recordModalTransition(View& view, ModalTransitionStyle style, bool presenting, double duration) {
  auto t = TransitionAnimation::animation(transitionOf(style));
  if (style == ModalTransitionStyle::CoverVertical)
    t->setSubtype(presenting ? TransitionAnimation::Subtype::FromTop : TransitionAnimation::Subtype::FromBottom);
  t->setDuration(duration);
  view.layer().addAnimation_forKey(t, kTransitionKey);
}
}  // namespace

ViewController::ViewController() = default;

// The timer, the view and the children may all outlive this screen, and the view and children hold
// raw pointers to it. Each link is cleared only if it still points here, so a view since adopted
// by another controller keeps its new one.
ViewController::~ViewController() {
  if (pendingTimer_) RunLoop::main().cancel(pendingTimer_);
  if (view_ && view_->viewController() == this) view_->setViewController(nullptr, nullptr);
  for (auto& child : children_)
    if (child->parent_ == this) child->parent_ = nullptr;
}

// ---- the view -------------------------------------------------------------------

std::shared_ptr<View> ViewController::view() {
  // loadingView_ stops recursion: a loadView that calls view() gets whatever is set so far,
  // possibly null, instead of loading again.
  if (!view_ && !loadingView_) {
    loadingView_ = true;
    loadView();
    // An overridden loadView may set nothing; a plain view of the screen's size stands in, so the
    // lines below can use view_.
    if (!view_) setView(View::make(Screen::bounds()));
    if (parent_)
      if (auto frame = parent_->frameForChildView(*this)) view_->setFrame(*frame);
    // Cleared before viewDidLoad, which may call view() freely because view_ is now set.
    loadingView_ = false;
    viewDidLoad();
  }
  return view_;
}

// The old view is released from this controller before the new one is adopted, so two views do not
// both name it. Null is accepted and unloads the view; the next view() then loads again and calls
// viewDidLoad again.
void ViewController::setView(std::shared_ptr<View> view) {
  if (view_ == view) return;
  if (view_ && view_->viewController() == this) view_->setViewController(nullptr, nullptr);
  view_ = std::move(view);
  if (view_) view_->setViewController(this, this);
}

void ViewController::loadView() { setView(View::make(Screen::bounds())); }

// Repeated calls in the same direction return early and are not passed to the children. A reversal
// midway is allowed: Appearing can go straight to Disappearing, and viewDidAppear is then not
// called for that appearance.
void ViewController::beginAppearanceTransition_animated(bool isAppearing, bool animated) {
  if (isAppearing) {
    if (isAppearingOrAppeared()) return;
    appearance_ = Appearance::Appearing;
    appearanceAnimated_ = animated;
    view();
    // Must come before forwardBegin, which skips children whose views are not yet inside this
    // one's.
    layoutChildViews();
    viewWillAppear(animated);
  } else {
    if (!isAppearingOrAppeared()) return;
    appearance_ = Appearance::Disappearing;
    appearanceAnimated_ = animated;
    viewWillDisappear(animated);
  }
  forwardBegin(isAppearing, animated);
}

// The state changes before the callback, so code in viewDidAppear or viewDidDisappear sees the
// final value. With no transition begun this does nothing, which lets callers end one without
// checking.
void ViewController::endAppearanceTransition() {
  if (appearance_ == Appearance::Appearing) {
    appearance_ = Appearance::Appeared;
    viewDidAppear(appearanceAnimated_);
  } else if (appearance_ == Appearance::Disappearing) {
    appearance_ = Appearance::Disappeared;
    viewDidDisappear(appearanceAnimated_);
  } else {
    return;
  }
  forwardEnd();
}

void ViewController::forwardBegin(bool appearing, bool animated) {
  // Works on a copy, as a child's callback may add or remove children and invalidate the
  // iteration; the copy also keeps each child alive until the loop ends.
  auto children = children_;
  for (auto& child : children) {
    const auto& v = child->viewIfLoaded();
    // The test applies to appearing only. On the way out every child is told, and those not on
    // screen return early by their own state check.
    if (appearing && !(v && view_ && v->isDescendantOfView(view_.get()))) continue;
    child->beginAppearanceTransition_animated(appearing, animated);
  }
}

void ViewController::forwardEnd() {
  auto children = children_;
  for (auto& child : children)
    if (child->appearance_ == Appearance::Appearing || child->appearance_ == Appearance::Disappearing)
      child->endAppearanceTransition();
}

// ---- titles and items -----------------------------------------------------------

void ViewController::setTitle(std::optional<std::string> title) {
  // Stored as well as passed on, because an item made later takes its first title from title_.
  title_ = title;
  navigationItem()->setTitle(title);
  // An item the tab was given keeps its own title; only one made for the
  // screen follows the screen's title.
  if (tabBarItem_ && !tabBarItemGiven_) tabBarItem_->setTitle(title);
}

std::shared_ptr<NavigationItem> ViewController::navigationItem() {
  if (!navigationItem_) {
    navigationItem_ = std::make_shared<NavigationItem>();
    navigationItem_->setTitle(title_);
  }
  return navigationItem_;
}

std::shared_ptr<TabBarItem> ViewController::tabBarItem() {
  if (!tabBarItem_) {
    // A navigation stack given no item of its own shows its root screen's.
    if (auto* nav = dynamic_cast<NavigationController*>(this); nav && !nav->viewControllers().empty())
      if (const auto& rootItem = nav->viewControllers().front()->tabBarItem_) return rootItem;
    // Once made, this item is returned from then on, so a navigation stack that reaches this line
    // no longer looks at its root screen's item.
    tabBarItem_ = std::make_shared<TabBarItem>();
    tabBarItem_->setTitle(title_);
  }
  return tabBarItem_;
}

void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item) {
  // Passing null clears the flag too, so the next tabBarItem() can make a fresh item that follows
  // the screen's title.
  tabBarItemGiven_ = item != nullptr;
  tabBarItem_ = std::move(item);
  if (auto* tabs = tabBarController()) tabs->reloadTabBarItems();
}

// ---- containers -----------------------------------------------------------------

void ViewController::addChildViewController(const std::shared_ptr<ViewController>& child) {
  if (!child || child.get() == this) return;
  if (child->parent_ == this) return;
  // A child has one parent at a time, so it leaves the old one first. Adding calls only
  // willMoveToParentViewController; the matching didMove call is left to the caller.
  if (child->parent_) child->removeFromParentViewController();
  child->willMoveToParentViewController(this);
  children_.push_back(child);
  child->parent_ = this;
}

void ViewController::removeFromParentViewController() {
  ViewController* parent = parent_;
  if (!parent) return;
  // The parent's list may hold the last reference; without this one the erase could destroy the
  // screen while its own method is still running.
  auto keep = weak_from_this().lock();
  auto& list = parent->children_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; }), list.end());
  parent_ = nullptr;
  didMoveToParentViewController(nullptr);
}

NavigationController* ViewController::navigationController() const {
  for (ViewController* p = parent_; p; p = p->parent_)
    if (auto* nav = dynamic_cast<NavigationController*>(p)) return nav;
  return nullptr;
}

TabBarController* ViewController::tabBarController() const {
  for (ViewController* p = parent_; p; p = p->parent_)
    if (auto* tabs = dynamic_cast<TabBarController*>(p)) return tabs;
  return nullptr;
}

ViewController* ViewController::outermost() {
  ViewController* v = this;
  while (v->parent_) v = v->parent_;
  return v;
}

// ---- modal presentation ---------------------------------------------------------

void ViewController::presentViewController_animated_completion(const std::shared_ptr<ViewController>& controller,
                                                               bool animated, std::function<void()> completion) {
  if (!controller) return;
  // Links are kept on the outermost container, so a screen inside a navigation stack inside a tab
  // controller presents from the tab controller.
  ViewController* presenter = outermost();
  // A dismissal still running ends here and clears presented_, so presenting right after
  // dismissing is not refused by the next check.
  presenter->finishPendingTransition();
  if (presenter->presented_) {
    Log::warning("ui", "present " + controller->className() + " refused: " + presenter->className() +
                           " already presents " + presenter->presented_->className());
    return;
  }
  Window* window = presenter->view_ ? presenter->view_->window() : nullptr;
  if (!window) {
    Log::warning("ui", "present " + controller->className() + " refused: the view of " + presenter->className() +
                           " is not in a window");
    return;
  }
  // A child of a container, or a screen whose presenter still exists, cannot be presented a second
  // time.
  if (controller->parent_ || controller->presenting_.lock()) {
    Log::warning("ui", "present " + controller->className() + " refused: it is already shown elsewhere");
    return;
  }
  auto presenterShared = std::static_pointer_cast<ViewController>(presenter->weak_from_this().lock());
  if (!presenterShared) return;  // only shared screens present
  presenter->presented_ = controller;
  controller->presenting_ = presenterShared;
  controller->beingPresented_ = true;

  auto shown = controller->view();
  shown->setFrame(window->bounds());
  // Added before the appearance calls, so the view is already in the window when viewWillAppear
  // runs.
  window->addSubview(shown);
  // Every style except OverFullScreen counts as covering; with that one the presenter's view stays
  // in place and its appearance state does not change.
  const bool coversPresenter = controller->presentationStyle_ != ModalPresentationStyle::OverFullScreen;
  if (coversPresenter) presenter->beginAppearanceTransition_animated(false, animated);
  controller->beginAppearanceTransition_animated(true, animated);
  if (animated && Animation::areAnimationsEnabled())
    recordModalTransition(*shown, controller->transitionStyle_, true, kPresentDuration);

  // The closure holds the presenter strongly but the shown screen weakly; presented_ is what keeps
  // the shown screen alive.
  std::weak_ptr<ViewController> weakShown = controller;
  presenter->runTransition(animated, kPresentDuration, [presenter = presenterShared, weakShown, coversPresenter,
                                                        completion = std::move(completion)] {
    auto shownController = weakShown.lock();
    if (coversPresenter && presenter->view_ && presenter->view_->superview()) {
      // A full-screen presentation takes the presenter's view out of the window.
      auto* win = presenter->view_->window();
      const auto& subs = win ? win->subviews() : std::vector<std::shared_ptr<View>>{};
      auto it = std::find(subs.begin(), subs.end(), presenter->view_);
      // Remembers the place for the dismissal. With window subviews [presenter, shown] the slot is
      // 0; a view that is not a direct subview of the window also gives 0.
      presenter->presenterSlot_ = it == subs.end() ? 0 : static_cast<std::size_t>(it - subs.begin());
      presenter->view_->removeFromSuperview();
      presenter->endAppearanceTransition();
    } else if (coversPresenter) {
      presenter->endAppearanceTransition();
    }
    if (shownController) {
      shownController->beingPresented_ = false;
      shownController->endAppearanceTransition();
    }
    if (completion) completion();
  });
}

void ViewController::dismissViewControllerAnimated_completion(bool animated, std::function<void()> completion) {
  // Who presents the screen to dismiss: this screen's container chain, or
  // the presenter of this (outermost) screen.
  ViewController* presenter = nullptr;
  // There is no break, so the outermost presenting container wins. If A presents B and B presents
  // C, calling this on B dismisses C, and calling it on C, which presents nothing, also dismisses
  // C through its presenter.
  for (ViewController* v = this; v; v = v->parent_)
    if (v->presented_) presenter = v;
  if (!presenter) {
    if (auto p = outermost()->presenting_.lock()) presenter = p.get();
  }
  if (!presenter || !presenter->presented_) return;
  // A presentation still running is completed first, so its viewDidAppear and completion come
  // before the dismissal begins.
  presenter->finishPendingTransition();
  if (!presenter->presented_) return;  // the pending transition was this dismissal

  auto target = presenter->presented_;
  // Everything presented above the target goes with it; only the top one is seen going.
  std::vector<std::shared_ptr<ViewController>> chain{target};
  while (chain.back()->presented_) chain.push_back(chain.back()->presented_);
  auto top = chain.back();
  for (auto& c : chain) c->beingDismissed_ = true;

  auto presenterShared = std::static_pointer_cast<ViewController>(presenter->weak_from_this().lock());
  if (!presenterShared) return;
  auto shown = target->viewIfLoaded();
  Window* window = shown ? shown->window() : nullptr;
  // The presenter's view goes back before the transition starts, so it is there while the top
  // screen leaves. The slot is clamped because the window may hold fewer views by now.
  if (window && presenter->view_ && !presenter->view_->superview()) {
    presenter->view_->setFrame(window->bounds());
    window->insertSubview_atIndex(presenter->view_, std::min(presenter->presenterSlot_, window->subviews().size()));
  }
  top->beginAppearanceTransition_animated(false, animated);
  // After an OverFullScreen presentation the presenter is still Appeared, so this call and its
  // matching end do nothing.
  presenter->beginAppearanceTransition_animated(true, animated);
  if (animated && Animation::areAnimationsEnabled() && top->viewIfLoaded())
    recordModalTransition(*top->viewIfLoaded(), target->transitionStyle_, false, kPresentDuration);

  presenter->runTransition(animated, kPresentDuration, [presenter = presenterShared, chain, top,
                                                        completion = std::move(completion)] {
    // Runs from the top down: if A presents B and B presents C, dismissing from A handles C, then
    // B. The captured chain keeps each screen alive while its links are reset.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      auto& c = *it;
      if (auto v = c->viewIfLoaded()) v->removeFromSuperview();
      c->beingDismissed_ = false;
      c->presenting_.reset();
      c->presented_.reset();
      // The top screen began disappearing earlier. A lower one still visible under an
      // OverFullScreen screen gets both callbacks here; one already covered has disappeared and
      // gets neither.
      if (c != top) c->beginAppearanceTransition_animated(false, false);
      c->endAppearanceTransition();
    }
    presenter->presented_.reset();
    presenter->endAppearanceTransition();
    if (completion) completion();
  });
}

// Stops at the nearest presenting screen, starting with this one.
std::shared_ptr<ViewController> ViewController::presentedViewController() const {
  for (const ViewController* v = this; v; v = v->parent_)
    if (v->presented_) return v->presented_;
  return nullptr;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
  const ViewController* v = this;
  while (v->parent_) v = v->parent_;
  return v->presenting_.lock();
}

// ---- rotation -------------------------------------------------------------------

bool ViewController::shouldAutorotate() const {
  // Each half of the rule is optional: an empty function falls back to the default for that
  // question alone.
  if (rotationRule().shouldAutorotate) return rotationRule().shouldAutorotate(*this);
  return true;
}

unsigned ViewController::supportedInterfaceOrientations() const {
  if (rotationRule().supportedInterfaceOrientations) return rotationRule().supportedInterfaceOrientations(*this);
  // The bits are 2 + 8 + 16 = 26: portrait and both landscapes.
  return InterfaceOrientationMaskAllButUpsideDown;
}

InterfaceOrientation ViewController::preferredInterfaceOrientationForPresentation() const {
  return InterfaceOrientation::Portrait;
}

void ViewController::setRotationRule(RotationRule rule) { rotationRule() = std::move(rule); }

// Null while no view is loaded; asking does not load one.
Responder* ViewController::nextResponder() const { return view_ ? view_->superview() : nullptr; }

// ---- transitions ----------------------------------------------------------------

void ViewController::runTransition(bool animated, double duration, std::function<void()> end) {
  finishPendingTransition();
  // In these cases end has already run when this returns, so a completion can be called before the
  // present or dismiss call comes back.
  if (!animated || duration <= 0 || !Animation::areAnimationsEnabled()) {
    end();
    return;
  }
  // The main loop holds the end (and what it keeps alive, a presenter among
  // them) until it runs, not this screen: an end kept by the screen it holds
  // would keep that screen for good once the timer is gone unrun.
  std::weak_ptr<Object> weak = weak_from_this();
  pendingTimer_ = RunLoop::main().postAfter(duration, [weak, end = std::move(end)] {
    // The id is cleared before end runs, so an end that starts another transition does not try to
    // finish this one again.
    if (auto self = std::static_pointer_cast<ViewController>(weak.lock())) self->pendingTimer_ = 0;
    end();
  });
}

void ViewController::finishPendingTransition() {
  if (!pendingTimer_) return;
  // The id is zeroed before the closure runs, so a nested call from inside it returns early and
  // the end is not run twice.
  auto end = RunLoop::main().takeTimer(std::exchange(pendingTimer_, 0));
  if (end) end();
}

}  // namespace kit
