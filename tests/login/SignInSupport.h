#pragma once
// What the sign-in tests share: the real application launched against a
// loopback server with every company service (the sign-in messages know
// the demo employee), the sign-in screen it shows, and typing and tapping
// on it as the employee would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PublicMethods.h"
#include "foundation/UserDefaults.h"
#include "login/NewLoginViewController.h"
#include "server/Server.h"
#include "server/login/SignInService.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace signin {

inline constexpr const char* kUser = "zhangsan";
inline constexpr const char* kPassword = "Demo@2026";
inline constexpr const char* kCode = "246810";

using Ui = kit::testing::UiDriver;

inline kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
inline kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

class SignInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer([this](loopback::Server& s) {
      // The same routes again, for a handle on their book.
      book = loopback::SignInService::install(s);
    });
    ASSERT_TRUE(server);
    ASSERT_TRUE(testsupport::launchApp(*server));
    app = AppDelegate::shared();
    ASSERT_TRUE(app);
    screen = std::dynamic_pointer_cast<NewLoginViewController>(app->window()->rootViewController());
    ASSERT_TRUE(screen) << "the login screen is not the root";
  }
  void TearDown() override {
    if (server) server->stop();
  }

  // Types both fields (the account first) and taps the login button.
  void typeCredentials(const std::string& user, const std::string& password) {
    auto account = screen->zhanghaoTextField();
    ASSERT_TRUE(Ui::tap(account));
    while (!account->text().empty()) Ui::deleteBackward();
    ASSERT_TRUE(Ui::type(user));
    ASSERT_TRUE(Ui::tap(screen->passwordTextField()));
    ASSERT_TRUE(Ui::type(password));
  }
  void tapLogin() { ASSERT_TRUE(Ui::tap(screen->dengluButton())) << Ui::dumpScreen(); }

  bool waitFor(const std::function<bool()>& condition, double seconds = 5) {
    return harness().pumpUntil(condition, seconds);
  }
  // The code was asked for and its reply shown.
  bool waitForSmsStep() {
    return waitFor([&] { return screen->isOpen() && !screen->phoneMsg()->text().empty(); });
  }
  // The success animation has run its 1.5 s and the tabs' fade its 0.8 s.
  bool finishSuccessAnimation() {
    if (!waitFor([&] { return defaults().stringForKey("exit") == std::optional<std::string>("1111"); })) return false;
    harness().advance(1.5);
    harness().pump();
    harness().advance(AppDelegate::kRootFadeDuration);
    harness().pump();
    return tabsAreRoot();
  }
  bool tabsAreRoot() const { return app->tabVC() && app->window()->rootViewController() == app->tabVC(); }

  // Signs in through the SMS step with the demo employee.
  void signInWithSms() {
    typeCredentials(kUser, kPassword);
    tapLogin();
    ASSERT_TRUE(waitForSmsStep()) << Ui::dumpScreen();
    ASSERT_TRUE(Ui::type(kCode));
    tapLogin();
    ASSERT_TRUE(finishSuccessAnimation()) << Ui::dumpScreen();
  }
  // Logout, back on the one sign-in screen.
  void logOut() {
    // The home page asks for a gesture a moment after it appears; that page is closed first.
    harness().advance(1.0);
    harness().pump();
    if (auto tabs = app->tabVC(); tabs && tabs->presentedViewController()) {
      tabs->dismissViewControllerAnimated_completion(false);
      harness().pump();
    }
    PublicMethods::quitProgram();
    harness().advance(AppDelegate::kRootFadeDuration);
    harness().pump();
    ASSERT_EQ(app->window()->rootViewController(), screen);
  }
  std::size_t count(const char* message) const { return server->requests().named(message).size(); }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<loopback::SignInBook> book;
  std::shared_ptr<AppDelegate> app;
  std::shared_ptr<NewLoginViewController> screen;
};

}  // namespace signin
