// Gesture-lock management: the switches write what the real lock page
// reads, the change of gesture behind the password re-check, and the redraw
// that turns the lock off.
#include "tests/profile/SettingsTestSupport.h"

#include "device/LocalAuthentication.h"
#include "login/KTLockView.h"
#include "profile/ChangeGesureLockViewController.h"
#include "profile/LockMangerCell.h"
#include "profile/LockManngerPage.h"
#include "tests/login/LockTestSupport.h"
#include "ui/Label.h"
#include "ui/Switch.h"
#include "ui/TextField.h"

namespace {

using namespace settingstest;
using kit::LAContext;

// The @ is needed: the test of a changed gesture expects the server to receive it as %40, which a
// password of plain letters and digits would not show.
constexpr const char* kPassword = "Demo@2026";
const std::vector<int> kNewPath{3, 4, 5, 8};
// The points of kNewPath joined with commas, the form passcodeMatchesStoredGesture() is given. The
// two constants have to change together.
constexpr const char* kNewGesture = "3,4,5,8";

class LockMannger : public SettingsApp {
 protected:
  // The cast gives null for a missing cell or one of another class, and the callers dereference
  // the result unchecked, so the index must be a row the page really has.
  std::shared_ptr<LockMangerCell> row(LockManngerPage& page, long index) {
    return std::dynamic_pointer_cast<LockMangerCell>(
        page.lockListTab()->cellForRowAtIndexPath(kit::IndexPath::indexPathForRow_inSection(index, 0)));
  }
  // The lock page as the shell lays it over the window after time away.
  std::shared_ptr<KTLockView> lockPage() {
    // The page is found by its tag on the window, not handed back by the delegate. Null means that
    // no lock page is up, so callers assert on the result before using it.
    app->showLockPageforKTLO();
    harness().advance(1);
    harness().pump();
    return std::dynamic_pointer_cast<KTLockView>(app->window()->subviewWithTag(AppDelegate::kLockPageTag));
  }
  // "修改手势密码", the password typed into the alert and confirmed.
  void checkPassword(LockManngerPage& page, const std::string& password) {
    // selectRow takes the section first and the row second, the reverse of
    // indexPathForRow_inSection: this is row 1 of section 0. A failed ASSERT here leaves this
    // helper but not the calling test, which goes on with its next statement.
    ASSERT_TRUE(Ui::selectRow(*page.lockListTab(), 0, 1));
    ASSERT_EQ(alertTitles(), std::vector<std::string>{"修改手势密码"});
    auto field = Ui::alerts().back()->textFieldAtIndex(0);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isSecureTextEntry());
    EXPECT_EQ(field->placeholder(), std::optional<std::string>("请输入登录密码进行安全验证"));
    // An empty password leaves the field untouched, so the alert is confirmed with nothing typed.
    if (!password.empty()) { ASSERT_TRUE(Ui::typeInto(*field, password)); }
    ASSERT_TRUE(Ui::answerAlert("确定"));
    // Waits until none of the page's requests is running. When the empty password sends nothing,
    // the count is already zero and the wait ends at once.
    ASSERT_TRUE(answered(*page.netRequest()));
  }
  // The drawing screen is presented as the root of its own navigation controller. Null covers both
  // nothing presented and some other screen, so tests can assert on it directly.
  std::shared_ptr<ChangeGesureLockViewController> changeScreen() {
    auto nav = std::dynamic_pointer_cast<kit::NavigationController>(app->tabVC()->presentedViewController());
    if (!nav || nav->viewControllers().empty()) return nullptr;
    return std::dynamic_pointer_cast<ChangeGesureLockViewController>(nav->viewControllers().front());
  }
};

TEST_F(LockMannger, TheTouchIDRowShowsOnlyWhereTouchIDIsUsable) {
  // The flag is written before the page is made and the page is popped at the end of the round, so
  // each round reads its own value on a new page: two rows for false, three for true.
  for (bool usable : {false, true}) {
    defaults().setBool_forKey(usable, "touchIDIsOK");
    auto page = openOnMeTab<LockManngerPage>();
    ASSERT_EQ(page->lockListTab()->numberOfRowsInSection(0), usable ? 3 : 2);
    EXPECT_EQ(Ui::textOf(*row(*page, 0)->textLabel()), "显示手势轨迹");
    EXPECT_TRUE(row(*page, 1)->hideLineSwitch()->isHidden()) << "修改手势密码 has no switch";
    if (usable) { EXPECT_EQ(Ui::textOf(*row(*page, 2)->textLabel()), "TouchID自动弹出"); }
    leaveMeTabScreen();
  }
}

TEST_F(LockMannger, TheTrailSwitchHidesAndShowsTheTrailOnTheLockPage) {
  locktest::storeGestureLock();
  auto page = openOnMeTab<LockManngerPage>();
  auto trail = row(*page, 0)->hideLineSwitch();
  ASSERT_TRUE(trail->isOn()) << "an unset key shows the trail";
  struct Case {
    bool on;
    kit::Color line;
  };
  // The switch starts on and each round taps it once, so the cases must run off first, then on.
  // Swapping them would fail at the isOn() check.
  for (const Case& c : {Case{false, kit::Color::clear()}, Case{true, kit::Color::white(1, 0.7)}}) {
    ASSERT_TRUE(Ui::tap(*trail));
    ASSERT_EQ(trail->isOn(), c.on);
    // The key holds the opposite of the switch: off stores true, on stores false. An unset key
    // reads as false, which is why the switch starts on.
    EXPECT_EQ(defaults().boolForKey("showLockGesure"), !c.on);
    auto lock = lockPage();
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->lock()->lineColor(), c.line) << "switch on: " << c.on;
    // Takes this page off the window, so that the next round's lookup by tag cannot return it with
    // the previous line colour.
    lock->removeFromSuperview();
  }
}

TEST_F(LockMannger, TheTouchIDSwitchDecidesWhetherTheLockPageAsksForTheFingerByItself) {
  locktest::storeGestureLock();
  defaults().setBool_forKey(true, "touchIDIsChecked");
  // Without this flag the page has two rows and row 2, whose switch is tapped below, does not
  // exist. It has to be set before the page opens.
  defaults().setBool_forKey(true, "touchIDIsOK");
  auto page = openOnMeTab<LockManngerPage>();
  auto automatic = row(*page, 2)->hideLineSwitch();
  ASSERT_TRUE(automatic->isOn());
  for (bool on : {false, true}) {
    ASSERT_TRUE(Ui::tap(*automatic));
    ASSERT_EQ(automatic->isOn(), on);
    // Stored inverted like the trail's key: switching off writes true, switching on writes false.
    EXPECT_EQ(defaults().boolForKey("touchIDAuto"), !on);
    while (!LAContext::openPrompts().empty()) LAContext::answerPrompt(false, kit::LAError::SystemCancel);
    // The open prompts have just been answered until none is left, so a prompt found after this
    // call was raised by the new lock page and not by an earlier round.
    auto lock = lockPage();
    ASSERT_TRUE(lock);
    harness().pump();
    EXPECT_EQ(LAContext::openPrompts().empty(), !on) << "switch on: " << on;
    lock->removeFromSuperview();
  }
}

TEST_F(LockMannger, AChangedGestureIsWhatTheLockPageThenTakes) {
  locktest::storeGestureLock();
  auto page = openOnMeTab<LockManngerPage>();
  checkPassword(*page, kPassword);
  auto record = server().requests().last("unionLogin1");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  EXPECT_EQ(record->params["password"].asString(), "Demo%402026") << "percent-encoded, sealed under the login key";

  auto screen = changeScreen();
  ASSERT_TRUE(screen) << "the password opens the drawing screen";
  EXPECT_EQ(screen->tipsLab()->text(), std::optional<std::string>("绘制解锁图案"));
  EXPECT_FALSE(screen->redrawButton()->isEnabled());

  // Three points are one short of the minimum of four. As nothing is stored, the following drawing
  // still counts as the first one and not as a confirmation.
  locktest::draw(*screen->lockView(), {3, 4, 5});
  EXPECT_EQ(screen->tipsLab()->text(), std::optional<std::string>("手势点不能小于4个"));
  EXPECT_FALSE(defaults().hasObjectForKey("localPswTemp")) << "three points store nothing";

  locktest::draw(*screen->lockView(), kNewPath);
  EXPECT_EQ(screen->tipsLab()->text(), std::optional<std::string>("请再次输入解锁图案"));
  EXPECT_TRUE(screen->redrawButton()->isEnabled());
  // Kept to show after the mismatch below that the stored first drawing has not been replaced.
  const auto pending = defaults().stringForKey("localPswTemp");
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->find(kNewGesture), std::string::npos) << "never the gesture itself";

  // Four points, so the length check passes and the refusal can come only from the difference to
  // the first drawing.
  locktest::draw(*screen->lockView(), {0, 1, 2, 5});
  EXPECT_EQ(screen->tipsLab()->text(), std::optional<std::string>("两次手势不一致,请正确设置."));
  EXPECT_EQ(defaults().stringForKey("localPswTemp"), pending) << "the first drawing waits for its confirmation";
  EXPECT_TRUE(KTLockView::passcodeMatchesStoredGesture(locktest::kGesture)) << "the old lock holds meanwhile";

  // Matches the first drawing, which is still pending after the mismatch, so this one confirms it.
  // Until here the old gesture was in force; from here the new one matches and the old one no
  // longer does.
  locktest::draw(*screen->lockView(), kNewPath);
  harness().advance(1);
  EXPECT_FALSE(app->tabVC()->presentedViewController()) << "a confirmed gesture closes the screen";
  EXPECT_TRUE(KTLockView::passcodeMatchesStoredGesture(kNewGesture));
  EXPECT_FALSE(KTLockView::passcodeMatchesStoredGesture(locktest::kGesture));
  EXPECT_TRUE(defaults().boolForKey("isHaveLocalPsw"));
  EXPECT_TRUE(defaults().boolForKey("isNeedShouShiLock"));

  // The checks above read the stored values; this one goes through the lock page itself, which has
  // to leave the window once the new path is drawn on it.
  auto lock = lockPage();
  ASSERT_TRUE(lock);
  locktest::draw(*lock->lock(), kNewPath);
  harness().advance(2);
  EXPECT_FALSE(app->window()->subviewWithTag(AppDelegate::kLockPageTag)) << "the new gesture unlocks the app";
}

TEST_F(LockMannger, AWrongOrEmptyPasswordOpensNothing) {
  locktest::storeGestureLock();
  auto page = openOnMeTab<LockManngerPage>();
  // The empty case goes first, while the server's record still holds no getRandomToken. The second
  // attempt does reach the server and would blur that check.
  checkPassword(*page, "");
  EXPECT_TRUE(msgtest::hasToast("输入密码不能为空"));
  EXPECT_TRUE(server().requests().named("getRandomToken").empty()) << "nothing is asked of the server";
  harness().advance(3);

  checkPassword(*page, "wrong-password");
  EXPECT_TRUE(msgtest::hasToast("用户名或密码错误")) << "the server's refusal";
  EXPECT_FALSE(app->tabVC()->presentedViewController());
  EXPECT_TRUE(KTLockView::passcodeMatchesStoredGesture(locktest::kGesture));
}

TEST_F(LockMannger, ARefusalWithoutContentShowsTheCodedMessage) {
  // The reply carries an errorMsg but no content. The page is expected to show its own message
  // with code 0501 and not the server's text, unlike the wrong password above, where the server's
  // words appear.
  server().script("unionLogin1", loopback::Reply::text(R"({"errorCode":"1","errorMsg":"账号已停用"})",
                                                       "application/json;charset=UTF-8"));
  auto page = openOnMeTab<LockManngerPage>();
  checkPassword(*page, kPassword);
  EXPECT_TRUE(msgtest::hasToast("小LO开小差了，请稍后再试.\n（错误码：0501）"));
  EXPECT_FALSE(app->tabVC()->presentedViewController());
}

TEST_F(LockMannger, RedrawingTurnsTheLockOffEvenWhenTheUserThenLeaves) {
  locktest::storeGestureLock();
  auto page = openOnMeTab<LockManngerPage>();
  checkPassword(*page, kPassword);
  auto screen = changeScreen();
  ASSERT_TRUE(screen);
  // One drawing is needed first: the redraw button is disabled until a valid path is pending.
  locktest::draw(*screen->lockView(), kNewPath);
  ASSERT_TRUE(Ui::tap(*screen->redrawButton()));
  EXPECT_TRUE(msgtest::hasToast("已清除"));
  // Redrawing removes more than the pending drawing: the stored gesture and the flag that says
  // there is one go as well, so leaving now does not bring the old lock back.
  EXPECT_FALSE(defaults().hasObjectForKey("isHaveLocalPsw"));
  EXPECT_FALSE(defaults().hasObjectForKey("localPsw"));
  EXPECT_FALSE(defaults().hasObjectForKey("localPswTemp"));
  EXPECT_FALSE(screen->redrawButton()->isEnabled());
  screen->back();
  harness().advance(1);
  ASSERT_FALSE(app->tabVC()->presentedViewController());

  // Goes through the application's own background and foreground events, with the 400 seconds
  // passing in between, where lockPage() would call the delegate directly and skip the decision
  // whether to lock.
  kit::Application::shared().enterBackground();
  harness().advance(400);
  kit::Application::shared().enterForeground();
  harness().advance(1);
  EXPECT_FALSE(app->window()->subviewWithTag(AppDelegate::kLockPageTag)) << "no lock after time away";
}

}  // namespace
