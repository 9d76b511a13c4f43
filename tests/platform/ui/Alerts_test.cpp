/*
 * Shows alerts, action sheets and progress HUDs on a window, answers or hides them through
 * UiDriver, and checks both the screen and the callbacks that follow. The delegate probes write
 * their calls into a Journal, so one comparison covers order as well as content. Dismissals and
 * delayed hides run on the clock of the shared AppHarness, which the tests step by hand; an
 * overlay drops out of the driver's list when its dismissal starts, while the closing callback
 * waits until the dismissal time has passed.
 */
#include <gtest/gtest.h>

#include "ScreenProbe.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/ActionSheet.h"
#include "ui/ActivityIndicator.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ProgressHUD.h"
#include "ui/TextField.h"

using kit::testing::AppHarness;
using kit::testing::UiDriver;
using uitest::Journal;

namespace {

// Serves both plain alerts and alerts with a text field, so each use of the field has to cope with
// there being none.
struct AlertProbe : kit::AlertViewDelegate {
  Journal j;
  std::string typed;
  bool enableOther = true;
  void alertView_clickedButtonAtIndex(kit::AlertView& a, long i) override {
    j.push_back("clicked " + std::to_string(i));
    // The text is copied while the click is being reported, so the test can check it after the
    // alert has gone.
    if (auto field = a.textFieldAtIndex(0)) typed = field->text();
  }
  void alertView_willDismissWithButtonIndex(kit::AlertView&, long i) override { j.push_back("will " + std::to_string(i)); }
  void alertView_didDismissWithButtonIndex(kit::AlertView&, long i) override { j.push_back("did " + std::to_string(i)); }
  bool alertViewShouldEnableFirstOtherButton(kit::AlertView& a) override {
    // The button is on when the switch is set, a field exists and it holds text. For an alert
    // without a field this gives false, yet the plain alert in the first test can still be
    // answered with its other button.
    return enableOther && a.textFieldAtIndex(0) && !a.textFieldAtIndex(0)->text().empty();
  }
};

// The "will" callback is not overridden, so one answer leaves two entries here, against three in
// AlertProbe.
struct SheetProbe : kit::ActionSheetDelegate {
  Journal j;
  void actionSheet_clickedButtonAtIndex(kit::ActionSheet&, long i) override { j.push_back("clicked " + std::to_string(i)); }
  void actionSheet_didDismissWithButtonIndex(kit::ActionSheet&, long i) override { j.push_back("did " + std::to_string(i)); }
};

// The caller has to keep the returned pointer: a window leaves the application's list when its
// last owner lets go.
std::shared_ptr<kit::Window> screenWindow() { return uitest::showOnWindow(std::make_shared<kit::ViewController>()); }

}  // namespace

TEST(Alerts, AlertAnsweredByTitleTellsItsDelegateTheIndex) {
  auto& h = AppHarness::shared();
  auto window = screenWindow();
  auto probe = std::make_shared<AlertProbe>();
  auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "提示", "确定清空当前全部消息吗", probe, "取消", {"确定"});
  alert->setTag(12345);
  // Cancel takes index 0 and the other titles follow, which is why answering 确定 is journalled as 1
  // further down.
  EXPECT_EQ(alert->cancelButtonIndex(), 0);
  EXPECT_EQ(alert->firstOtherButtonIndex(), 1);
  alert->show();
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(UiDriver::alerts()[0]->title(), "提示");
  EXPECT_TRUE(UiDriver::findText("确定清空当前全部消息吗"));

  // The alert's backdrop takes touches meant for the screen below.
  int below = 0;
  // The button fills the 320 by 568 window, so wherever the alert's panel lies, the tap has the
  // alert above it.
  auto button = std::make_shared<kit::Button>(kit::Rect(0, 0, 320, 568));
  button->addTarget_action_forControlEvents(nullptr, [&](kit::Control&) { ++below; }, kit::ControlEventTouchUpInside);
  window->addSubview(button);
  EXPECT_FALSE(UiDriver::tap(*button));
  EXPECT_EQ(below, 0);

  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  // Both calls are made inside the answer itself, before the clock has moved; "did" is still
  // missing at this point.
  EXPECT_EQ(probe->j, (Journal{"clicked 1", "will 1"}));
  EXPECT_TRUE(UiDriver::alerts().empty());
  h.advance(kit::AlertView::kDismissDuration);
  EXPECT_EQ(probe->j, (Journal{"clicked 1", "will 1", "did 1"}));
  EXPECT_TRUE(kit::AlertView::overlayWindow()->isHidden());
  // The same tap that was refused above now gets through, which shows that the backdrop went away
  // with the alert.
  EXPECT_TRUE(UiDriver::tap(*button));
  EXPECT_FALSE(UiDriver::answerAlert("确定")) << "nothing left to answer";
}

TEST(Alerts, SecureTextInputAlertTakesTypedTextThroughItsField) {
  auto window = screenWindow();
  auto probe = std::make_shared<AlertProbe>();
  auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "请输入密码", std::nullopt, probe, "取消", {"确定"});
  alert->setAlertViewStyle(kit::AlertViewStyle::SecureTextInput);
  // The style must be set before this, as it is what gives the alert its one field; index 1 stays
  // empty.
  auto field = alert->textFieldAtIndex(0);
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->isSecureTextEntry());
  EXPECT_FALSE(alert->textFieldAtIndex(1));
  alert->show();
  EXPECT_TRUE(field->isFirstResponder()) << "the keyboard comes up on the field";
  EXPECT_FALSE(alert->buttonAtIndex(1)->isEnabled()) << "the delegate keeps 确定 off while empty";
  // Typing makes the alert ask its delegate again, so the button turns on without the test
  // touching it.
  ASSERT_TRUE(UiDriver::type("s3cret"));
  EXPECT_TRUE(alert->buttonAtIndex(1)->isEnabled());
  EXPECT_EQ(UiDriver::textOf(*field), field->displayedText()) << "the driver reads what shows";
  // What shows is a masked form, so the password must not be found in it, while the delegate below
  // receives the real text.
  EXPECT_EQ(UiDriver::textOf(*field).find("s3cret"), std::string::npos);
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  EXPECT_EQ(probe->typed, "s3cret");
  EXPECT_FALSE(field->isFirstResponder());
}

TEST(Alerts, NewestAlertIsOnTopAndTheOlderOneReturnsAfterIt) {
  auto window = screenWindow();
  auto older = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "发现新版本，是否更新？", "新功能", {}, "取消", {"确定"});
  // Starts at -1 because the newer alert's single button has index 0, which must be told apart
  // from no click at all.
  int clicked = -1;
  auto newer = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "岚迅LO", "您已经5次输错密码,请重新登录", {}, "确定");
  newer->setClickedBlock([&](kit::AlertView&, long i) { clicked = static_cast<int>(i); });
  older->show();
  newer->show();
  EXPECT_FALSE(UiDriver::findText("新功能")) << "the older waits hidden";
  // Both alerts have a button with this title. In the older one it would be index 1, so clicked
  // being 0 proves that the top alert took the answer.
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  EXPECT_EQ(clicked, 0);
  EXPECT_TRUE(UiDriver::findText("新功能"));
  // The clock has not moved since the answer, so the older alert is back as soon as the newer one
  // starts to dismiss.
  EXPECT_EQ(UiDriver::alerts(), (std::vector<std::shared_ptr<kit::AlertView>>{older}));
}

TEST(Alerts, ActionSheetIndexesDestructiveFirstAndCancelLast) {
  auto window = screenWindow();
  auto probe = std::make_shared<SheetProbe>();
  auto sheet = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      "服务器", probe, "取消", "正式", {"测试", "自定义"});
  // With one destructive and two other titles the order is 正式 0, 测试 1, 自定义 2 and 取消 3, so the
  // answer below reports 2.
  EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
  EXPECT_EQ(sheet->buttonTitleAtIndex(1), "测试");
  EXPECT_EQ(sheet->cancelButtonIndex(), 3);
  sheet->showInView(window);
  ASSERT_EQ(UiDriver::actionSheets().size(), 1u);
  EXPECT_TRUE(UiDriver::findText("服务器"));
  ASSERT_TRUE(UiDriver::answerAlert("自定义"));
  AppHarness::shared().advance(kit::ActionSheet::kDismissDuration);
  EXPECT_EQ(probe->j, (Journal{"clicked 2", "did 2"}));
  EXPECT_TRUE(UiDriver::actionSheets().empty());
}

TEST(Alerts, HUDHidesAfterItsDelayAndIsKeptOrRemovedAsItsOwnerChose) {
  auto& h = AppHarness::shared();
  auto window = screenWindow();
  // Both rounds share one window. The first leaves its hidden HUD behind, and the second must
  // still count a single toast, so toasts() has to pass over hidden ones.
  for (bool remove : {false, true}) {
    auto hud = kit::ProgressHUD::showHUDAddedTo_animated(window, true);
    hud->setMode(kit::ProgressHUD::Mode::CustomView);
    hud->setCustomView(std::make_shared<kit::ImageView>(kit::Image::imageWithColor(kit::Color::redColor(), {37, 37})));
    hud->setLabelText("打卡成功");
    hud->setDetailsLabelText("2026-01-05 09:00:00");
    hud->setRemoveFromSuperViewOnHide(remove);
    hud->hide_afterDelay(true, 3);
    ASSERT_EQ(UiDriver::toasts().size(), 1u);
    EXPECT_EQ(UiDriver::toasts()[0].label, "打卡成功");
    EXPECT_EQ(UiDriver::toasts()[0].details, "2026-01-05 09:00:00");
    EXPECT_EQ(hud->frame(), window->bounds());
    // The window is 320 by 568, and half of each side gives 160 and 284.
    EXPECT_NEAR(hud->panel()->frame().center().x, 160, 1e-9) << "the panel is centred in its host";
    EXPECT_NEAR(hud->panel()->frame().center().y, 284, 1e-9);
    h.advance(2.99);
    EXPECT_EQ(UiDriver::toasts().size(), 1u);
    // 2.99 and 0.01 add up to the 3 second delay: the hide starts here, but isHidden turns true
    // only after the animation time below.
    h.advance(0.01);
    EXPECT_TRUE(UiDriver::toasts().empty()) << "out of sight as the hide starts";
    h.advance(kit::ProgressHUD::kAnimationDuration);
    EXPECT_TRUE(hud->isHidden());
    // Both sides are booleans: when kept the HUD still has the window as its superview, when
    // removed it does not.
    EXPECT_EQ(hud->superview() == window.get(), !remove);
  }
}

TEST(Alerts, ClassHidesReachTheTopMostShownHUDOrAllOfThem) {
  auto window = screenWindow();
  auto first = kit::ProgressHUD::showHUDAddedTo_animated(window, false);
  first->setLabelText("加载中");
  auto second = kit::ProgressHUD::showHUDAddedTo_animated(window, false);
  second->setMode(kit::ProgressHUD::Mode::Text);
  second->setLabelText("已清除");
  EXPECT_EQ(kit::ProgressHUD::HUDForView(*window), second);
  // Takes the topmost HUD that is showing, so first, which lies below, is untouched.
  EXPECT_TRUE(kit::ProgressHUD::hideHUDForView_animated(window, false));
  EXPECT_FALSE(second->isShowing());
  EXPECT_TRUE(first->isShowing());
  EXPECT_EQ(kit::ProgressHUD::allHUDsForView(*window).size(), 2u) << "a hidden HUD stays by default";
  EXPECT_EQ(UiDriver::toasts().size(), 1u);

  auto third = kit::ProgressHUD::showHUDAddedTo_animated(window, false);
  // Three HUDs are on the window but second is already hidden, so the count is 2: those it really
  // hid.
  EXPECT_EQ(kit::ProgressHUD::hideAllHUDsForView_animated(window, false), 2u);
  EXPECT_FALSE(first->isShowing());
  EXPECT_FALSE(third->isShowing());
  // With nothing showing there is nothing to hide, and that is reported as false although the
  // hidden HUDs are still on the window.
  EXPECT_FALSE(kit::ProgressHUD::hideHUDForView_animated(window, false));
  EXPECT_TRUE(UiDriver::toasts().empty());
}

TEST(Alerts, HUDCoversItsHostAndSpinsInIndeterminateMode) {
  auto window = screenWindow();
  int taps = 0;
  auto button = std::make_shared<kit::Button>(kit::Rect(100, 100, 100, 44));
  button->setTitle_forState("打卡", kit::ControlStateNormal);
  button->addTarget_action_forControlEvents(nullptr, [&](kit::Control&) { ++taps; }, kit::ControlEventTouchUpInside);
  window->addSubview(button);
  auto hud = kit::ProgressHUD::showHUDAddedTo_animated(window, false);
  // No mode was set, so the spinner running here shows that indeterminate is the default.
  EXPECT_TRUE(hud->spinner()->isAnimating());
  EXPECT_FALSE(UiDriver::tap(*button));
  // Hiding without animation takes effect within the call, so the clock need not be advanced
  // before the next tap.
  hud->hide(false);
  EXPECT_FALSE(hud->spinner()->isAnimating());
  EXPECT_TRUE(UiDriver::tap(*button));
  // One tap, not two: the one made under the HUD was dropped rather than held back for later.
  EXPECT_EQ(taps, 1);
}
