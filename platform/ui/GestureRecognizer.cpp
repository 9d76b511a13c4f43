/*
 * Turns touch sequences into gesture states and runs the registered actions. Subclass handlers
 * call the base handler, which records the finger's window position and whether it is down, and
 * work out the gesture from that position before asking setState for a move. setState guards the
 * start: it consults the delegate and TouchDelivery, and a refused gesture fails silently. Tap and
 * long press also wait on main run loop timers, which hold the recogniser weakly; pan and swipe
 * read the clock during touch events instead. reset returns a recogniser to Possible for the next
 * sequence.
 */
#include "ui/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

#include "foundation/Clock.h"
#include "ui/TouchDelivery.h"
#include "ui/View.h"

namespace kit {

namespace {
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

// ---- base ---------------------------------------------------------------------

GestureRecognizer::GestureRecognizer(Action action) { addTarget_action(nullptr, std::move(action)); }

GestureRecognizer::~GestureRecognizer() = default;

void GestureRecognizer::setEnabled(bool on) {
  enabled_ = on;
  // Cancelling comes before reset: once back in Possible, a move to Cancelled would become Failed
  // without running the actions.
  if (!on && (state_ == State::Began || state_ == State::Changed)) setState(State::Cancelled);
  if (!on) reset();
}

void GestureRecognizer::addTarget_action(const void* target, Action action) {
  if (action) actions_.push_back({target, std::move(action)});
}

void GestureRecognizer::removeTarget_action(const void* target) {
  // An action given to the constructor has a null target, so only this branch, which drops every
  // action, can remove it.
  if (!target) actions_.clear();
  else std::erase_if(actions_, [&](const Target& t) { return t.target == target; });
}

Point GestureRecognizer::locationInView(const View* view) const {
  return view ? view->convertPoint_fromView(last_, nullptr) : last_;
}

void GestureRecognizer::remember(const Touch& touch) { last_ = touch.windowLocation; }

void GestureRecognizer::touchesBegan(const std::vector<Touch>& t) {
  touching_ = true;
  if (!t.empty()) remember(t.front());
}
void GestureRecognizer::touchesMoved(const std::vector<Touch>& t) {
  if (!t.empty()) remember(t.front());
}
void GestureRecognizer::touchesEnded(const std::vector<Touch>& t) {
  touching_ = false;
  if (!t.empty()) remember(t.front());
}
void GestureRecognizer::touchesCancelled(const std::vector<Touch>& t) {
  touching_ = false;
  // A gesture under way tells its actions; one still Possible fails without a call, and one
  // already ended keeps its state.
  if (state_ == State::Began || state_ == State::Changed) setState(State::Cancelled);
  else if (state_ == State::Possible) setState(State::Failed);
}

void GestureRecognizer::reset() {
  state_ = State::Possible;
  touching_ = false;
}

bool GestureRecognizer::canRecognizeSimultaneouslyWith(GestureRecognizer& other) {
  auto mine = delegate_.lock();
  if (mine && mine->gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(*this, other)) return true;
  auto theirs = other.delegate_.lock();
  return theirs && theirs->gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(other, *this);
}

void GestureRecognizer::setState(State s) {
  auto keep = weak_from_this().lock();  // an action may drop the last owner
  if (state_ == State::Possible && (s == State::Began || s == State::Ended)) {
    auto delegate = delegate_.lock();
    // A refusal from either side leaves Failed with no action run. The subclasses start only from
    // Possible, so they stay quiet until reset.
    if ((delegate && !delegate->gestureRecognizerShouldBegin(*this)) || TouchDelivery::isExcluded(*this)) {
      state_ = State::Failed;
      return;
    }
    // The state is set and TouchDelivery told before the actions run, so an action reads the new
    // state.
    state_ = s;
    TouchDelivery::recognized(*this);
    fireActions();
    return;
  }
  // Changed may follow Changed, since each move has to run the actions; other repeats are dropped.
  if (s == state_ && s != State::Changed) return;
  const bool wasActive = state_ == State::Began || state_ == State::Changed;
  if ((s == State::Changed || s == State::Ended || s == State::Cancelled) && !wasActive) {
    // Only a gesture that began can change, end or be cancelled.
    if (s != State::Changed) state_ = State::Failed;
    return;
  }
  state_ = s;
  if (s != State::Failed && s != State::Possible) fireActions();
}

void GestureRecognizer::fireActions() {
  // Works on a copy, since an action may add or remove targets; one removed during the round still
  // runs in it.
  auto actions = actions_;
  for (auto& t : actions) t.action(*this);
}

// ---- tap ------------------------------------------------------------------------

void TapGestureRecognizer::touchesBegan(const std::vector<Touch>& t) {
  GestureRecognizer::touchesBegan(t);
  cancelTimer();
  Point p = lastWindowLocation();
  // Each further tap must land within 20 points of the first: after a first tap at x 100, a touch
  // at 115 on the same line goes on counting, while one at 125 starts over as the first.
  if (taps_ > 0 && distance(p, start_) > 2 * kMaximumTapMovement) taps_ = 0;
  if (taps_ == 0) start_ = p;
  downAt_ = p;
}

void TapGestureRecognizer::touchesMoved(const std::vector<Touch>& t) {
  GestureRecognizer::touchesMoved(t);
  if (state() == State::Possible && distance(lastWindowLocation(), downAt_) > kMaximumTapMovement) setState(State::Failed);
}

void TapGestureRecognizer::touchesEnded(const std::vector<Touch>& t) {
  GestureRecognizer::touchesEnded(t);
  if (state() != State::Possible) return;
  if (distance(lastWindowLocation(), downAt_) > kMaximumTapMovement) {
    setState(State::Failed);
    return;
  }
  if (++taps_ >= tapsRequired_) {
    setState(State::Ended);
    return;
  }
  // Wait for the next tap; when it does not come in time, fail.
  std::weak_ptr<GestureRecognizer> weak = weak_from_this();
  timer_ = RunLoop::main().postAfter(kMaximumTapInterval, [weak] {
    if (auto self = std::static_pointer_cast<TapGestureRecognizer>(weak.lock())) {
      // This timer has fired, so its id is dropped before reset could try to cancel it. reset
      // zeroes the count and leaves the state Possible, and no action runs.
      self->timer_ = 0;
      if (self->state() == State::Possible && self->numberOfTouches() == 0) self->reset();
    }
  });
}

void TapGestureRecognizer::touchesCancelled(const std::vector<Touch>& t) {
  cancelTimer();
  GestureRecognizer::touchesCancelled(t);
}

void TapGestureRecognizer::reset() {
  cancelTimer();
  // Resetting while isWaitingForMoreTouches is true loses the taps counted so far.
  taps_ = 0;
  GestureRecognizer::reset();
}

void TapGestureRecognizer::cancelTimer() {
  if (timer_) RunLoop::main().cancel(timer_);
  timer_ = 0;
}

// ---- long press -------------------------------------------------------------------

LongPressGestureRecognizer::~LongPressGestureRecognizer() { cancelTimer(); }

void LongPressGestureRecognizer::touchesBegan(const std::vector<Touch>& t) {
  GestureRecognizer::touchesBegan(t);
  start_ = lastWindowLocation();
  cancelTimer();
  std::weak_ptr<GestureRecognizer> weak = weak_from_this();
  timer_ = RunLoop::main().postAfter(minimumPressDuration_, [weak] {
    if (auto self = std::static_pointer_cast<LongPressGestureRecognizer>(weak.lock())) self->pressed();
  });
}

void LongPressGestureRecognizer::pressed() {
  timer_ = 0;
  if (state() == State::Possible && numberOfTouches() > 0) setState(State::Began);
}

void LongPressGestureRecognizer::touchesMoved(const std::vector<Touch>& t) {
  GestureRecognizer::touchesMoved(t);
  if (state() == State::Possible) {
    // The distance limit holds only until the press begins; after that the finger may go any
    // distance and each move reports Changed.
    if (distance(lastWindowLocation(), start_) > allowableMovement_) {
      cancelTimer();
      setState(State::Failed);
    }
  } else if (state() == State::Began || state() == State::Changed) {
    setState(State::Changed);
  }
}

void LongPressGestureRecognizer::touchesEnded(const std::vector<Touch>& t) {
  GestureRecognizer::touchesEnded(t);
  cancelTimer();
  if (state() == State::Began || state() == State::Changed) setState(State::Ended);
  else if (state() == State::Possible) setState(State::Failed);
}

void LongPressGestureRecognizer::touchesCancelled(const std::vector<Touch>& t) {
  cancelTimer();
  GestureRecognizer::touchesCancelled(t);
}

void LongPressGestureRecognizer::reset() {
  cancelTimer();
  GestureRecognizer::reset();
}

void LongPressGestureRecognizer::cancelTimer() {
  if (timer_) RunLoop::main().cancel(timer_);
  timer_ = 0;
}

// ---- pan ----------------------------------------------------------------------------

Point PanGestureRecognizer::translationInView(const View* view) const {
  Point now = lastWindowLocation();
  if (!view) return {now.x - origin_.x, now.y - origin_.y};
  // Both ends are converted before subtracting, so the view's own offset drops out. Where one view
  // point covers two window points, a move of 20 reads as 10.
  Point a = view->convertPoint_fromView(origin_, nullptr), b = view->convertPoint_fromView(now, nullptr);
  return {b.x - a.x, b.y - a.y};
}

// Shifts the starting point so that the translation now reads t: with the finger at x 50, setting
// 10 puts the origin at 40, and a move to 55 then reads 15.
void PanGestureRecognizer::setTranslation_inView(Point t, const View* view) {
  Point now = lastWindowLocation();
  if (!view) {
    origin_ = {now.x - t.x, now.y - t.y};
    return;
  }
  Point local = view->convertPoint_fromView(now, nullptr);
  origin_ = view->convertPoint_toView({local.x - t.x, local.y - t.y}, nullptr);
}

Point PanGestureRecognizer::velocityInView(const View* view) const {
  Point v = lastVelocity_;
  if (!view) return v;
  Point now = lastWindowLocation();
  // The velocity is converted as the segment the finger would cover in one second, ending at now,
  // which removes the view's offset.
  Point a = view->convertPoint_fromView({now.x - v.x, now.y - v.y}, nullptr), b = view->convertPoint_fromView(now, nullptr);
  return {b.x - a.x, b.y - a.y};
}

void PanGestureRecognizer::touchesBegan(const std::vector<Touch>& t) {
  GestureRecognizer::touchesBegan(t);
  origin_ = previous_ = lastWindowLocation();
  previousTime_ = lastTime_ = Clock::nowSeconds();
  lastVelocity_ = {};
}

void PanGestureRecognizer::touchesMoved(const std::vector<Touch>& t) {
  // Read before the base handler overwrites it. The velocity is worked out before setState, so
  // actions see this move's speed: 5 points in 0.01 s is 500 points per second.
  Point before = lastWindowLocation();
  GestureRecognizer::touchesMoved(t);
  Point now = lastWindowLocation();
  double time = Clock::nowSeconds();
  previous_ = before, previousTime_ = lastTime_, lastTime_ = time;
  double dt = lastTime_ - previousTime_;
  lastVelocity_ = dt > 0 ? Point{(now.x - previous_.x) / dt, (now.y - previous_.y) / dt} : Point{};
  if (state() == State::Possible) {
    if (distance(now, origin_) >= kHysteresis) setState(State::Began);
  } else if (state() == State::Began || state() == State::Changed) {
    setState(State::Changed);
  }
}

void PanGestureRecognizer::touchesEnded(const std::vector<Touch>& t) {
  // The lift updates the position but not the velocity, so an Ended action reads the speed of the
  // last move.
  GestureRecognizer::touchesEnded(t);
  if (state() == State::Began || state() == State::Changed) setState(State::Ended);
  else if (state() == State::Possible) setState(State::Failed);
}

void PanGestureRecognizer::touchesCancelled(const std::vector<Touch>& t) { GestureRecognizer::touchesCancelled(t); }

void PanGestureRecognizer::reset() {
  GestureRecognizer::reset();
  lastVelocity_ = {};
}

// ---- swipe --------------------------------------------------------------------------

void SwipeGestureRecognizer::touchesBegan(const std::vector<Touch>& t) {
  GestureRecognizer::touchesBegan(t);
  start_ = lastWindowLocation();
  startTime_ = Clock::nowSeconds();
  recognized_ = 0;
}

void SwipeGestureRecognizer::touchesMoved(const std::vector<Touch>& t) {
  GestureRecognizer::touchesMoved(t);
  evaluate(lastWindowLocation(), false);
}

void SwipeGestureRecognizer::touchesEnded(const std::vector<Touch>& t) {
  GestureRecognizer::touchesEnded(t);
  evaluate(lastWindowLocation(), true);
  if (state() == State::Possible) setState(State::Failed);
}

void SwipeGestureRecognizer::touchesCancelled(const std::vector<Touch>& t) { GestureRecognizer::touchesCancelled(t); }

void SwipeGestureRecognizer::evaluate(Point p, bool final) {
  if (state() != State::Possible) return;
  // Time is tested first, so a move that reaches the distance too late still fails.
  if (Clock::nowSeconds() - startTime_ > kMaximumDuration) {
    setState(State::Failed);
    return;
  }
  double dx = p.x - start_.x, dy = p.y - start_.y;
  bool horizontal = std::fabs(dx) >= std::fabs(dy);
  double main = horizontal ? std::fabs(dx) : std::fabs(dy), cross = horizontal ? std::fabs(dy) : std::fabs(dx);
  // Too short to judge yet: the next move tries again, and touchesEnded fails the swipe if it is
  // still Possible.
  if (main < kMinimumDistance) return;
  unsigned dir = horizontal ? (dx > 0 ? SwipeGestureRecognizerDirectionRight : SwipeGestureRecognizerDirectionLeft)
                            : (dy > 0 ? SwipeGestureRecognizerDirectionDown : SwipeGestureRecognizerDirectionUp);
  // With right allowed, dx 60 and dy -20 pass, as the cross movement 20 is within 30; dy -35
  // fails. direction_ is a mask and may hold several directions; a move in one it lacks ends the
  // attempt for this touch.
  if (!(dir & direction_) || cross > main / 2) {
    setState(State::Failed);
    return;
  }
  // Stored before setState, so an action can read the direction.
  recognized_ = dir;
  setState(State::Ended);
}


}  // namespace kit
