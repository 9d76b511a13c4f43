/*
 * Keeps a row of screens, shows the selected one behind a tab bar and swaps their views on a
 * change. The bar is made on first use and the view may not be loaded, so the code checks for both
 * before it touches them. Taps arrive through tabBar_didSelectItem and calls from code through
 * setSelectedIndex; both lead to select, which pairs the appearance calls of the old and the new
 * screen. Screens and bar items are matched by each screen's tabBarItem, so a replaced item needs
 * reloadTabBarItems.
 */
#include "ui/TabBarController.h"

#include <algorithm>

#include "ui/NavigationController.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace kit {

TabBarController::TabBarController() = default;

TabBarController::~TabBarController() = default;

void TabBarController::makeBar() {
  if (bar_) return;
  bar_ = std::make_shared<TabBar>();
  bar_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleTopMargin);
  std::vector<std::shared_ptr<TabBarItem>> items;
  for (auto& c : tabs_) items.push_back(c->tabBarItem());
  bar_->setItems_animated(std::move(items), false);
  // Comes after the items are set, since the bar ignores a selection that is not among its items.
  if (auto c = selectedViewController()) bar_->setSelectedItem(c->tabBarItem());
}

const std::shared_ptr<TabBar>& TabBarController::tabBar() {
  makeBar();
  // A bar with no live delegate gets this controller; a live one set by someone else is kept.
  if (bar_->delegate().expired()) bar_->setDelegate(selfAs<TabBarDelegate>());
  return bar_;
}

void TabBarController::loadView() {
  setView(View::make(Screen::bounds()));
  layoutChildViews();
}

void TabBarController::layoutChildViews() {
  auto v = viewIfLoaded();
  if (!v) return;
  tabBar();
  // The frame is set only when the bar is first added: in a view 568 high it starts at 519. Later
  // size changes are left to its autoresizing mask.
  if (bar_->superview() != v.get()) {
    Rect b = v->bounds();
    bar_->setFrame({0, b.height() - TabBar::kHeight, b.width(), TabBar::kHeight});
    v->addSubview(bar_);
  }
  if (auto c = selectedViewController()) {
    auto cv = c->view();
    if (cv->superview() != v.get()) {
      cv->setFrame(v->bounds());
      v->insertSubview_belowSubview(cv, bar_.get());
    }
  }
  updateTabBarVisibility();
}

std::optional<Rect> TabBarController::frameForChildView(const ViewController& child) {
  const bool tab = std::any_of(tabs_.begin(), tabs_.end(), [&](const auto& c) { return c.get() == &child; });
  if (auto v = viewIfLoaded(); v && tab) return v->bounds();
  return std::nullopt;
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool) {
  // Read before tabs_ changes, because selected_ is an index into the old list.
  auto old = selectedViewController();
  std::vector<std::shared_ptr<ViewController>> unique;
  // Nulls and repeats are dropped and the first place counts: A, null, B, A becomes A, B.
  for (auto& c : controllers)
    if (c && std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
  const bool onScreen = isAppearingOrAppeared();
  for (auto& c : tabs_) {
    if (std::find(unique.begin(), unique.end(), c) != unique.end()) continue;
    if (c == old) {
      // Only the selected screen can be showing, so only it gets the disappearance calls, around
      // the removal of its view.
      if (onScreen) c->beginAppearanceTransition_animated(false, false);
      if (auto cv = c->viewIfLoaded(); cv && viewIfLoaded() && cv->superview() == viewIfLoaded().get())
        cv->removeFromSuperview();
      if (onScreen) c->endAppearanceTransition();
    }
    c->willMoveToParentViewController(nullptr);
    c->removeFromParentViewController();
  }
  for (auto& c : unique) {
    addChildViewController(c);
    c->didMoveToParentViewController(this);
  }
  tabs_ = std::move(unique);
  reloadTabBarItems();
  if (tabs_.empty()) {
    selected_ = kNoSelection;
    return;
  }
  // The same screen stays selected when it is still there; else the old
  // index when it is still in range, else the first.
  std::size_t oldIndex = kNoSelection;
  if (auto it = std::find(tabs_.begin(), tabs_.end(), old); old && it != tabs_.end())
    oldIndex = static_cast<std::size_t>(it - tabs_.begin());
  // With A, B, C and B selected (1), the new list C, B keeps B at 1; C, A has lost B and takes A
  // at 1; C alone takes 0.
  const std::size_t next = oldIndex != kNoSelection ? oldIndex : (selected_ < tabs_.size() ? selected_ : 0);
  // When the old screen is gone this is kNoSelection, so select finds no old screen and does not
  // make it disappear a second time.
  selected_ = oldIndex;
  if (next == oldIndex) {
    // The reload above picked the item with the index of the old list; this sets the right one.
    if (bar_) bar_->setSelectedItem(old->tabBarItem());
    updateTabBarVisibility();
    return;
  }
  select(next);
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
  return selected_ < tabs_.size() ? tabs_[selected_] : nullptr;
}

void TabBarController::setSelectedIndex(std::size_t index) {
  if (index >= tabs_.size() || index == selected_) return;
  select(index);
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller) {
  auto it = std::find(tabs_.begin(), tabs_.end(), controller);
  if (it != tabs_.end()) setSelectedIndex(static_cast<std::size_t>(it - tabs_.begin()));
}

void TabBarController::select(std::size_t index) {
  // The index must be in range; the callers check it.
  auto old = selectedViewController();
  auto next = tabs_[index];
  auto v = viewIfLoaded();
  const bool onScreen = isAppearingOrAppeared() && v;
  if (v) next->view();  // loaded before the appearance calls, as on the phone
  if (old && old != next) {
    old->finishPendingTransition();
    if (onScreen) old->beginAppearanceTransition_animated(false, false);
  }
  // Set before the new view goes in, so code called from here on reads the new selection.
  selected_ = index;
  if (v) {
    auto nv = next->view();
    if (nv->superview() != v.get()) {
      nv->setFrame(v->bounds());
      // Makes the bar if there is none yet, so that bar_ can be used on the next line.
      tabBar();
      if (bar_->superview() == v.get()) v->insertSubview_belowSubview(nv, bar_.get());
      else v->addSubview(nv);
    }
  }
  if (onScreen) next->beginAppearanceTransition_animated(true, false);
  if (old && old != next) {
    if (auto ov = old->viewIfLoaded(); ov && v && ov->superview() == v.get()) ov->removeFromSuperview();
    if (onScreen) old->endAppearanceTransition();
  }
  if (onScreen) next->endAppearanceTransition();
  if (bar_) bar_->setSelectedItem(next->tabBarItem());
  updateTabBarVisibility();
}

void TabBarController::tabBar_didSelectItem(TabBar&, TabBarItem& item) {
  auto it = std::find_if(tabs_.begin(), tabs_.end(), [&](const auto& c) { return c->tabBarItem().get() == &item; });
  if (it == tabs_.end()) return;
  // The shared copy keeps the screen alive through the delegate calls and the pop.
  auto chosen = *it;
  if (auto d = delegate_.lock(); d && !d->tabBarController_shouldSelectViewController(*this, *chosen)) return;
  const auto index = static_cast<std::size_t>(it - tabs_.begin());
  if (index == selected_) {
    if (auto* nav = dynamic_cast<NavigationController*>(chosen.get())) nav->popToRootViewControllerAnimated(true);
  } else {
    select(index);
  }
  if (auto d = delegate_.lock()) d->tabBarController_didSelectViewController(*this, *chosen);
}

void TabBarController::reloadTabBarItems() {
  if (!bar_) return;
  std::vector<std::shared_ptr<TabBarItem>> items;
  for (auto& c : tabs_) items.push_back(c->tabBarItem());
  bar_->setItems_animated(std::move(items), false);
  // If the selected screen replaced its item, the bar dropped its selection along with the old
  // item, so it is set again.
  if (auto c = selectedViewController()) bar_->setSelectedItem(c->tabBarItem());
}

void TabBarController::updateTabBarVisibility() {
  if (!bar_) return;
  bool hide = false;
  if (auto* nav = dynamic_cast<NavigationController*>(selectedViewController().get())) {
    const auto& stack = nav->viewControllers();
    // The whole stack counts, not just the top: a screen pushed over one that hides the bar leaves
    // it hidden.
    hide = std::any_of(stack.begin(), stack.end(), [](const auto& c) { return c->hidesBottomBarWhenPushed(); });
  }
  bar_->setHidden(hide);
}

}  // namespace kit
