// Full-screen swipe back: the pictures taken before each push, the drag
// that pops or slides back, the back button's own slide, and the picture
// list kept in step with pops that skip the slide.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "shell/KTLONavigationController.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/NavigationBar.h"
#include "ui/TouchDelivery.h"
#include "ui/View.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

using kit::testing::UiDriver;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// A plain screen filled with one colour, so pictures of it can be told apart.
std::shared_ptr<kit::ViewController> screenOf(const kit::Color& colour) {
  auto screen = kit::ViewController::make();
  screen->view()->setBackgroundColor(colour);
  return screen;
}

// Puts a red root in a navigation controller inside a real key window, which the drag tests need
// for delivering touches and as the parent of the background view. The blue detail screen is made
// but not pushed, so a test can begin with the root alone.
class SwipeBackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = screenOf(kit::Color::redColor());
    detail = screenOf(kit::Color::blueColor());
    nav = KTLONavigationController::initWithRootViewController(root);
    // Hidden so that the screens' colours fill the pictures; the back button test shows the bar
    // again.
    nav->setNavigationBarHidden(true);
    window = std::make_shared<kit::Window>();
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
  }
  // Pushes and then runs the transition to its end, so that a drag or pop that follows starts from
  // a settled screen. The ASSERT leaves only this helper when it fails.
  void pushDetail() {
    nav->pushViewController_animated(detail, true);
    harness().advance(kit::NavigationController::kTransitionDuration);
    ASSERT_EQ(nav->topViewController(), detail);
  }
  // How far the whole navigation view, and not one screen in it, has slid: 0 at rest and 320 when
  // it is fully off to the right.
  double navX() const { return nav->view()->frame().x(); }
  // The colour at the middle of a picture.
  static kit::Image::RGBA middleOf(const std::shared_ptr<kit::Image>& image) {
    return image->pixelAt(image->pixelWidth() / 2, image->pixelHeight() / 2);
  }

  std::shared_ptr<kit::ViewController> root, detail;
  std::shared_ptr<KTLONavigationController> nav;
  std::shared_ptr<kit::Window> window;
};

const kit::Image::RGBA kRed{255, 0, 0, 255};
const kit::Image::RGBA kBlue{0, 0, 255, 255};

TEST_F(SwipeBackTest, EachPushTakesAScreenSizedPictureOfTheScreenBelow) {
  pushDetail();
  ASSERT_EQ(nav->screenShotList().size(), 1u);
  // Pictures are in push order, so index 0 shows the root and the last one shows the screen
  // directly below the top.
  auto shot = nav->screenShotList()[0];
  EXPECT_EQ(shot->size(), (kit::Size{320, 568}));
  EXPECT_EQ(shot->scale(), kit::Screen::scale());
  EXPECT_EQ(middleOf(shot), kRed);

  auto third = screenOf(kit::Color::greenColor());
  // A push without animation takes its picture too.
  nav->pushViewController_animated(third, false);
  ASSERT_EQ(nav->screenShotList().size(), 2u);
  EXPECT_EQ(middleOf(nav->screenShotList()[1]), kBlue);
}

TEST_F(SwipeBackTest, ADragPopsOnlyWhenReleasedMoreThanAHundredPointsRight) {
  struct Case {
    double drag;
    bool pops;
  };
  // The pan begins 10 points in, so a drag of 80 moves 70 from its start.
  for (const Case c : {Case{80, false}, Case{120, true}}) {
    SCOPED_TRACE("drag " + std::to_string(c.drag));
    // Run again for each case to get a fresh stack and window, because the drag that pops would
    // leave nothing for another case to pop.
    SetUp();
    pushDetail();
    ASSERT_TRUE(UiDriver::pan(*detail->view(), {c.drag, 0}));
    // The frame already holds its end value while the slide runs, so isMoving() is what shows that
    // it has not finished. The drag of 120 moves 110 from its start, past the limit of 100, and
    // heads for 320; 70 goes back to 0.
    EXPECT_EQ(navX(), c.pops ? 320 : 0) << "where the settle slide ends";
    EXPECT_TRUE(nav->isMoving());
    harness().advance(KTLONavigationController::kDragSettleDuration);
    EXPECT_FALSE(nav->isMoving());
    // The navigation view returns to 0 in both cases. After a pop it must, or the screen now on
    // top would stay out of sight.
    EXPECT_EQ(navX(), 0);
    if (c.pops) {
      EXPECT_EQ(nav->viewControllers().size(), 1u);
      EXPECT_TRUE(nav->screenShotList().empty());
      harness().advance(kit::NavigationController::kTransitionDuration);
      EXPECT_TRUE(UiDriver::isOnScreen(*root->view()));
    } else {
      EXPECT_EQ(nav->topViewController(), detail);
      EXPECT_EQ(nav->screenShotList().size(), 1u);
      EXPECT_TRUE(nav->backGroundView()->isHidden());
    }
  }
}

TEST_F(SwipeBackTest, TheScreenFollowsTheDragButNeverPastTheLeftEdge) {
  pushDetail();
  const kit::Point down{160, 300};
  ASSERT_TRUE(kit::TouchDelivery::begin(*window, down));
  // The start point is where the pan is recognised, 150, and not where the finger went down, 160.
  // Each offset below is measured from 150.
  kit::TouchDelivery::move(*window, {150, 300});  // the pan begins here, pulled left
  ASSERT_TRUE(nav->isMoving());
  EXPECT_EQ(nav->startPoint(), (kit::Point{150, 300}));
  auto background = nav->backGroundView();
  ASSERT_TRUE(background);
  EXPECT_FALSE(background->isHidden());
  EXPECT_EQ(background->backgroundColor(), kit::Color::black());
  // During a drag the background is 44 points shorter than the screen, 524 high; the animated pop
  // gives it the full 568.
  EXPECT_EQ(background->frame(), kit::Rect(0, 0, 320, 568 - 44));
  ASSERT_EQ(background->superview(), window.get());
  const auto& siblings = window->subviews();
  // The background must come earlier among the window's subviews, so that the sliding view covers
  // it and uncovers it bit by bit.
  EXPECT_LT(std::find(siblings.begin(), siblings.end(), background),
            std::find(siblings.begin(), siblings.end(), nav->view()))
      << "below the navigation view";
  auto picture = nav->lastScreenShotView();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->image(), nav->screenShotList().back());
  EXPECT_EQ(picture->superview(), background.get());

  // 60 - 150 = -90, which is held at 0. The picture then waits at -0.65 * 320 = -208.
  kit::TouchDelivery::move(*window, {60, 300});
  EXPECT_EQ(navX(), 0);
  EXPECT_EQ(picture->frame(), kit::Rect(-0.65 * 320, 0, 320, 568));
  kit::TouchDelivery::move(*window, {200, 300});
  EXPECT_EQ(navX(), 50);
  // The picture moves at 0.65 of the finger's pace: 50 points of drag bring it from -208 to
  // -175.5, and a full 320 would bring it to 0.
  EXPECT_DOUBLE_EQ(picture->frame().x(), 50 * 0.65 - 320 * 0.65);
  kit::TouchDelivery::move(*window, {319, 300});
  kit::TouchDelivery::move(*window, {319, 300});
  EXPECT_EQ(navX(), 169);

  // The drag stands at 319 - 150 = 169, which would pop on release, but a cancelled touch slides
  // back and keeps the screen.
  kit::TouchDelivery::cancel();  // as a call coming in would
  EXPECT_EQ(navX(), 0);
  harness().advance(KTLONavigationController::kDragSettleDuration);
  EXPECT_TRUE(background->isHidden());
  EXPECT_FALSE(nav->isMoving());
  EXPECT_EQ(nav->topViewController(), detail);
}

TEST_F(SwipeBackTest, WithOnlyTheRootNeitherADragNorTheBackPopDoesAnything) {
  ASSERT_TRUE(UiDriver::pan(*root->view(), {150, 0}));
  // Without a screen below there is no picture to slide over, so even the animated pop answers
  // null and leaves the root in place.
  EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr);
  harness().advance(1);
  EXPECT_EQ(navX(), 0);
  EXPECT_FALSE(nav->isMoving());
  EXPECT_FALSE(nav->backGroundView()) << "nothing was made";
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(SwipeBackTest, TheAnimatedPopSlidesAndAnswersNil) {
  pushDetail();
  // The pop itself waits for the end of the slide, so the call has no screen to return yet. Code
  // that needs the popped screen has to use the pop without animation, as a later test does.
  EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr);
  EXPECT_EQ(nav->topViewController(), detail) << "still there while it slides";
  EXPECT_EQ(navX(), 320);
  auto background = nav->backGroundView();
  ASSERT_TRUE(background);
  EXPECT_EQ(background->frame(), kit::Rect(0, 0, 320, 568));
  EXPECT_EQ(nav->lastScreenShotView()->frame(), kit::Rect(0, 0, 320, 568)) << "slid in from -208";
  EXPECT_EQ(middleOf(nav->lastScreenShotView()->image()), kRed);

  harness().advance(KTLONavigationController::kSlideDuration);
  // Only now has the stack shrunk; its picture goes with it, the view is back at 0 and the
  // background is hidden.
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_TRUE(nav->screenShotList().empty());
  EXPECT_EQ(navX(), 0);
  EXPECT_TRUE(background->isHidden());
}

TEST_F(SwipeBackTest, TheBarsBackButtonRunsTheSlide) {
  nav->setNavigationBarHidden(false);
  detail->setTitle(std::string("详情"));
  pushDetail();
  auto back = nav->navigationBar()->backButton();
  ASSERT_TRUE(back);
  ASSERT_TRUE(UiDriver::tap(*back));
  // The tap gives the same end position as the animated pop, so the bar's button goes through the
  // slide and not the plain transition.
  EXPECT_EQ(navX(), 320);
  harness().advance(KTLONavigationController::kSlideDuration);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(SwipeBackTest, PopsThatSkipTheSlideKeepThePicturesInStep) {
  pushDetail();
  auto third = screenOf(kit::Color::greenColor());
  nav->pushViewController_animated(third, false);
  EXPECT_EQ(nav->popViewControllerAnimated(false), third) << "a plain pop answers the screen";
  EXPECT_EQ(nav->screenShotList().size(), 1u);

  // Builds four screens with three pictures and then drops to the root in one step. The next push
  // must leave one picture, not four, and that one must show the root.
  nav->pushViewController_animated(third, false);
  nav->pushViewController_animated(screenOf(kit::Color::whiteColor()), false);
  nav->popToRootViewControllerAnimated(false);
  nav->pushViewController_animated(detail, false);
  ASSERT_EQ(nav->screenShotList().size(), 1u) << "the pictures of the screens that went are dropped";
  EXPECT_EQ(middleOf(nav->screenShotList()[0]), kRed);

  // A drag of 150 moves 140 from its start, enough to pop. Had an old picture been left at the end
  // of the list, it would appear here in place of the red root.
  ASSERT_TRUE(UiDriver::pan(*detail->view(), {150, 0}));
  EXPECT_EQ(middleOf(nav->lastScreenShotView()->image()), kRed) << "the drag shows the root below";
  harness().advance(KTLONavigationController::kDragSettleDuration);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

}  // namespace
