#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PublicMethods.h"
#include "foundation/Log.h"
#include "shell/AppDelegate.h"
#include "ui/Application.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"
#include "server/Server.h"
#include "tests/support/LaunchedApp.h"

namespace {

// The debug messages of the core's application hooks.
class HookLog {
 public:
  HookLog() {
    kit::Log::setSink([this](kit::Log::Level level, std::string_view category, std::string_view message) {
      if (level == kit::Log::Level::Debug && category == "app-hooks") messages.emplace_back(message);
    });
  }
  ~HookLog() { kit::Log::setSink(nullptr); }
  std::vector<std::string> messages;
};

}  // namespace

TEST(AppHooks, WithNoApplicationAboveItTheCoreDoesNothingAndSaysSo) {
  HookLog log;
  PublicMethods::setTabBarIconAndTitleColor(3);
  PublicMethods::quitProgram();
  EXPECT_EQ(log.messages, (std::vector<std::string>{"no application hook to tint the tab bar",
                                                    "no application hook to show the login screen"}));
  EXPECT_FALSE(kit::Application::shared().keyWindow());
}

TEST(AppHooks, TheDelegateHandsTheCoreItsHooksAtLaunchAndTakesThemBackAtTermination) {
  auto server = testsupport::startServer(testsupport::plainHttp());
  ASSERT_TRUE(server);
  ASSERT_TRUE(testsupport::launchApp(*server));
  auto delegate = AppDelegate::shared();
  ASSERT_TRUE(delegate);
  delegate->setTabVC(std::make_shared<kit::TabBarController>());
  HookLog log;
  PublicMethods::setTabBarIconAndTitleColor(3);
  EXPECT_EQ(delegate->tabVC()->tabBar()->selectedImageTintColor(), kit::Color::rgb255(0xFF, 0x67, 0xA4));
  EXPECT_TRUE(log.messages.empty());

  delegate.reset();
  kit::Application::shared().terminate();
  PublicMethods::setTabBarIconAndTitleColor(1);
  EXPECT_EQ(log.messages, (std::vector<std::string>{"no application hook to tint the tab bar"}));
}
