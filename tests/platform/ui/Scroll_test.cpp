/*
 * Drives a scroll view with simulated drags and pinches and checks where it rests, which targets
 * it announces and what its delegate hears. Each Fixture joins a fresh view to a Recorder that
 * logs the callbacks in order. ScrollDriver::drag stops at the release, so a test can look at the
 * state before the glide; settle then runs the glide out, while scrollBy does both. Drag distances
 * are given as changes of the content offset, so a positive value moves further into the content.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "ui/GestureRecognizer.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"

using kit::Point;
using kit::Rect;
using kit::ScrollView;
using kit::Size;
using kit::testing::AppHarness;
using kit::testing::ScrollDriver;

namespace {

// Writes what the scroll view tells it, in order.
struct Recorder : kit::ScrollViewDelegate {
  std::vector<std::string> events;
  // target keeps the scroll view's own proposal, even when the delegate replaces it.
  Point velocity, target;
  std::shared_ptr<kit::View> zoomView;
  // When set, it is written back through the target reference and so changes where the glide ends.
  std::optional<Point> replaceTarget;
  // Counted apart from events, so that the frequent scroll calls don't swamp the ordered log.
  int scrolls = 0;

  void scrollViewDidScroll(ScrollView&) override { ++scrolls; }
  void scrollViewWillBeginDragging(ScrollView&) override { events.push_back("willBeginDragging"); }
  void scrollViewWillEndDragging_withVelocity_targetContentOffset(ScrollView&, Point v, Point& t) override {
    events.push_back("willEndDragging");
    velocity = v;
    // Copied before the replacement below, so the two values can differ.
    target = t;
    if (replaceTarget) t = *replaceTarget;
  }
  void scrollViewDidEndDragging_willDecelerate(ScrollView&, bool decelerate) override {
    events.push_back(decelerate ? "didEndDragging(decelerate)" : "didEndDragging");
  }
  void scrollViewWillBeginDecelerating(ScrollView&) override { events.push_back("willBeginDecelerating"); }
  void scrollViewDidEndDecelerating(ScrollView&) override { events.push_back("didEndDecelerating"); }
  void scrollViewDidEndScrollingAnimation(ScrollView&) override { events.push_back("didEndScrollingAnimation"); }
  // Null until a test sets zoomView, and without a view to zoom the scale does not change.
  std::shared_ptr<kit::View> viewForZoomingInScrollView(ScrollView&) override { return zoomView; }
  void scrollViewWillBeginZooming_withView(ScrollView&, kit::View*) override { events.push_back("willBeginZooming"); }
  void scrollViewDidZoom(ScrollView&) override { events.push_back("didZoom"); }
  void scrollViewDidEndZooming_withView_atScale(ScrollView&, kit::View*, double scale) override {
    // The scale is logged in tenths, rounded to a whole number: 3.5 becomes "didEndZooming 35".
    events.push_back("didEndZooming " + std::to_string(static_cast<int>(std::lround(scale * 10))));
  }
};

// A 320 x 480 scroll view on a plain root, with a recording delegate.
struct Fixture {
  // The root is taller than the scroll view. Offset limits come from the scroll view's 480 points,
  // not from these 568.
  std::shared_ptr<kit::View> root = kit::View::make(Rect{0, 0, 320, 568});
  std::shared_ptr<ScrollView> scroll = kit::View::make<ScrollView>(Rect{0, 0, 320, 480});
  std::shared_ptr<Recorder> delegate = std::make_shared<Recorder>();
  explicit Fixture(Size content) {
    root->addSubview(scroll);
    scroll->setContentSize(content);
    // Set last, so the recorder hears nothing of the set-up.
    scroll->setDelegate(delegate);
  }
};

}  // namespace

TEST(Scroll, PagingEndsOnAPageBoundaryWithThatTargetAndGlidesThereOnTheClock) {
  struct Case {
    const char* name;
    double startPage;
    double dragX;
    double seconds;  // 0: released without speed
    double restX;
  };
  // Pages are 320 wide, so 160 is the halfway mark for a slow release: 100 falls back and 200
  // turns. Speed overrides it: -60 from the second page leaves the offset at 260, nearer to 320,
  // yet it goes to 0. A flick of 500 would be nearest to 640 but may turn only one page, to 320.
  // The last page rests at 960 - 320 = 640.
  const Case cases[] = {
      {"less than half a page falls back", 0, 100, 0, 0},
      {"more than half a page turns it", 0, 200, 0, 320},
      {"a quick flick turns it early", 0, 100, 0.1, 320},
      {"a flick back from the second page", 1, -60, 0.05, 0},
      {"a flick turns one page at most", 0, 500, 0.05, 320},
      {"the last page stays the last", 2, 200, 0, 640},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f({960, 480});
    f.scroll->setPagingEnabled(true);
    f.scroll->setContentOffset({c.startPage * 320, 0});
    ASSERT_TRUE(ScrollDriver::drag(*f.scroll, {c.dragX, 0}, c.seconds));
    EXPECT_EQ(f.delegate->target, (Point{c.restX, 0}));
    // Right after the release the view is either still on its way or already at its resting place;
    // both are accepted.
    EXPECT_TRUE(f.scroll->isDecelerating() || f.scroll->contentOffset().x == c.restX);
    ASSERT_TRUE(ScrollDriver::settle(*f.scroll));
    EXPECT_EQ(f.scroll->contentOffset(), (Point{c.restX, 0}));
  }
}

TEST(Scroll, ADragTellsTheDelegateInThePhonesOrderAndTheGlideEndsOnlyWhenTheClockMoves) {
  Fixture f({960, 480});
  f.scroll->setPagingEnabled(true);
  // Released without speed, but 200 is not a page boundary, so paging still needs a glide to 320.
  ASSERT_TRUE(ScrollDriver::drag(*f.scroll, {200, 0}));
  EXPECT_EQ(f.scroll->contentOffset(), (Point{200, 0})) << "the content follows the finger until the glide runs";
  EXPECT_EQ(f.delegate->events, (std::vector<std::string>{"willBeginDragging", "willEndDragging",
                                                          "didEndDragging(decelerate)", "willBeginDecelerating"}));
  EXPECT_TRUE(f.scroll->isDecelerating());
  AppHarness::shared().advance(ScrollView::kAnimationDuration / 2);
  EXPECT_GT(f.scroll->contentOffset().x, 200);
  EXPECT_LT(f.scroll->contentOffset().x, 320);
  // Together with the half step above this is one and a half durations, so the clock runs past the
  // end. The count below shows that the end is still reported just once.
  AppHarness::shared().advance(ScrollView::kAnimationDuration);
  EXPECT_EQ(f.scroll->contentOffset(), (Point{320, 0}));
  EXPECT_FALSE(f.scroll->isDecelerating());
  EXPECT_EQ(f.delegate->events.back(), "didEndDecelerating");
  EXPECT_EQ(std::count(f.delegate->events.begin(), f.delegate->events.end(), "didEndDecelerating"), 1);
}

TEST(Scroll, AReleaseWithSpeedCoastsToTheProjectedTargetWhichTheDelegateMayMove) {
  Fixture f({320, 2000});
  // 100 points in 0.1 s: 1 point per millisecond, coasting 0.998 / 0.002 ms.
  ASSERT_TRUE(ScrollDriver::drag(*f.scroll, {0, 100}, 0.1));
  // Velocity is in points per millisecond: 100 points in 100 ms is 1.
  EXPECT_NEAR(f.delegate->velocity.y, 1.0, 1e-3);
  EXPECT_EQ(f.delegate->velocity.x, 0) << "the content does not move sideways";
  // Adds the coasting distance to the 100 already dragged: 1 * 0.998 / 0.002 = 499, so the target
  // is 599.
  EXPECT_NEAR(f.delegate->target.y, 100 + 499, 0.01);
  ASSERT_TRUE(ScrollDriver::settle(*f.scroll));
  EXPECT_EQ(f.scroll->contentOffset(), f.delegate->target);

  Fixture g({320, 2000});
  // The same flick would coast to 599; the delegate's value takes over and the content rests at
  // 260.
  g.delegate->replaceTarget = Point{0, 260};
  ASSERT_TRUE(ScrollDriver::scrollBy(*g.scroll, {0, 100}, 0.1));
  EXPECT_EQ(g.scroll->contentOffset(), (Point{0, 260}));

  Fixture h({320, 2000});
  // Runs past the end of the content, so the target is cut to the largest offset, 2000 - 480 =
  // 1520.
  ASSERT_TRUE(ScrollDriver::drag(*h.scroll, {0, 3000}, 0.1));
  EXPECT_EQ(h.delegate->target, (Point{0, 1520})) << "the target stays within the content";
}

TEST(Scroll, AReleaseWithoutSpeedStopsWhereItIsWithoutDecelerating) {
  Fixture f({320, 2000});
  ASSERT_TRUE(ScrollDriver::drag(*f.scroll, {0, 150}));
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 150}));
  // Without paging and within the content there is nowhere to glide to, so the plain
  // "didEndDragging" comes last and no decelerating call follows.
  EXPECT_EQ(f.delegate->events, (std::vector<std::string>{"willBeginDragging", "willEndDragging", "didEndDragging"}));
  EXPECT_FALSE(f.scroll->isGliding());
}

TEST(Scroll, PastTheEdgeTheContentFollowsAtHalfPaceAndBouncesBackUnlessBouncingIsOff) {
  Fixture f({320, 2000});
  int lowest = 0;
  // An observer sees the offset at each scroll, whereas the recorder only counts scrolls. It
  // catches the furthest point past the edge, which is gone once the content has settled.
  f.scroll->addObserver([&](ScrollView& s, ScrollView::Event e) {
    if (e == ScrollView::Event::DidScroll) lowest = std::min(lowest, static_cast<int>(s.contentOffset().y));
  });
  ASSERT_TRUE(ScrollDriver::drag(*f.scroll, {0, -100}));
  // Beyond the edge each point of drag moves the content by half a point: -100 gives -50.
  EXPECT_EQ(lowest, -50);
  EXPECT_EQ(f.delegate->target, (Point{0, 0}));
  ASSERT_TRUE(ScrollDriver::settle(*f.scroll));
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 0}));
  // The way back to the edge is reported as decelerating, though the finger was released without
  // speed.
  EXPECT_EQ(f.delegate->events.back(), "didEndDecelerating");

  Fixture g({320, 2000});
  g.scroll->setBounces(false);
  ASSERT_TRUE(ScrollDriver::drag(*g.scroll, {0, -100}));
  EXPECT_EQ(g.scroll->contentOffset(), (Point{0, 0}));
  // With bouncing off the offset never leaves 0, so not even a scroll call is made.
  EXPECT_EQ(g.delegate->scrolls, 0);
}

TEST(Scroll, TheFingerMovesOnlyAxesTheContentCanScrollAlong) {
  Fixture f({320, 2000});
  // The content is exactly as wide as the view, so there is no room sideways. The drag call still
  // reports success although nothing moves.
  ASSERT_TRUE(ScrollDriver::drag(*f.scroll, {80, 0}));
  EXPECT_TRUE(f.delegate->events.empty()) << "a sideways drag on a vertical list does not begin dragging";
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 0}));

  // 200 points of content in a 480 point view leave nothing to scroll.
  Fixture g({320, 200});
  ASSERT_TRUE(ScrollDriver::drag(*g.scroll, {0, 80}));
  EXPECT_TRUE(g.delegate->events.empty()) << "short content does not move";
  g.scroll->setAlwaysBounceVertical(true);
  ASSERT_TRUE(ScrollDriver::drag(*g.scroll, {0, 80}));
  EXPECT_EQ(g.delegate->target, (Point{0, 0})) << "forced bouncing moves it, and it comes back";

  Fixture h({320, 2000});
  h.scroll->setScrollEnabled(false);
  ASSERT_TRUE(ScrollDriver::drag(*h.scroll, {0, 80}));
  EXPECT_EQ(h.scroll->contentOffset(), (Point{0, 0}));
}

TEST(Scroll, AnAnimatedOffsetArrivesOnlyAfterTheClockMovesAndSaysSo) {
  Fixture f({320, 2000});
  f.scroll->setContentOffset_animated({0, 300}, true);
  // Pumping without advancing the clock must not move the content.
  AppHarness::shared().pump();
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 0}));
  AppHarness::shared().advance(ScrollView::kAnimationDuration / 2);
  EXPECT_GT(f.scroll->contentOffset().y, 0);
  EXPECT_LT(f.scroll->contentOffset().y, 300);
  EXPECT_TRUE(f.delegate->events.empty());
  AppHarness::shared().advance(ScrollView::kAnimationDuration);
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 300}));
  // A glide started by code ends with its own call and none of the dragging or decelerating ones.
  EXPECT_EQ(f.delegate->events, (std::vector<std::string>{"didEndScrollingAnimation"}));

  f.scroll->setContentOffset_animated({0, 100}, false);
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 100}));
  AppHarness::shared().advance(1);
  EXPECT_EQ(f.delegate->events.size(), 1u) << "no animation, no end call";

  f.scroll->setContentOffset_animated({0, 400}, true);
  // The plain setter cancels the glide towards 400; otherwise the next clock step would carry the
  // content away from 50.
  f.scroll->setContentOffset({0, 50});
  AppHarness::shared().advance(1);
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 50})) << "setting the offset stops the glide";
}

TEST(Scroll, ScrollRectToVisibleMovesTheLeastThatShowsTheRectangle) {
  Fixture f({320, 2000});
  // The rectangle ends at 700 and the view is 480 high, so 700 - 480 = 220 just brings its lower
  // edge into view.
  f.scroll->scrollRectToVisible_animated({0, 600, 320, 100}, false);
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 220}));
  // The view now shows 220 to 700, which already contains 300 to 350.
  f.scroll->scrollRectToVisible_animated({0, 300, 320, 50}, false);
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 220})) << "already in view";
  // This one lies above the visible part, so the content moves back only until its top edge, 100,
  // meets the top of the view.
  f.scroll->scrollRectToVisible_animated({0, 100, 320, 50}, false);
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 100}));
}

TEST(Scroll, ZoomIsClampedToTheScalesAndPinsTheZoomingViewToTheContentOrigin) {
  Fixture f({320, 480});
  // Starts at y 160 so that the later checks can show zooming moves it to the origin.
  auto picture = kit::View::make<kit::ImageView>(Rect{0, 160, 320, 160});
  f.scroll->addSubview(picture);
  f.scroll->setMinimumZoomScale(1);
  f.scroll->setMaximumZoomScale(3.5);

  f.scroll->setZoomScale(2);
  EXPECT_EQ(f.scroll->zoomScale(), 1) << "no view for zooming, no zoom";

  f.delegate->zoomView = picture;
  // Held to the maximum of 3.5: 320 * 3.5 = 1120 and 160 * 3.5 = 560, which also becomes the
  // content size.
  f.scroll->setZoomScale(5);
  EXPECT_EQ(f.scroll->zoomScale(), 3.5);
  EXPECT_EQ(picture->frame(), (Rect{0, 0, 1120, 560}));
  EXPECT_EQ(f.scroll->contentSize(), (Size{1120, 560}));
  f.scroll->setZoomScale(0.2);
  EXPECT_EQ(f.scroll->zoomScale(), 1);
  // Back at scale 1 the picture has its old size but stays at the origin rather than returning to
  // y 160.
  EXPECT_EQ(picture->frame(), (Rect{0, 0, 320, 160}));
  // One for each of the two changes; the attempt without a zooming view reported nothing.
  EXPECT_EQ(std::count(f.delegate->events.begin(), f.delegate->events.end(), "didZoom"), 2);

  f.delegate->events.clear();
  EXPECT_TRUE(ScrollDriver::pinch(*f.scroll, 2));
  EXPECT_EQ(f.scroll->zoomScale(), 2);
  // Asks for far more than the maximum, so the scale stops at 3.5 and the end call reports that
  // value, not the one asked for.
  EXPECT_TRUE(ScrollDriver::pinch(*f.scroll, 10));
  EXPECT_EQ(f.scroll->zoomScale(), 3.5);
  EXPECT_EQ(f.delegate->events, (std::vector<std::string>{"willBeginZooming", "didZoom", "didEndZooming 20",
                                                          "willBeginZooming", "didZoom", "didEndZooming 35"}));

  f.scroll->setMaximumZoomScale(1);
  EXPECT_FALSE(ScrollDriver::pinch(*f.scroll, 2)) << "equal scales do not zoom";
}

TEST(Scroll, OffsetLimitsComeFromTheContentAndItsInsets) {
  Fixture f({320, 1000});
  f.scroll->setContentInset({64, 0, 49, 0});
  // The first inset, 64, lets the content rest below the top edge, so the smallest offset is
  // negative.
  EXPECT_EQ(f.scroll->minimumContentOffset(), (Point{0, -64}));
  EXPECT_EQ(f.scroll->maximumContentOffset(), (Point{0, 1000 + 49 - 480}));
  // Far beyond the end. The content comes to rest at 1000 + 49 - 480 = 569, so the third inset
  // stays reachable after a scroll too.
  ASSERT_TRUE(ScrollDriver::scrollBy(*f.scroll, {0, 5000}, 0.1));
  EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 569}));
}
