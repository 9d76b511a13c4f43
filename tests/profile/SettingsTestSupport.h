#pragma once
// What the settings screens' tests share: the signed-in app of the message
// tests (every company service, the demo employee's session seeded, the
// tabs up), a screen pushed on the me tab, and reading toasts and alerts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NetworkRequest.h"
#include "core/PublicMethods.h"
#include "server/login/SignInService.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/AlertView.h"
#include "ui/Window.h"

namespace settingstest {

using msgtest::harness;
using Ui = kit::testing::UiDriver;

inline kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

class SettingsApp : public msgtest::SignedInApp {
 protected:
  void SetUp() override {
    msgtest::SignedInApp::SetUp();
    if (HasFatalFailure()) return;
    // The demo employee signed in on this device before: the password re-check is not a new device.
    auto book = loopback::SignInService::bookOf(server());
    ASSERT_TRUE(book);
    book->confirm("zhangsan", PublicMethods::getOpenUDID());
    defaults().setObject_forKey(kit::Value(PublicMethods::getOpenUDID()), "openUDIDStr");
  }

  template <class Screen>
  std::shared_ptr<Screen> openOnMeTab() {
    app->tabVC()->setSelectedIndex(3);
    auto screen = kit::ViewController::make<Screen>();
    screen->setHidesBottomBarWhenPushed(true);
    navAt(3)->pushViewController_animated(screen, false);
    harness().advance(1);
    harness().pump();
    return screen;
  }
  void leaveMeTabScreen() {
    navAt(3)->popViewControllerAnimated(false);
    harness().advance(1);
    harness().pump();
  }
  // Serves the loop until the screen's numbered requests have all been
  // answered and handled (a reply that sends the next request keeps it busy).
  static bool answered(NetworkRequest& request) {
    const bool done = msgtest::waitFor([&] { return request.connectionPost().runningCount() == 0; });
    harness().advance(0.5);
    harness().pump();
    return done;
  }
  static std::vector<std::string> alertTitles() {
    std::vector<std::string> out;
    for (const auto& a : Ui::alerts()) out.push_back(a->title().value_or(""));
    return out;
  }
};

}  // namespace settingstest
