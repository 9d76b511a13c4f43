// Push routing: the device token kept, the red dot, which screen a tapped
// push opens (asserted through the placeholders' records), the presented
// screen dismissed first, nothing over the sign-in screen, and a cold-start
// push held until the tabs are up.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/PushService.h"
#include "shell/AppDelegate.h"
#include "shell/AppMain.h"
#include "testing/AppHarness.h"
#include "tests/shell/StartUpSupport.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"
#include "ui/Window.h"

namespace {

using startup::recordOf;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
kit::Application& application() { return kit::Application::shared(); }

kit::Value payload(std::initializer_list<kit::Dictionary::Entry> fields) { return kit::Value::dictionary(fields); }

// Pumps (moving the clock on) until the condition holds.
bool settle(const std::function<bool()>& condition) {
  // The clock moves a quarter second before each check, so that work waiting on a timer comes due
  // while the harness pumps; pumping by itself would leave such work waiting.
  return harness().pumpUntil([&] {
    harness().advance(0.25);
    return condition();
  }, 10);
}

// Looked up afresh from the tab bar on each call, because a routed push may change the selected
// tab. The result is null if there are no navigation controllers in that tab.
std::shared_ptr<kit::NavigationController> selectedNav(const std::shared_ptr<AppDelegate>& app) {
  return std::dynamic_pointer_cast<kit::NavigationController>(app->tabVC()->selectedViewController());
}

class PushRouting : public ::testing::Test {
 protected:
  // Signing in has to come before the launch, since the app decides then between the tabs and the
  // sign-in screen. The wait ends when the tabs are the window's root. A fatal failure here makes
  // the test body be skipped.
  void SetUp() override {
    startup::signIn("1");
    app = AppMain::launch();
    ASSERT_TRUE(app);
    ASSERT_TRUE(settle([&] { return app->tabVC() && app->window()->rootViewController() == app->tabVC(); }));
  }
  // The user taps the push from outside the app.
  void tap(const kit::Value& push) {
    // Going to the background first is what makes this count as a tap; a push delivered to an
    // active app just shows the red dot.
    application().enterBackground();
    kit::PushService::deliverRemoteNotification(push, true);
    harness().advance(1);
    harness().pump();
  }
  // Declared before the app, so the servers are up before launch and are destroyed after the
  // fixture's reference to the app.
  startup::Servers servers;
  std::shared_ptr<AppDelegate> app;
};

TEST_F(PushRouting, DeviceTokenIsKeptAsLowerCaseHexAndHandedToTheService) {
  harness().pump();
  const auto first = kit::UserDefaults::standardUserDefaults().stringForKey("deviceToken");
  ASSERT_TRUE(first) << "registration at launch brings the system's token";
  // Two hex digits a byte: 64 characters stand for a 32-byte token.
  EXPECT_EQ(first->size(), 64u);
  kit::PushService::deliverDeviceToken({0x0a, 0xff, 0x10, 0xBC});
  harness().pump();
  // Each byte keeps its leading zero and is written in lower case: 0x0a gives "0a" and 0xBC gives
  // "bc". The newer token replaces the one stored at launch, while the service holds the raw
  // bytes.
  EXPECT_EQ(kit::UserDefaults::standardUserDefaults().stringForKey("deviceToken"), "0aff10bc");
  EXPECT_EQ(kit::PushService::deviceToken(), (kit::Bytes{0x0a, 0xff, 0x10, 0xBC}));
}

TEST_F(PushRouting, APushWhileActiveOnlyShowsTheRedDot) {
  ASSERT_TRUE(app->dotImage()->isHidden());
  auto push = payload({{"type", kit::Value("01")}});
  kit::PushService::deliverRemoteNotification(push, true);  // active: the user cannot have tapped it
  harness().pump();
  EXPECT_FALSE(app->dotImage()->isHidden());
  // One controller means the stack still holds just its root, so no screen was opened.
  EXPECT_EQ(selectedNav(app)->viewControllers().size(), 1u);
  ASSERT_EQ(kit::PushService::handledNotifications().size(), 1u);
  EXPECT_EQ(kit::PushService::handledNotifications()[0], push);
  EXPECT_EQ(application().lastFetchResult(), kit::BackgroundFetchResult::NewData);
}

// One push and its expected result. The setter is the key and value the opened screen must have
// been given; without one, the screen's values aren't checked.
struct RouteCase {
  kit::Value push;
  std::optional<std::string> screen;  // none: nothing is pushed
  std::optional<std::pair<std::string, kit::Value>> setter;
};

TEST_F(PushRouting, TappedPushesOpenTheScreenTheirTypeNames) {
  // The length of businessId matters for type 02: two characters, or none at all, open the list,
  // while three open the detail screen. Type 99 needs a non-empty appId. An unknown or missing
  // type opens nothing.
  const std::vector<RouteCase> cases = {
      {payload({{"type", kit::Value("01")}}), "MesgCenterOfSystemViewController",
       std::pair{std::string("chancleID"), kit::Value("01")}},
      {payload({{"type", kit::Value("02")}, {"businessId", kit::Value("ab")}}), "BackLogListViewController", {}},
      {payload({{"type", kit::Value("02")}}), "BackLogListViewController", {}},
      {payload({{"type", kit::Value("02")}, {"businessId", kit::Value("abc")}}), "BLDetailViewController",
       std::pair{std::string("reqID"), kit::Value("abc")}},
      {payload({{"type", kit::Value("99")}, {"appId", kit::Value("app7")}}), "PlatformForH5ViewController",
       std::pair{std::string("appId"), kit::Value("app7")}},
      {payload({{"type", kit::Value("99")}}), std::nullopt, {}},
      {payload({{"type", kit::Value("99")}, {"appId", kit::Value("")}}), std::nullopt, {}},
      {payload({{"type", kit::Value("42")}}), std::nullopt, {}},
      {payload({}), std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.push.toJSON());
    auto nav = selectedNav(app);
    // Back to the root before each case, so a stack of two afterwards can only come from this
    // push.
    nav->popToRootViewControllerAnimated(false);
    // The count keeps growing from case to case, so it is compared with its value just before the
    // tap, not with a fixed number.
    const int resets = kit::PushService::badgeResetCount();
    tap(c.push);
    nav = selectedNav(app);
    if (!c.screen) {
      EXPECT_EQ(nav->viewControllers().size(), 1u);
      continue;
    }
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    auto top = nav->topViewController();
    EXPECT_EQ(top->className(), *c.screen);
    EXPECT_TRUE(top->hidesBottomBarWhenPushed());
    EXPECT_GT(kit::PushService::badgeResetCount(), resets);
    // A placeholder screen has a record of how it was made and what was set on it. A real screen
    // has none, and its value is read by key instead.
    const auto* record = recordOf(top.get());
    if (!record) {  // a screen that has landed: read its key instead
      if (c.setter) {
        EXPECT_EQ(top->valueForKey(c.setter->first), c.setter->second);
      }
      continue;
    }
    ASSERT_TRUE(record);
    EXPECT_EQ(record->initializer, "initWithNibName:bundle:");
    // Starts as true when no setter is expected, so the search below is needed just for cases that
    // name one. Other setters on the record are ignored.
    bool found = !c.setter;
    if (c.setter)
      for (auto& s : record->setters) found = found || (s.first == c.setter->first && s.second == c.setter->second);
    EXPECT_TRUE(found);
    EXPECT_GT(kit::PushService::badgeResetCount(), resets);
  }
}

TEST_F(PushRouting, HomeTypeSelectsTheHomeTab) {
  // Starts away from the home tab, so that index 0 afterwards shows a real change.
  app->tabVC()->setSelectedIndex(2);
  tap(payload({{"type", kit::Value("03")}}));
  EXPECT_EQ(app->tabVC()->selectedIndex(), 0u);
  EXPECT_EQ(selectedNav(app)->viewControllers().size(), 1u);
}

TEST_F(PushRouting, APresentedScreenIsDismissedBeforeTheRoutedOneIsPushed) {
  // Without a gesture the home page offers its setup: let it come and put it away.
  harness().advance(1);
  app->tabVC()->dismissViewControllerAnimated_completion(false);
  harness().pump();
  auto nav = selectedNav(app);
  auto sheet = std::make_shared<kit::ViewController>();
  nav->topViewController()->presentViewController_animated_completion(sheet, false, nullptr);
  harness().pump();
  // Confirms the sheet is really up; without it the dismissal check below would pass for no
  // reason.
  ASSERT_EQ(nav->visibleViewController(), sheet);
  tap(payload({{"type", kit::Value("02")}, {"businessId", kit::Value("R-1001")}}));
  EXPECT_FALSE(nav->topViewController()->presentedViewController());
  EXPECT_EQ(nav->topViewController()->className(), "BLDetailViewController");
}

TEST_F(PushRouting, AfterFiveMinutesAwayWithAGestureLockTheRoutedScreenOpensUnderTheLock) {
  auto& d = kit::UserDefaults::standardUserDefaults();
  d.setObject_forKey(kit::Value("1"), "isHaveLocalPsw");
  application().enterBackground();
  // Written after the app enters the background, so this is the time the check reads. The clock
  // then moves 301 seconds, just past the five minutes.
  d.setObject_forKey(kit::Value(kit::Date::now()), "oldDate");
  harness().advance(301);
  kit::PushService::deliverRemoteNotification(payload({{"type", kit::Value("01")}}), true);
  harness().advance(1);
  harness().pump();
  EXPECT_EQ(selectedNav(app)->topViewController()->className(), "MesgCenterOfSystemViewController");
  auto key = application().keyWindow();
  ASSERT_TRUE(key);
  // The routed screen is already on the stack, and the lock page lies in the key window, so both
  // are there at once: the push is not lost to the lock.
  EXPECT_TRUE(key->viewWithTag(AppDelegate::kLockPageTag));
}

// The push path checks the time away itself: a push opened while the app is
// inactive (no return from the background, so no foreground check runs)
// brings the lock page from five minutes on, to the second.
TEST_F(PushRouting, APushOpenedWhileInactiveChecksTheLockItself) {
  auto& d = kit::UserDefaults::standardUserDefaults();
  d.setObject_forKey(kit::Value("1"), "isHaveLocalPsw");
  // The two sides of the limit: 299 seconds must bring no lock page, 300 must.
  for (double away : {299.0, 300.0}) {
    SCOPED_TRACE(away);
    // Takes away a lock page that is already up, which would otherwise satisfy the check in this
    // pass.
    if (auto key = application().keyWindow())
      if (auto lock = key->viewWithTag(AppDelegate::kLockPageTag)) lock->removeFromSuperview();
    // Active and then inactive, with no background in between, so the return from the background
    // can't be what brings the lock.
    application().becomeActive();
    application().resignActive();
    // The stored date is moved back instead of the clock forward, so the time away is exact and no
    // other timers come due.
    d.setObject_forKey(kit::Value(kit::Date::fromSeconds(kit::Date::now().timeIntervalSince1970() - away)), "oldDate");
    kit::PushService::deliverRemoteNotification(payload({{"type", kit::Value("03")}}), true);
    harness().pump();
    auto key = application().keyWindow();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->viewWithTag(AppDelegate::kLockPageTag) != nullptr, away >= 300);
  }
}

TEST(PushRoutingSignedOut, ATappedPushOpensNothingOverTheSignInScreen) {
  startup::Servers servers;
  // Launched without signing in, so the sign-in screen is the root and there are no tabs to route
  // into.
  auto app = AppMain::launch();
  ASSERT_TRUE(app);
  application().enterBackground();
  kit::PushService::deliverRemoteNotification(payload({{"type", kit::Value("01")}}), true);
  harness().advance(2);
  harness().pump();
  EXPECT_FALSE(app->tabVC()) << "no tabs are built behind the sign-in screen";
  EXPECT_EQ(app->window()->rootViewController()->className(), "NewLoginViewController");
}

TEST(PushRoutingColdStart, APushThatLaunchedTheAppIsRoutedOnceTheTabsAreUp) {
  startup::Servers servers;
  startup::signIn("1");
  // The push travels inside the launch options under the system's key, since no running app was
  // there to receive it.
  kit::Value options = kit::Value::dictionary(
      {{kit::kLaunchOptionsRemoteNotificationKey,
        payload({{"type", kit::Value("02")}, {"businessId", kit::Value("R-2002")}})}});
  auto app = AppMain::launch(options);
  ASSERT_TRUE(app);
  ASSERT_TRUE(settle([&] {
    if (!app->tabVC() || app->window()->rootViewController() != app->tabVC()) return false;
    // The tabs being up isn't enough: routing follows them, so the wait goes on until the stack
    // holds the root and the routed screen.
    return selectedNav(app)->viewControllers().size() == 2u;
  }));
  auto top = selectedNav(app)->topViewController();
  EXPECT_EQ(top->className(), "BLDetailViewController");
  // The held push is cleared once routed; if it stayed, it could be routed a second time.
  EXPECT_TRUE(app->heldPush().isNil());
  // Launched from the push: the dot is hidden on the new tabs.
  EXPECT_TRUE(app->dotImage()->isHidden());
}

}  // namespace
