/*
 * Takes the application through launch, background, foreground and end, and checks what its
 * delegate hears and in which state. AppProbe writes each callback with the state at that moment
 * into a Journal, which the life cycle test also fills from the notification center to get one
 * common order. Application::shared() is a single object, so what one step sets on it, such as a
 * permission, an open task or the key window, is what the next step finds. Background expiry,
 * reminders and registration answers come through the harness's clock and loop, so tests advance
 * or pump before looking for them.
 */
#include <gtest/gtest.h>

#include "ScreenProbe.h"
#include "foundation/Clock.h"
#include "foundation/NotificationCenter.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/Image.h"
#include "ui/Pasteboard.h"

using kit::Application;
using kit::testing::AppHarness;
using kit::testing::UiDriver;
using uitest::Journal;

namespace {

const char* stateName(Application::State s) {
  switch (s) {
    case Application::State::Active: return "active";
    case Application::State::Inactive: return "inactive";
    case Application::State::Background: return "background";
  }
  // Reached only for a value outside the three enumerators; the mark then shows up in the journal
  // instead of a plausible state.
  return "?";
}

// Writes every callback with the state the application is in at the time.
struct AppProbe : kit::ApplicationDelegate {
  Journal j;
  // Lets a test act from inside the callback, while the application is still handling the change,
  // as the background task test must.
  std::function<void(Application&)> onEnterBackground;
  // The state is read as the callback runs, so an entry such as "willResignActive@active" also
  // proves that the state had not changed yet.
  void note(Application& app, const std::string& what) { j.push_back(what + "@" + stateName(app.applicationState())); }
  bool application_didFinishLaunchingWithOptions(Application& app, const kit::Value&) override {
    note(app, "didFinishLaunching");
    return true;
  }
  void applicationWillResignActive(Application& app) override { note(app, "willResignActive"); }
  void applicationDidEnterBackground(Application& app) override {
    note(app, "didEnterBackground");
    if (onEnterBackground) onEnterBackground(app);
  }
  void applicationWillEnterForeground(Application& app) override { note(app, "willEnterForeground"); }
  void applicationDidBecomeActive(Application& app) override { note(app, "didBecomeActive"); }
  void applicationWillTerminate(Application& app) override { note(app, "willTerminate"); }
  void application_didRegisterForRemoteNotificationsWithDeviceToken(Application& app, const kit::Bytes& t) override {
    // Only the length is written, which is enough to tell the default token of 32 bytes from the
    // 8-byte one a test sets.
    note(app, "token:" + std::to_string(t.size()));
  }
  void application_didFailToRegisterForRemoteNotificationsWithError(Application& app, const std::string& e) override {
    note(app, "fail:" + e);
  }
  void application_didReceiveRemoteNotification_fetchCompletionHandler(
      Application& app, const kit::Value& info, std::function<void(kit::BackgroundFetchResult)> done) override {
    note(app, "push:" + info["type"].asString());
    // The handler answers before it returns, and that is why a test can read lastFetchResult
    // straight after sending a push.
    done(kit::BackgroundFetchResult::NewData);
  }
  void application_didReceiveLocalNotification(Application& app, const kit::LocalNotification& n) override {
    note(app, "local:" + n.alertBody.value_or(""));
  }
  bool application_openURL_sourceApplication_annotation(Application& app, const std::string& url,
                                                        const std::optional<std::string>& source,
                                                        const kit::Value&) override {
    // A missing source application is written as "-", so it cannot be mistaken for an empty name.
    note(app, "open:" + url + " from " + source.value_or("-"));
    return true;
  }
};

// The journal passed in is the probe's own, so notifications and delegate calls fall into one list
// and their order can be compared. The handlers hold a reference to it and its address is the
// observer key: the caller must remove that observer before the journal goes.
void observeLifeCycle(Journal& j) {
  auto& center = kit::NotificationCenter::defaultCenter();
  for (const char* name :
       {kit::notifications::kApplicationDidFinishLaunching, kit::notifications::kApplicationWillResignActive,
        kit::notifications::kApplicationDidEnterBackground, kit::notifications::kApplicationWillEnterForeground,
        kit::notifications::kApplicationDidBecomeActive, kit::notifications::kApplicationWillTerminate}) {
    // "UIApplication" has 13 letters, so "UIApplicationDidEnterBackgroundNotification" is
    // journalled as "DidEnterBackgroundNotification".
    std::string shortName = std::string(name).substr(13);  // after "UIApplication"
    center.addObserver(&j, name, [&j, shortName](const kit::Notification& n) {
      EXPECT_EQ(n.sender, &Application::shared());
      j.push_back("note " + shortName);
    });
  }
}

}  // namespace

TEST(Application, LifeCycleRunsInThePhonesOrderWithItsNotifications) {
  auto& app = Application::shared();
  auto probe = std::make_shared<AppProbe>();
  // The observers must be in place before the launch, which already posts two notifications.
  observeLifeCycle(probe->j);
  EXPECT_TRUE(app.launch(probe));
  // In each pair the delegate is told first and the notification follows. The application is still
  // inactive while it finishes launching and becomes active afterwards.
  EXPECT_EQ(probe->j, (Journal{"didFinishLaunching@inactive", "note DidFinishLaunchingNotification",
                               "didBecomeActive@active", "note DidBecomeActiveNotification"}));
  probe->j.clear();
  app.enterBackground();
  // Leaving goes through two steps: the first call still sees the active state, the second already
  // sees the background.
  EXPECT_EQ(probe->j, (Journal{"willResignActive@active", "note WillResignActiveNotification",
                               "didEnterBackground@background", "note DidEnterBackgroundNotification"}));
  probe->j.clear();
  app.enterForeground();
  EXPECT_EQ(probe->j, (Journal{"willEnterForeground@background", "note WillEnterForegroundNotification",
                               "didBecomeActive@active", "note DidBecomeActiveNotification"}));
  probe->j.clear();
  app.resignActive();
  // The second call finds the application inactive already, so the journal below holds a single
  // willResignActive pair.
  app.resignActive();  // once only
  app.becomeActive();
  app.terminate();
  EXPECT_EQ(probe->j, (Journal{"willResignActive@active", "note WillResignActiveNotification",
                               "didBecomeActive@active", "note DidBecomeActiveNotification",
                               "willTerminate@active", "note WillTerminateNotification"}));
  // Clearing by the same address used as the key drops all six handlers while the probe is still
  // alive.
  kit::NotificationCenter::defaultCenter().removeObserver(&probe->j);
}

TEST(Application, TerminateEndsTheLaunchSoALaterOneStartsWithItsOwnDelegate) {
  auto& app = Application::shared();
  auto first = std::make_shared<AppProbe>();
  ASSERT_TRUE(app.launch(first));
  auto refused = std::make_shared<AppProbe>();
  // A second launch during a running one is refused before its delegate is told anything, hence
  // the empty journal.
  EXPECT_FALSE(app.launch(refused)) << "one launch at a time";
  EXPECT_TRUE(refused->j.empty());
  app.terminate();
  EXPECT_FALSE(app.hasLaunched());
  EXPECT_FALSE(app.delegate());
  // A count of 1 leaves the test's own pointer as the sole owner, so the application has not kept
  // a reference after the end.
  EXPECT_EQ(first.use_count(), 1) << "the ended launch lets its delegate go";
  app.terminate();  // nothing left to end
  EXPECT_EQ(first->j.back(), "willTerminate@active");

  auto second = std::make_shared<AppProbe>();
  ASSERT_TRUE(app.launch(second));
  EXPECT_EQ(app.delegate(), second);
  // The new launch gives its delegate the full opening sequence, not a return from the background.
  EXPECT_EQ(second->j, (Journal{"didFinishLaunching@inactive", "didBecomeActive@active"}));
}

TEST(Application, RootSwapWithTheShellsFadeShowsTheNewRootAndEndsAfterPointEightSeconds) {
  auto& h = AppHarness::shared();
  // Declared before the window and the screen, so the journal outlives both of them while they can
  // still write to it.
  Journal j;
  auto window = uitest::showOnWindow(std::make_shared<kit::ViewController>());
  auto login = uitest::probe("Login", j);
  auto fade = kit::TransitionAnimation::animation(kit::TransitionAnimation::Type::Fade);
  fade->setDuration(0.8);
  fade->setTimingFunction(kit::TimingFunction::EaseInEaseOut);
  fade->setSubtype(kit::TransitionAnimation::Subtype::FromTop);
  std::optional<bool> stopped;
  fade->setDidStop([&](bool finished) { stopped = finished; });
  // The fade is put on the window's layer before the root is swapped. It is stored under its key
  // and runs by itself, and the swap must not remove it.
  window->layer().addAnimation_forKey(fade, "animation");
  window->setBackgroundColor(kit::Color::whiteColor());
  window->setRootViewController(login);

  // No time has passed: the new screen is in place and has been told so while the fade is still
  // running.
  EXPECT_TRUE(login->view()->isVisible());
  EXPECT_EQ(j.back(), "Login.viewDidAppear");
  auto recorded = std::dynamic_pointer_cast<kit::TransitionAnimation>(window->layer().animationForKey("animation"));
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->type(), kit::TransitionAnimation::Type::Fade);
  EXPECT_DOUBLE_EQ(recorded->duration(), 0.8);
  EXPECT_EQ(recorded->subtype(), kit::TransitionAnimation::Subtype::FromTop);
  h.advance(0.79);
  EXPECT_FALSE(stopped);
  h.advance(0.01);
  // 0.79 and 0.01 make up the 0.8 s, and a natural end reports true and frees the key.
  EXPECT_EQ(stopped, true);
  EXPECT_FALSE(window->layer().animationForKey("animation"));
}

TEST(Application, BackgroundTaskRunsUntilItsExpiryThenTheAppIsSuspended) {
  auto& h = AppHarness::shared();
  auto& app = Application::shared();
  auto probe = std::make_shared<AppProbe>();
  // Captured by reference, because the identifier is known only once begin has returned, whereas
  // the expiry handler that needs it runs much later.
  kit::BackgroundTaskIdentifier task = kit::kBackgroundTaskInvalid;
  double expiredAt = 0;
  probe->onEnterBackground = [&](Application& a) {
    task = a.beginBackgroundTaskWithExpirationHandler([&] {
      expiredAt = kit::Clock::nowSeconds();
      // Ending the task from its own expiry handler is what closes the last open task, so the
      // suspension checked below follows.
      a.endBackgroundTask(task);
    });
  };
  std::vector<bool> suspensions;
  app.setSuspensionHandler([&](bool s) { suspensions.push_back(s); });
  app.launch(probe);
  // In the foreground the remaining time is a huge number standing for no limit, so it must not be
  // used to reckon a date.
  EXPECT_GT(app.backgroundTimeRemaining(), 1e300) << "no limit in the foreground";
  const double t0 = kit::Clock::nowSeconds();
  app.enterBackground();
  EXPECT_NE(task, kit::kBackgroundTaskInvalid);
  EXPECT_FALSE(app.isSuspended());
  EXPECT_DOUBLE_EQ(app.backgroundTimeRemaining(), Application::kBackgroundTimeAllowed);
  // The allowance is 180 s: after 100 s, 80 s remain, and the next step uses them up exactly.
  h.advance(100);
  EXPECT_DOUBLE_EQ(app.backgroundTimeRemaining(), 80);
  // Still the starting value, which shows that the handler has not run early.
  EXPECT_EQ(expiredAt, 0);
  h.advance(80);
  EXPECT_DOUBLE_EQ(expiredAt - t0, Application::kBackgroundTimeAllowed);
  EXPECT_TRUE(app.isSuspended());
  EXPECT_EQ(app.openBackgroundTaskCount(), 0u);
  app.enterForeground();
  EXPECT_FALSE(app.isSuspended());
  // One suspension and one return, so expiry and the closing of the task do not report the
  // suspension twice.
  EXPECT_EQ(suspensions, (std::vector<bool>{true, false}));
}

TEST(Application, WithoutAnOpenTaskTheBackgroundSuspendsAtOnceAndEndingTheLastTaskSuspends) {
  auto& app = Application::shared();
  app.launch(std::make_shared<AppProbe>());
  // Begun in the foreground and without an expiry handler; it still holds off the suspension once
  // the application goes to the background.
  auto task = app.beginBackgroundTaskWithExpirationHandler(nullptr);
  app.enterBackground();
  EXPECT_FALSE(app.isSuspended());
  app.endBackgroundTask(task);
  EXPECT_TRUE(app.isSuspended());
  app.enterForeground();
  // The task was ended before, so nothing is open this time and the suspension comes within the
  // call, with no step of the clock.
  app.enterBackground();
  EXPECT_TRUE(app.isSuspended());
}

TEST(Application, LocalNotificationsFireAtTheirDatesUntilCancelled) {
  auto& h = AppHarness::shared();
  auto& app = Application::shared();
  auto probe = std::make_shared<AppProbe>();
  app.launch(probe);
  const double now = kit::Clock::nowSeconds();
  kit::LocalNotification once;
  once.fireDate = kit::Date::fromSeconds(now + 60);
  once.alertBody = "亲,早上好,上班记得打卡哦~😄";
  once.soundName = kit::kLocalNotificationDefaultSoundName;
  once.userInfo = kit::Value::dictionary({{"key", "上班"}});
  // Copies the sound and the user info as well; the lines below change just what differs for this
  // reminder.
  kit::LocalNotification daily = once;
  daily.fireDate = kit::Date::fromSeconds(now + 120);
  daily.repeatInterval = kit::LocalNotification::RepeatInterval::Day;
  daily.alertBody = "亲,辛苦啦,下班记得打卡哦~😄";
  daily.applicationIconBadgeNumber = 1;
  daily.timeZone = "Asia/Shanghai";
  // Differs from daily in the repeat interval alone, so cancelling it shows that notifications are
  // matched by their whole value: a match on date or text would have taken daily too.
  kit::LocalNotification weekly = daily;
  weekly.repeatInterval = kit::LocalNotification::RepeatInterval::Week;
  app.scheduleLocalNotification(once);
  app.scheduleLocalNotification(daily);
  app.scheduleLocalNotification(weekly);
  ASSERT_EQ(app.scheduledLocalNotifications().size(), 3u);
  app.cancelLocalNotification(weekly);
  ASSERT_EQ(app.scheduledLocalNotifications().size(), 2u);

  h.advance(60);  // active: the delegate hears it
  EXPECT_EQ(probe->j.back(), "local:亲,早上好,上班记得打卡哦~😄@active");
  // The one-off is taken off the schedule when it fires, and daily, due 60 s later, is left.
  EXPECT_EQ(app.scheduledLocalNotifications(), (std::vector<kit::LocalNotification>{daily}));

  app.enterBackground();  // away: the system shows them
  // The clock stands 60 s before the daily reminder. This step covers its first firing and, a day
  // later, the second, which falls on the last instant of the step.
  h.advance(60 + 86400);
  // The reminder heard by the delegate earlier is not counted here: this list holds what was shown
  // while the application was away.
  ASSERT_EQ(app.deliveredLocalNotifications().size(), 2u) << "the daily one fired twice";
  EXPECT_EQ(app.deliveredLocalNotifications()[0], daily);
  EXPECT_EQ(app.applicationIconBadgeNumber(), 1);
  EXPECT_EQ(app.scheduledLocalNotifications().size(), 1u) << "a repeating one stays";

  app.cancelAllLocalNotifications();
  // A week would hold seven more daily firings, so an unchanged count proves that nothing was left
  // scheduled.
  h.advance(7 * 86400);
  EXPECT_TRUE(app.scheduledLocalNotifications().empty());
  EXPECT_EQ(app.deliveredLocalNotifications().size(), 2u);
}

TEST(Application, RepeatingReminderScheduledInThePastFirstFiresAtItsNextOccurrence) {
  auto& h = AppHarness::shared();
  auto& app = Application::shared();
  app.launch(std::make_shared<AppProbe>());
  // In the background, so that firings land in the delivered list, where they can be counted.
  app.enterBackground();
  kit::LocalNotification past;
  // An hour in the past with a daily repeat: the next occurrence is 86400 - 3600 = 82800 s from
  // now, and the missed one is not made up for.
  past.fireDate = kit::Date::fromSeconds(kit::Clock::nowSeconds() - 3600);
  past.repeatInterval = kit::LocalNotification::RepeatInterval::Day;
  app.scheduleLocalNotification(past);
  kit::LocalNotification pastOnce;
  pastOnce.fireDate = past.fireDate;
  pastOnce.alertBody = "once";
  app.scheduleLocalNotification(pastOnce);
  h.pump();
  ASSERT_EQ(app.deliveredLocalNotifications().size(), 1u) << "a past one-off fires at once";
  EXPECT_EQ(app.deliveredLocalNotifications()[0].alertBody, "once");
  // Stops one second short of that occurrence, so the count may still hold just the one-off.
  h.advance(86400 - 3600 - 1);
  EXPECT_EQ(app.deliveredLocalNotifications().size(), 1u);
  h.advance(1);
  EXPECT_EQ(app.deliveredLocalNotifications().size(), 2u);
}

TEST(Application, RemoteRegistrationBringsBackTheTokenOrTheError) {
  auto& h = AppHarness::shared();
  auto& app = Application::shared();
  auto probe = std::make_shared<AppProbe>();
  app.launch(probe);
  // Drops the launch entries, so that the emptiness checked below speaks for the registration
  // alone.
  probe->j.clear();
  app.registerForRemoteNotificationTypes(kit::NotificationTypeAlert | kit::NotificationTypeBadge |
                                         kit::NotificationTypeSound);
  EXPECT_TRUE(probe->j.empty()) << "the answer comes on a later turn of the loop";
  h.pump();
  EXPECT_EQ(probe->j, (Journal{"token:32@active"}));
  EXPECT_TRUE(app.isRegisteredForRemoteNotifications());
  // Alert, badge and sound are three separate bits, which together make 7; the same number is
  // passed directly further down.
  EXPECT_EQ(app.enabledRemoteNotificationTypes(), 7u);

  app.setRemoteNotificationDeviceToken(kit::Bytes(8, 0xAB));
  // Registration and the user's permission are independent: the token still arrives although no
  // type is allowed.
  app.setNotificationPermission(kit::NotificationTypeNone);
  app.registerForRemoteNotificationTypes(7);
  h.pump();
  EXPECT_EQ(probe->j.back(), "token:8@active");
  EXPECT_EQ(app.currentUserNotificationSettings().types, 0u) << "the user said no";

  // Once an error is set it is reported in place of the token, although a token was set earlier.
  app.setRemoteNotificationRegistrationError("no aps-environment");
  app.registerForRemoteNotifications();
  h.pump();
  EXPECT_EQ(probe->j.back(), "fail:no aps-environment@active");
}

TEST(Application, PushTappedInTheBackgroundArrivesWhileInactiveBeforeBecomingActive) {
  auto& app = Application::shared();
  auto probe = std::make_shared<AppProbe>();
  app.launch(probe);
  // With false the push is not a tap: the active application gets it directly and its state does
  // not change.
  app.receiveRemoteNotification(kit::Value::dictionary({{"type", "03"}}), false);
  EXPECT_EQ(probe->j.back(), "push:03@active");
  app.enterBackground();
  probe->j.clear();
  app.receiveRemoteNotification(kit::Value::dictionary({{"type", "01"}}), true);
  // A tap brings the application forward first, so the push comes between the two foreground
  // calls, where the state is inactive. Code that tells a tapped push from one received in use can
  // go by that state.
  EXPECT_EQ(probe->j, (Journal{"willEnterForeground@background", "push:01@inactive", "didBecomeActive@active"}));
  EXPECT_EQ(app.lastFetchResult(), kit::BackgroundFetchResult::NewData);
}

TEST(Application, LaunchFromATappedPushDeliversItBeforeBecomingActive) {
  auto& app = Application::shared();
  auto probe = std::make_shared<AppProbe>();
  // The launch options carry the push under its key, and it reaches the delegate through the same
  // method as a push that comes later.
  kit::Value options = kit::Value::dictionary(
      {{kit::kLaunchOptionsRemoteNotificationKey, kit::Value::dictionary({{"type", "02"}})}});
  app.launch(probe, options);
  // The push waits until didFinishLaunching has returned, so the delegate is set up before it has
  // to handle it.
  EXPECT_EQ(probe->j, (Journal{"didFinishLaunching@inactive", "push:02@inactive", "didBecomeActive@active"}));
}

TEST(Application, URLsOpenedAreRecordedAndAnsweredByScheme) {
  auto& app = Application::shared();
  auto probe = std::make_shared<AppProbe>();
  app.launch(probe);
  EXPECT_TRUE(app.openURL("itms-services://?action=download-manifest&url=https://example/manifest.plist"));
  EXPECT_FALSE(app.canOpenURL("weixin://"));
  // Registered in mixed case and opened in lower case below, so schemes are compared without
  // regard to case.
  app.setCanOpenURLScheme("WeiXin", true);
  EXPECT_TRUE(app.openURL("weixin://app/wx123/"));
  // Refused for want of a scheme, and yet the count below is 3: attempts are recorded whether or
  // not they succeed, while canOpenURL records nothing.
  EXPECT_FALSE(app.openURL("not a url"));
  EXPECT_EQ(app.openedURLs().size(), 3u);
  EXPECT_EQ(app.openedURLs()[1], "weixin://app/wx123/");

  app.enterBackground();
  probe->j.clear();
  EXPECT_TRUE(app.openURLFromApplication("wx123://oauth?code=1", "com.tencent.xin"));
  // An URL from another application takes the same path as a tapped push: foreground first, then
  // the URL while inactive, then active.
  EXPECT_EQ(probe->j, (Journal{"willEnterForeground@background", "open:wx123://oauth?code=1 from com.tencent.xin@inactive",
                               "didBecomeActive@active"}));
}

TEST(Application, WindowsByLevelKeyWindowAndIgnoredInteraction) {
  auto& app = Application::shared();
  auto main = uitest::showOnWindow(std::make_shared<kit::ViewController>());
  // Made before second but listed after it, because its higher level outranks the order of
  // creation. Neither has been shown at this point, so the list takes in windows that are not
  // visible.
  auto top = std::make_shared<kit::Window>();
  top->setWindowLevel(kit::kWindowLevelStatusBar);
  auto second = std::make_shared<kit::Window>();
  auto windows = app.windows();
  ASSERT_EQ(windows.size(), 3u);
  EXPECT_EQ(windows[0], main);
  EXPECT_EQ(windows[1], second);
  EXPECT_EQ(windows[2], top);
  // The list holds owning pointers. Unless it is emptied, second.reset() below would not release
  // the window and the key window would stay.
  windows.clear();
  EXPECT_EQ(app.keyWindow(), main);
  EXPECT_TRUE(main->isKeyWindow());
  second->makeKeyAndVisible();
  EXPECT_EQ(app.keyWindow(), second);
  second.reset();
  // The key window is simply gone; main does not take over the role until it is asked to.
  EXPECT_EQ(app.keyWindow(), nullptr);
  EXPECT_EQ(app.windows().size(), 2u);

  auto lock = std::make_shared<kit::Button>(kit::Rect(0, 0, 320, 568));
  lock->setTag(19900);
  int taps = 0;
  lock->addTarget_action_forControlEvents(nullptr, [&](kit::Control&) { ++taps; }, kit::ControlEventTouchUpInside);
  main->addSubview(lock);
  EXPECT_EQ(main->subviewWithTag(19900), lock);
  app.beginIgnoringInteractionEvents();
  // Calls to begin and end are counted: two begins and one end leave one open, so taps stay
  // blocked until the second end.
  app.beginIgnoringInteractionEvents();
  app.endIgnoringInteractionEvents();
  EXPECT_TRUE(app.isIgnoringInteractionEvents());
  EXPECT_FALSE(UiDriver::tap(*lock));
  app.endIgnoringInteractionEvents();
  EXPECT_TRUE(UiDriver::tap(*lock));
  // The tap made while interaction was ignored is lost, not delivered once it is allowed again.
  EXPECT_EQ(taps, 1);
}

TEST(Application, PasteboardHoldsATextOrAPictureAndNamedSlots) {
  auto& board = kit::Pasteboard::generalPasteboard();
  EXPECT_FALSE(board.string());
  board.setString("6217000010000000000");
  EXPECT_EQ(board.string(), "6217000010000000000");
  // Kept to show that replacing the contents raises the count, which is how a reader can notice a
  // change without comparing contents.
  const long count = board.changeCount();
  board.setImage(kit::Image::imageWithColor(kit::Color::redColor()));
  EXPECT_FALSE(board.string()) << "a picture replaces the text";
  EXPECT_TRUE(board.image());
  EXPECT_GT(board.changeCount(), count);

  // With false a missing slot gives null and is not created on the side, or the same question at
  // the end could not tell that it was removed.
  EXPECT_EQ(kit::Pasteboard::pasteboardWithName_create("org.OpenUDID.slot.0", false), nullptr);
  // A plain pointer to a board that the class keeps: the test neither frees it nor uses it after
  // the removal below.
  auto* slot = kit::Pasteboard::pasteboardWithName_create("org.OpenUDID.slot.0", true);
  ASSERT_TRUE(slot);
  slot->setData_forPasteboardType(kit::bytesOf("{\"id\":\"abc\"}"), "org.OpenUDID");
  // The same object is handed back for the same name, so data set through one pointer is seen
  // through another.
  EXPECT_EQ(kit::Pasteboard::pasteboardWithName_create("org.OpenUDID.slot.0", false), slot);
  EXPECT_EQ(slot->dataForPasteboardType("org.OpenUDID"), kit::bytesOf("{\"id\":\"abc\"}"));
  kit::Pasteboard::removePasteboardWithName("org.OpenUDID.slot.0");
  EXPECT_EQ(kit::Pasteboard::pasteboardWithName_create("org.OpenUDID.slot.0", false), nullptr);
}

namespace {

// A view that takes the focus and writes down the motions it is sent.
struct MotionProbe : kit::View {
  Journal j;
  // Overriding canBecomeFirstResponder with this is what lets a plain view take the focus.
  bool takesFocus = true;
  bool canBecomeFirstResponder() const override { return takesFocus; }
  void motionBegan(kit::MotionEvent) override { j.push_back("began"); }
  void motionEnded(kit::MotionEvent) override { j.push_back("ended"); }
};

TEST(Application, AShakeGoesToTheFirstResponderOnlyWhileTheAppIsActive) {
  auto& app = Application::shared();
  // The launch leaves the application active, which a shake needs before it is passed on.
  ASSERT_TRUE(app.launch(std::make_shared<AppProbe>()));
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  auto probe = std::make_shared<MotionProbe>();
  window->addSubview(probe);
  ASSERT_TRUE(probe->becomeFirstResponder());
  app.shake();
  // One shake gives both motions in order, within the call.
  EXPECT_EQ(probe->j, (Journal{"began", "ended"}));

  probe->j.clear();
  // Two separate reasons to drop a shake follow, first the background and then ignored
  // interaction. The journal is read once after both, so neither may leave an entry.
  app.enterBackground();
  app.shake();
  app.enterForeground();
  app.beginIgnoringInteractionEvents();
  app.shake();
  app.endIgnoringInteractionEvents();
  EXPECT_TRUE(probe->j.empty()) << "away or ignoring events, the phone sends no shake";

  // Without a first responder the shake goes up from the key window.
  probe->resignFirstResponder();
  // The probe is still on the window, but a shake travels upwards from the key window and does not
  // go down into its subviews.
  app.shake();
  EXPECT_TRUE(probe->j.empty());

  // A first responder that is released leaves none behind to shake.
  auto gone = std::make_shared<MotionProbe>();
  ASSERT_TRUE(gone->becomeFirstResponder());
  // This is the only owner, so having the focus must not keep a view alive, and its end has to
  // clear the record of who has the focus.
  gone.reset();
  EXPECT_EQ(kit::Responder::currentFirstResponder(), nullptr);
  // With the released view forgotten, this shake has no first responder to go to and must still
  // run through.
  app.shake();
}

}  // namespace
