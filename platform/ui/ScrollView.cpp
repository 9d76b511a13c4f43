/*
 * Moves the bounds' origin over the content for drags, glides, zooms and direct calls, which meet
 * in moveTo and setBounds; from there subclasses, observers and the delegate hear of the change,
 * in that order. The pan recogniser drives panBegan, panChanged and panEnded, and the last picks a
 * resting place and starts a glide. A glide is a batch of main run loop timers sharing motion_;
 * its generation number makes steps of a replaced glide do nothing. Callbacks may scroll or start
 * another glide, so state is settled before they run or checked again afterwards.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "foundation/Clock.h"
#include "ui/GestureRecognizer.h"

namespace kit {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kMaximumGlide = 2.5;
// Serves both as a distance in points (near) and as a fraction of a page (axisPage).
constexpr double kEpsilon = 0.01;

// Starts at twice the average speed and slows to a stop: half the time covers 0.75 of the way.
// panEnded relies on that factor of two when it picks a duration.
double easeOut(double p) { return 1 - (1 - p) * (1 - p); }
double easeInOut(double p) { return p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p); }

double clampTo(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

bool near(Point a, Point b) { return std::abs(a.x - b.x) < kEpsilon && std::abs(a.y - b.y) < kEpsilon; }

// Past an edge the content follows the finger at half its pace.
double rubberBand(double raw, double lo, double hi, bool bounces) {
  // With lo at 0, a raw offset of -40 shows as -20 when bouncing and as 0 otherwise.
  if (raw < lo) return bounces ? lo + (raw - lo) / 2 : lo;
  if (raw > hi) return bounces ? hi + (raw - hi) / 2 : hi;
  return raw;
}

}  // namespace

// The scroll view's own pan: it also marks the finger being down. It refers
// to its scroll view by a pointer the scroll view clears when it goes, as a
// touch in progress may keep the recogniser a moment longer.
class ScrollView::Pan : public PanGestureRecognizer {
 public:
  explicit Pan(ScrollView* owner) : owner(owner) {
    // The action captures nothing and finds the scroll view through the recogniser's owner, so it
    // has no pointer of its own to go stale.
    addTarget_action(nullptr, [](GestureRecognizer& g) {
      auto& pan = static_cast<Pan&>(g);
      if (!pan.owner) return;
      switch (pan.state()) {
        case State::Began: pan.owner->panBegan(); break;
        case State::Changed: pan.owner->panChanged(); break;
        case State::Ended: pan.owner->panEnded(false); break;
        case State::Cancelled: pan.owner->panEnded(true); break;
        default: break;
      }
    });
  }
  void touchesBegan(const std::vector<Touch>& touches) override {
    PanGestureRecognizer::touchesBegan(touches);
    if (owner) owner->tracking_ = true;
  }
  // A touch that never became a pan doesn't reach panEnded, so tracking_ has to be cleared here as
  // well.
  void touchesEnded(const std::vector<Touch>& touches) override {
    PanGestureRecognizer::touchesEnded(touches);
    if (owner) owner->tracking_ = false;
  }
  void touchesCancelled(const std::vector<Touch>& touches) override {
    PanGestureRecognizer::touchesCancelled(touches);
    if (owner) owner->tracking_ = false;
  }
  ScrollView* owner;
};

// Lets the pan begin only along an axis the content can move on, so that a
// sideways swipe on a vertical list reaches the row and a vertical drag on
// a sideways strip reaches the list around it.
class ScrollView::PanPolicy : public GestureRecognizerDelegate {
 public:
  explicit PanPolicy(ScrollView* owner) : owner(owner) {}
  bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return owner && owner->panShouldBegin(); }
  ScrollView* owner;
};

ScrollView::ScrollView() { commonInit(); }

ScrollView::ScrollView(const Rect& frame) : View(frame) { commonInit(); }

void ScrollView::commonInit() {
  setClipsToBounds(true);
  pan_ = std::make_shared<Pan>(this);
  panPolicy_ = std::make_shared<PanPolicy>(this);
  pan_->setDelegate(panPolicy_);
  addGestureRecognizer(pan_);
}

ScrollView::~ScrollView() {
  stopGlide();
  pan_->owner = nullptr;
  panPolicy_->owner = nullptr;
}

PanGestureRecognizer& ScrollView::panGestureRecognizer() const { return *pan_; }

// ---- bounds and offset --------------------------------------------------------------

void ScrollView::setFrame(const Rect& frame) {
  // Taken before the base call, which can change the bounds, to have something to compare with.
  Rect old = bounds();
  View::setFrame(frame);
  if (!(bounds() == old)) {
    boundsDidChange(old);
    if (!(bounds().origin == old.origin)) notify(Event::DidScroll);
  }
}

void ScrollView::setBounds(const Rect& b) {
  Rect old = bounds();
  View::setBounds(b);
  if (b == old) return;
  // Subclasses lay out first, so observers and the delegate find the content for the new offset in
  // place. A change of size alone stops after this step and doesn't count as scrolling.
  boundsDidChange(old);
  if (b.origin == old.origin) return;
  notify(Event::DidScroll);
  if (auto d = delegate_.lock()) d->scrollViewDidScroll(*this);
}

// Leaves motion_ alone, which is why glideStep can use it: setContentOffset would cancel the very
// glide that is moving the content.
void ScrollView::moveTo(Point offset) {
  if (offset == contentOffset()) return;
  Rect b = bounds();
  b.origin = offset;
  setBounds(b);
}

void ScrollView::setContentOffset(Point offset) {
  stopGlide();
  moveTo(offset);
}

void ScrollView::setContentOffset_animated(Point offset, bool animated) {
  if (!animated) {
    setContentOffset(offset);
    return;
  }
  stopGlide();
  glide(offset, kAnimationDuration, MotionKind::Animation);
}

void ScrollView::setContentSize(Size size) {
  if (size == contentSize_) return;
  // The offset stays put even if the new size leaves it out of range; settleIntoRange is what
  // brings it back. The same holds for the insets below.
  contentSize_ = size;
  notify(Event::ContentSizeChanged);
}

void ScrollView::setContentInset(const EdgeInsets& inset) {
  if (inset == contentInset_) return;
  contentInset_ = inset;
  notify(Event::ContentInsetChanged);
}

Point ScrollView::minimumContentOffset() const { return {-contentInset_.left, -contentInset_.top}; }

Point ScrollView::maximumContentOffset() const {
  const Size s = bounds().size;
  // Content 1000 high with a bottom inset of 50 in bounds 600 high gives 450. Content shorter than
  // the bounds would give a negative figure, so the minimum offset takes over and the range
  // shrinks to one point, never inverting.
  return {std::max(-contentInset_.left, contentSize_.width + contentInset_.right - s.width),
          std::max(-contentInset_.top, contentSize_.height + contentInset_.bottom - s.height)};
}

Point ScrollView::clampOffset(Point p) const {
  Point lo = minimumContentOffset(), hi = maximumContentOffset();
  return {clampTo(p.x, lo.x, hi.x), clampTo(p.y, lo.y, hi.y)};
}

bool ScrollView::canScrollHorizontally() const {
  // Content that fits exactly doesn't scroll, as the comparison is strict.
  return alwaysBounceHorizontal_ || contentSize_.width + contentInset_.left + contentInset_.right > bounds().width();
}

bool ScrollView::canScrollVertically() const {
  return alwaysBounceVertical_ || contentSize_.height + contentInset_.top + contentInset_.bottom > bounds().height();
}

void ScrollView::scrollRectToVisible_animated(const Rect& rect, bool animated) {
  Point o = contentOffset();
  const Size s = bounds().size;
  auto axis = [](double offset, double size, double lo, double hi) {
    if (lo < offset) return lo;
    // With offset 100 and size 400, a span from 450 to 600 moves the offset to 200, just enough to
    // show its end. A span longer than the view, 450 to 1000, stops at 450 so that its start
    // shows.
    if (hi > offset + size) return std::min(lo, hi - size);
    return offset;
  };
  Point target = clampOffset({axis(o.x, s.width, rect.minX(), rect.maxX()), axis(o.y, s.height, rect.minY(), rect.maxY())});
  if (near(target, o)) return;
  setContentOffset_animated(target, animated);
}

void ScrollView::setScrollEnabled(bool on) {
  scrollEnabled_ = on;
  pan_->setEnabled(on);
}

bool ScrollView::scrollToTopFromStatusBar() {
  if (!scrollsToTop_) return false;
  auto d = delegate_.lock();
  if (d && !d->scrollViewShouldScrollToTop(*this)) return false;
  stopGlide();
  // Runs even when the content is already at the top, so the delegate still hears that the scroll
  // to top finished.
  glide({contentOffset().x, minimumContentOffset().y}, kAnimationDuration, MotionKind::ScrollToTop);
  return true;
}

// ---- observers ----------------------------------------------------------------------

ScrollView::ObserverId ScrollView::addObserver(Observer observer) {
  ObserverId id = nextObserver_++;
  observers_.emplace_back(id, std::move(observer));
  return id;
}

void ScrollView::removeObserver(ObserverId id) {
  std::erase_if(observers_, [&](const auto& o) { return o.first == id; });
}

void ScrollView::notify(Event event) {
  // Working on a copy also means that an observer added during the round first hears the next
  // event, and one removed during it still hears this one.
  auto list = observers_;  // an observer may remove itself
  for (auto& [id, fn] : list)
    if (fn) fn(*this, event);
}

// ---- glides -------------------------------------------------------------------------

void ScrollView::glide(Point to, double duration, MotionKind kind) {
  stopGlide();
  auto weak = weak_from_this();
  if (weak.expired() || duration <= 0) {
    // Nothing can hold this view for the timers: arrive at once.
    motion_.active = true;
    // finishGlide picks the delegate call by kind, so an immediate arrival reports its end just as
    // a timed one does.
    motion_.kind = kind;
    moveTo(to);
    finishGlide();
    return;
  }
  motion_.active = true;
  motion_.kind = kind;
  motion_.from = contentOffset();
  motion_.to = to;
  motion_.start = Clock::nowSeconds();
  motion_.duration = duration;
  const unsigned generation = ++motion_.generation;
  // All steps are queued up front. A glide of 0.31 s takes 19 frames, the last pulled in from
  // 19/60 s to 0.31 s so that it lands on the end time.
  const int frames = std::max(1, static_cast<int>(std::ceil(duration / kFrame)));
  for (int k = 1; k <= frames; ++k) {
    double at = motion_.start + std::min(k * kFrame, duration);
    const bool last = k == frames;
    motion_.timers.push_back(RunLoop::main().postAt(at, [weak, generation, last] {
      if (auto self = std::static_pointer_cast<ScrollView>(weak.lock())) self->glideStep(generation, last);
    }));
  }
}

void ScrollView::stopGlide() {
  for (auto id : motion_.timers) RunLoop::main().cancel(id);
  motion_.timers.clear();
  motion_.active = false;
  // Cancelling the timers is backed by a new generation, so a step that still runs finds itself
  // outdated.
  ++motion_.generation;
  decelerating_ = false;
}

void ScrollView::glideStep(unsigned generation, bool last) {
  if (!motion_.active || generation != motion_.generation) return;
  // Progress comes from the clock, not from counting steps, so a late timer catches up instead of
  // stretching the glide.
  double p = motion_.duration > 0 ? (Clock::nowSeconds() - motion_.start) / motion_.duration : 1;
  p = clampTo(p, 0, 1);
  if (last || p >= 1) {
    moveTo(motion_.to);
    // The move calls observers and the delegate, which may have stopped this glide or started
    // another; finishing then would end the wrong one.
    if (generation == motion_.generation && motion_.active) finishGlide();
    return;
  }
  double e = motion_.kind == MotionKind::Animation ? easeInOut(p) : easeOut(p);
  moveTo({motion_.from.x + (motion_.to.x - motion_.from.x) * e, motion_.from.y + (motion_.to.y - motion_.from.y) * e});
}

void ScrollView::finishGlide() {
  // The kind is copied and the motion closed before the delegate is called, since the delegate may
  // start a new glide that overwrites motion_.
  const MotionKind kind = motion_.kind;
  motion_.active = false;
  motion_.timers.clear();
  ++motion_.generation;
  auto d = delegate_.lock();
  switch (kind) {
    case MotionKind::Deceleration:
      decelerating_ = false;
      if (d) d->scrollViewDidEndDecelerating(*this);
      break;
    case MotionKind::Animation:
      if (d) d->scrollViewDidEndScrollingAnimation(*this);
      break;
    case MotionKind::ScrollToTop:
      if (d) d->scrollViewDidScrollToTop(*this);
      break;
    case MotionKind::Settle: break;
  }
}

void ScrollView::settleIntoRange() {
  // A finger on the content or another kind of glide decides the resting place itself and is not
  // interrupted.
  if (dragging_ || (motion_.active && motion_.kind != MotionKind::Settle)) return;
  // A settle on its way (a refresh header revealing itself) may be headed
  // out of the range the content now has: it comes to rest inside instead.
  const Point from = motion_.active ? motion_.to : contentOffset();
  Point target = clampOffset(from);
  if (near(target, from)) return;
  glide(target, kAnimationDuration, MotionKind::Settle);
}

// ---- dragging -----------------------------------------------------------------------

bool ScrollView::panShouldBegin() const {
  if (!scrollEnabled_) return false;
  Point t = pan_->translationInView(this);
  // Equal movement on both axes counts as vertical.
  const bool sideways = std::abs(t.x) > std::abs(t.y);
  return sideways ? canScrollHorizontally() : canScrollVertically();
}

void ScrollView::panBegan() {
  // Catches content that is still gliding, so that dragStart_ is the offset where the finger
  // stopped it.
  stopGlide();
  dragStart_ = contentOffset();
  dragging_ = true;
  notify(Event::WillBeginDragging);
  if (auto d = delegate_.lock()) d->scrollViewWillBeginDragging(*this);
  // Applies the movement the finger had already made before the pan was recognised; dragging_ must
  // be set by now, or this returns at once.
  panChanged();
}

void ScrollView::panChanged() {
  if (!dragging_) return;
  Point t = pan_->translationInView(this);
  Point lo = minimumContentOffset(), hi = maximumContentOffset();
  Point p = contentOffset();
  // Worked out from the drag's start each time, not from the current offset, so the halving past
  // an edge isn't applied again to an already halved distance. An axis that can't scroll keeps its
  // offset.
  if (canScrollHorizontally()) p.x = rubberBand(dragStart_.x - t.x, lo.x, hi.x, bounces_);
  if (canScrollVertically()) p.y = rubberBand(dragStart_.y - t.y, lo.y, hi.y, bounces_);
  moveTo(p);
}

double ScrollView::axisPage(double offset, double velocity, double page, double startOffset) const {
  const double index = offset / page;
  double target = std::round(index);
  // With pages of 320, offset 400 is index 1.25: a slow release rounds back to page 1, a flick
  // forward goes to page 2. The epsilon makes an offset a hair short of a boundary count as on it,
  // so 1.999 flicks to page 3.
  if (velocity > kPagingFlickVelocity) target = std::floor(index + kEpsilon) + 1;
  else if (velocity < -kPagingFlickVelocity) target = std::ceil(index - kEpsilon) - 1;
  const double from = std::round(startOffset / page);
  // One drag turns at most one page, counted from the page nearest to where it began.
  return clampTo(target, from - 1, from + 1) * page;
}

Point ScrollView::restingTarget(Point v) const {
  const Point cur = contentOffset();
  const Point lo = minimumContentOffset(), hi = maximumContentOffset();
  const Size s = bounds().size;
  // The distance covered per unit of velocity as it decays each millisecond: 0.998 / 0.002 = 499,
  // so a release at 1 point per millisecond coasts about 499 points. The rate must stay below 1
  // for this division.
  const double coast = decelerationRate_ / (1 - decelerationRate_);
  auto axis = [&](double offset, double velocity, double min, double max, double page, double start, bool scrolls) {
    if (!scrolls) return clampTo(offset, min, max);
    if (pagingEnabled_ && page > 0) return clampTo(axisPage(offset, velocity, page, start), min, max);
    if (offset < min || offset > max) return clampTo(offset, min, max);
    return clampTo(offset + velocity * coast, min, max);
  };
  return {axis(cur.x, v.x, lo.x, hi.x, s.width, dragStart_.x, canScrollHorizontally()),
          axis(cur.y, v.y, lo.y, hi.y, s.height, dragStart_.y, canScrollVertically())};
}

void ScrollView::panEnded(bool cancelled) {
  if (!dragging_) return;
  // The riding views first: a pull-to-refresh header changes the insets
  // the content comes to rest within.
  notify(Event::WillEndDragging);
  Point v{};
  if (!cancelled) {
    Point finger = pan_->velocityInView(this);
    // The sign flips because content follows the finger: moving it left raises the offset.
    // Dividing by 1000 turns points per second into points per millisecond. A cancelled pan keeps
    // zero velocity, so it only pages or returns into range.
    if (canScrollHorizontally()) v.x = -finger.x / 1000;
    if (canScrollVertically()) v.y = -finger.y / 1000;
  }
  Point target = restingTarget(v);
  auto d = delegate_.lock();
  if (d) d->scrollViewWillEndDragging_withVelocity_targetContentOffset(*this, v, target);
  // The delegate may have changed the target to something out of range.
  target = clampOffset(target);
  // Cleared before the end is announced, because settleIntoRange refuses to work while dragging_
  // is set.
  dragging_ = false;
  tracking_ = false;
  const Point cur = contentOffset();
  const bool decelerate = !near(target, cur);
  notify(Event::DidEndDragging);
  if (d) d->scrollViewDidEndDragging_willDecelerate(*this, decelerate);
  // The delegate may have moved the content itself.
  if (!decelerate || motion_.active || !(contentOffset() == cur)) return;
  double duration = kAnimationDuration;
  const double speed = std::max(std::abs(v.x), std::abs(v.y)) * 1000;
  const bool coasting = !pagingEnabled_ && speed > 0 && near(clampOffset(cur), cur);
  if (coasting) {
    const double distance = std::hypot(target.x - cur.x, target.y - cur.y);
    // easeOut starts at twice the average speed, so this duration makes the glide start at the
    // finger's pace: 499 points at 1000 points per second take 0.998 s. Paging and bouncing back
    // use the fixed duration instead.
    duration = clampTo(2 * distance / speed, kAnimationDuration, kMaximumGlide);
  }
  decelerating_ = true;
  if (d) d->scrollViewWillBeginDecelerating(*this);
  glide(target, duration, MotionKind::Deceleration);
  // glide begins with stopGlide, which clears the flag set above. It is set again only if a glide
  // is really running, as one that arrived at once has already finished.
  if (motion_.active) decelerating_ = true;
}

// ---- zooming ------------------------------------------------------------------------

void ScrollView::setMinimumZoomScale(double scale) { minimumZoomScale_ = scale; }

void ScrollView::setMaximumZoomScale(double scale) { maximumZoomScale_ = scale; }

std::shared_ptr<View> ScrollView::zoomingView() {
  auto d = delegate_.lock();
  return d ? d->viewForZoomingInScrollView(*this) : nullptr;
}

void ScrollView::applyZoom(double scale, Point anchor) {
  auto view = zoomingView();
  if (!view) return;
  const double old = zoomScale_;
  // The anchor is in bounds coordinates, which include the offset. Going from scale 1 to 2 with
  // offset 200 and anchor 300, the anchor sits 100 from the view's edge, and the new offset is 300
  // * 2 - 100 = 500, keeping it there.
  const Point offset = contentOffset();
  // The content point under the anchor, at scale 1.
  const Point unscaled{anchor.x / old, anchor.y / old};
  const Point onScreen{anchor.x - offset.x, anchor.y - offset.y};
  const Size base = view->bounds().size;
  view->setTransform(AffineTransform::scale(scale, scale));
  view->setCenter({base.width * scale / 2, base.height * scale / 2});
  zoomScale_ = scale;
  // Must precede the move, as clampOffset takes its range from the content size.
  setContentSize({base.width * scale, base.height * scale});
  moveTo(clampOffset({unscaled.x * scale - onScreen.x, unscaled.y * scale - onScreen.y}));
  if (auto d = delegate_.lock()) d->scrollViewDidZoom(*this);
}

void ScrollView::setZoomScale(double scale) {
  // If the minimum exceeds the maximum, the minimum wins, which keeps the range from inverting.
  scale = clampTo(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
  if (scale == zoomScale_) return;
  const Rect b = bounds();
  applyZoom(scale, b.center());
}

void ScrollView::setZoomScale_animated(double scale, bool) { setZoomScale(scale); }

void ScrollView::zoomToRect_animated(const Rect& rect, bool) {
  if (rect.isEmpty()) return;
  const Size s = bounds().size;
  // The smaller ratio lets the whole rectangle fit: 100 by 200 in bounds of 300 by 400 allows 3
  // and 2, so the scale is 2. The empty check above keeps zero out of the divisions.
  double scale = clampTo(std::min(s.width / rect.width(), s.height / rect.height()), minimumZoomScale_,
                         std::max(minimumZoomScale_, maximumZoomScale_));
  if (scale != zoomScale_) applyZoom(scale, bounds().center());
  setContentOffset(clampOffset({rect.midX() * scale - s.width / 2, rect.midY() * scale - s.height / 2}));
}

bool ScrollView::pinch_aboutPoint(double factor, Point location) {
  auto view = zoomingView();
  if (!view || maximumZoomScale_ <= minimumZoomScale_ || factor <= 0) return false;
  stopGlide();
  zooming_ = true;
  auto d = delegate_.lock();
  if (d) d->scrollViewWillBeginZooming_withView(*this, view.get());
  double scale = clampTo(zoomScale_ * factor, minimumZoomScale_, maximumZoomScale_);
  if (scale != zoomScale_) applyZoom(scale, location);
  zooming_ = false;
  // Reports the scale actually reached, after clamping, with zooming_ already cleared.
  if (d) d->scrollViewDidEndZooming_withView_atScale(*this, view.get(), zoomScale_);
  settleIntoRange();
  return true;
}

}  // namespace kit
