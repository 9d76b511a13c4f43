#pragma once
// What the message-centre and notification-settings tests share: the real
// application launched against a loopback server with every company
// service (the message box included), the demo employee signed in with a
// seeded session, the tab bar up, and small helpers to wait for replies
// and read the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/KTLONetworkAgent.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/UserDefaults.h"
#include "server/Reply.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "tests/shell/StartUpSupport.h"
#include "tests/support/LaunchedApp.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"
#include "ui/ViewController.h"

namespace msgtest {

inline kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// Serves the main loop until the condition holds (replies come in real time).
inline bool waitFor(const std::function<bool()>& condition) { return harness().pumpUntil(condition, 10.0); }

// No request of the agent is in flight any more (after one was started).
inline bool settled() {
  return harness().pumpUntil([] { return KTLONetworkAgent::sharedInstance().requestsRecord().empty(); }, 10.0);
}

inline bool hasToast(const std::string& text) {
  for (const auto& toast : kit::testing::UiDriver::toasts())
    if (toast.label == text || toast.details == text) return true;
  return false;
}

// The business requests the server received with that message name.
inline std::vector<loopback::RecordedRequest> sent(loopback::Server& server, const std::string& name) {
  return server.requests().named(name);
}

// Since the request numbered `from`, the server handed out a new token
// before any list and took every "getNewMbox" sent, at least one (a spent
// token is refused). Picture fetches of an earlier page may still come late
// in between and are passed over.
inline void expectNewTokenBeforeTheList(loopback::Server& server, std::size_t from) {
  const auto all = server.requests().all();
  ASSERT_GT(all.size(), from);
  auto first = std::find_if(all.begin() + static_cast<std::ptrdiff_t>(from), all.end(), [](const auto& r) {
    return r.messageName == "getRandomToken" || r.messageName == "getNewMbox";
  });
  ASSERT_NE(first, all.end());
  EXPECT_EQ(first->messageName, "getRandomToken");
  std::size_t lists = 0;
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].messageName == "getNewMbox") {
      ++lists;
      EXPECT_FALSE(all[i].refused) << all[i].reason;
    }
  EXPECT_GE(lists, 1u);
}

class SignedInApp : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::testing::ScrollDriver::install();
    ASSERT_TRUE(testsupport::launchApp(server()));
    signInAs(userType_);
    app = AppDelegate::shared();
    ASSERT_TRUE(app);
    // The reminder settings were seeded by an earlier run, so the home page
    // does not seed them again behind the tests' backs.
    kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("THECLOSED"), "initSwitch");
    app->showTabView();
    ASSERT_TRUE(app->tabVC());
    settleHomePage();
  }

  // The home tab's own start (its requests, toasts and the first-login
  // gesture offer it presents) is over, and the server's record is clean.
  void settleHomePage() {
    harness().advance(1);
    ASSERT_TRUE(settled());
    harness().advance(1.5);
    harness().pump();
    if (app->tabVC()->presentedViewController()) {
      app->tabVC()->presentedViewController()->dismissViewControllerAnimated_completion(false);
      harness().advance(1);
    }
    ASSERT_TRUE(settled());
    harness().advance(4);
    harness().pump();
    server().requests().clear();
  }

  void signInAs(const char* userType) {
    startup::storeSession(server(), "zhangsan", "k3y-zhangsan");
    server().seedSession("zhangsan", "k3y-zhangsan");
    auto& d = kit::UserDefaults::standardUserDefaults();
    d.setObject_forKey(kit::Value(userType), "isAttendance");
    d.synchronize();
    KTLOUserBasicInfo::shareUserInfo().setUserName(std::string("zhangsan"));
    KTLOUserBasicInfo::shareUserInfo().setUserType(std::string(userType));
  }

  loopback::Server& server() { return *servers_.operator->(); }

  std::shared_ptr<kit::NavigationController> navAt(std::size_t tab) {
    return std::dynamic_pointer_cast<kit::NavigationController>(app->tabVC()->viewControllers()[tab]);
  }

  // Pushes a screen on the messages tab (selected) and lets it load.
  void pushOnMessagesTab(const std::shared_ptr<kit::ViewController>& screen) {
    app->tabVC()->setSelectedIndex(2);
    navAt(2)->pushViewController_animated(screen, false);
    harness().advance(1);
    harness().pump();
  }

  // Pops the top screen of the messages tab (the user goes back).
  void goBack() {
    navAt(2)->popViewControllerAnimated(false);
    harness().advance(1);
    harness().pump();
  }

  const char* userType_ = "1";
  startup::Servers servers_;
  std::shared_ptr<AppDelegate> app;
};

}  // namespace msgtest
