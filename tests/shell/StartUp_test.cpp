// Start-up through the process entry's path (AppMain, the delegate made by
// name): the services started, the server addresses, the first screen, the
// function-list reset on every second launch, and the guide pages' close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PublicMethods.h"
#include "foundation/NotificationCenter.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "home/KTLONewHomeViewController.h"
#include "sdk/MapService.h"
#include "sdk/PushService.h"
#include "sdk/WXApi.h"
#include "shell/AppDelegate.h"
#include "shell/AppMain.h"
#include "testing/AppHarness.h"
#include "tests/shell/StartUpSupport.h"
#include "ui/ImageView.h"
#include "ui/NavigationBar.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"
#include "ui/Window.h"

namespace {

using startup::recordOf;

// Runs the app's real launch against loopback servers and then reads what it left in the shared
// application, defaults, push, map and WeChat objects. A test first creates the servers, whose
// constructor points the build's addresses at them, then stores what an earlier run would have
// left, and only then launches. Which screen comes up follows from the stored sign-in state, so
// the tests differ mainly in what they store and when. Screens that arrive later are awaited by
// pumping the harness and, where needed, moving its clock.
kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

bool tabsAreRoot(const std::shared_ptr<AppDelegate>& app) {
  // The null check matters: with neither tabs nor a root controller, the comparison alone would
  // find two nulls equal.
  return app->tabVC() && app->window()->rootViewController() == app->tabVC();
}

TEST(StartUp, SignedOutColdStartShowsTheLoginScreenAndStartsEveryService) {
  startup::Servers servers;
  // Stale addresses are stored so that the checks below show the launch overwriting them, not
  // merely filling gaps.
  defaults().setObject_forKey(kit::Value("http://old-outer"), "serverWai");
  defaults().setObject_forKey(kit::Value("http://old-inner"), "serverNei");
  defaults().setObject_forKey(kit::Value("1"), "isInnner");
  // A badge other than zero, so that the zero read after the launch is the launch's doing.
  kit::Application::shared().setApplicationIconBadgeNumber(9);

  auto app = AppMain::launch();
  ASSERT_TRUE(app);
  ASSERT_EQ(AppDelegate::shared(), app);
  auto root = app->window()->rootViewController();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->className(), "NewLoginViewController");
  // Screens are made by class name and may turn out to be placeholders; recordOf gives null for
  // anything else, so null is the wanted result.
  EXPECT_FALSE(recordOf(root.get())) << "the real login screen, no placeholder";
  EXPECT_EQ(root->valueForKey("hiddenYanZhengMaStr"), kit::Value("NO"));
  EXPECT_FALSE(app->tabVC());

  // The server addresses are the build's, whatever was stored before.
  EXPECT_EQ(defaults().stringForKey("serverWai"), kit::BuildSettings::get("ServerOuterBase"));
  EXPECT_EQ(defaults().stringForKey("serverNei"), kit::BuildSettings::get("ServerInnerBase"));
  EXPECT_NE(defaults().stringForKey("serverWai"), std::optional<std::string>("http://old-outer"));

  EXPECT_EQ(kit::MapManager::startedAccessKey(), kit::BuildSettings::get("MapAccessKey"));
  EXPECT_EQ(kit::PushService::registeredTypes(), 7u);
  EXPECT_TRUE(kit::PushService::isSetUp());
  EXPECT_EQ(kit::PushService::alias(), PublicMethods::getOpenUDID());
  // A lower limit, since the launch may reset the badge more than once.
  EXPECT_GE(kit::PushService::badgeResetCount(), 1);
  EXPECT_EQ(kit::Application::shared().applicationIconBadgeNumber(), 0);
  EXPECT_EQ(kit::WXApi::registeredAppId(), kit::BuildSettings::get("WeChatAppId"));
  EXPECT_EQ(kit::WXApi::registeredDescription(), "KTLO");

  auto& app0 = kit::Application::shared();
  // The launch sets light content; the login screen, on appearing, dark content.
  EXPECT_EQ(app0.statusBarStyle(), kit::Application::StatusBarStyle::Default);
  EXPECT_FALSE(app0.isStatusBarHidden());
  EXPECT_EQ(app0.statusBarOrientation(), kit::InterfaceOrientation::Portrait);
  auto& bars = kit::NavigationBar::appearance();
  EXPECT_EQ(bars.tintColor, kit::Color::whiteColor());
  // Both optional layers are checked before the next line reads through them.
  ASSERT_TRUE(bars.titleTextAttributes && bars.titleTextAttributes->font);
  EXPECT_DOUBLE_EQ(bars.titleTextAttributes->font->pointSize(), 18);
  EXPECT_TRUE(bars.backgroundImages[kit::BarMetrics::Default]);
}

TEST(StartUp, LaunchCancelsLocalNotificationsAndStoresNoInnerFlag) {
  startup::Servers servers;
  kit::LocalNotification reminder;
  // An hour ahead, so the reminder cannot have fired by itself and an empty list afterwards means
  // that it was cancelled.
  reminder.fireDate = kit::Date::fromSeconds(kit::Date::now().timeIntervalSince1970() + 3600);
  reminder.alertBody = "打卡";
  kit::Application::shared().scheduleLocalNotification(reminder);
  ASSERT_EQ(kit::Application::shared().scheduledLocalNotifications().size(), 1u);
  defaults().setObject_forKey(kit::Value("1"), "isInnner");
  ASSERT_TRUE(AppMain::launch());
  EXPECT_TRUE(kit::Application::shared().scheduledLocalNotifications().empty());
  // Before any reply of the probe is served, the launch has written "0".
  EXPECT_EQ(defaults().stringForKey("isInnner"), std::optional<std::string>("0"));
}

TEST(StartUp, SignedInWithAUserTypeEndsOnTheTabs) {
  startup::Servers servers;
  startup::signIn("1");
  defaults().setObject_forKey(kit::Value("1"), "sex");
  auto app = AppMain::launch();
  ASSERT_TRUE(app);
  // The tabs replace the first screen only after some time, so each poll also moves the clock by
  // 0.5.
  ASSERT_TRUE(harness().pumpUntil([&] {
    harness().advance(0.5);
    return tabsAreRoot(app);
  }, 10));
  auto tabs = app->tabVC();
  EXPECT_EQ(tabs->viewControllers().size(), 4u);
  EXPECT_EQ(tabs->selectedIndex(), 0u);
  auto home = std::dynamic_pointer_cast<KTLONewHomeViewController>(app->KTLoNewHomeVC());
  ASSERT_TRUE(home);
  // The stored type and the screen's own number differ: "1" in the defaults becomes 0 here.
  EXPECT_EQ(home->userType(), 0) << "type \"1\" clocks in";
  EXPECT_TRUE(home->dakaView());
  // The red dot is already built at this point but hidden.
  ASSERT_TRUE(app->dotImage());
  EXPECT_TRUE(app->dotImage()->isHidden());
}

TEST(StartUp, SignedInWithoutAUserTypeLogsOutInsteadOfShowingTabs) {
  startup::Servers servers;
  // A null type leaves "isAttendance" unwritten while "exit" and the user name are stored, which
  // is a session that lacks only its type.
  startup::signIn(nullptr);
  auto app = AppMain::launch();
  ASSERT_TRUE(app);
  // There is no event to wait for when tabs must not appear, so a fixed time passes before
  // looking.
  harness().advance(2);
  harness().pump();
  EXPECT_FALSE(app->tabVC());
  // Logging out may clear the key or store another value; either one passes.
  EXPECT_NE(defaults().stringForKey("exit"), std::optional<std::string>("1111"));
}

TEST(StartUp, GuidePagesClosedWhileSignedInGoStraightToTheTabs) {
  startup::Servers servers;
  auto app = AppMain::launch();
  ASSERT_TRUE(app);
  // Signing in only after the launch keeps the launch itself from leading to the tabs, so the
  // notification must be what brings them up.
  startup::signIn("1");
  kit::NotificationCenter::defaultCenter().post("yinDaoYeDismiss");
  harness().pump();
  EXPECT_TRUE(tabsAreRoot(app));
}

// The function list is reset from DefaultData when the flag flips to YES:
// the first launch, then every second one.
struct ResetCase {
  // Empty means that the key was never stored, as on a fresh install, which differs from a stored
  // false.
  std::optional<bool> storedFlag;  // what the previous launch left
  bool flagAfter;
  bool resets;
};

// Puts a marker row into the store, launches once and looks for the row again: it survives only if
// the list was not reset. Presetting the flag stands for the earlier launches, so no case has to
// launch two or three times.
void expectReset(const ResetCase& c) {
  startup::Servers servers;
  if (c.storedFlag) defaults().setBool_forKey(*c.storedFlag, "firstLaunchFirstUpDate");
  auto store = KTLOAppLogicCoreDataStorage::shareStorage();
  ASSERT_TRUE(store);
  KTLOFunctionData marker;
  // The identifier must not occur among the default rows, or a reset would seem to have kept the
  // marker.
  marker.appID = kit::Value("employee-ordered-item");
  marker.appName = kit::Value("mine");
  store->insertFunctionsData(marker);

  ASSERT_TRUE(AppMain::launch());
  EXPECT_EQ(defaults().boolForKey("firstLaunchFirstUpDate"), c.flagAfter);
  std::vector<KTLOFunctionData> rows;
  store->selectAllFunctionDataInDataArray(rows);
  bool hasMarker = false;
  for (auto& row : rows) hasMarker = hasMarker || row.appID == kit::Value("employee-ordered-item");
  EXPECT_EQ(hasMarker, !c.resets);
  // Checked only after a reset, where the marker is gone and any row must come from the defaults.
  // Without a reset the marker alone would make the list non-empty.
  if (c.resets) {
    EXPECT_FALSE(rows.empty()) << "the defaults from DefaultData are in";
  }
}

// A missing flag acts like false: it turns true and the list is reset.
TEST(StartUp, FirstLaunchResetsTheFunctionList) { expectReset({std::nullopt, true, true}); }
// The first launch left true, which turns false, so the employee's own list stays.
TEST(StartUp, SecondLaunchKeepsTheFunctionList) { expectReset({true, false, false}); }
TEST(StartUp, ThirdLaunchResetsAgain) { expectReset({false, true, true}); }

}  // namespace
