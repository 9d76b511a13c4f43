// The inner-network probe ("isInnner" and "currentNetIsInner") and the version
// check with its update alerts, against the loopback server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/shell/StartUpSupport.h"
#include "core/KTLONetworkAgent.h"
#include "foundation/NotificationCenter.h"
#include "foundation/UserDefaults.h"
#include "net/Reachability.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/support/LaunchedApp.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

using kit::Value;
using loopback::ListenerKind;
using loopback::Reply;

constexpr const char* kUser = "zhangsan";
constexpr const char* kSessionKey = "K3y4Sess";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }
kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// Runs an AppDelegate against a loopback server with a stored session. Everything the app posts or
// exits with is collected in posted and exits, so tests can also assert that nothing happened.
class InnerProbeAndVersion : public ::testing::Test {
 protected:
  void SetUp() override {
    // The same user and session key are seeded on the server here and stored on the app's side
    // below; the two have to match for the server to accept the app's requests.
    server = testsupport::startCompanyServer([](loopback::Server& s) { s.seedSession(kUser, kSessionKey); },
                                             testsupport::plainHttpWithoutDemoData());
    ASSERT_TRUE(server);
    startup::storeSession(*server, kUser, kSessionKey);
    // A known starting value, outside, so that no test depends on what an earlier one stored.
    defaults().setObject_forKey(Value("0"), "isInnner");
    app = std::make_shared<AppDelegate>();
    window = std::make_shared<kit::Window>(kit::Screen::bounds());
    window->makeKeyAndVisible();
    app->setWindow(window);
    // Keeps the notification's object, which is where the tests look for the new value.
    kit::NotificationCenter::defaultCenter().addObserver(this, "currentNetIsInner", [this](const kit::Notification& n) {
      posted.push_back(n.object);
    });
    // Records the exit status, so that the forced update can be followed to its end and checked.
    AppDelegate::setExitHandler([this](int status) { exits.push_back(status); });
  }
  // Runs even when the ASSERT in SetUp failed, hence the check for a null server. The observer and
  // the exit handler both hold this fixture's pointer, and the handler is set statically, so both
  // must be cleared before the fixture goes away.
  void TearDown() override {
    kit::NotificationCenter::defaultCenter().removeObserver(this);
    AppDelegate::setExitHandler(nullptr);
    if (server) server->stop();
  }
  // Counts all posts since posted was last cleared, not just new ones: a test that already has one
  // passes 2 to wait for the next. Gives false after 10 seconds.
  bool waitForPost(std::size_t count = 1) {
    return harness().pumpUntil([&] { return posted.size() >= count; }, 10);
  }
  // Waits until the server answered the message and the reply reached the app.
  bool waitForReply(const char* message, std::size_t count = 1) {
    return harness().pumpUntil(
        [&] {
          // Both halves are needed. The server logs a request before the app has dealt with the
          // reply, and an empty record alone could also mean that nothing was sent yet. The count
          // is of all such requests since the server started.
          return server->requests().named(message).size() >= count &&
                 KTLONetworkAgent::sharedInstance().requestsRecord().empty();
        },
        10);
  }
  // A missing key reads as "(nil)", so it cannot be mistaken for a stored "0".
  std::string inner() { return defaults().stringForKey("isInnner").value_or("(nil)"); }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<AppDelegate> app;
  std::shared_ptr<kit::Window> window;
  std::vector<Value> posted;
  std::vector<int> exits;
};

TEST_F(InnerProbeAndVersion, TheProbeReadsTheServersZeroAsInside) {
  // The sense is turned round: the server's isInner of 0, as number or string, is stored as "1",
  // and 1 is stored as "0". An error code other than 0 or a missing isInner counts as outside.
  struct Case {
    const char* reply;
    const char* expected;
  } cases[] = {
      {R"({"errorCode":0,"content":{"isInner":0}})", "1"},
      {R"({"errorCode":"0","content":{"isInner":"0"}})", "1"},
      {R"({"errorCode":0,"content":{"isInner":1}})", "0"},
      {R"({"errorCode":1,"errorMsg":"x","content":{"isInner":0}})", "0"},
      {R"({"errorCode":0,"content":{}})", "0"},
      // No "errorCode" reads as 0.
      {R"({"content":{"isInner":0}})", "1"},
      {R"({"content":{"isInner":1}})", "0"},
  };
  for (const auto& c : cases) {
    posted.clear();
    // Starts from the opposite of the expected value, so that a probe which stored nothing would
    // fail: a case expecting "1" begins with "0".
    defaults().setObject_forKey(Value(c.expected[0] == '1' ? "0" : "1"), "isInnner");
    server->script("isInnerServer", Reply::text(c.reply, "application/json"));
    app->requestInnerStatus();
    ASSERT_TRUE(waitForPost()) << c.reply;
    EXPECT_EQ(inner(), c.expected) << c.reply;
    ASSERT_TRUE(posted.back().isDictionary());
    EXPECT_EQ(posted.back()["isInnner"].asString(), c.expected) << "the object, not the user info";
    EXPECT_EQ(posted.back().asDictionary().size(), 1u);
  }
  // The last probe must also have been accepted by the server, since a scripted reply alone would
  // not show that.
  auto record = server->requests().last("isInnerServer");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
}

TEST_F(InnerProbeAndVersion, AReplyThatIsNoDictionaryChangesNothingAndAFailureReadsOutside) {
  defaults().setObject_forKey(Value("1"), "isInnner");
  server->script("isInnerServer", Reply::text(R"({"errorCode":0,"content":"inside"})", "application/json"));
  app->requestInnerStatus();
  // Waits for the reply and not for a post, because this reply must not cause one.
  ASSERT_TRUE(waitForReply("isInnerServer"));
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(inner(), "1");

  // A dropped connection, unlike the malformed reply above, does overwrite the stored "1" and is
  // posted.
  server->script("isInnerServer", Reply::dropped());
  app->requestInnerStatus();
  ASSERT_TRUE(waitForPost());
  EXPECT_EQ(inner(), "0");
  EXPECT_EQ(posted.back()["isInnner"].asString(), "0");
}

TEST_F(InnerProbeAndVersion, LosingWiFiReadsOutsideAtOnceAndWiFiProbesAgain) {
  defaults().setObject_forKey(Value("1"), "isInnner");
  // Taken beforehand, so that the check below measures only what the network change itself sends.
  const auto before = server->requests().named("isInnerServer").size();
  // Status 2 is the cellular case and 1 the Wi-Fi case. The value and the post are checked before
  // any pumping, so the handler has to do both before it returns.
  app->netChanged(kit::Notification{"x", Value(), nullptr, Value::dictionary({{"status", 2}, {"link", 1}})});
  EXPECT_EQ(inner(), "0");
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted.back()["isInnner"].asString(), "0");
  harness().pump();
  EXPECT_EQ(server->requests().named("isInnerServer").size(), before) << "no request for a cellular change";

  server->script("isInnerServer", Reply::text(R"({"errorCode":0,"content":{"isInner":0}})", "application/json"));
  app->netChanged(kit::Notification{"x", Value(), nullptr, Value::dictionary({{"status", 1}, {"link", 2}})});
  // The loss of Wi-Fi made the first post, so the result of the new probe is the second.
  ASSERT_TRUE(waitForPost(2));
  EXPECT_EQ(inner(), "1");

  app->netChanged(kit::Notification{"x", Value(), nullptr, Value("not a dictionary")});
  EXPECT_EQ(inner(), "1") << "a user info that is no dictionary is ignored";
}

TEST_F(InnerProbeAndVersion, NoSessionKeyNoVersionRequest) {
  defaults().removeObjectForKey("randomNum");
  app->checkGengXinRequest();
  // Gives a request time to arrive before the test claims that there was none. The token request
  // is checked as well, as it would be the first sign of a version check under way.
  for (int i = 0; i < 20; ++i) harness().pump();
  EXPECT_TRUE(server->requests().named("version").empty());
  EXPECT_TRUE(server->requests().named("kloMobile/getRandomToken").empty());
}

// The app's own version is 3.2.0 (the information list).
TEST_F(InnerProbeAndVersion, OnlyANewerVersionPartByPartOffersAnUpdate) {
  // The mark picks the alert for a newer version: "0" the optional one, "1" the forced one. Parts
  // are compared from the left and the first difference decides: 3.10 wins by 10 > 2, while 3.1.99
  // loses by 1 < 2 and its 99 no longer counts.
  struct Case {
    const char* versionName;
    const char* mark;
    const char* alertTitle;  // nullptr: no alert
  } cases[] = {
      {"3.10", "0", "发现新版本，是否更新？"},  // 3.10 is newer than 3.2.0
      {"3.2.1", "1", "发现新版本，请点击“确定”更新"},
      {"3.2.0", "0", nullptr},
      {"3.1.99", "1", nullptr},  // 3199 read as one number would wrongly be newer
      {"4.0", "2", nullptr},     // an unknown mark shows nothing
  };
  std::size_t sent = 0;
  for (const auto& c : cases) {
    // Clears the alert of the case before, without animation, since the checks below expect one
    // alert or none.
    for (auto& alert : kit::AlertView::shownAlerts()) alert->dismissWithClickedButtonIndex_animated(0, false);
    server->script("version", Reply::success(Value::dictionary({{"versionName", c.versionName},
                                                                 {"forcedMark", c.mark},
                                                                 {"content", "1. 修复已知问题"}})));
    app->checkGengXinRequest();
    // The server's count runs over the whole loop, so the number to wait for grows by one with
    // each case.
    ASSERT_TRUE(waitForReply("version", ++sent)) << c.versionName;
    auto shown = kit::AlertView::shownAlerts();
    if (!c.alertTitle) {
      EXPECT_TRUE(shown.empty()) << c.versionName;
      continue;
    }
    ASSERT_EQ(shown.size(), 1u) << c.versionName;
    EXPECT_EQ(shown[0]->title(), c.alertTitle);
    EXPECT_EQ(shown[0]->message(), "1. 修复已知问题");
  }
  auto record = server->requests().last("version");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->params["type"].asString(), "iphone");
}

TEST_F(InnerProbeAndVersion, TheForcedUpdateOnlyOffersTheInstallLinkAndQuits) {
  server->script("version", Reply::success(Value::dictionary(
                                {{"versionName", "3.10"}, {"forcedMark", "1"}, {"content", "必须更新"}})));
  app->checkGengXinRequest();
  ASSERT_TRUE(waitForReply("version"));
  auto alert = app->UpDateQuitAlterViewForced();
  ASSERT_TRUE(alert && alert->isShown());
  // A single button: the forced alert has no way to decline.
  ASSERT_EQ(alert->numberOfButtons(), 1);
  EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");
  alert->clickButtonAtIndex(0);
  ASSERT_FALSE(kit::Application::shared().openedURLs().empty());
  EXPECT_EQ(kit::Application::shared().openedURLs().back(),
            "itms-services://?action=download-manifest&url=http://127.0.0.1:18080/install/KTLO.plist");
  // Exactly one exit, with status 0, after the link was opened.
  EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(InnerProbeAndVersion, CancellingTheOptionalUpdateDoesNothing) {
  server->script("version", Reply::success(Value::dictionary(
                                {{"versionName", "3.10"}, {"forcedMark", "0"}, {"content", ""}})));
  app->checkGengXinRequest();
  ASSERT_TRUE(waitForReply("version"));
  auto alert = app->UpDateQuitAlterViewAUTO();
  ASSERT_TRUE(alert && alert->isShown());
  EXPECT_EQ(alert->buttonTitleAtIndex(0), "取消");
  EXPECT_EQ(alert->buttonTitleAtIndex(1), "确定");
  alert->clickButtonAtIndex(0);
  // Lets anything delayed take place before the test asserts that no link was opened and the app
  // did not quit.
  harness().advance(1);
  EXPECT_TRUE(kit::Application::shared().openedURLs().empty());
  EXPECT_TRUE(exits.empty());
  EXPECT_FALSE(alert->isShown());
}

TEST_F(InnerProbeAndVersion, AServerErrorShowsItsMessageForThreeSeconds) {
  // The error code is a string here and still counts as an error. The message appears as text on
  // the screen and not as an alert.
  server->script("version", Reply::text(R"({"errorCode":"1","errorMsg":"版本服务维护中","content":{"a":1}})",
                                        "application/json"));
  app->checkGengXinRequest();
  ASSERT_TRUE(waitForReply("version"));
  EXPECT_TRUE(kit::testing::UiDriver::findText("版本服务维护中"));
  EXPECT_TRUE(kit::AlertView::shownAlerts().empty());
  // Half a second beyond the three, so the text has certainly had its time.
  harness().advance(3.5);
  EXPECT_FALSE(kit::testing::UiDriver::findText("版本服务维护中"));
}

}  // namespace
