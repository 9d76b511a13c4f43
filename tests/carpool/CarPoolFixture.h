#pragma once
// The car-pool screens against the loopback company server with its demo
// board: the demo employee zhangsan signed in, a navigation controller as
// the window's root to push screens on, and the map SDK's vendor side reset.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/UserDefaults.h"
#include "sdk/BMKSearch.h"
#include "server/ReplyGate.h"
#include "server/Server.h"
#include "ui/RefreshView.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace carpooltest {

constexpr const char* kUser = "zhangsan";
constexpr const char* kSessionKey = "zs-session-key";
constexpr const char* kEquipNo = "EQUIP-CARPOOL";

class CarPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer([](loopback::Server& s) { s.seedSession(kUser, kSessionKey); });
    ASSERT_TRUE(server);
    ASSERT_TRUE(testsupport::launchApp(*server));
    auto& defaults = kit::UserDefaults::standardUserDefaults();
    defaults.setObject_forKey(kit::Value(kUser), "userName");
    defaults.setObject_forKey(kit::Value(kSessionKey), "randomNum");
    defaults.setObject_forKey(kit::Value(kEquipNo), "openUDIDStr");
    defaults.setObject_forKey(kit::Value("1111"), "exit");
    kit::BMKGeoCodeSearch::resetVendor();
    kit::BMKPoiSearch::resetVendor();
    nav = kit::NavigationController::initWithRootViewController(std::make_shared<kit::ViewController>());
    kit::Application::shared().keyWindow()->setRootViewController(nav);
    settle();
  }
  void TearDown() override {
    if (server) server->stop();
  }

  static kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
  // Lets animations and posted work finish.
  static void settle() {
    harness().advance(1);
    harness().pump();
  }
  static bool until(const std::function<bool()>& condition) { return harness().pumpUntil(condition, 10); }
  template <class T>
  std::shared_ptr<T> show(std::shared_ptr<T> screen) {
    nav->pushViewController_animated(screen, false);
    settle();
    return screen;
  }
  // A pull on a refresh control; its exchange waits until the control has
  // come to rest, as it does on the phone, where the round trip is slower.
  void pull(kit::RefreshView& control) {
    auto gate = std::make_shared<loopback::ReplyGate>();
    server->holdNext("getRandomToken", gate);
    control.beginRefreshing();
    settle();
    gate->open();
  }
  std::size_t count(const std::string& message) const { return server->requests().named(message).size(); }
  // Waits until the server has answered n requests of the name, then for the app to settle.
  bool answered(const std::string& message, std::size_t n) {
    const bool ok = until([&] { return count(message) >= n; });
    settle();
    // The shared loading ring goes once the reply has been handled.
    until([] { return kit::testing::UiDriver::findTag(10086, false) == nullptr; });
    settle();
    return ok;
  }
  // Every toast's label and details, joined.
  static std::vector<std::string> toastTexts() {
    std::vector<std::string> out;
    for (const auto& t : kit::testing::UiDriver::toasts()) out.push_back(t.label + t.details);
    return out;
  }
  static bool toastShown(const std::string& text) {
    for (const auto& t : toastTexts())
      if (t == text) return true;
    return false;
  }
  static std::string coded(const std::string& code) {
    return "小LO开小差了，请稍后再试.\n（错误码：" + code + "）";
  }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<kit::NavigationController> nav;
};

}  // namespace carpooltest
