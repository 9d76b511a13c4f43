// The lock page over the tabs: the count-down of wrong gestures to the
// fifth, which ends the session, kept across app switches; the correct
// gesture; the forget-gesture path; when the shell puts the page up.
#include "tests/login/LockTestSupport.h"

#include "device/SystemSound.h"
#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "ui/Label.h"
#include "ui/Layer.h"

namespace {

using namespace locktest;
using kit::testing::UiDriver;

class LockPage : public LaunchedLock {};

TEST_F(LockPage, WrongGesturesCountDownAndTheFifthEndsTheSession) {
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->titleLab()->text(), "张三");
  const std::vector<std::string> texts{"请正确输入手势以解锁", "手势错误,还可以再输入3次", "手势错误,还可以再输入2次",
                                       "手势错误,还可以再输入1次", "手势错误,还可以再输入0次"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_FALSE(topAlert()) << "no alert before the fifth";
    draw(*page->lock(), kWrongPath);
    EXPECT_EQ(page->titleLab()->text(), texts[i]);
    EXPECT_EQ(defaults().integerForKey("errorLockCount"), static_cast<std::int64_t>(i + 1));
    EXPECT_TRUE(page->titleLab()->layer().animationForKey("shake")) << "the message shakes";
  }
  EXPECT_EQ(kit::SystemSound::played(), std::vector<unsigned>(5, kit::SystemSound::kVibrate));

  auto alert = topAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->tag(), KTLockView::kLockedOutAlertTag);
  EXPECT_EQ(alert->title(), std::optional<std::string>("岚迅LO"));
  EXPECT_EQ(alert->message(), std::optional<std::string>("您已经5次输错密码,请重新登录"));
  ASSERT_EQ(alert->numberOfButtons(), 1);
  EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");
  // Signed out before the alert is answered: a restart now shows the login.
  EXPECT_FALSE(defaults().hasObjectForKey("localPsw"));
  EXPECT_FALSE(defaults().hasObjectForKey("isHaveLocalPsw"));
  EXPECT_FALSE(defaults().boolForKey("isNeedShouShiLock"));
  EXPECT_EQ(defaults().stringForKey("exit"), std::optional<std::string>("0"));

  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  harness().advance(1);
  EXPECT_EQ(rootClass(), "NewLoginViewController");
  EXPECT_FALSE(lockPage()) << "the login screen comes in place of the lock page";
}

TEST_F(LockPage, WrongGesturesSpreadOverAppSwitchesStillEndAtFive) {
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  draw(*page->lock(), kWrongPath);
  draw(*page->lock(), kWrongPath);
  awayFor(10);  // a short switch: the same page stays
  ASSERT_EQ(lockPage(), page);
  draw(*page->lock(), kWrongPath);
  EXPECT_EQ(page->titleLab()->text(), "手势错误,还可以再输入2次") << "the count goes on, not from the start";

  awayFor(400);  // long enough for a new lock page
  auto again = lockPage();
  ASSERT_TRUE(again);
  ASSERT_NE(again, page);
  application().resignActive();
  application().becomeActive();
  draw(*again->lock(), kWrongPath);
  EXPECT_EQ(again->titleLab()->text(), "手势错误,还可以再输入1次");
  EXPECT_FALSE(topAlert());
  draw(*again->lock(), kWrongPath);
  ASSERT_TRUE(topAlert());
  EXPECT_EQ(topAlert()->tag(), KTLockView::kLockedOutAlertTag);
  EXPECT_EQ(defaults().stringForKey("exit"), std::optional<std::string>("0"));
}

TEST_F(LockPage, ACorrectGestureUnlocksAndClearsThePastMistakes) {
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  int dismissed = 0;
  auto token = kit::NotificationCenter::defaultCenter().addObserver(
      nullptr, "lockPageDismiss", [&](const kit::Notification&) { ++dismissed; });
  draw(*page->lock(), kWrongPath);
  draw(*page->lock(), kWrongPath);
  draw(*page->lock(), kGesturePath);
  EXPECT_EQ(page->titleLab()->text(), "手势正确.");
  EXPECT_FALSE(defaults().hasObjectForKey("errorLockCount"));
  EXPECT_DOUBLE_EQ(page->alpha(), 0.01);
  EXPECT_DOUBLE_EQ(page->headerImg()->alpha(), 0.1);
  EXPECT_EQ(dismissed, 0) << "posted once the fade is over";
  harness().advance(0.8);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(lockPage());
  EXPECT_TRUE(defaults().hasObjectForKey("isHaveLocalPsw")) << "the gesture stays set";
  kit::NotificationCenter::defaultCenter().removeObserver(token);

  // The next page starts from the first message again.
  app->showLockPageforKTLO();
  ASSERT_TRUE(lockPage());
  draw(*lockPage()->lock(), kWrongPath);
  EXPECT_EQ(lockPage()->titleLab()->text(), "请正确输入手势以解锁");
}

TEST_F(LockPage, TheForgetButtonAsksThenClearsTheGestureAndSignsIn) {
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  ASSERT_TRUE(UiDriver::tapText("忘记手势密码"));
  auto alert = topAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), std::optional<std::string>("岚迅LO "));
  EXPECT_EQ(alert->message(), std::optional<std::string>("忘记手势密码,需要重新登录"));
  EXPECT_EQ(alert->buttonTitleAtIndex(0), "取消");
  EXPECT_EQ(alert->buttonTitleAtIndex(1), "确定");

  ASSERT_TRUE(UiDriver::answerAlert("取消"));
  harness().advance(1);
  EXPECT_EQ(lockPage(), page);
  EXPECT_TRUE(defaults().hasObjectForKey("localPsw"));

  ASSERT_TRUE(UiDriver::tapText("忘记手势密码"));
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  harness().advance(1);
  EXPECT_FALSE(defaults().hasObjectForKey("localPsw"));
  EXPECT_FALSE(defaults().hasObjectForKey("isHaveLocalPsw"));
  EXPECT_FALSE(defaults().boolForKey("isNeedShouShiLock"));
  EXPECT_EQ(rootClass(), "NewLoginViewController");
  EXPECT_FALSE(lockPage());
}

TEST_F(LockPage, TheShellLocksAfterFiveMinutesAwayAndNotBefore) {
  ASSERT_FALSE(showTabsLocked() == nullptr);
  lockPage()->removeFromSuperview();
  struct Case {
    double away;
    bool locks;
  };
  for (const Case c : {Case{10, false}, Case{299, false}, Case{300, true}, Case{1200, true}}) {
    SCOPED_TRACE(c.away);
    if (auto page = lockPage()) page->removeFromSuperview();
    awayFor(c.away);
    EXPECT_EQ(lockPage() != nullptr, c.locks);
  }
}

TEST_F(LockPage, AHiddenTrackStillTakesTheGesture) {
  defaults().setBool_forKey(true, "showLockGesure");
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->lock()->lineColor(), kit::Color::clear());
  draw(*page->lock(), kGesturePath);
  harness().advance(0.8);
  EXPECT_FALSE(lockPage());
}

TEST(LockPageLayout, TheGridInsetsFollowTheScreenHeight) {
  struct Case {
    double height;
    bool gesture;
    kit::EdgeInsets insets;
  };
  const Case cases[] = {
      {480, true, {140, 26.5, 100, 26.5}}, {480, false, {140, 26.5, 100, 26.5}}, {667, true, {200, 50, 60, 50}},
      {736, true, {218, 50, 60, 50}},      {568, true, {185, 26.5, 80, 26.5}},   {568, false, {170, 26.5, 85, 26.5}},
      {667, false, {170, 26.5, 85, 26.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << (c.gesture ? " with" : " without") << " gesture");
    kit::DeviceProfile::current().setScreenSize(320, c.height);
    if (c.gesture)
      storeGestureLock();
    else
      defaults().removeObjectForKey("isHaveLocalPsw");
    auto page = KTLockView::initWithFrame({0, 0, 320, c.height});
    EXPECT_EQ(page->lock()->contentInsets(), c.insets);
    EXPECT_EQ(page->touchIDButton()->currentTitle(),
              std::optional<std::string>(c.height == 480 ? "指纹解锁" : "指纹解锁    "));
  }
}

}  // namespace
