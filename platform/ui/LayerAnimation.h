#pragma once
// Animations attached to a layer by key: basic (from/to/by), key-frame
// (values and key times), and transitions (fade, push, move-in, reveal,
// flip, cross-dissolve). Time runs on kit::Clock: an animation starts when
// it is added, ends at begin + duration x (autoreverse ? 2 : 1) x repeat
// count, and then tells its delegate (and its didStop block) on the main
// run loop; one that is removed or replaced earlier is told with
// finished = false. An infinite repeat count (or one of 1e9 and more, as the
// phone's HUGE_VALF and 2^31 are used) never ends on its own.
//
// Ownership: the layer holds its animations; an animation holds its
// delegate strongly, as the phone does, until it stops. The model value of
// the layer is never changed by an animation; valueAtTime() answers what
// would be on screen.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/RunLoop.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace kit {

class Layer;
class LayerAnimation;

// What an animated key path takes: opacity, scale and rotation are numbers;
// position a point; bounds a rectangle; transform an affine transform.
using AnimatedValue = std::variant<double, Point, Size, Rect, AffineTransform, Color>;

enum class TimingFunction { Default, Linear, EaseIn, EaseOut, EaseInEaseOut };
enum class FillMode { Removed, Forwards, Backwards, Both };

class LayerAnimationDelegate {
 public:
  virtual ~LayerAnimationDelegate() = default;
  virtual void animationDidStart(LayerAnimation& animation) {}
  virtual void animationDidStop_finished(LayerAnimation& animation, bool finished) {}
};

class LayerAnimation : public std::enable_shared_from_this<LayerAnimation> {
 public:
  static constexpr double kInfinite = std::numeric_limits<double>::infinity();

  virtual ~LayerAnimation();

  // "opacity", "position", "transform.scale", "transform.rotation" ... ;
  // empty for transitions.
  const std::string& keyPath() const { return keyPath_; }
  void setKeyPath(std::string keyPath) { keyPath_ = std::move(keyPath); }

  double duration() const { return duration_; }
  // 0 reads as the phone's default of 0.25 s.
  void setDuration(double seconds) { duration_ = seconds; }
  // Seconds after being added that the animation begins.
  double beginTime() const { return beginTime_; }
  void setBeginTime(double offset) { beginTime_ = offset; }
  TimingFunction timingFunction() const { return timing_; }
  void setTimingFunction(TimingFunction timing) { timing_ = timing; }
  // 0 means once; kInfinite (or >= 1e9) never ends.
  double repeatCount() const { return repeatCount_; }
  void setRepeatCount(double count) { repeatCount_ = count; }
  bool autoreverses() const { return autoreverses_; }
  void setAutoreverses(bool on) { autoreverses_ = on; }
  bool isRemovedOnCompletion() const { return removedOnCompletion_; }
  void setRemovedOnCompletion(bool on) { removedOnCompletion_ = on; }
  FillMode fillMode() const { return fillMode_; }
  void setFillMode(FillMode mode) { fillMode_ = mode; }

  const std::shared_ptr<LayerAnimationDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::shared_ptr<LayerAnimationDelegate> delegate) { delegate_ = std::move(delegate); }
  // Called after the delegate when the animation stops.
  void setDidStop(std::function<void(bool finished)> block) { didStop_ = std::move(block); }

  // One cycle forward (and back when autoreversing) times the repeat count;
  // infinity when it never ends.
  double activeDuration() const;
  // Clock times; set when the animation is added to a layer.
  std::optional<double> startTime() const { return startTime_; }
  std::optional<double> endTime() const;
  bool isRunning() const { return layer_ != nullptr && !stopped_; }
  // On a layer (running, or kept there after it finished).
  bool isAttached() const { return layer_ != nullptr; }
  bool hasStopped() const { return stopped_; }
  bool finished() const { return finished_; }

  // The value shown at a clock time (with the timing curve applied); the
  // base class answers nothing.
  virtual std::optional<AnimatedValue> valueAtTime(double clockTime) const { return std::nullopt; }

  // A copy with the same parameters, not yet added anywhere.
  virtual std::shared_ptr<LayerAnimation> copy() const = 0;

  // ---- used by Layer
  void didAttach(Layer& layer, const std::string& key);
  // Removed from its layer (removeAnimation, replaced, or the layer went).
  void didDetach();

 protected:
  LayerAnimation() = default;
  LayerAnimation(const LayerAnimation& other);
  // Progress of the current cycle in 0..1 with the timing curve applied,
  // and whether the clock has passed the end (fill forwards).
  std::optional<double> progressAtTime(double clockTime) const;

 private:
  void finish();
  void stop(bool finished);
  double effectiveDuration() const { return duration_ > 0 ? duration_ : 0.25; }

  std::string keyPath_;
  double duration_ = 0;
  double beginTime_ = 0;
  TimingFunction timing_ = TimingFunction::Default;
  double repeatCount_ = 0;
  bool autoreverses_ = false;
  bool removedOnCompletion_ = true;
  FillMode fillMode_ = FillMode::Removed;
  std::shared_ptr<LayerAnimationDelegate> delegate_;
  std::function<void(bool)> didStop_;

  Layer* layer_ = nullptr;
  std::string key_;
  std::optional<double> startTime_;
  RunLoop::TimerId endTimer_ = 0;
  bool stopped_ = false;
  bool finished_ = false;
};

// from -> to (or from -> from + by); a missing end takes the other.
class BasicAnimation : public LayerAnimation {
 public:
  static std::shared_ptr<BasicAnimation> animationWithKeyPath(std::string keyPath);

  const std::optional<AnimatedValue>& fromValue() const { return from_; }
  void setFromValue(std::optional<AnimatedValue> v) { from_ = std::move(v); }
  const std::optional<AnimatedValue>& toValue() const { return to_; }
  void setToValue(std::optional<AnimatedValue> v) { to_ = std::move(v); }
  const std::optional<AnimatedValue>& byValue() const { return by_; }
  void setByValue(std::optional<AnimatedValue> v) { by_ = std::move(v); }

  std::optional<AnimatedValue> valueAtTime(double clockTime) const override;
  std::shared_ptr<LayerAnimation> copy() const override;

 private:
  std::optional<AnimatedValue> from_, to_, by_;
};

// Values at key times (even spacing when no key times are given).
class KeyframeAnimation : public LayerAnimation {
 public:
  static std::shared_ptr<KeyframeAnimation> animationWithKeyPath(std::string keyPath);

  const std::vector<AnimatedValue>& values() const { return values_; }
  void setValues(std::vector<AnimatedValue> values) { values_ = std::move(values); }
  const std::vector<double>& keyTimes() const { return keyTimes_; }
  void setKeyTimes(std::vector<double> times) { keyTimes_ = std::move(times); }

  std::optional<AnimatedValue> valueAtTime(double clockTime) const override;
  std::shared_ptr<LayerAnimation> copy() const override;

 private:
  std::vector<AnimatedValue> values_;
  std::vector<double> keyTimes_;
};

// A transition of the layer's content. Added under the key "transition"
// when the caller gives none, as the phone does.
class TransitionAnimation : public LayerAnimation {
 public:
  enum class Type { Fade, Push, MoveIn, Reveal, FlipFromLeft, FlipFromRight, CurlUp, CurlDown, CrossDissolve };
  enum class Subtype { None, FromRight, FromLeft, FromTop, FromBottom };

  static std::shared_ptr<TransitionAnimation> animation(Type type = Type::Fade);

  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }
  Subtype subtype() const { return subtype_; }
  void setSubtype(Subtype subtype) { subtype_ = subtype; }

  static const char* typeName(Type type);
  std::shared_ptr<LayerAnimation> copy() const override;

 private:
  Type type_ = Type::Fade;
  Subtype subtype_ = Subtype::None;
};

inline constexpr const char* kTransitionKey = "transition";

}  // namespace kit
