// The launch and wake adverts: the record, the button and count-down on the
// clock, skip and tap, the picture through the image loader, and the
// application delegate's launch advert against the demo data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/shell/StartUpSupport.h"
#include "foundation/NotificationCenter.h"
#include "foundation/UserDefaults.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "shell/KLOADDataModel.h"
#include "shell/KLOADDetailViewController.h"
#include "tests/support/LaunchedApp.h"
#include "ui/NavigationController.h"
#include "shell/KLOADLaunchPageView.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Window.h"

namespace {

using kit::Value;
using kit::testing::UiDriver;
using loopback::ListenerKind;

// The same user and session key are seeded on the server and stored in the application by SetUp,
// so the two sides agree.
constexpr const char* kUser = "zhangsan";
constexpr const char* kSessionKey = "K3y4Sess";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }
kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// No imageURL is set, so there is no picture to wait for and the button or the count starts as
// soon as the record is given to a view. Tests that need a fetch add the address themselves.
std::shared_ptr<KLOADDataModel> model(const char* isSkip, const char* isShowTime, const char* showTime = "3",
                                      const char* isJump = "1") {
  return KLOADDataModel::paraDataModelFromDictionary(Value::dictionary(
      {{"name", "广告"}, {"isSkip", isSkip}, {"isShowTime", isShowTime}, {"showTime", showTime}, {"isJump", isJump}}));
}

// Tells a missing button from a button without a title, so a failed comparison shows which of the
// two happened.
std::string title(const KLOADAdvertBody& body) {
  return body.skipBtn() ? body.skipBtn()->titleForState(kit::ControlStateNormal).value_or("(nil)") : "(no button)";
}

class Adverts : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer([](loopback::Server& s) { s.seedSession(kUser, kSessionKey); });
    ASSERT_TRUE(server);
    ASSERT_TRUE(kit::Application::shared().launch(std::make_shared<AppDelegate>()));
    app = AppDelegate::shared();
    startup::storeSession(*server, kUser, kSessionKey);
    // The observer is registered under this and its callback writes to a member. The centre
    // outlives the fixture, so TearDown has to remove it before the fixture is destroyed.
    kit::NotificationCenter::defaultCenter().addObserver(this, "ADPageDismiss",
                                                         [this](const kit::Notification&) { ++dismissed; });
  }
  void TearDown() override {
    kit::NotificationCenter::defaultCenter().removeObserver(this);
    if (server) server->stop();
  }
  // A wake-kind launch view on the window: it ends by posting "ADPageDismiss".
  std::shared_ptr<KLOADLaunchPageView> wakeView(std::shared_ptr<KLOADDataModel> data) {
    auto view = KLOADLaunchPageView::initWithType(1);
    app->window()->addSubview(view);
    // Setting the record is what starts the advert, so the view is put on the window first.
    view->setData(std::move(data));
    return view;
  }
  std::string picture(const char* name) { return server->baseUrl(ListenerKind::Outer) + "/advert/pictures/" + name; }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<AppDelegate> app;
  int dismissed = 0;
};

TEST_F(Adverts, TheRecordTakesKnownKeysAsTextAndIgnoresTheRest) {
  // The number 5 is kept as the text "5", the null isJump leaves its field unset, and unknownKey
  // is dropped without disturbing the others.
  auto data = KLOADDataModel::paraDataModelFromDictionary(
      Value::dictionary({{"name", "春季"}, {"showTime", 5}, {"isSkip", "1"}, {"unknownKey", "x"}, {"isJump", Value()}}));
  EXPECT_EQ(data->name, "春季");
  EXPECT_EQ(data->showTime, "5");
  EXPECT_EQ(data->isSkip, "1");
  EXPECT_FALSE(data->isJump);
  EXPECT_FALSE(data->setValue_forKey(Value("x"), "unknownKey"));
  // Input that is not a dictionary still gives a record, with its name unset, and not a null
  // pointer.
  EXPECT_FALSE(KLOADDataModel::paraDataModelFromDictionary(Value("not a dictionary"))->name);
}

TEST_F(Adverts, TheBackgroundIsTheLaunchPictureForTheScreenHeight) {
  EXPECT_EQ(KLOADAdvertBody::launchPictureForHeight(480), "Default_960.png");
  EXPECT_EQ(KLOADAdvertBody::launchPictureForHeight(736), "Default.png");
  EXPECT_EQ(KLOADAdvertBody::launchPictureForHeight(568), "Default_1136.png");
  EXPECT_EQ(KLOADAdvertBody::launchPictureForHeight(667), "Default_667h.png");
  // The expected heights are about 82 percent of the screen: 568 * 0.82 = 465.76, which rounds to
  // 466.
  EXPECT_EQ(KLOADAdvertBody::advertHeightForScreenHeight(736), 604);
  EXPECT_EQ(KLOADAdvertBody::advertHeightForScreenHeight(667), 547);
  EXPECT_EQ(KLOADAdvertBody::advertHeightForScreenHeight(568), 466);
  auto view = KLOADLaunchPageView::initWithType(0);
  EXPECT_EQ(view->frame(), kit::Rect(0, 0, 320, 568));
  ASSERT_TRUE(view->launchImgView()->image());
  EXPECT_EQ(view->launchImgView()->image()->size(), kit::Image::imageNamed("Default_1136.png")->size());
  // The skip button is a subview of this image view. Image views ignore touches by default, and a
  // parent that does so keeps them from its subviews too.
  EXPECT_TRUE(view->launchImgView()->isUserInteractionEnabled());
}

TEST_F(Adverts, TheButtonAndTheEndFollowSkipAndShowTime) {
  struct Case {
    const char* isSkip;
    const char* isShowTime;
    const char* firstTitle;
    // With a count the view ends on the tick that reaches zero, at 3.0 s. Without one it ends a
    // tenth of a second after showTime, at 3 + 0.1 = 3.1 s.
    double endsAfter;
  } cases[] = {
      {"1", "1", "跳过 3", 3.0},
      {"0", "1", " 3", 3.0},  // the bare number
      {"1", "0", "跳过", 3.1},
      {"0", "0", "(no button)", 3.1},
  };
  for (const auto& c : cases) {
    // The counter belongs to the fixture and would otherwise carry over from the previous case.
    dismissed = 0;
    auto view = wakeView(model(c.isSkip, c.isShowTime));
    EXPECT_EQ(title(*view), c.firstTitle) << c.isSkip << c.isShowTime;
    if (view->skipBtn()) {
      // The button starts at 320 - 78 = 242 and is 60 wide, so it ends at 302, 18 points from the
      // right edge.
      EXPECT_EQ(view->skipBtn()->frame(), kit::Rect(320 - 78, 32, 60, 33));
      EXPECT_EQ(view->skipBtn()->superview(), view->launchImgView().get());
    }
    // The two steps bracket the end by 0.05 s on each side. For 3.1 they stop at 3.05 and 3.15,
    // which is close enough to tell it from an end at 3.0.
    harness().advance(c.endsAfter - 0.05);
    EXPECT_EQ(dismissed, 0) << c.isSkip << c.isShowTime;
    harness().advance(0.1);
    EXPECT_EQ(dismissed, 1) << c.isSkip << c.isShowTime;
    EXPECT_FALSE(view->superview()) << "the launch view removes itself";
  }
}

TEST_F(Adverts, TheCountRunsDownToZeroOnTheClock) {
  auto view = wakeView(model("1", "1", "3"));
  std::vector<std::string> titles{title(*view)};
  for (int i = 0; i < 3; ++i) {
    harness().advance(1);
    // The last title is read after the view has left the window, which works because the test
    // still holds the view.
    titles.push_back(title(*view));
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"跳过 3", "跳过 2", "跳过 1", "跳过 0"}));
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(view->countingTimer());
}

TEST_F(Adverts, ANonNumericShowTimeEndsAtTheFirstMoment) {
  // Text that is not a number counts as zero. Without a count the end comes at 0 + 0.1 s, and with
  // one it comes on the first tick, at 1 s.
  auto view = wakeView(model("1", "0", "soon"));
  harness().advance(0.11);
  EXPECT_EQ(dismissed, 1);
  dismissed = 0;
  auto counted = wakeView(model("1", "1", "soon"));
  harness().advance(1.01);
  EXPECT_EQ(dismissed, 1);
}

TEST_F(Adverts, SkipEndsOnlyWhenSkippingIsAllowed) {
  auto locked = wakeView(model("0", "1", "5"));
  ASSERT_TRUE(locked->skipBtn());
  // The tap does reach the button, which is there to show the number. With isSkip "0" it has no
  // effect and the advert runs its full 5 s.
  EXPECT_TRUE(UiDriver::tap(locked->skipBtn()));
  harness().pump();
  EXPECT_EQ(dismissed, 0);
  harness().advance(5.05);
  EXPECT_EQ(dismissed, 1);

  dismissed = 0;
  auto open = wakeView(model("1", "0", "5"));
  EXPECT_TRUE(UiDriver::tap(open->skipBtn()));
  EXPECT_EQ(dismissed, 1);
  // The end planned for 5.1 s lies within these 6 s, so one that was left pending would raise the
  // counter to 2.
  harness().advance(6);
  EXPECT_EQ(dismissed, 1) << "the pending end was cancelled";
}

TEST_F(Adverts, ATapOnAJumpingPictureStopsTheCountForGood) {
  int clicks = 0;
  auto view = wakeView(model("1", "1", "3", "1"));
  view->setClickImageView([&](KLOADLaunchPageView& tapped) {
    EXPECT_EQ(&tapped, view.get());
    ++clicks;
  });
  harness().advance(1);
  ASSERT_TRUE(view->adImageView());
  EXPECT_TRUE(UiDriver::tap(view->adImageView()));
  EXPECT_EQ(clicks, 1);
  // Ten seconds go far past the 3 s count. The title stays at "跳过 2", the value at the moment of
  // the tap, and no end is posted.
  harness().advance(10);
  EXPECT_EQ(dismissed, 0);
  EXPECT_EQ(title(*view), "跳过 2");

  auto still = wakeView(model("1", "0", "3", "0"));
  still->setClickImageView([&](KLOADLaunchPageView&) { ++clicks; });
  UiDriver::tap(still->adImageView());
  EXPECT_EQ(clicks, 1) << "isJump other than 1: taps do nothing";
  harness().advance(3.2);
  EXPECT_EQ(dismissed, 1);

  // A tap while the picture is still coming: the count never starts.
  auto early = model("1", "1", "2", "1");
  early->imageURL = picture("spring.png");
  auto waiting = wakeView(early);
  waiting->setClickImageView([&](KLOADLaunchPageView&) { ++clicks; });
  // Nothing has been pumped since the record was set, so the fetch is still pending when the tap
  // arrives.
  EXPECT_TRUE(UiDriver::tap(waiting->adImageView()));
  EXPECT_EQ(clicks, 2);
  ASSERT_TRUE(harness().pumpUntil([&] { return waiting->adImageView()->image() != nullptr; }, 10));
  harness().advance(5);
  EXPECT_FALSE(waiting->skipBtn());
  EXPECT_FALSE(waiting->countingTimer());
  // This is still the one end from the view before. The tapped view posts none and stays on the
  // window, so taking it away is left to whoever handles the tap.
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(waiting->superview());
}

TEST_F(Adverts, TheCountWaitsForThePictureAndRunsEvenWhenItFails) {
  auto data = model("1", "1", "2");
  data->imageURL = picture("spring.png");
  auto view = wakeView(data);
  EXPECT_EQ(title(*view), "(no button)") << "the fetch has not ended yet";
  // The button appears when the fetch ends, whether it succeeded or failed, so it serves as the
  // signal in both halves of this test.
  ASSERT_TRUE(harness().pumpUntil([&] { return view->skipBtn() != nullptr; }, 10));
  ASSERT_TRUE(view->adImageView()->image()) << "the picture arrived";
  EXPECT_EQ(view->adImageView()->frame(), kit::Rect(0, 0, 320, 466));
  EXPECT_EQ(title(*view), "跳过 2");

  auto missing = model("1", "1", "2");
  missing->imageURL = picture("nothing-here.png");
  auto broken = wakeView(missing);
  // The count has to start after a failed fetch as well, since the count is what ends the advert.
  ASSERT_TRUE(harness().pumpUntil([&] { return broken->skipBtn() != nullptr; }, 10));
  EXPECT_FALSE(broken->adImageView()->image());
  EXPECT_TRUE(broken->launchImgView()->image()) << "the launch picture stays";
}

TEST_F(Adverts, TheLaunchAdvertFromTheDemoDataEndsInTheTabs) {
  app->requestADConfig();
  auto view = app->launchImgView();
  // The launch view is on the window before the reply is in. The wait below covers both the
  // configuration and the picture.
  ASSERT_TRUE(view);
  EXPECT_EQ(view->superview(), app->window().get());
  ASSERT_TRUE(harness().pumpUntil([&] { return view->skipBtn() != nullptr; }, 10));
  // The wake advert reads this key as the minutes away after which it is shown.
  EXPECT_EQ(defaults().stringForKey("ADAwakeDuration"), "60");
  ASSERT_TRUE(app->ADData());
  EXPECT_EQ(app->ADData()->name, "春季健步走活动");
  EXPECT_EQ(app->ADData()->imageURL, picture("spring.png")) << "the server's own address";
  EXPECT_TRUE(view->adImageView()->image());
  EXPECT_FALSE(app->tabVC());
  harness().advance(3.05);
  EXPECT_FALSE(view->superview());
  ASSERT_TRUE(app->tabVC());
  EXPECT_EQ(app->window()->rootViewController(), app->tabVC());
}

TEST_F(Adverts, ATapOnTheLaunchAdvertOpensTheDetailPageWhoseCloseShowsTheTabs) {
  app->requestADConfig();
  auto view = app->launchImgView();
  ASSERT_TRUE(harness().pumpUntil([&] { return view->skipBtn() != nullptr; }, 10));
  EXPECT_TRUE(UiDriver::tap(view->adImageView()));
  auto nav = app->launchDetail();
  ASSERT_TRUE(nav);
  EXPECT_EQ(nav->view()->superview(), app->window().get());
  // The advert would have ended within these ten seconds and brought up the tabs if its count were
  // still running.
  harness().advance(10);
  EXPECT_FALSE(app->tabVC()) << "the tap stopped the count for good";
  auto page = std::dynamic_pointer_cast<KLOADDetailViewController>(
      std::dynamic_pointer_cast<kit::NavigationController>(nav)->topViewController());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->adType(), 0);
  EXPECT_EQ(page->ADData(), app->ADData());
  page->closeAction();
  EXPECT_FALSE(nav->view()->superview());
  // Closing the detail page must also remove the launch advert beneath it, or that view would go
  // on covering the tabs.
  EXPECT_FALSE(view->superview());
  ASSERT_TRUE(app->tabVC());
  EXPECT_EQ(app->window()->rootViewController(), app->tabVC());
}

TEST_F(Adverts, AFailedOrInvalidLaunchRequestShowsTheTabsAtOnce) {
  for (auto reply : {loopback::Reply::error("广告关闭"), loopback::Reply::dropped()}) {
    // Clears the tab bar of the previous round, so the wait below can only be met by one made in
    // this round.
    app->setTabVC(nullptr);
    server->script("advert/startAdvert", reply);
    app->requestADConfig();
    ASSERT_TRUE(harness().pumpUntil([&] { return app->tabVC() != nullptr; }, 10));
    EXPECT_EQ(app->window()->rootViewController(), app->tabVC());
    // The delegate still holds the launch view after the failure, so the view is checked for its
    // button and its superview and not for null.
    EXPECT_FALSE(app->launchImgView()->skipBtn()) << "no advert runs";
    EXPECT_FALSE(app->launchImgView()->superview()) << "nothing covers the tabs";
    EXPECT_FALSE(UiDriver::findText("广告关闭")) << "no message on any failure";
  }
}

}  // namespace
