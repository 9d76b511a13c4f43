/*
 * Runs an animation's life on a layer and works out its value at a given clock time. didAttach
 * fixes the start time and posts the start and end calls on the main run loop; the end call leads
 * to finish(), an earlier removal to didDetach(), and both report through stop(). Values are
 * computed on demand: progressAtTime turns the clock into eased progress, and the basic and
 * key-frame classes blend their values with it. The layer's own looks are not written.
 */
#include "ui/LayerAnimation.h"

#include <algorithm>
#include <cmath>

#include "foundation/Clock.h"
#include "ui/Layer.h"

namespace kit {

namespace {

// Repeat counts this large are the phone's way of saying "forever".
constexpr double kForeverCount = 1e9;

// Each curve keeps 0 at 0 and 1 at 1, so the end values are met. At p = 0.25 EaseIn gives 0.0625,
// EaseOut 0.4375 and EaseInEaseOut 0.0625 x 2.5 = 0.15625.
double applyTiming(TimingFunction timing, double p) {
  switch (timing) {
    case TimingFunction::Linear: return p;
    case TimingFunction::EaseIn: return p * p;
    case TimingFunction::EaseOut: return 1 - (1 - p) * (1 - p);
    case TimingFunction::EaseInEaseOut:
    case TimingFunction::Default: return p * p * (3 - 2 * p);
  }
  return p;
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

// Component-wise blend of two values of the same kind; the second when the
// kinds differ (nothing sensible lies between a point and a colour).
AnimatedValue blend(const AnimatedValue& a, const AnimatedValue& b, double t) {
  // Mixed kinds do not blend: a holds until t reaches 1, then b takes over.
  if (a.index() != b.index()) return t < 1 ? a : b;
  return std::visit(
      [&](const auto& x) -> AnimatedValue {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b);
        if constexpr (std::is_same_v<T, double>) {
          return mix(x, y, t);
        } else if constexpr (std::is_same_v<T, Point>) {
          return Point{mix(x.x, y.x, t), mix(x.y, y.y, t)};
        } else if constexpr (std::is_same_v<T, Size>) {
          return Size{mix(x.width, y.width, t), mix(x.height, y.height, t)};
        } else if constexpr (std::is_same_v<T, Rect>) {
          return Rect(mix(x.x(), y.x(), t), mix(x.y(), y.y(), t), mix(x.width(), y.width(), t),
                      mix(x.height(), y.height(), t));
        } else if constexpr (std::is_same_v<T, Color>) {
          return Color{mix(x.r, y.r, t), mix(x.g, y.g, t), mix(x.b, y.b, t), mix(x.a, y.a, t)};
        } else {
          return AffineTransform{mix(x.a, y.a, t), mix(x.b, y.b, t),   mix(x.c, y.c, t),
                                 mix(x.d, y.d, t), mix(x.tx, y.tx, t), mix(x.ty, y.ty, t)};
        }
      },
      a);
}

// from + by, for the kinds where adding means something.
AnimatedValue add(const AnimatedValue& a, const AnimatedValue& by) {
  if (a.index() != by.index()) return by;
  if (auto* x = std::get_if<double>(&a)) return *x + std::get<double>(by);
  if (auto* p = std::get_if<Point>(&a)) {
    const Point& q = std::get<Point>(by);
    return Point{p->x + q.x, p->y + q.y};
  }
  if (auto* s = std::get_if<Size>(&a)) {
    const Size& q = std::get<Size>(by);
    return Size{s->width + q.width, s->height + q.height};
  }
  if (auto* t = std::get_if<AffineTransform>(&a)) return t->concat(std::get<AffineTransform>(by));
  return by;
}

}  // namespace

// ---- LayerAnimation -----------------------------------------------------------

LayerAnimation::LayerAnimation(const LayerAnimation& o)
    : std::enable_shared_from_this<LayerAnimation>(),
      keyPath_(o.keyPath_),
      duration_(o.duration_),
      beginTime_(o.beginTime_),
      timing_(o.timing_),
      repeatCount_(o.repeatCount_),
      autoreverses_(o.autoreverses_),
      removedOnCompletion_(o.removedOnCompletion_),
      fillMode_(o.fillMode_),
      delegate_(o.delegate_),
      didStop_(o.didStop_) {}

LayerAnimation::~LayerAnimation() {
  if (endTimer_) RunLoop::main().cancel(endTimer_);
}

// A count of 0 or less runs once. With duration 0.5, autoreverse and a count of 3 the result is
// 0.5 x 2 x 3 = 3 seconds.
double LayerAnimation::activeDuration() const {
  if (std::isinf(repeatCount_) || repeatCount_ >= kForeverCount) return kInfinite;
  const double cycles = repeatCount_ > 0 ? repeatCount_ : 1;
  return effectiveDuration() * (autoreverses_ ? 2 : 1) * cycles;
}

std::optional<double> LayerAnimation::endTime() const {
  if (!startTime_) return std::nullopt;
  const double active = activeDuration();
  if (std::isinf(active)) return std::nullopt;
  return *startTime_ + active;
}

void LayerAnimation::didAttach(Layer& layer, const std::string& key) {
  layer_ = &layer;
  key_ = key;
  stopped_ = finished_ = false;
  startTime_ = Clock::nowSeconds() + std::max(0.0, beginTime_);
  // The posted calls hold the animation weakly, so a pending timer does not keep it alive. The
  // start call also stays silent when the animation has stopped or left its layer by then.
  std::weak_ptr<LayerAnimation> weak = weak_from_this();
  RunLoop::main().postAt(*startTime_, [weak] {
    auto self = weak.lock();
    if (self && self->isRunning() && self->delegate_) self->delegate_->animationDidStart(*self);
  });
  if (auto end = endTime()) {
    endTimer_ = RunLoop::main().postAt(*end, [weak] {
      if (auto self = weak.lock()) self->finish();
    });
  }
}

// A second call returns at once, as layer_ is already null. An animation that finished but stayed
// on its layer has stopped_ set, so its later removal does not report a second stop.
void LayerAnimation::didDetach() {
  if (!layer_) return;
  layer_ = nullptr;
  if (endTimer_) RunLoop::main().cancel(endTimer_);
  endTimer_ = 0;
  if (!stopped_) stop(false);
}

void LayerAnimation::finish() {
  // Removing the entry below may drop the last other hold on this object, which must live until
  // stop() returns.
  auto keep = shared_from_this();
  endTimer_ = 0;
  if (!layer_ || stopped_) return;
  stopped_ = true;
  finished_ = true;
  if (removedOnCompletion_) {
    Layer* layer = layer_;
    // Cleared before the removal, so that the didDetach it triggers returns early and does not
    // report finished = false.
    layer_ = nullptr;
    if (layer->animationForKey(key_).get() == this) layer->removeAnimationForKey(key_);
  }
  stop(true);
}

void LayerAnimation::stop(bool finished) {
  stopped_ = true;
  finished_ = finished;
  auto delegate = std::move(delegate_);  // the hold ends when the animation stops
  // A copy, so a delegate that sets a new block during its call does not change which one runs.
  auto block = didStop_;
  if (delegate) delegate->animationDidStop_finished(*this, finished);
  if (block) block(finished);
}

std::optional<double> LayerAnimation::progressAtTime(double t) const {
  if (!startTime_) return std::nullopt;
  const double local = t - *startTime_;
  const double d = effectiveDuration();
  const double active = activeDuration();
  const bool fillsForwards = fillMode_ == FillMode::Forwards || fillMode_ == FillMode::Both;
  const bool fillsBackwards = fillMode_ == FillMode::Backwards || fillMode_ == FillMode::Both;
  if (local < 0) return fillsBackwards ? std::optional<double>(applyTiming(timing_, 0)) : std::nullopt;
  if (local >= active) {
    if (!fillsForwards) return std::nullopt;
    // An autoreversing animation ends where it began, so it fills with 0.
    return applyTiming(timing_, autoreverses_ ? 0.0 : 1.0);
  }
  const double cycle = d * (autoreverses_ ? 2 : 1);
  // within counts in durations and runs up to 2 when autoreversing; the part above 1 is the way
  // back. With duration 1, a local time of 3.5 gives fmod(3.5, 2) = 1.5, mirrored to 0.5.
  double within = std::fmod(local, cycle) / d;
  if (within > 1) within = 2 - within;
  return applyTiming(timing_, std::clamp(within, 0.0, 1.0));
}

// ---- BasicAnimation -----------------------------------------------------------

std::shared_ptr<BasicAnimation> BasicAnimation::animationWithKeyPath(std::string keyPath) {
  auto a = std::shared_ptr<BasicAnimation>(new BasicAnimation);
  a->setKeyPath(std::move(keyPath));
  return a;
}

// Fills in a missing end before blending. With numbers, from 10 and by 5 give to = 15, while to 10
// and by 4 give from = 6. When both ends are set by_ is ignored; one end alone gives a constant
// value, and by_ alone gives nothing.
std::optional<AnimatedValue> BasicAnimation::valueAtTime(double t) const {
  auto p = progressAtTime(t);
  if (!p) return std::nullopt;
  std::optional<AnimatedValue> from = from_, to = to_;
  if (from && !to && by_) to = add(*from, *by_);
  if (!from && to && by_) {
    AnimatedValue negated = *by_;
    if (auto* x = std::get_if<double>(&negated)) *x = -*x;
    from = add(*to, negated);
  }
  if (!from) from = to;
  if (!to) to = from;
  if (!from) return std::nullopt;
  return blend(*from, *to, *p);
}

// The base copy constructor leaves out the layer, key, start time, timer and stop state, so the
// copy counts as not attached. It shares the source's delegate.
std::shared_ptr<LayerAnimation> BasicAnimation::copy() const {
  return std::shared_ptr<BasicAnimation>(new BasicAnimation(*this));
}

// ---- KeyframeAnimation --------------------------------------------------------

std::shared_ptr<KeyframeAnimation> KeyframeAnimation::animationWithKeyPath(std::string keyPath) {
  auto a = std::shared_ptr<KeyframeAnimation>(new KeyframeAnimation);
  a->setKeyPath(std::move(keyPath));
  return a;
}

std::optional<AnimatedValue> KeyframeAnimation::valueAtTime(double t) const {
  auto p = progressAtTime(t);
  if (!p || values_.empty()) return std::nullopt;
  if (values_.size() == 1) return values_.front();
  const std::size_t n = values_.size();
  auto timeOf = [&](std::size_t i) {
    // Key times count only when there is one per value; otherwise the spacing is even. With three
    // values the times are 0, 0.5 and 1, so progress 0.75 blends the second and third at (0.75 -
    // 0.5) / 0.5 = 0.5. A single value has returned above, so n - 1 is not 0.
    if (keyTimes_.size() == n) return keyTimes_[i];
    return static_cast<double>(i) / static_cast<double>(n - 1);
  };
  if (*p <= timeOf(0)) return values_.front();
  // Two equal key times make a jump: the first value is reached at that time, and just after it
  // the blend starts from the second.
  for (std::size_t i = 1; i < n; ++i) {
    const double t0 = timeOf(i - 1), t1 = timeOf(i);
    if (*p <= t1) {
      const double span = t1 - t0;
      return blend(values_[i - 1], values_[i], span > 0 ? (*p - t0) / span : 1.0);
    }
  }
  return values_.back();
}

std::shared_ptr<LayerAnimation> KeyframeAnimation::copy() const {
  return std::shared_ptr<KeyframeAnimation>(new KeyframeAnimation(*this));
}

// ---- TransitionAnimation ------------------------------------------------------

std::shared_ptr<TransitionAnimation> TransitionAnimation::animation(Type type) {
  auto a = std::shared_ptr<TransitionAnimation>(new TransitionAnimation);
  a->setType(type);
  return a;
}

const char* TransitionAnimation::typeName(Type type) {
  switch (type) {
    case Type::Fade: return "fade";
    case Type::Push: return "push";
    case Type::MoveIn: return "moveIn";
    case Type::Reveal: return "reveal";
    case Type::FlipFromLeft: return "flipFromLeft";
    case Type::FlipFromRight: return "flipFromRight";
    case Type::CurlUp: return "curlUp";
    case Type::CurlDown: return "curlDown";
    case Type::CrossDissolve: return "crossDissolve";
  }
  return "fade";
}

std::shared_ptr<LayerAnimation> TransitionAnimation::copy() const {
  return std::shared_ptr<TransitionAnimation>(new TransitionAnimation(*this));
}

}  // namespace kit
