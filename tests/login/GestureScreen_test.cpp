// The gesture screen: setting a gesture (drawn twice, at least four
// points), drawing again, the salted stored form, and checking a set
// gesture with the shared count of wrong tries.
#include "tests/login/LockTestSupport.h"

#include "core/PublicMethods.h"
#include "crypto/PasswordHash.h"
#include "device/SystemSound.h"
#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "login/ShouShiLockViewController.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

namespace {

using namespace locktest;
using kit::testing::UiDriver;

class GestureScreen : public LaunchedLock {
 protected:
  void present() {
    if (!host) {
      host = std::make_shared<kit::ViewController>();
      app->window()->setRootViewController(host);
    }
    screen = std::make_shared<ShouShiLockViewController>();
    host->presentViewController_animated_completion(kit::NavigationController::initWithRootViewController(screen),
                                                    false);
    harness().advance(1);
    ASSERT_TRUE(host->presentedViewController()) << "the gesture screen is up";
  }
  bool closed() {
    harness().advance(1);
    return !host->presentedViewController();
  }
  std::string tips() { return screen->tipsLabel()->text(); }

  std::shared_ptr<kit::ViewController> host;
  std::shared_ptr<ShouShiLockViewController> screen;
};

TEST_F(GestureScreen, SettingNeedsFourPointsAndTwoMatchingDrawings) {
  int dismissed = 0;
  auto token = kit::NotificationCenter::defaultCenter().addObserver(
      nullptr, "lockPageDismiss", [&](const kit::Notification&) { ++dismissed; });
  present();
  EXPECT_EQ(screen->title(), std::optional<std::string>("设置手势密码"));
  EXPECT_EQ(tips(), "绘制解锁图案");
  ASSERT_TRUE(screen->resetButton());
  EXPECT_FALSE(screen->resetButton()->isEnabled());
  EXPECT_FALSE(screen->forgetButton());

  draw(*screen->lockView(), {0, 1, 2});
  EXPECT_EQ(tips(), "手势点不能小于4个");
  EXPECT_EQ(kit::SystemSound::played(), std::vector<unsigned>{kit::SystemSound::kVibrate});
  EXPECT_FALSE(defaults().hasObjectForKey("localPsw")) << "nothing stored";

  draw(*screen->lockView(), {0, 1, 2, 5});
  EXPECT_EQ(tips(), "请再次输入解锁图案");
  EXPECT_TRUE(defaults().hasObjectForKey("localPsw"));
  EXPECT_FALSE(defaults().hasObjectForKey("isHaveLocalPsw"));
  EXPECT_TRUE(screen->resetButton()->isEnabled());

  draw(*screen->lockView(), {0, 1, 2, 4});
  EXPECT_EQ(tips(), "两次手势不一致,请正确设置.");
  EXPECT_FALSE(defaults().hasObjectForKey("isHaveLocalPsw"));

  draw(*screen->lockView(), {0, 1, 2, 5});
  EXPECT_TRUE(defaults().boolForKey("isHaveLocalPsw"));
  EXPECT_TRUE(defaults().boolForKey("isNeedShouShiLock"));
  EXPECT_TRUE(KTLockView::passcodeMatchesStoredGesture("0,1,2,5"));
  EXPECT_TRUE(closed());
  EXPECT_EQ(dismissed, 1) << "posted when the screen has gone";
  kit::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(GestureScreen, DrawingAgainDropsTheFirstDrawing) {
  present();
  draw(*screen->lockView(), {0, 1, 2, 5});
  ASSERT_TRUE(UiDriver::tapText("重新绘制手势密码"));
  ASSERT_FALSE(UiDriver::toasts().empty());
  EXPECT_EQ(UiDriver::toasts().front().label, "已清除");
  EXPECT_EQ(tips(), "绘制解锁图案");
  EXPECT_FALSE(screen->resetButton()->isEnabled());
  EXPECT_FALSE(defaults().hasObjectForKey("localPsw"));
  harness().advance(2.5);  // the toast covers the grid while it shows

  draw(*screen->lockView(), {3, 4, 5, 8});
  EXPECT_EQ(tips(), "请再次输入解锁图案") << "a first drawing again";
  draw(*screen->lockView(), {3, 4, 5, 8});
  EXPECT_TRUE(defaults().boolForKey("isHaveLocalPsw"));
  EXPECT_FALSE(KTLockView::passcodeMatchesStoredGesture("0,1,2,5"));
}

TEST_F(GestureScreen, AHalfSetGestureIsDroppedWhenTheScreenComesBack) {
  present();
  draw(*screen->lockView(), {0, 1, 2, 5});
  ASSERT_TRUE(defaults().hasObjectForKey("localPsw"));
  host->dismissViewControllerAnimated_completion(false);
  harness().advance(1);
  present();
  EXPECT_FALSE(defaults().hasObjectForKey("localPsw"));
  draw(*screen->lockView(), {0, 1, 2, 5});
  EXPECT_EQ(tips(), "请再次输入解锁图案");
}

TEST_F(GestureScreen, TheGestureIsStoredSaltedAndNeverInTheClear) {
  present();
  draw(*screen->lockView(), {0, 1, 2, 5});
  draw(*screen->lockView(), {0, 1, 2, 5});
  const std::string first = defaults().stringForKey("localPsw").value_or("");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.find("0,1,2,5"), std::string::npos);
  EXPECT_EQ(first.find("0125"), std::string::npos);
  EXPECT_TRUE(kit::PasswordHash::verify("0,1,2,5", first));
  EXPECT_FALSE(kit::PasswordHash::verify("0,1,2", first));

  // The same gesture set again is stored under another salt.
  PublicMethods::cleanShoushi();
  present();
  draw(*screen->lockView(), {0, 1, 2, 5});
  draw(*screen->lockView(), {0, 1, 2, 5});
  const std::string second = defaults().stringForKey("localPsw").value_or("");
  EXPECT_NE(second, first);
  EXPECT_TRUE(KTLockView::passcodeMatchesStoredGesture("0,1,2,5"));

  // A damaged stored value opens nothing and breaks nothing.
  defaults().setObject_forKey(kit::Value("pbkdf2-sha256$garbage"), "localPsw");
  EXPECT_FALSE(KTLockView::passcodeMatchesStoredGesture("0,1,2,5"));
}

TEST_F(GestureScreen, CheckModeSharesTheWrongTryCountAndACorrectGestureClearsIt) {
  storeGestureLock();
  defaults().setInteger_forKey(2, "errorLockCount");  // two wrong tries on a lock page before
  present();
  EXPECT_EQ(tips(), "张三");
  ASSERT_TRUE(screen->headImage());
  ASSERT_TRUE(screen->forgetButton());
  EXPECT_FALSE(screen->resetButton());

  draw(*screen->lockView(), kWrongPath);
  EXPECT_EQ(tips(), "手势错误,还可以再输入2次");
  EXPECT_EQ(defaults().integerForKey("errorLockCount"), 3);
  draw(*screen->lockView(), kGesturePath);
  EXPECT_EQ(tips(), "手势正确.");
  EXPECT_FALSE(defaults().hasObjectForKey("errorLockCount"));
  EXPECT_TRUE(closed());
}

TEST_F(GestureScreen, CheckModeEndsTheSessionAtTheFifthWrongGesture) {
  storeGestureLock();
  present();
  for (int i = 0; i < 5; ++i) draw(*screen->lockView(), kWrongPath);
  auto alert = topAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->tag(), KTLockView::kLockedOutAlertTag);
  EXPECT_EQ(tips(), "手势错误,还可以再输入0次");
  EXPECT_EQ(defaults().stringForKey("exit"), std::optional<std::string>("0"));
  EXPECT_FALSE(defaults().hasObjectForKey("localPsw"));
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  harness().advance(1);
  EXPECT_EQ(rootClass(), "NewLoginViewController");
}

TEST_F(GestureScreen, TheForgetButtonClearsTheGestureAndShowsTheLogin) {
  storeGestureLock();
  present();
  ASSERT_TRUE(UiDriver::tapText("忘记手势密码"));
  ASSERT_TRUE(topAlert());
  EXPECT_EQ(topAlert()->title(), std::optional<std::string>("岚迅LO "));
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  harness().advance(1);
  EXPECT_FALSE(defaults().hasObjectForKey("isHaveLocalPsw"));
  EXPECT_FALSE(defaults().hasObjectForKey("localPsw"));
  EXPECT_EQ(rootClass(), "NewLoginViewController");
}

}  // namespace

TEST(GestureScreenLayout, TheGridInsetsFollowTheScreenHeightAndTheMode) {
  struct Case {
    double height;
    bool checkMode;
    kit::EdgeInsets insets;
  };
  const Case cases[] = {
      {480, false, {70, 26.5, 30, 26.5}},  {480, true, {70, 26.5, 30, 26.5}},   {667, false, {140, 50, 60, 50}},
      {667, true, {115, 26.5, 80, 26.5}},  {736, false, {200, 50, 60, 50}},     {736, true, {115, 26.5, 80, 26.5}},
      {568, false, {100, 26.5, 80, 26.5}}, {568, true, {115, 26.5, 80, 26.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << (c.checkMode ? " check" : " set"));
    kit::DeviceProfile::current().setScreenSize(320, c.height);
    if (c.checkMode)
      storeGestureLock();
    else
      PublicMethods::cleanShoushi();
    auto screen = std::make_shared<ShouShiLockViewController>();
    screen->view();
    screen->viewWillAppear(false);
    ASSERT_TRUE(screen->lockView());
    EXPECT_EQ(screen->lockView()->contentInsets(), c.insets);
    EXPECT_EQ(screen->lockView()->lineWidth(), 5);
    EXPECT_EQ(screen->lockView()->lineColor(), kit::Color::white(1, 0.7));
    if (c.checkMode) continue;
    // The redraw button: 40 high, 60 in from each side.
    const kit::Rect f = screen->resetButton()->frame();
    EXPECT_EQ(f.height(), 40);
    EXPECT_EQ(f.x(), 60);
    EXPECT_EQ(f.maxX(), screen->view()->bounds().width() - 60);
  }
}
