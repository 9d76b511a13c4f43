#pragma once
// Block animations and view transitions on kit::Clock. The animation block
// runs at once, so the final values are in place as soon as the call
// returns; the completion runs on the main run loop when the clock reaches
// delay + duration (with finished = true), or on the next turn of the loop
// when the duration is 0 or animations are off. A repeating animation never
// completes. Transitions are recorded on the layer of the view they run on,
// under the key "transition", for their duration (see LayerAnimation.h).
//
// Main thread only. A completion holds what its block captured until it runs.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/LayerAnimation.h"

namespace kit {

class View;

// The phone's animation option bits.
enum AnimationOptions : unsigned {
  AnimationOptionNone = 0,
  AnimationOptionLayoutSubviews = 1 << 0,
  AnimationOptionAllowUserInteraction = 1 << 1,
  AnimationOptionBeginFromCurrentState = 1 << 2,
  AnimationOptionRepeat = 1 << 3,
  AnimationOptionAutoreverse = 1 << 4,
  AnimationOptionShowHideTransitionViews = 1 << 8,
  AnimationOptionCurveEaseInOut = 0 << 16,
  AnimationOptionCurveEaseIn = 1 << 16,
  AnimationOptionCurveEaseOut = 2 << 16,
  AnimationOptionCurveLinear = 3 << 16,
  AnimationOptionTransitionNone = 0 << 20,
  AnimationOptionTransitionFlipFromLeft = 1 << 20,
  AnimationOptionTransitionFlipFromRight = 2 << 20,
  AnimationOptionTransitionCurlUp = 3 << 20,
  AnimationOptionTransitionCurlDown = 4 << 20,
  AnimationOptionTransitionCrossDissolve = 5 << 20,
  AnimationOptionTransitionFlipFromTop = 6 << 20,
  AnimationOptionTransitionFlipFromBottom = 7 << 20,
};

enum class AnimationCurve { EaseInOut, EaseIn, EaseOut, Linear };

class Animation {
 public:
  using Block = std::function<void()>;
  using Completion = std::function<void(bool finished)>;

  // What one call asked for; kept (the latest 64) for tests and the simulator.
  struct Record {
    std::string name;  // the beginAnimations name; "" for block animations
    double duration = 0;
    double delay = 0;
    unsigned options = 0;
    double startTime = 0;  // clock time of the call
    bool completed = false;
    std::optional<TransitionAnimation::Type> transition;
  };

  static void animateWithDuration_animations(double duration, Block animations);
  static void animateWithDuration_animations_completion(double duration, Block animations, Completion completion);
  static void animateWithDuration_delay_options_animations_completion(double duration, double delay, unsigned options,
                                                                      Block animations, Completion completion);
  // The spring variant animates as the plain one; the spring only shapes the curve.
  static void animateWithDuration_delay_usingSpringWithDamping_initialSpringVelocity_options_animations_completion(
      double duration, double delay, double damping, double velocity, unsigned options, Block animations,
      Completion completion);

  // The transition in the options' transition bits (none: a cross-dissolve
  // is recorded) runs on the view; the block changes it at once.
  static void transitionWithView_duration_options_animations_completion(const std::shared_ptr<View>& view,
                                                                        double duration, unsigned options,
                                                                        Block animations, Completion completion);
  // Puts toView in fromView's place in its superview (or, with
  // ShowHideTransitionViews, hides fromView and shows toView).
  static void transitionFromView_toView_duration_options_completion(const std::shared_ptr<View>& fromView,
                                                                    const std::shared_ptr<View>& toView,
                                                                    double duration, unsigned options,
                                                                    Completion completion);

  // The older begin/commit form: changes between the two calls are the
  // animation; the did-stop block runs as a completion would.
  static void beginAnimations_context(const std::string& name);
  static void setAnimationDuration(double duration);
  static void setAnimationDelay(double delay);
  static void setAnimationCurve(AnimationCurve curve);
  static void setAnimationDidStop(Completion block);
  static void commitAnimations();

  static void setAnimationsEnabled(bool enabled);
  static bool areAnimationsEnabled();
  static void performWithoutAnimation(const Block& block);

  static const std::vector<Record>& history();
  // Completions that have not run yet.
  static std::size_t pendingCount();

  // The timing curve the options name.
  static TimingFunction timingFor(unsigned options);
  static std::optional<TransitionAnimation::Type> transitionFor(unsigned options);
};

}  // namespace kit
