// Gesture recognisers through TouchDelivery: states, locations and
// translations, the clock for long presses, delegates that refuse, and how
// recognisers and the touched view share a touch.
#include <gtest/gtest.h>

#include "testing/AppHarness.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/TouchDelivery.h"

using namespace kit;
using State = GestureRecognizerState;

namespace {

// A view that writes down the touches it gets.
class TouchLog : public View {
 public:
  using View::View;
  // One word per callback, in order of arrival. The overrides do not call View's versions, so the
  // log is all that happens to a touch here.
  std::vector<std::string> seen;
  void touchesBegan(const std::vector<Touch>&) override { seen.push_back("began"); }
  void touchesMoved(const std::vector<Touch>&) override { seen.push_back("moved"); }
  void touchesEnded(const std::vector<Touch>&) override { seen.push_back("ended"); }
  void touchesCancelled(const std::vector<Touch>&) override { seen.push_back("cancelled"); }
};

// The box covers 100 to 200 on both axes of the root. Touches are given in root coordinates, so
// (150, 160) is (50, 60) inside the box.
struct Fixture {
  std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 320, 568));
  std::shared_ptr<TouchLog> box = std::make_shared<TouchLog>(Rect(100, 100, 100, 100));
  Fixture() { root->addSubview(box); }
};

// Builds a recogniser of type R whose callback appends the state it has at that moment. The list
// is captured by reference, so it must stay alive for as long as touches are delivered to the
// view.
template <class R>
std::shared_ptr<R> attach(View& view, std::vector<State>& states) {
  auto g = std::make_shared<R>([&states](GestureRecognizer& r) { states.push_back(r.state()); });
  view.addGestureRecognizer(g);
  return g;
}

void advance(double seconds) { kit::testing::AppHarness::shared().advance(seconds); }

// The flags are read on each call, so a test can change an answer after the delegate is set. By
// default it accepts touches and lets gestures begin, but does not let two recognisers share.
struct Refuser : GestureRecognizerDelegate {
  bool receive = true, begin = true, together = false;
  bool gestureRecognizer_shouldReceiveTouch(GestureRecognizer&, const Touch&) override { return receive; }
  bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return begin; }
  bool gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer&, GestureRecognizer&) override {
    return together;
  }
};

}  // namespace

TEST(TapGesture, RecognisesATapAndCancelsTheViewsTouchesUnlessToldNot) {
  Fixture f;
  std::vector<State> states;
  auto tap = attach<TapGestureRecognizer>(*f.box, states);
  TouchDelivery::tap(*f.root, {150, 160});
  EXPECT_EQ(states, (std::vector<State>{State::Ended}));
  EXPECT_EQ(tap->locationInView(f.box.get()), (Point{50, 60}));
  // The view hears of the touch first. Once the tap is recognised at the lift, it gets "cancelled"
  // in place of "ended".
  EXPECT_EQ(f.box->seen, (std::vector<std::string>{"began", "cancelled"}));
  EXPECT_EQ(tap->state(), State::Possible);  // reset for the next touch

  f.box->seen.clear();
  tap->setCancelsTouchesInView(false);
  TouchDelivery::tap(*f.root, {150, 160});
  // The list is not cleared between taps, so 2 means one callback for each. Later checks expect
  // the same 2, which shows that the drag, the outside tap and the disabled recogniser added
  // nothing.
  EXPECT_EQ(states.size(), 2u);
  EXPECT_EQ(f.box->seen, (std::vector<std::string>{"began", "ended"}));

  // A touch that wanders off is no tap; one outside the view never reaches it.
  TouchDelivery::drag(*f.root, {120, 120}, {180, 120});
  TouchDelivery::tap(*f.root, {10, 10});
  EXPECT_EQ(states.size(), 2u);
  tap->setEnabled(false);
  TouchDelivery::tap(*f.root, {150, 160});
  EXPECT_EQ(states.size(), 2u);
}

TEST(TapGesture, DoubleTapNeedsBothTapsInTime) {
  Fixture f;
  std::vector<State> states;
  auto twice = attach<TapGestureRecognizer>(*f.box, states);
  twice->setNumberOfTapsRequired(2);
  TouchDelivery::tap(*f.root, {150, 150});
  EXPECT_TRUE(states.empty());
  // The second tap is off by (2, 1) and still counts as the same double tap.
  TouchDelivery::tap(*f.root, {152, 151});
  EXPECT_EQ(states, (std::vector<State>{State::Ended}));
  // Too slow: the first tap expires.
  TouchDelivery::tap(*f.root, {150, 150});
  advance(0.5);
  // The late tap does not complete the expired pair but starts a new one, so the count stays at 1
  // until the next tap makes it 2.
  TouchDelivery::tap(*f.root, {150, 150});
  EXPECT_EQ(states.size(), 1u);
  TouchDelivery::tap(*f.root, {150, 150});
  EXPECT_EQ(states.size(), 2u);
}

TEST(LongPressGesture, BeginsOnlyAfterTheClockMovesTheMinimumDuration) {
  Fixture f;
  std::vector<State> states;
  auto press = attach<LongPressGestureRecognizer>(*f.box, states);
  press->setMinimumPressDuration(0.5);
  TouchDelivery::begin(*f.root, {150, 150});
  advance(0.4);
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(f.box->seen, (std::vector<std::string>{"began"}));
  // 0.4 and 0.1 add up to exactly the minimum of 0.5, so reaching the duration is enough. The
  // gesture begins from the clock alone, with no touch event, and takes the touch from the view at
  // that moment.
  advance(0.1);
  EXPECT_EQ(states, (std::vector<State>{State::Began}));
  EXPECT_EQ(f.box->seen, (std::vector<std::string>{"began", "cancelled"}));
  // Once the press has begun, movement is reported as Changed and no longer makes it fail. The
  // location follows the finger: (170, 160) less the box origin is (70, 60).
  TouchDelivery::move(*f.root, {170, 160});
  EXPECT_EQ(press->locationInView(f.box.get()), (Point{70, 60}));
  TouchDelivery::end(*f.root, {170, 160});
  EXPECT_EQ(states, (std::vector<State>{State::Began, State::Changed, State::Ended}));

  // Lifting early, or moving away first, is no long press even when time passes later.
  states.clear();
  TouchDelivery::begin(*f.root, {150, 150});
  advance(0.3);
  TouchDelivery::end(*f.root, {150, 150});
  // Time moves on after the lift to show that the abandoned press does not fire later.
  advance(1);
  TouchDelivery::begin(*f.root, {150, 150});
  // A move of 25 points before the duration is up rules the press out, although the finger then
  // stays down for a full second.
  TouchDelivery::move(*f.root, {150, 175});
  advance(1);
  TouchDelivery::end(*f.root, {150, 175});
  EXPECT_TRUE(states.empty());
}

TEST(PanGesture, TranslationIsMeasuredFromTheTouchDown) {
  Fixture f;
  std::vector<State> states;
  std::vector<Point> translations;
  // Built by hand instead of through attach because the callback also has to record the
  // translation as it stands at each state. The cast holds because this callback is added to the
  // pan only.
  auto pan = std::make_shared<PanGestureRecognizer>();
  pan->addTarget_action(nullptr, [&](GestureRecognizer& g) {
    states.push_back(g.state());
    translations.push_back(static_cast<PanGestureRecognizer&>(g).translationInView(f.box.get()));
  });
  f.box->addGestureRecognizer(pan);
  TouchDelivery::begin(*f.root, {110, 110});
  TouchDelivery::move(*f.root, {115, 110});  // under the 10-point threshold
  EXPECT_TRUE(states.empty());
  TouchDelivery::move(*f.root, {130, 115});
  advance(0.1);
  TouchDelivery::move(*f.root, {170, 130});
  // 40 points, from x = 130 to 170, in 0.1 seconds gives 400 points per second.
  EXPECT_NEAR(pan->velocityInView(nullptr).x, 400, 0.01);
  TouchDelivery::end(*f.root, {170, 130});
  EXPECT_EQ(states, (std::vector<State>{State::Began, State::Changed, State::Ended}));
  // The first report already holds the whole way from (110, 110) to (130, 115), including the part
  // travelled before the threshold was passed.
  EXPECT_EQ(translations.front(), (Point{20, 5}));
  EXPECT_EQ(translations.back(), (Point{60, 20}));
  // The one "moved" is the 5-point step before recognition. After the cancel, the view gets
  // neither the later moves nor the end.
  EXPECT_EQ(f.box->seen, (std::vector<std::string>{"began", "moved", "cancelled"}));

  // Resetting the translation mid-drag measures from there.
  states.clear();
  TouchDelivery::begin(*f.root, {110, 110});
  TouchDelivery::move(*f.root, {140, 110});
  // Zeroed with the finger at x = 140, so the move to 150 reads as 10 and not as the 40 covered
  // since touch down.
  pan->setTranslation_inView({0, 0}, f.box.get());
  TouchDelivery::move(*f.root, {150, 110});
  EXPECT_EQ(pan->translationInView(f.box.get()), (Point{10, 0}));
  TouchDelivery::cancel();
  EXPECT_EQ(states.back(), State::Cancelled);
}

TEST(SwipeGesture, RecognisesItsDirectionOnly) {
  Fixture f;
  std::vector<State> left, right;
  auto swipeLeft = attach<SwipeGestureRecognizer>(*f.root, left);
  swipeLeft->setDirection(SwipeGestureRecognizerDirectionLeft);
  // 80 points to the left with a drift of only 5 downwards. The swipe reports a single Ended, with
  // no Began before it.
  TouchDelivery::drag(*f.root, {200, 300}, {120, 305});
  EXPECT_EQ(left, (std::vector<State>{State::Ended}));
  EXPECT_EQ(swipeLeft->recognizedDirection(), SwipeGestureRecognizerDirectionLeft);
  TouchDelivery::drag(*f.root, {100, 300}, {200, 300});  // the wrong way
  TouchDelivery::drag(*f.root, {200, 300}, {140, 360});  // too slanted
  EXPECT_EQ(left.size(), 1u);
  // Slow: begun and then held past half a second.
  TouchDelivery::begin(*f.root, {200, 300});
  // The time passes before the finger moves, so the swipe is judged from touch down and not from
  // the start of the movement.
  advance(0.6);
  TouchDelivery::move(*f.root, {100, 300});
  TouchDelivery::end(*f.root, {100, 300});
  EXPECT_EQ(left.size(), 1u);
}

TEST(GestureDelegate, RefusingATouchLeavesItToTheView) {
  Fixture f;
  std::vector<State> states;
  auto tap = attach<TapGestureRecognizer>(*f.box, states);
  auto delegate = std::make_shared<Refuser>();
  tap->setDelegate(delegate);
  // The recogniser is not given the touch at all, so the view sees a plain began and ended.
  delegate->receive = false;
  TouchDelivery::tap(*f.root, {150, 150});
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(f.box->seen, (std::vector<std::string>{"began", "ended"}));

  // Refusing to begin fails the gesture: the view keeps its touch.
  delegate->receive = true;
  // Here the recogniser does follow the touch and is stopped only when it would recognise the tap.
  // The view's log must look the same as in the case above.
  delegate->begin = false;
  f.box->seen.clear();
  TouchDelivery::tap(*f.root, {150, 150});
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(f.box->seen, (std::vector<std::string>{"began", "ended"}));
  // The same recogniser must work again on the next touch, so a refusal does not leave it stuck in
  // a failed state.
  delegate->begin = true;
  TouchDelivery::tap(*f.root, {150, 150});
  EXPECT_EQ(states.size(), 1u);
}

TEST(GestureArbitration, OneRecogniserWinsUnlessTheDelegateLetsThemShare) {
  Fixture f;
  std::vector<State> inner, outer;
  auto innerPan = attach<PanGestureRecognizer>(*f.box, inner);
  auto outerPan = attach<PanGestureRecognizer>(*f.root, outer);
  // The touch lies in the box and therefore in the root too, so both pans could take it.
  TouchDelivery::drag(*f.root, {110, 110}, {180, 110});
  EXPECT_FALSE(inner.empty());
  EXPECT_EQ(inner.front(), State::Began);
  EXPECT_TRUE(outer.empty());  // the touched view's own recogniser came first

  inner.clear();
  auto delegate = std::make_shared<Refuser>();
  // Only the outer pan has a delegate. Its yes is enough for both to run, although the inner one
  // was given no say.
  delegate->together = true;
  outerPan->setDelegate(delegate);
  TouchDelivery::drag(*f.root, {110, 110}, {180, 110});
  EXPECT_EQ(inner.front(), State::Began);
  EXPECT_EQ(outer.front(), State::Began);
  EXPECT_EQ(outer.back(), State::Ended);
}

TEST(GestureArbitration, AOneTapRecogniserAboveAButtonLeavesTheButtonItsTap) {
  auto root = std::make_shared<View>(Rect(0, 0, 320, 568));
  auto button = std::make_shared<Button>(Rect(10, 10, 100, 40));
  root->addSubview(button);
  int taps = 0, backgroundTaps = 0;
  button->addTarget_action_forControlEvents(nullptr, [&](Control&) { ++taps; }, ControlEventTouchUpInside);
  root->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++backgroundTaps; }));
  // (50, 30) lies inside the button, which spans 10 to 110 across and 10 to 50 down. The root's
  // tap recogniser must stay silent there, while the later tap on empty background reaches it.
  TouchDelivery::tap(*root, {50, 30});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(backgroundTaps, 0);
  TouchDelivery::tap(*root, {200, 300});
  EXPECT_EQ(backgroundTaps, 1);
  // A long press above the button still takes it over, cancelling the tap.
  std::vector<State> states;
  auto press = attach<LongPressGestureRecognizer>(*root, states);
  TouchDelivery::begin(*root, {50, 30});
  EXPECT_TRUE(button->isHighlighted());
  // No minimum duration is set on this press, so the test relies on the default being no longer
  // than half a second.
  advance(0.5);
  EXPECT_EQ(states, (std::vector<State>{State::Began}));
  EXPECT_FALSE(button->isHighlighted());
  TouchDelivery::end(*root, {50, 30});
  // Still 1 from the first tap: the press took the touch, so lifting the finger over the button
  // fires no action.
  EXPECT_EQ(taps, 1);
}
