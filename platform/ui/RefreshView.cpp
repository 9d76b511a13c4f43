/*
 * Drives a refresh from scroll view events or from direct calls. Attaching registers an observer
 * whose events place the view, move it between Normal and Pulling, and start refreshing when an
 * armed drag ends. startRefreshing adds to the content inset and remembers the amount in
 * addedInset_; endRefreshing or detach subtracts that amount again, so insets set by others
 * survive. The geometry helpers also subtract it, to measure against the scroll view's own insets.
 * A begin call made too early waits as WillRefresh until the view has both a scroll view and a
 * window.
 */
#include "ui/RefreshView.h"

#include <algorithm>

#include "foundation/RunLoop.h"
#include "ui/Label.h"

namespace kit {

// The width of 320 is only a starting value; place() replaces it with the scroll view's width.
RefreshView::RefreshView(RefreshViewKind kind) : View(Rect{0, 0, 320, kHeight}), kind_(kind) {
  setAutoresizingMask(AutoresizingFlexibleWidth);
  statusLabel_ = std::make_shared<Label>(bounds());
  statusLabel_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  statusLabel_->setTextAlignment(TextAlignment::Center);
  statusLabel_->setFont(Font::systemFontOfSize(13));
  statusLabel_->setTextColor(Color::rgb255(90, 90, 90));
  addSubview(statusLabel_);
  if (kind == RefreshViewKind::Header) {
    titles_ = {{RefreshState::Normal, "下拉刷新"}, {RefreshState::Pulling, "松开立即刷新"}, {RefreshState::Refreshing, "正在刷新..."}};
  } else {
    titles_ = {{RefreshState::Normal, "上拉加载更多"}, {RefreshState::Pulling, "松开立即加载"}, {RefreshState::Refreshing, "正在加载..."}};
  }
  statusLabel_->setText(titleForState(state_));
}

RefreshView::~RefreshView() {
  if (auto sv = scrollView_.lock()) sv->removeObserver(observer_);
}

// ---- attaching ----------------------------------------------------------------------

void RefreshView::setScrollView(const std::shared_ptr<ScrollView>& scrollView) {
  // Also compares the superview, so a view that is no longer inside its scroll view is attached
  // afresh.
  if (scrollView_.lock() == scrollView && superview() == scrollView.get() && scrollView) return;
  // Detaching first empties scrollView_, so the removal that follows finds nothing to detach in
  // willMoveToSuperview.
  detach();
  removeFromSuperview();
  if (!scrollView) return;
  // Set before inserting, because willMoveToSuperview detaches when the new superview is not the
  // stored scroll view. Index 0 puts this view beneath the other subviews.
  scrollView_ = scrollView;
  scrollView->insertSubview_atIndex(self(), 0);
  std::weak_ptr<Object> me = weak_from_this();
  observer_ = scrollView->addObserver([me](ScrollView& sv, ScrollView::Event event) {
    if (auto self = std::static_pointer_cast<RefreshView>(me.lock())) self->observe(sv, event);
  });
  place();
  // Picks up a begin call that was waiting. If the insertion already started it through
  // didMoveToWindow, the state is no longer WillRefresh and nothing is started twice.
  if (state_ == RefreshState::WillRefresh && window()) startRefreshing(true);
}

// Leaving the scroll view: stop listening and give back the inset.
void RefreshView::detach() {
  auto sv = scrollView_.lock();
  if (!sv) return;
  sv->removeObserver(observer_);
  observer_ = 0;
  if (addedInset_ != 0) {
    EdgeInsets in = sv->contentInset();
    (isHeader() ? in.top : in.bottom) -= addedInset_;
    addedInset_ = 0;
    sv->setContentInset(in);
  }
  scrollView_.reset();
  // An armed view loses its drag events along with the observer, so it is disarmed here.
  if (state_ == RefreshState::Pulling) setState(RefreshState::Normal);
}

void RefreshView::willMoveToSuperview(View* newSuperview) {
  View::willMoveToSuperview(newSuperview);
  auto sv = scrollView_.lock();
  // Handles removal or a move made directly on the view, not through setScrollView: the inset is
  // given back and the observer dropped.
  if (sv && newSuperview != sv.get()) detach();
}

void RefreshView::didMoveToWindow() {
  View::didMoveToWindow();
  if (window() && state_ == RefreshState::WillRefresh && scrollView()) startRefreshing(true);
}

// ---- geometry -----------------------------------------------------------------------

EdgeInsets RefreshView::baseInset(const ScrollView& sv) const {
  EdgeInsets in = sv.contentInset();
  (isHeader() ? in.top : in.bottom) -= addedInset_;
  return in;
}

double RefreshView::visibleHeight(const ScrollView& sv) const {
  EdgeInsets in = baseInset(sv);
  return sv.bounds().height() - in.top - in.bottom;
}

// The header sits just above the content; the footer just below it, or at
// the bottom of the view when the content is shorter.
void RefreshView::place() {
  // With 600 points of visible height, a footer goes to y 600 for content of 300 and to y 1000 for
  // content of 1000. The header ends at y 0, where the content begins.
  auto sv = scrollView();
  if (!sv) return;
  const double w = sv->bounds().width();
  if (isHeader()) setFrame({0, -kHeight, w, kHeight});
  else setFrame({0, std::max(sv->contentSize().height, visibleHeight(*sv)), w, kHeight});
}

// Measured from the resting offset at this view's edge. A header with a top inset of 20 and an
// offset of -100 gives 80, enough for the default threshold of 64. A footer with content of 1000
// in a 600 point view and no insets rests at 400, so an offset of 470 gives 70. For short content
// the resting offset is -in.top, since such content cannot scroll.
double RefreshView::overscroll() const {
  auto sv = scrollView();
  if (!sv) return 0;
  const EdgeInsets in = baseInset(*sv);
  const double y = sv->contentOffset().y;
  if (isHeader()) return std::max(0.0, -(y + in.top));
  const double bottom = std::max(-in.top, sv->contentSize().height + in.bottom - sv->bounds().height());
  return std::max(0.0, y - bottom);
}

// ---- states -------------------------------------------------------------------------

void RefreshView::observe(ScrollView& sv, ScrollView::Event event) {
  switch (event) {
    case ScrollView::Event::ContentSizeChanged:
    case ScrollView::Event::ContentInsetChanged: place(); break;
    case ScrollView::Event::DidScroll:
      // Scrolling does not change the state during a refresh or while one is waiting to start.
      if (isRefreshing()) break;
      if (sv.isDragging()) {
        const double over = overscroll();
        if (over >= threshold_ && state_ == RefreshState::Normal) setState(RefreshState::Pulling);
        else if (over < threshold_ && state_ == RefreshState::Pulling) setState(RefreshState::Normal);
      } else if (state_ == RefreshState::Pulling) {
        setState(RefreshState::Normal);
      }
      break;
    case ScrollView::Event::WillEndDragging:
      // The user has already pulled the view into sight, so no reveal glide is requested.
      if (state_ == RefreshState::Pulling) startRefreshing(false);
      break;
    case ScrollView::Event::WillBeginDragging:
    case ScrollView::Event::DidEndDragging: break;
  }
}

void RefreshView::setState(RefreshState state) {
  // Setting the same state again tells nobody, so the delegate and the block hear only real
  // changes.
  if (state == state_) return;
  state_ = state;
  statusLabel_->setText(titleForState(state));
  auto keep = self();  // a delegate may take this view off its scroll view
  if (auto d = delegate_.lock()) d->refreshView_stateChange(*this, state);
  if (stateBlock_) stateBlock_(*this, state);
}

void RefreshView::beginRefreshing() {
  if (state_ == RefreshState::Refreshing) return;
  if (!scrollView() || !window()) {
    setState(RefreshState::WillRefresh);
    return;
  }
  startRefreshing(true);
}

void RefreshView::startRefreshing(bool reveal) {
  auto sv = scrollView();
  if (!sv || state_ == RefreshState::Refreshing) return;
  // Keeps this view alive through the delegate and block calls below, which may take it off its
  // scroll view.
  auto keep = self();
  EdgeInsets in = sv->contentInset();
  if (isHeader()) {
    addedInset_ = kHeight;
    in.top += addedInset_;
  } else {
    // Short content: enough more that the footer below the view shows.
    addedInset_ = kHeight + std::max(0.0, visibleHeight(*sv) - sv->contentSize().height);
    in.bottom += addedInset_;
  }
  sv->setContentInset(in);
  setState(RefreshState::Refreshing);
  // A glide would compete with the user's finger, so it is skipped during a drag. With no other
  // top inset, a header glides to offset -64.
  if (reveal && !sv->isDragging()) {
    Point to{sv->contentOffset().x, isHeader() ? -in.top : sv->maximumContentOffset().y};
    sv->glide(to, ScrollView::kAnimationDuration, ScrollView::MotionKind::Settle);
  }
  if (auto d = delegate_.lock()) d->refreshViewBeginRefreshing(*this);
  if (beginBlock_) beginBlock_(*this);
}

void RefreshView::endRefreshing() {
  // The refresh never began, so the waiting is simply called off, without inset changes or end
  // calls.
  if (state_ == RefreshState::WillRefresh) {
    setState(RefreshState::Normal);
    return;
  }
  if (state_ != RefreshState::Refreshing) return;
  if (auto sv = scrollView()) {
    EdgeInsets in = sv->contentInset();
    (isHeader() ? in.top : in.bottom) -= addedInset_;
    // Zeroed before the inset is set, because an inset change makes place() run, and baseInset
    // would otherwise subtract the amount a second time.
    addedInset_ = 0;
    sv->setContentInset(in);
    sv->settleIntoRange();
  }
  setState(RefreshState::Normal);
  // The end calls come once the content has glided back.
  const unsigned generation = ++endGeneration_;
  std::weak_ptr<Object> me = weak_from_this();
  RunLoop::main().postAfter(ScrollView::kAnimationDuration, [me, generation] {
    auto self = std::static_pointer_cast<RefreshView>(me.lock());
    if (!self || self->endGeneration_ != generation) return;
    if (auto d = self->delegate_.lock()) d->refreshViewEndRefreshing(*self);
    if (self->endBlock_) self->endBlock_(*self);
  });
}

// ---- texts --------------------------------------------------------------------------

void RefreshView::setTitle_forState(const std::string& title, RefreshState state) {
  titles_[state] = title;
  if (state == state_) statusLabel_->setText(title);
}

std::string RefreshView::titleForState(RefreshState state) const {
  auto it = titles_.find(state);
  if (it != titles_.end()) return it->second;
  // WillRefresh has no title by default and borrows the Refreshing one, unless setTitle_forState
  // gives it its own.
  if (state == RefreshState::WillRefresh) return titleForState(RefreshState::Refreshing);
  return "";
}

}  // namespace kit
