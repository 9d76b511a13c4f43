/*
 * Checks when view and layer animations start, end and report back, and which values they give in
 * between. Time comes from the harness: pump runs due work without a stated step of time, advance
 * moves the clock, and most tests stop just short of an end and then step onto or over it. Block
 * animations are followed through Animation's history and completion blocks, layer animations
 * through the key they are stored under on a Layer and through their delegate or stop block.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Clock.h"
#include "testing/AppHarness.h"
#include "ui/Animation.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/View.h"

using kit::Animation;
using kit::testing::AppHarness;

namespace {

// Clock readings are seconds since 1970 in a double: a few 1e-7 s apart.
constexpr double kClockGrain = 1e-6;

// Keeps the clock reading of each stop beside its finished flag, so a test can check the moment of
// the callback and not just that it came.
struct StopProbe : kit::LayerAnimationDelegate {
  int starts = 0;
  std::vector<std::pair<bool, double>> stops;  // finished, clock time
  void animationDidStart(kit::LayerAnimation&) override { ++starts; }
  void animationDidStop_finished(kit::LayerAnimation&, bool finished) override {
    stops.emplace_back(finished, kit::Clock::nowSeconds());
  }
};

}  // namespace

TEST(Animation, BlockAppliesAtOnceAndCompletesOnlyAtDelayPlusDuration) {
  auto& h = AppHarness::shared();
  struct Case {
    double duration, delay;
  } cases[] = {{0.3, 0}, {0.5, 0.2}, {1.3, 1.0}};
  for (const auto& c : cases) {
    auto view = kit::View::make(kit::Rect(0, 0, 10, 10));
    // An optional tells a completion that has not run from one that ran with false.
    std::optional<bool> finished;
    const double t0 = kit::Clock::nowSeconds();
    double doneAt = 0;
    Animation::animateWithDuration_delay_options_animations_completion(
        c.duration, c.delay, kit::AnimationOptionCurveEaseIn, [&] { view->setAlpha(0.1); },
        [&](bool f) {
          finished = f;
          doneAt = kit::Clock::nowSeconds();
        });
    EXPECT_DOUBLE_EQ(view->alpha(), 0.1) << "final values are in place at once";
    // Running the loop without advancing the clock must not complete anything, however short the
    // duration.
    h.pump();
    EXPECT_FALSE(finished);
    // For the second case this stops at 0.699 s of 0.7 s, and the next step goes to 0.701 s, so
    // the completion has to fall in between.
    h.advance(c.duration + c.delay - 0.001);
    EXPECT_FALSE(finished) << c.duration << "+" << c.delay;
    h.advance(0.002);
    EXPECT_EQ(finished, true);
    // The advance ended a millisecond after the due time, yet the tolerance is a millionth of a
    // second: callbacks must see the clock at their due time, not at the end of the step.
    EXPECT_NEAR(doneAt - t0, c.duration + c.delay, kClockGrain);
  }
  EXPECT_EQ(Animation::pendingCount(), 0u);
  EXPECT_TRUE(Animation::history().back().completed);
  EXPECT_EQ(Animation::history().back().options, kit::AnimationOptionCurveEaseIn);
}

TEST(Animation, ZeroDurationCompletesOnTheNextTurnAndRepeatingNeverCompletes) {
  auto& h = AppHarness::shared();
  bool zeroDone = false, repeatDone = false;
  // The animations block may be null; the completion is still owed, and it comes on the next turn.
  Animation::animateWithDuration_animations_completion(0, nullptr, [&](bool) { zeroDone = true; });
  Animation::animateWithDuration_delay_options_animations_completion(
      0.8, 0, kit::AnimationOptionRepeat | kit::AnimationOptionAutoreverse, nullptr, [&](bool) { repeatDone = true; });
  EXPECT_FALSE(zeroDone) << "not from inside the call";
  h.pump();
  EXPECT_TRUE(zeroDone);
  // An hour holds 4500 passes of 0.8 s, so a completion tied to some number of passes would have
  // shown up.
  h.advance(3600);
  EXPECT_FALSE(repeatDone);
}

TEST(Animation, BeginCommitFormRecordsItsNameAndDuration) {
  auto& h = AppHarness::shared();
  bool stopped = false;
  // The settings made between begin and commit belong to this one named block, which enters the
  // history at the commit and so before it has ended.
  Animation::beginAnimations_context("ResizeForKeyBoard");
  Animation::setAnimationDuration(0.3);
  Animation::setAnimationDidStop([&](bool) { stopped = true; });
  Animation::commitAnimations();
  ASSERT_FALSE(Animation::history().empty());
  EXPECT_EQ(Animation::history().back().name, "ResizeForKeyBoard");
  EXPECT_DOUBLE_EQ(Animation::history().back().duration, 0.3);
  h.advance(0.29);
  EXPECT_FALSE(stopped);
  // 0.29 and 0.01 reach the duration exactly, so work due at the very end of a step is run in that
  // step.
  h.advance(0.01);
  EXPECT_TRUE(stopped);
}

TEST(Animation, LayerAnimationEndsAfterRepeatsAndReversals) {
  auto& h = AppHarness::shared();
  struct Case {
    double duration, repeat;
    bool autoreverses;
    // The end is duration times repeats, with 0 counting as one, and doubled when autoreversing:
    // 0.5 x 2 x 2 = 2.0 and 1.2 x 1 x 2 = 2.4. No value means it never ends. The huge count would
    // come to about 3.4 billion seconds and is treated as endless, just like kInfinite.
    std::optional<double> end;
  } cases[] = {
      {0.5, 0, false, 0.5}, {0.5, 3, false, 1.5}, {0.5, 2, true, 2.0}, {1.2, 1, true, 2.4},
      {0.8, 2147483648.0, true, std::nullopt}, {0.8, kit::LayerAnimation::kInfinite, false, std::nullopt},
  };
  for (const auto& c : cases) {
    auto view = kit::View::make();
    auto probe = std::make_shared<StopProbe>();
    auto a = kit::BasicAnimation::animationWithKeyPath("opacity");
    a->setFromValue(0.8);
    a->setToValue(0.1);
    a->setDuration(c.duration);
    a->setRepeatCount(c.repeat);
    a->setAutoreverses(c.autoreverses);
    a->setDelegate(probe);
    const double t0 = kit::Clock::nowSeconds();
    view->layer().addAnimation_forKey(a, "translation2");
    EXPECT_EQ(view->layer().animationForKey("translation2"), a);
    if (!c.end) {
      EXPECT_FALSE(a->endTime());
      // A whole day passes without a stop, so the stop seen below can only come from the removal.
      h.advance(86400);
      EXPECT_TRUE(probe->stops.empty());
      EXPECT_TRUE(a->isRunning());
      view->layer().removeAnimationForKey("translation2");
      ASSERT_EQ(probe->stops.size(), 1u);
      EXPECT_FALSE(probe->stops[0].first) << "removed before its end";
      // The remaining checks need an end time, and an endless animation has none to compare.
      continue;
    }
    // endTime is a reading of the clock, not a length, so the start is taken off first.
    EXPECT_NEAR(*a->endTime() - t0, *c.end, kClockGrain);
    h.advance(*c.end - 0.001);
    EXPECT_TRUE(probe->stops.empty());
    // Repeats and reversals belong to one run: the start is reported once, however many passes
    // there are.
    EXPECT_EQ(probe->starts, 1);
    h.advance(0.002);
    ASSERT_EQ(probe->stops.size(), 1u);
    EXPECT_TRUE(probe->stops[0].first);
    EXPECT_NEAR(probe->stops[0].second - t0, *c.end, kClockGrain);
    EXPECT_FALSE(view->layer().animationForKey("translation2")) << "removed on completion";
    EXPECT_FALSE(a->delegate()) << "the delegate is let go once stopped";
  }
}

TEST(Animation, KeptOnCompletionAndReplacedUnderTheSameKey) {
  auto& h = AppHarness::shared();
  auto view = kit::View::make();
  auto kept = kit::BasicAnimation::animationWithKeyPath("transform.scale");
  kept->setToValue(1.2);
  kept->setDuration(0.4);
  // Both outcomes are checked after the end: the animation counts as finished and yet keeps its
  // place under its key.
  kept->setRemovedOnCompletion(false);
  kept->setFillMode(kit::FillMode::Forwards);
  view->layer().addAnimation_forKey(kept, "scale");
  h.advance(1);
  EXPECT_TRUE(kept->finished());
  EXPECT_EQ(view->layer().animationForKey("scale"), kept);

  std::vector<bool> stops;
  auto first = kit::BasicAnimation::animationWithKeyPath("position");
  first->setDidStop([&](bool f) { stops.push_back(f); });
  first->setDuration(5);
  view->layer().addAnimation_forKey(first, "move");
  auto second = kit::BasicAnimation::animationWithKeyPath("position");
  // Adding under a key in use stops the earlier animation within the call. It had 5 s to run and
  // no time has passed, so it is told false.
  view->layer().addAnimation_forKey(second, "move");
  EXPECT_EQ(stops, (std::vector<bool>{false}));
  EXPECT_EQ(view->layer().animationForKey("move"), second);
  // Keys come in the order in which they were first added, and the replaced one is listed once.
  EXPECT_EQ(view->layer().animationKeys(), (std::vector<std::string>{"scale", "move"}));
  view->layer().removeAllAnimations();
  EXPECT_TRUE(view->layer().animationKeys().empty());
}

TEST(Animation, PresentationValuesFollowTheCurveAndTheKeyFrames) {
  auto& h = AppHarness::shared();
  auto view = kit::View::make();
  const double t0 = kit::Clock::nowSeconds();
  auto fade = kit::BasicAnimation::animationWithKeyPath("opacity");
  fade->setFromValue(0.8);
  fade->setToValue(0.4);
  fade->setDuration(1.2);
  fade->setTimingFunction(kit::TimingFunction::Linear);
  fade->setAutoreverses(true);
  view->layer().addAnimation_forKey(fade, "animation");
  // Linear from 0.8 to 0.4 in 1.2 s: halfway at 0.6 s gives 0.6, the turn at 1.2 s gives 0.4, and
  // 0.6 s into the return gives 0.6 again. The clock stands still here, so t0 is also the start of
  // the animation.
  EXPECT_NEAR(std::get<double>(*fade->valueAtTime(t0 + 0.6)), 0.6, 1e-6);
  EXPECT_NEAR(std::get<double>(*fade->valueAtTime(t0 + 1.2)), 0.4, 1e-6);
  EXPECT_NEAR(std::get<double>(*fade->valueAtTime(t0 + 1.8)), 0.6, 1e-6) << "on the way back";

  // The shake: x - 10, x + 10, x - 10, x + 10 in 0.5 s.
  auto shake = kit::KeyframeAnimation::animationWithKeyPath("position");
  // Four values make three equal stretches of 0.5 / 3 s. Half of the first stretch is midway
  // between 90 and 110, so 100, and its end is the second value, 110.
  shake->setValues({kit::Point{90, 50}, kit::Point{110, 50}, kit::Point{90, 50}, kit::Point{110, 50}});
  shake->setDuration(0.5);
  shake->setTimingFunction(kit::TimingFunction::Linear);
  view->layer().addAnimation_forKey(shake, "shake");
  auto at = [&](double dt) { return std::get<kit::Point>(*shake->valueAtTime(t0 + dt)); };
  EXPECT_DOUBLE_EQ(at(0).x, 90);
  EXPECT_NEAR(at(0.5 / 6).x, 100, 1e-3);
  EXPECT_NEAR(at(0.5 / 3).x, 110, 1e-3);
  EXPECT_DOUBLE_EQ(at(0.25).y, 50);
  h.advance(1);
  EXPECT_FALSE(shake->valueAtTime(kit::Clock::nowSeconds())) << "gone after its end";
}

TEST(Animation, ViewTransitionIsRecordedOnTheViewForItsDuration) {
  auto& h = AppHarness::shared();
  auto container = kit::View::make(kit::Rect(0, 0, 100, 100));
  auto front = kit::View::make(), back = kit::View::make();
  container->addSubview(front);
  bool done = false;
  // The views are swapped within the call; what lasts 0.6 s is the record on the container's layer
  // and the wait for the completion.
  Animation::transitionFromView_toView_duration_options_completion(
      front, back, 0.6, kit::AnimationOptionTransitionFlipFromLeft, [&](bool) { done = true; });
  EXPECT_EQ(front->superview(), nullptr);
  EXPECT_EQ(back->superview(), container.get());
  auto t = std::dynamic_pointer_cast<kit::TransitionAnimation>(container->layer().animationForKey(kit::kTransitionKey));
  // The cast gives null both when the key is empty and when it holds another kind of animation, so
  // this guards the reads that follow.
  ASSERT_TRUE(t);
  EXPECT_EQ(t->type(), kit::TransitionAnimation::Type::FlipFromLeft);
  EXPECT_DOUBLE_EQ(t->duration(), 0.6);
  h.advance(0.6);
  EXPECT_TRUE(done);
  EXPECT_FALSE(container->layer().animationForKey(kit::kTransitionKey));

  // The change block runs at once here too, and the record goes under the same key that the
  // finished flip has just freed.
  Animation::transitionWithView_duration_options_animations_completion(
      container, 0.3, kit::AnimationOptionTransitionCrossDissolve, [&] { back->setHidden(true); }, nullptr);
  EXPECT_TRUE(back->isHidden());
  t = std::dynamic_pointer_cast<kit::TransitionAnimation>(container->layer().animationForKey(kit::kTransitionKey));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->type(), kit::TransitionAnimation::Type::CrossDissolve);
}

TEST(Animation, AnimationAddedTwiceRunsAsACopyOnTheSecondLayer) {
  auto a = kit::View::make(), b = kit::View::make();
  auto spin = kit::BasicAnimation::animationWithKeyPath("transform.rotation");
  spin->setToValue(M_PI * 2);
  a->layer().addAnimation_forKey(spin, "spin");
  // An animation belongs to one layer and one run, so a second layer gets a copy with the same
  // settings rather than the object itself.
  b->layer().addAnimation_forKey(spin, "spin");
  EXPECT_EQ(a->layer().animationForKey("spin"), spin);
  auto copy = b->layer().animationForKey("spin");
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, spin);
  EXPECT_EQ(copy->keyPath(), "transform.rotation");
  // This was the last owner of the view. Its own animation must stop, while the copy on the other
  // layer runs on.
  a.reset();  // the layer goes; its animation stops quietly
  EXPECT_FALSE(spin->isRunning());
  EXPECT_TRUE(copy->isRunning());
}
