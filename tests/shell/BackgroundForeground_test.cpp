// Leaving and returning: "oldDate", the once-a-day device record inside a
// background task, the wake advert or the lock page by time away (moved on
// the clock), the wrong-gesture count that stays across app switches, and
// the work place kept under the user's name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/shell/StartUpSupport.h"
#include "tests/support/LaunchedApp.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/Date.h"
#include "foundation/UserDefaults.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "shell/KLOADDataModel.h"
#include "shell/KLOADShowViewController.h"
#include "ui/Button.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"
#include "ui/Window.h"

namespace {

using kit::Value;
using loopback::ListenerKind;
using loopback::Reply;

// The user name is also the prefix of the stored work place keys, as in "zhangsanworkPlaceID".
constexpr const char* kUser = "zhangsan";
constexpr const char* kSessionKey = "K3y4Sess";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }
kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
kit::Application& application() { return kit::Application::shared(); }

class BackgroundForeground : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer([](loopback::Server& s) { s.seedSession(kUser, kSessionKey); });
    ASSERT_TRUE(server);
    ASSERT_TRUE(application().launch(std::make_shared<AppDelegate>()));
    app = AppDelegate::shared();
    startup::storeSession(*server, kUser, kSessionKey);
    // The wake advert is presented from the selected tab, so the tabs have to be up first. The
    // second that follows lets the 0.8 s fade finish.
    app->showTabView();
    harness().advance(1);
  }
  void TearDown() override {
    if (server) server->stop();
  }

  void setGestureLock() { defaults().setObject_forKey(Value("1"), "isHaveLocalPsw"); }
  bool lockShown() { return app->window()->subviewWithTag(AppDelegate::kLockPageTag) != nullptr; }
  void removeLock() {
    if (auto lock = app->window()->subviewWithTag(AppDelegate::kLockPageTag)) lock->removeFromSuperview();
  }
  // The order matters: leaving stores "oldDate", the clock then moves, and returning measures the
  // time between. Advancing before leaving would count as no time away.
  void awayFor(double seconds) {
    application().enterBackground();
    harness().advance(seconds);
    application().enterForeground();
  }
  std::size_t records() { return server->requests().named("kloUserInfoSave").size(); }
  // Pumps until the condition holds or the limit of 10 runs out, and returns whether it held, so
  // the result has to be asserted.
  bool settle(const std::function<bool()>& condition) { return harness().pumpUntil(condition, 10); }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<AppDelegate> app;
};

TEST_F(BackgroundForeground, LeavingRecordsTheTimeAndSendsTheDeviceRecordInABackgroundTask) {
  application().enterBackground();
  auto oldDate = defaults().objectForKey("oldDate").asDate();
  ASSERT_TRUE(oldDate);
  EXPECT_NEAR(oldDate->timeIntervalSince1970(), kit::Date::now().timeIntervalSince1970(), 0.001);
  // The task is already open when the leaving returns, and the reply to the device record closes
  // it.
  EXPECT_NE(app->backgroundUpdateTask(), kit::kBackgroundTaskInvalid);
  ASSERT_TRUE(settle([&] { return application().openBackgroundTaskCount() == 0; })) << "ended by the reply";
  EXPECT_EQ(app->backgroundUpdateTask(), kit::kBackgroundTaskInvalid);
  ASSERT_EQ(records(), 1u);
  auto record = server->requests().last("kloUserInfoSave");
  EXPECT_EQ(record->params["userName"].asString(), kUser);
  EXPECT_EQ(record->params["systemType"].asString(), "iOS");
  EXPECT_EQ(record->params["appVersion"].asString(), "3.2.0");
  EXPECT_EQ(record->params["paraWantToken"].asString(), "token");
  EXPECT_FALSE(record->params["equipType"].asString().empty());
  EXPECT_TRUE(defaults().boolForKey("upLoadUserAppInfo"));
  // The flag is stored together with a date, which is what limits the record to one a day and not
  // to one for good.
  EXPECT_TRUE(defaults().stringForKey("upLoadUserAppInfoDate"));

  application().enterForeground();
  application().enterBackground();
  // Checked without pumping: with nothing to send there is no reply that could close the task
  // later.
  EXPECT_EQ(application().openBackgroundTaskCount(), 0u) << "already sent today: the task is closed at once";
  harness().pump();
  EXPECT_EQ(records(), 1u) << "one device record a day";
}

TEST_F(BackgroundForeground, ARefusedRecordIsTriedAgainOnTheNextLeaving) {
  // The scripted error answers one request. The second leaving gets the server's normal reply and
  // sets the flag.
  server->script("kloUserInfoSave", Reply::error("保存失败"));
  application().enterBackground();
  ASSERT_TRUE(settle([&] { return application().openBackgroundTaskCount() == 0; }));
  EXPECT_FALSE(defaults().boolForKey("upLoadUserAppInfo"));
  application().enterForeground();
  application().enterBackground();
  // The second request is awaited before the open tasks are checked, so the retry is known to have
  // reached the server.
  ASSERT_TRUE(settle([&] { return records() == 2; }));
  ASSERT_TRUE(settle([&] { return application().openBackgroundTaskCount() == 0; }));
  EXPECT_TRUE(defaults().boolForKey("upLoadUserAppInfo"));
}

TEST_F(BackgroundForeground, ARecordAnsweredWithoutAnErrorCodeIsAccepted) {
  // The reply is valid JSON but carries no error code. It must count as success, or the record
  // would be sent again on the next leaving.
  server->script("kloUserInfoSave", Reply::text(R"({"content":{}})", "application/json"));
  application().enterBackground();
  ASSERT_TRUE(settle([&] { return application().openBackgroundTaskCount() == 0; }));
  ASSERT_EQ(records(), 1u);
  EXPECT_TRUE(defaults().boolForKey("upLoadUserAppInfo"));
  EXPECT_EQ(defaults().stringForKey("upLoadUserAppInfoDate"),
            std::optional<std::string>(PublicMethods::getDateStrWithNsdate(kit::Date::now())));
}

TEST_F(BackgroundForeground, SignedOutSendsNoRecordAndLeavesNoTaskOpen) {
  // The value "0000" under "exit" marks the user as signed out, although SetUp has stored a
  // session.
  defaults().setObject_forKey(Value("0000"), "exit");
  application().enterBackground();
  EXPECT_EQ(application().openBackgroundTaskCount(), 0u);
  harness().advance(1);
  EXPECT_EQ(records(), 0u);
}

TEST_F(BackgroundForeground, LeavingKeepsANewWorkPlaceUnderTheUsersName) {
  // The user record is shared by the whole process, so the location id is cleared below and not
  // assumed to be empty.
  auto& user = KTLOUserBasicInfo::shareUserInfo();
  auto stored = [&](const char* suffix) { return defaults().stringForKey(std::string(kUser) + suffix); };
  auto leaveAndReturn = [&] {
    application().enterBackground();
    application().enterForeground();
  };
  user.setWorkPlaceID("WP-9");
  user.setUserSystemID("SYS-1");
  user.setWorkPlaceName("总部");
  user.setZbIDForLocation(std::nullopt);
  leaveAndReturn();
  EXPECT_EQ(stored("workPlaceID"), "WP-9");
  EXPECT_EQ(stored("systemID"), "SYS-1");
  EXPECT_EQ(stored("workPlaceName"), "总部");
  EXPECT_FALSE(stored("zbIDForLocation")) << "no location work place: its keys are left";

  // The same work place again: nothing is rewritten.
  defaults().setObject_forKey(Value("SYS-old"), std::string(kUser) + "systemID");
  user.setZbIDForLocation("ZB-3");
  user.setZbNameForLocation("三号楼");
  leaveAndReturn();
  EXPECT_EQ(stored("systemID"), "SYS-old");
  // The work place id alone decides whether anything is stored. It is still "WP-9", so the newly
  // set location values are not written either.
  EXPECT_FALSE(stored("zbIDForLocation"));

  // A new one with a location work place: all five.
  user.setWorkPlaceID("WP-10");
  leaveAndReturn();
  EXPECT_EQ(stored("workPlaceID"), "WP-10");
  EXPECT_EQ(stored("systemID"), "SYS-1");
  EXPECT_EQ(stored("zbIDForLocation"), "ZB-3");
  EXPECT_EQ(stored("zbNameForLocation"), "三号楼");

  // Without a system id nothing is kept.
  user.setWorkPlaceID("WP-11");
  user.setUserSystemID(std::nullopt);
  leaveAndReturn();
  // The new id "WP-11" is not stored on its own, so the keys stay as the last complete work place
  // left them.
  EXPECT_EQ(stored("workPlaceID"), "WP-10");
}

TEST_F(BackgroundForeground, TheWrongGestureCountSurvivesAppSwitches) {
  defaults().setObject_forKey(Value(3), "errorLockCount");
  awayFor(10);
  // Losing and regaining the active state without entering the background is a separate path, and
  // it must not reset the count either.
  application().resignActive();
  application().becomeActive();
  EXPECT_EQ(defaults().objectForKey("errorLockCount"), Value(3));
}

TEST_F(BackgroundForeground, TimeAwayDecidesBetweenNothingTheLockAndTheWakeAdvert) {
  enum Shows { Nothing, Lock, Wake };
  struct Case {
    bool lockSet;
    // Minutes away before the wake advert. "2" means 120 s, so 100 s shows nothing and 200 s shows
    // the advert. Without a value, or with "0" or "-5", the limit is 60 minutes: 3599 s still
    // gives the lock and 3600 s the advert.
    std::optional<const char*> wakeMinutes;
    double away;
    // The wake limit goes before the lock's 300 s: at 3600 s both are passed and the advert is
    // shown. Without a gesture lock neither appears, even after 99999 s.
    Shows shows;
  } cases[] = {
      {true, "2", 100, Nothing}, {true, "2", 200, Wake},     {true, std::nullopt, 130, Nothing},
      {true, std::nullopt, 400, Lock}, {true, std::nullopt, 3600, Wake}, {true, "0", 3599, Lock},
      {true, "-5", 3600, Wake},  {false, std::nullopt, 99999, Nothing},
      {true, std::nullopt, 299, Nothing}, {true, std::nullopt, 300, Lock},  // five minutes, to the second
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lock " << c.lockSet << " minutes " << c.wakeMinutes.value_or("none")
                                    << " away " << c.away);
    // A wake case ends with the lock page and a lock case leaves its own, so the page is taken
    // away before the next case is judged.
    removeLock();
    if (c.lockSet) setGestureLock();
    else defaults().removeObjectForKey("isHaveLocalPsw");
    if (c.wakeMinutes) defaults().setObject_forKey(Value(*c.wakeMinutes), "ADAwakeDuration");
    else defaults().removeObjectForKey("ADAwakeDuration");
    const auto adverts = server->requests().named("advert/startAdvert").size();
    // The advert of an earlier case is still held by the delegate, so a new one is recognised by
    // being a different object and not by being non-null.
    auto before = app->showAD();
    awayFor(c.away);
    EXPECT_EQ(lockShown(), c.shows == Lock);
    EXPECT_EQ(app->showAD() != before, c.shows == Wake);
    if (c.shows == Wake) {
      ASSERT_TRUE(settle([&] { return server->requests().named("advert/startAdvert").size() == adverts + 1; }));
      // Let the wake advert finish before the next case.
      ASSERT_TRUE(settle([&] { return app->showAD()->body()->skipBtn() != nullptr; }));
      // Four seconds cover the advert's end at 3.1 s, and the extra second lets its page go away.
      harness().advance(4);
      harness().advance(1);
    }
  }
}

TEST_F(BackgroundForeground, TheWakeAdvertShowsThreeSecondsWithoutACountThenTheLock) {
  setGestureLock();
  // No "ADAwakeDuration" is set here, so the limit of 60 minutes applies and 3600 s just reaches
  // it.
  awayFor(3600);
  auto ad = app->showAD();
  ASSERT_TRUE(ad);
  auto nav = std::dynamic_pointer_cast<kit::NavigationController>(app->tabVC()->selectedViewController());
  ASSERT_TRUE(nav);
  // The advert page is presented at once on returning, before its record has arrived, so the
  // record is awaited separately.
  EXPECT_EQ(nav->presentedViewController(), ad);
  ASSERT_TRUE(settle([&] { return ad->ADData() != nullptr; }));
  EXPECT_EQ(ad->ADData()->showTime, "3");
  EXPECT_EQ(ad->ADData()->isShowTime, "0");
  ASSERT_TRUE(settle([&] { return ad->body()->skipBtn() != nullptr; })) << "the picture fetch ended";
  EXPECT_EQ(ad->body()->skipBtn()->titleForState(kit::ControlStateNormal), "跳过") << "no count shown";
  // Without a count the end comes at 3 + 0.1 = 3.1 s. The lock page must still be missing at 3.0 s
  // and be there at 3.2 s.
  harness().advance(3.0);
  EXPECT_FALSE(lockShown());
  harness().advance(0.2);
  EXPECT_TRUE(lockShown());
  // The lock page is already up while the advert's page is still being dismissed, and this second
  // lets that finish.
  harness().advance(1);
  EXPECT_FALSE(nav->presentedViewController());
}

TEST_F(BackgroundForeground, AFailedWakeAdvertGoesStraightToTheLock) {
  setGestureLock();
  server->script("advert/startAdvert", Reply::error("无广告"));
  awayFor(3600);
  // No button or count is involved here: the failed reply itself leads to the lock page, and the
  // empty advert page is then dismissed.
  ASSERT_TRUE(settle([&] { return lockShown(); }));
  harness().advance(1);
  auto nav = std::dynamic_pointer_cast<kit::NavigationController>(app->tabVC()->selectedViewController());
  EXPECT_FALSE(nav->presentedViewController());
}

TEST_F(BackgroundForeground, NoOldDateMeansNoTimeAway) {
  setGestureLock();
  EXPECT_EQ(app->compareCurrentTime(Value()), 0);
  application().enterBackground();
  // Removed after leaving, because entering the background writes the date. Removing it earlier
  // would have no effect.
  defaults().removeObjectForKey("oldDate");
  // With a date this would be long enough for the wake advert, so seeing nothing shows that a
  // missing date counts as zero seconds away.
  harness().advance(99999);
  application().enterForeground();
  EXPECT_FALSE(lockShown());
  EXPECT_FALSE(app->showAD());
}

}  // namespace

namespace {

TEST_F(BackgroundForeground, ARotationKeepsTheLockPageInPortrait) {
  auto& window = *app->window();
  app->application_willChangeStatusBarOrientation_duration(application(), kit::InterfaceOrientation::LandscapeLeft,
                                                           0.3);  // nothing to keep: no change, no crash
  app->showLockPageforKTLO();
  auto lock = window.subviewWithTag(AppDelegate::kLockPageTag);
  ASSERT_TRUE(lock);
  // A quarter turn and a wrong frame stand for what a rotation could do to the page, so the checks
  // below cannot pass on values that were never disturbed.
  lock->setTransform(kit::AffineTransform::rotation(1.5707963));
  lock->setFrame({10, 10, 100, 100});
  app->application_willChangeStatusBarOrientation_duration(application(), kit::InterfaceOrientation::LandscapeLeft,
                                                           0.3);
  // The comparison is exact, so the transform has to be set back to identity. Turning it back by
  // the same angle could leave rounding errors.
  EXPECT_EQ(lock->transform().a, 1);
  EXPECT_EQ(lock->transform().b, 0);
  // A view's frame is only meaningful with an identity transform, so the rotation has to be undone
  // for the full-window frame to hold.
  EXPECT_EQ(lock->frame(), kit::Rect(0, 0, 320, 568));
  EXPECT_EQ(lock->center(), kit::Point(160, 284));
}

}  // namespace
