#pragma once
// The web containers against the loopback company server with its demo web
// applications: the demo employee signed in on this device, a window with a
// navigation controller to push the container on, and a way to wait for the
// container's page.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/LaunchedApp.h"
#include "foundation/ClassRegistry.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "net/HTTPCookieStorage.h"
#include "net/Reachability.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/NavigationController.h"
#include "ui/ViewController.h"
#include "ui/WebView.h"
#include "ui/Window.h"
#include "webapps/PlatformForH5ViewController.h"

namespace h5test {

constexpr const char* kUser = "zhangsan";
constexpr const char* kKey = "K3y4Sess";

class ContainerTest : public ::testing::Test {
 protected:
  // engine: whether the container's pages run on the real page engine.
  explicit ContainerTest(bool engine = false) : engine_(engine) {}

  void SetUp() override {
    kit::WebView::setPageEngine(engine_ ? kit::WebView::PageEngine::WebKit : kit::WebView::PageEngine::InProcess);
    server = testsupport::startCompanyServer([](loopback::Server& s) { s.seedSession(kUser, kKey); });
    ASSERT_TRUE(server);
    ASSERT_TRUE(testsupport::launchApp(*server));
    auto& defaults = kit::UserDefaults::standardUserDefaults();
    defaults.setObject_forKey(kit::Value(kUser), "userName");
    defaults.setObject_forKey(kit::Value(kKey), "randomNum");
    defaults.setObject_forKey(kit::Value("device-1"), "openUDIDStr");
    defaults.setObject_forKey(kit::Value("1111"), "exit");
    window = std::make_shared<kit::Window>(kit::Screen::bounds());
    nav = kit::NavigationController::initWithRootViewController(std::make_shared<kit::ViewController>());
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    if (server) server->stop();
  }

  static kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

  std::string url(const std::string& path) const { return server->baseUrl(loopback::ListenerKind::Outer) + path; }

  // Pushes the container of that class for the application and waits until
  // its page (one of the server's "/h5/" pages) has loaded.
  template <class Container = PlatformForH5ViewController>
  std::shared_ptr<Container> open(const std::string& appId, const std::string& className = "PlatformForH5ViewController",
                                  bool waitForPage = true) {
    auto screen = kit::ClassRegistry::shared().createAs<Container>(className, "initWithNibName:bundle:",
                                                                   {kit::Value(className), kit::Value()});
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    screen->setValue_forKey(kit::Value(appId), "appId");
    nav->pushViewController_animated(screen, false);
    if (waitForPage) {
      EXPECT_TRUE(pageShown(*screen)) << kit::testing::UiDriver::dumpScreen();
    }
    return screen;
  }

  bool pageShown(PlatformForH5ViewController& container, const std::string& path = "/h5/") {
    return harness().pumpUntil(
        [&] {
          auto web = webOf(container);
          return web && !web->isLoading() && web->currentURL().find(path) != std::string::npos;
        },
        30);
  }

  static std::shared_ptr<kit::WebView> webOf(PlatformForH5ViewController& container) {
    for (auto& v : kit::testing::UiDriver::findClass("WebView", false))
      if (v->isDescendantOfView(container.view().get())) return std::static_pointer_cast<kit::WebView>(v);
    return nullptr;
  }

  static bool hasToast(const std::string& text) {
    for (const auto& t : kit::testing::UiDriver::toasts())
      if (t.label == text || t.details == text) return true;
    return false;
  }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::NavigationController> nav;

 private:
  bool engine_;
};

}  // namespace h5test
