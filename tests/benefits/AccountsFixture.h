#pragma once
// The account screens against the loopback company server: its account
// service over TLS for the login client, its benefit service for the
// bindings, the demo employee zhangsan signed in (no account bound yet),
// and a navigation controller as the window's root, with the me page's
// stand-in at its root, to push the screens on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BuildSettings.h"
#include "foundation/UserDefaults.h"
#include "net/HttpClient.h"
#include "net/TlsTrust.h"
#include "server/CompanyServices.h"
#include "server/ReplyGate.h"
#include "server/Server.h"
#include "server/accounts/AccountService.h"
#include "server/benefits/BenefitService.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace accountstest {

constexpr const char* kUser = "zhangsan";
constexpr const char* kSessionKey = "zs-accounts-key";
constexpr const char* kEquipNo = "EQUIP-ACCOUNTS";
// A wallet of the demo data with its password.
constexpr const char* kWallet = "zhangsan@lanxun.com";
constexpr const char* kWalletPassword = "Wallet@2026";

class AccountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startServer(loopback::ServerOptions{}, [this](loopback::Server& s) {
      services = loopback::installCompanyServices(s);
      s.seedSession(kUser, kSessionKey);
    });
    ASSERT_TRUE(server);
    kit::HttpClient::setDefaultTrust(kit::TlsTrust::caFile(server->certificatePath()));
    const std::string https = server->baseUrl(loopback::ListenerKind::Https);
    kit::BuildSettings::override("PXLoginAccountHost", https.substr(https.find("://") + 3));
    ASSERT_TRUE(testsupport::launchApp(*server));
    auto& defaults = kit::UserDefaults::standardUserDefaults();
    defaults.setObject_forKey(kit::Value(kUser), "userName");
    defaults.setObject_forKey(kit::Value(kSessionKey), "randomNum");
    defaults.setObject_forKey(kit::Value(kEquipNo), "openUDIDStr");
    defaults.setObject_forKey(kit::Value("1111"), "exit");
    root = std::make_shared<kit::ViewController>();
    nav = kit::NavigationController::initWithRootViewController(root);
    kit::Application::shared().keyWindow()->setRootViewController(nav);
    settle();
  }
  void TearDown() override {
    settle();
    if (server) server->stop();
  }

  static kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
  static void settle() {
    harness().advance(1);
    harness().pump();
  }
  static bool until(const std::function<bool()>& condition) { return harness().pumpUntil(condition, 10); }

  // Runs the step while the next exchange of the message breaks off: once
  // its request has arrived the outer listener goes away under it (so a
  // resend finds no server either), and comes back when the toast shows.
  void breakingOff(const std::string& message, const std::function<void()>& step, const std::string& toast) {
    auto gate = std::make_shared<loopback::ReplyGate>();
    server->holdNext(message, gate);
    const std::size_t before = count(message);
    step();
    ASSERT_TRUE(until([&] { return count(message) > before; }));
    server->stopListener(loopback::ListenerKind::Outer);
    gate->open();
    EXPECT_TRUE(until([&] { return toastShown(toast); })) << ::testing::PrintToString(toastTexts());
    ASSERT_TRUE(server->startListener(loopback::ListenerKind::Outer));
    settle();
  }
  std::size_t count(const std::string& message) const { return server->requests().named(message).size(); }
  // Waits until the server has answered n requests of the name and the
  // shared loading ring has gone.
  bool answered(const std::string& message, std::size_t n) {
    const bool ok = until([&] { return count(message) >= n; });
    settle();
    until([] { return kit::testing::UiDriver::findTag(10086, false) == nullptr; });
    settle();
    return ok;
  }
  template <class T>
  std::shared_ptr<T> push(std::shared_ptr<T> screen) {
    nav->pushViewController_animated(screen, false);
    settle();
    return screen;
  }
  std::shared_ptr<kit::ViewController> top() const { return nav->topViewController(); }

  // Types into the field and ends its editing, as the user leaving it.
  static void fill(const std::shared_ptr<kit::TextField>& field, const std::string& text) {
    ASSERT_TRUE(field);
    ASSERT_TRUE(kit::testing::UiDriver::typeInto(*field, text));
    field->resignFirstResponder();
    harness().pump();
  }

  static std::vector<std::string> toastTexts() {
    std::vector<std::string> out;
    for (const auto& t : kit::testing::UiDriver::toasts()) out.push_back(t.label + t.details);
    return out;
  }
  // The style code a shown toast with the text has: 1 (icon and label),
  // 2 (label alone) or 4 (icon and details); 0 when none shows it.
  static int toastStyle(const std::string& text) {
    for (const auto& t : kit::testing::UiDriver::toasts()) {
      const bool icon = t.style.rfind("icon", 0) == 0;
      if (t.label == text && t.details.empty()) return icon ? 1 : 2;
      if (t.details == text && t.label.empty() && icon) return 4;
    }
    return 0;
  }
  static bool toastShown(const std::string& text) { return toastStyle(text) != 0; }
  static std::string coded(const std::string& code) { return "小LO开小差了，请稍后再试.\n（错误码：" + code + "）"; }

  std::unique_ptr<loopback::Server> server;
  loopback::CompanyServices services;
  std::shared_ptr<kit::ViewController> root;
  std::shared_ptr<kit::NavigationController> nav;
};

}  // namespace accountstest
