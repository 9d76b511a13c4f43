// The guide pages: the pictures for each screen height, the enter button,
// showing over the main window, entering, and sliding away by orientation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "foundation/UserDefaults.h"
#include "shell/WZGuideViewController.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Window.h"

namespace {

using kit::Rect;
using kit::testing::AppHarness;
using kit::testing::UiDriver;

// Checks the shared guide against picture names in page order, a screen height and the centre of
// the enter button. The caller sets the screen size and loads the view beforehand. An ASSERT that
// fails in here returns from this helper only, so the calling test goes on.
void expectPages(const std::vector<std::string>& names, double h, double buttonCentreY) {
  auto guide = WZGuideViewController::sharedGuide();
  EXPECT_EQ(guide, WZGuideViewController::sharedGuide());
  const auto& scroll = *guide->pageScroll();
  EXPECT_EQ(scroll.frame(), Rect(0, 0, 320, h));
  EXPECT_TRUE(scroll.isPagingEnabled());
  EXPECT_TRUE(scroll.bounces());
  EXPECT_FALSE(scroll.showsHorizontalScrollIndicator());
  // One screen width for each picture, so that paging stops exactly on a page: four names give 4 *
  // 320 = 1280 points.
  EXPECT_EQ(scroll.contentSize(), kit::Size({320.0 * names.size(), h}));
  ASSERT_EQ(scroll.subviews().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    auto page = std::dynamic_pointer_cast<kit::ImageView>(scroll.subviews()[i]);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->frame(), Rect(320.0 * i, 0, 320, h));
    EXPECT_EQ(page->image(), kit::Image::imageNamed(names[i]));
    EXPECT_EQ(page->contentMode(), kit::ContentMode::ScaleToFill);
    // The enter button is a child of the last picture, so the pictures have to accept touches for
    // a tap to reach it.
    EXPECT_TRUE(page->isUserInteractionEnabled());
  }
  const auto& enter = *guide->enterButton();
  // The button belongs to the last page and not to the scroll view, so it scrolls with that page
  // and its frame below is in the page's own coordinates.
  EXPECT_EQ(enter.superview(), scroll.subviews().back().get());
  // The button is 250 points high, so its top is the centre less 125: a centre of 468 gives 343,
  // and 385 gives 260. Across, 30 + 260 / 2 = 160 is the middle of the 320-point page.
  EXPECT_EQ(enter.frame(), Rect(30, buttonCentreY - 125, 260, 250));
  EXPECT_EQ(enter.alpha(), 0.5);
  EXPECT_EQ(enter.backgroundColor(), kit::Color::clear());
  EXPECT_EQ(enter.backgroundImageForState(kit::ControlStateNormal), kit::Image::imageNamed("btn_nor"));
  EXPECT_EQ(enter.titleForState(kit::ControlStateNormal), std::optional<std::string>(""));
  EXPECT_EQ(enter.titleColorForState(kit::ControlStateHighlighted), kit::Color::whiteColor());
}

TEST(GuidePages, FourFullScreenPicturesEndWithTheEnterButton) {
  // Called for its effect: the view has to be loaded before the helper reads the scroll view and
  // the button.
  WZGuideViewController::sharedGuide()->view();
  expectPages({"1", "2", "3", "4"}, 568, 468);
}

TEST(GuidePages, A480PointScreenGetsItsOwnPicturesAndButtonPlace) {
  // The size is set before the view is asked for, so that the pages are laid out for 480 points.
  // The button's centre then lies 95 points above the bottom edge, against 100 on the 568-point
  // screen.
  kit::DeviceProfile::current().setScreenSize(320, 480);
  WZGuideViewController::sharedGuide()->view();
  expectPages({"11", "12", "13", "14"}, 480, 385);
}

// Gives each test a visible key window for the guide to be shown over. The guide itself is the
// shared one, so the tests reach its view through guideView().
class GuideShowing : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
  }
  static std::shared_ptr<kit::View> guideView() { return WZGuideViewController::sharedGuide()->view(); }
  std::shared_ptr<kit::Window> window;
};

TEST_F(GuideShowing, ShowPutsTheFirstPageOverTheKeyWindowAndBrieflyIgnoresTouches) {
  // An unrelated view that carries the guide's tag. Showing must take it out of the window, which
  // proves that the old view is looked up by tag and not by identity.
  auto stale = std::make_shared<kit::View>(Rect(0, 0, 10, 10));
  stale->setTag(WZGuideViewController::kViewTag);
  window->addSubview(stale);
  auto guide = WZGuideViewController::sharedGuide();
  guide->view();
  // 640 / 320 = 2, the third page, so the check for offset 0 further down can only pass if show()
  // scrolls back.
  guide->pageScroll()->setContentOffset({640, 0});

  WZGuideViewController::show();
  EXPECT_EQ(stale->superview(), nullptr);
  EXPECT_EQ(guideView()->superview(), window.get());
  EXPECT_EQ(guideView()->tag(), WZGuideViewController::kViewTag);
  EXPECT_EQ(guideView()->frame(), Rect(0, 0, 320, 568));
  EXPECT_EQ(guideView()->alpha(), 1);
  EXPECT_EQ(guide->pageScroll()->contentOffset(), kit::Point({0, 0}));
  auto& app = kit::Application::shared();
  EXPECT_EQ(app.statusBarStyle(), kit::Application::StatusBarStyle::LightContent);
  EXPECT_TRUE(app.isIgnoringInteractionEvents());
  // The pause is over after 0.1 seconds of the harness's clock. Tests that tap or hide after a
  // show advance by the same amount first.
  AppHarness::shared().advance(0.1);
  EXPECT_FALSE(app.isIgnoringInteractionEvents());

  // Already showing: nothing happens, not even the pause.
  guide->pageScroll()->setContentOffset({320, 0});
  WZGuideViewController::show();
  EXPECT_FALSE(app.isIgnoringInteractionEvents());
  // Just the guide's view: the stale one is gone and the second show() added nothing.
  EXPECT_EQ(window->subviews().size(), 1u);
}

TEST_F(GuideShowing, TheApplicationDelegatesWindowIsPreferredToTheKeyWindow) {
  struct Delegate : kit::ApplicationDelegate {
    std::shared_ptr<kit::Window> main = std::make_shared<kit::Window>();
    std::shared_ptr<kit::Window> window() const override { return main; }
  };
  auto delegate = std::make_shared<Delegate>();
  ASSERT_TRUE(kit::Application::shared().launch(delegate));
  // Makes the fixture's window key after the launch, so that the key window and the delegate's
  // window differ and the check below can tell which one was chosen.
  window->makeKeyWindow();
  WZGuideViewController::show();
  EXPECT_EQ(guideView()->superview(), delegate->main.get());
}

TEST_F(GuideShowing, EnteringRecordsTheVersionSeenAndPostsTheDismissal) {
  int posted = 0;
  kit::NotificationCenter::defaultCenter().addObserver(this, "yinDaoYeDismiss",
                                                       [&](const kit::Notification&) { ++posted; });
  WZGuideViewController::show();
  // Lets the pause that show() starts run out, since a tap made during it would be ignored.
  AppHarness::shared().advance(0.1);
  auto guide = WZGuideViewController::sharedGuide();
  // 960 = 3 * 320 brings the fourth page on screen, the one that holds the enter button.
  guide->pageScroll()->setContentOffset({960, 0});
  ASSERT_TRUE(UiDriver::tap(guide->enterButton()));
  EXPECT_EQ(posted, 1);
  // Written at once: a fresh read of the file has it.
  kit::UserDefaults::resetStandardUserDefaultsForTesting();
  EXPECT_TRUE(kit::UserDefaults::standardUserDefaults().boolForKey("yinDaoYeVersion3.2.0"));
  // Entering does not hide the guide; whoever observes the dismissal does.
  EXPECT_EQ(guideView()->superview(), window.get());
  // The observer counts into the local variable posted, so it must be gone before that variable
  // is.
  kit::NotificationCenter::defaultCenter().removeObserver(this);
}

TEST_F(GuideShowing, HideSlidesAwayFromTheStatusBarAndLeavesTheWindowAfterTheSlide) {
  using O = kit::InterfaceOrientation;
  struct Case {
    O orientation;
    Rect away;
  };
  // The frame moves by one full screen along one axis: down or up by 568 in the two portrait
  // orientations, left or right by 320 in the landscape ones. The size stays 320 by 568
  // throughout.
  const std::vector<Case> cases = {{O::Portrait, {0, 568, 320, 568}},
                                   {O::PortraitUpsideDown, {0, -568, 320, 568}},
                                   {O::LandscapeRight, {-320, 0, 320, 568}},
                                   {O::LandscapeLeft, {320, 0, 320, 568}}};
  auto guide = WZGuideViewController::sharedGuide();
  // The rounds share one guide, so each must end with its view out of the window; otherwise the
  // next show() would find it already showing and do nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    kit::Application::shared().setStatusBarOrientation(c.orientation);
    WZGuideViewController::show();
    AppHarness::shared().advance(0.1);
    ASSERT_EQ(guideView()->superview(), window.get());

    WZGuideViewController::hide();
    EXPECT_TRUE(guide->animating());
    // The frame reads as its end position as soon as the slide starts, so the superview and
    // animating() are what tell whether it is still running.
    EXPECT_EQ(guideView()->frame(), c.away);
    // Neither a second hide nor a show interrupts the slide.
    WZGuideViewController::hide();
    WZGuideViewController::show();
    EXPECT_EQ(guideView()->frame(), c.away);
    // 0.39 and then 0.02 seconds put the checks on both sides of 0.4: still in the window just
    // before, gone just after.
    AppHarness::shared().advance(0.39);
    EXPECT_EQ(guideView()->superview(), window.get());
    AppHarness::shared().advance(0.02);
    EXPECT_EQ(guideView()->superview(), nullptr);
    EXPECT_FALSE(guide->animating());
  }
}

// A hide with nothing to hide must not mark the guide as animating, because a show() is ignored
// during a slide. The show() at the end proves that it still works.
TEST_F(GuideShowing, HidingAGuideThatIsNotShownDoesNothing) {
  WZGuideViewController::hide();
  EXPECT_FALSE(WZGuideViewController::sharedGuide()->animating());
  EXPECT_EQ(guideView()->superview(), nullptr);
  WZGuideViewController::show();
  EXPECT_EQ(guideView()->superview(), window.get());
}

}  // namespace
