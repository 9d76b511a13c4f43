#pragma once
// What the gesture-lock and fingerprint tests share: the app launched
// against a loopback server with a signed-in session, a stored gesture,
// drawing a path on a gesture grid through the window's touch system, and
// finding the lock page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/UserDefaults.h"
#include "login/KTLockView.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/shell/StartUpSupport.h"
#include "tests/support/LaunchedApp.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/GestureLockView.h"
#include "ui/Window.h"

namespace locktest {

// The gesture the tests store, and one that is not it.
inline constexpr const char* kGesture = "0,1,2,5";
inline const std::vector<int> kGesturePath{0, 1, 2, 5};
inline const std::vector<int> kWrongPath{0, 3, 6, 7};

inline kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }
inline kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
inline kit::Application& application() { return kit::Application::shared(); }

// Draws through the nodes in order, as a finger would.
inline void draw(kit::GestureLockView& grid, const std::vector<int>& nodes) {
  std::vector<kit::Point> points;
  for (int node : nodes) points.push_back(grid.nodeCenter(node));
  ASSERT_TRUE(kit::testing::UiDriver::trace(grid, points)) << "the grid took no touch";
}

inline void storeGestureLock() {
  KTLockView::storeGesture(kGesture);
  defaults().setBool_forKey(true, "isHaveLocalPsw");
  defaults().setBool_forKey(true, "isNeedShouShiLock");
  defaults().synchronize();
}

inline std::shared_ptr<kit::AlertView> topAlert() {
  auto alerts = kit::AlertView::shownAlerts();
  return alerts.empty() ? nullptr : alerts.back();
}

// The launched app with the demo employee signed in and the tabs up.
class LaunchedLock : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer([](loopback::Server& s) { s.seedSession("zhangsan", "K3y4Sess"); });
    ASSERT_TRUE(server);
    ASSERT_TRUE(application().launch(std::make_shared<AppDelegate>()));
    app = AppDelegate::shared();
    startup::storeSession(*server, "zhangsan", "K3y4Sess");
    defaults().setObject_forKey(kit::Value("张三"), "realName");
  }
  void TearDown() override {
    if (server) server->stop();
  }

  std::shared_ptr<KTLockView> lockPage() {
    return std::dynamic_pointer_cast<KTLockView>(app->window()->subviewWithTag(AppDelegate::kLockPageTag));
  }
  // The tabs with the lock page over them, as after a sign-in.
  std::shared_ptr<KTLockView> showTabsLocked() {
    storeGestureLock();
    app->showTabView();
    harness().advance(1);
    return lockPage();
  }
  void awayFor(double seconds) {
    application().enterBackground();
    harness().advance(seconds);
    application().enterForeground();
  }
  std::string rootClass() {
    auto& root = app->window()->rootViewController();
    return root ? root->className() : "";
  }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<AppDelegate> app;
};

}  // namespace locktest
