#pragma once
// What the page screens' tests share: the launched app against a loopback
// company server with the demo data, the demo employee's defaults, and a
// window whose navigation controller the screen is pushed on or laid over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/UserDefaults.h"
#include "server/Server.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/support/LaunchedApp.h"
#include "ui/NavigationController.h"
#include "ui/ViewController.h"
#include "ui/WebView.h"
#include "ui/Window.h"

namespace pagetest {

inline kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
inline kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

inline bool hasToast(const std::string& text) {
  for (const auto& toast : kit::testing::UiDriver::toasts())
    if (toast.label == text || toast.details == text) return true;
  return false;
}

// The page has finished loading an address holding part.
inline bool loaded(kit::WebView& web, const std::string& part) {
  return harness().pumpUntil([&] { return !web.isLoading() && web.currentURL().find(part) != std::string::npos; }, 10);
}

class PageScreenTest : public ::testing::Test {
 protected:
  explicit PageScreenTest(bool engine = false) : engine_(engine) {}

  void SetUp() override {
    kit::WebView::setPageEngine(engine_ ? kit::WebView::PageEngine::WebKit : kit::WebView::PageEngine::InProcess);
    server = testsupport::startCompanyServer();
    ASSERT_TRUE(server);
    ASSERT_TRUE(testsupport::launchApp(*server));
    defaults().setObject_forKey(kit::Value("zhangsan"), "userName");
    defaults().setObject_forKey(kit::Value("device-1"), "openUDIDStr");
    window = std::make_shared<kit::Window>(kit::Screen::bounds());
    host = std::make_shared<kit::ViewController>();
    nav = kit::NavigationController::initWithRootViewController(host);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    if (server) server->stop();
  }

  std::string outer(const std::string& path) const { return server->baseUrl(loopback::ListenerKind::Outer) + path; }
  std::string inner(const std::string& path) const { return server->baseUrl(loopback::ListenerKind::Inner) + path; }


  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::ViewController> host;
  std::shared_ptr<kit::NavigationController> nav;

 private:
  bool engine_;
};

}  // namespace pagetest
