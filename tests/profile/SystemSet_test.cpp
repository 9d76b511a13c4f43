// The settings list: the logout from the button's confirmation to the
// login screen.
#include <gtest/gtest.h>

#include "profile/SystemSetViewController.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/AlertView.h"
#include "ui/Window.h"

namespace {

using msgtest::harness;
using Ui = kit::testing::UiDriver;

class SystemSetTest : public msgtest::SignedInApp {
 protected:
  std::shared_ptr<SystemSetViewController> openSettings() {
    app->tabVC()->setSelectedIndex(3);
    auto screen = kit::ViewController::make<SystemSetViewController>();
    navAt(3)->pushViewController_animated(screen, false);
    harness().advance(1);
    harness().pump();
    return screen;
  }
  // Waits in three steps: the request is recorded, the traffic has settled, then the loop is
  // pumped and half a second passes so that the screen has handled the reply. The && skips the
  // last step when a wait fails, and the comma expression ends in true, so the result tells only
  // whether the waits succeeded.
  bool waitForReply(const std::string& name) {
    return msgtest::waitFor([&] { return !server().requests().named(name).empty(); }) && msgtest::settled() &&
           (harness().pump(), harness().advance(0.5), true);
  }
  static std::vector<std::string> alertTitles() {
    std::vector<std::string> out;
    for (const auto& a : Ui::alerts()) out.push_back(a->title().value_or(""));
    return out;
  }
  // A toast may carry its text as label or as details, so both are compared, and in full.
  static bool toastSays(const std::string& text) {
    for (const auto& t : Ui::toasts())
      if (t.label == text || t.details == text) return true;
    return false;
  }
};

TEST_F(SystemSetTest, LogoutAsksThenEndsTheSessionAndShowsTheLoginScreen) {
  auto screen = openSettings();
  screen->QUYTButtonAction();  // the footer button's action
  ASSERT_EQ(alertTitles(), std::vector<std::string>{"您确认要退出么？"});
  ASSERT_TRUE(Ui::answerAlert("确定"));
  ASSERT_TRUE(waitForReply("unionLogout"));
  harness().advance(1);
  // The mark "9999" is what a completed logout leaves; the refused one below is expected to leave
  // "1111".
  EXPECT_EQ(kit::UserDefaults::standardUserDefaults().stringForKey("exit"), std::optional<std::string>("9999"));
  EXPECT_EQ(app->window()->rootViewController()->className(), "NewLoginViewController");
}

TEST_F(SystemSetTest, ARefusedLogoutKeepsTheUserSignedIn) {
  // Scripted before the logout is confirmed, so the refusal is what the request meets.
  // waitForReply() still succeeds, since it looks for the request by name and not for a good
  // answer.
  server().script("unionLogout", loopback::Reply::error("退出失败"));
  auto screen = openSettings();
  screen->QUYTButtonAction();  // the footer button's action
  ASSERT_TRUE(Ui::answerAlert("确定"));
  ASSERT_TRUE(waitForReply("unionLogout"));
  EXPECT_TRUE(toastSays("退出失败"));
  EXPECT_EQ(kit::UserDefaults::standardUserDefaults().stringForKey("exit"), std::optional<std::string>("1111"));
}

}  // namespace
