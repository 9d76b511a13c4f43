/*
 * Runs a two-stage setup whose stage lives in user defaults rather than in a member: with nothing
 * stored under "localPswTemp" the next drawing counts as the first, with a value there it counts
 * as the confirmation. viewDidLoad builds the views, then viewWillAppear clears the stage and fits
 * the layout to the screen. From there the grid reports finished drawings to
 * gestureLockView_didEndWithPasscode, which rejects, stores or confirms them. resetPsw goes back
 * to the first stage without leaving the screen.
 */
#include "profile/ChangeGesureLockViewController.h"

#include <algorithm>

#include "core/PublicMethods.h"
#include "crypto/PasswordHash.h"
#include "device/SystemSound.h"
#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "login/KTLockView.h"
#include "shell/warningColumn.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

namespace {

constexpr const char* kDrawTip = "绘制解锁图案";
constexpr const char* kPendingKey = "localPswTemp";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

bool smallScreen() { return kit::DeviceProfile::current().screenHeight() == 480; }

// The passcode lists its nodes separated by commas, so the count is the commas plus one: "0,1,2"
// has two commas and gives 3. The empty text is handled apart because it would otherwise count as
// 1.
std::size_t nodeCount(const std::string& passcode) {
  return passcode.empty() ? 0 : static_cast<std::size_t>(std::count(passcode.begin(), passcode.end(), ',')) + 1;
}

}  // namespace

ChangeGesureLockViewController::ChangeGesureLockViewController() = default;

void ChangeGesureLockViewController::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  setTitle(std::string("设置手势密码"));
  auto root = view();
  const double w = root->bounds().width(), h = root->bounds().height();
  root->setBackgroundColor(PublicMethods::hexStringToColor("#e4393c"));
  background_ = std::make_shared<kit::ImageView>(root->bounds());
  root->addSubview(background_);

  lockView_ = std::make_shared<kit::GestureLockView>(root->bounds());
  lockView_->setNormalGestureNodeImage(kit::Image::imageNamed("botton_未选中.png"));
  lockView_->setSelectedGestureNodeImage(kit::Image::imageNamed("botton_选中.png"));
  lockView_->setLineColor(kit::Color::white(1, 0.7));
  lockView_->setLineWidth(5);
  lockView_->setDelegate(std::static_pointer_cast<ChangeGesureLockViewController>(self()));
  // The grid covers the whole root view, so the tip and the button are added after it to lie on
  // top; the background went in first to stay beneath.
  root->addSubview(lockView_);

  tipsLab_ = std::make_shared<kit::Label>(kit::Rect(10, smallScreen() ? 22 : 42, w - 20, 25));
  tipsLab_->setTextAlignment(kit::TextAlignment::Center);
  root->addSubview(tipsLab_);

  redrawButton_ = std::make_shared<kit::Button>(kit::ButtonType::Custom);
  redrawButton_->setTag(kRedrawButtonTag);
  // A starting place; placeRedrawButton moves the button vertically at each appearance, once the
  // grid's insets are set.
  redrawButton_->setFrame({60, h - (smallScreen() ? 125 : 160), w - 120, 40});
  redrawButton_->setTitle_forState(std::string("重新绘制手势密码"), kit::ControlStateNormal);
  redrawButton_->setTitleColor_forState(kit::Color::white(1, 0.7), kit::ControlStateNormal);
  redrawButton_->titleLabel()->setFont(kit::Font::systemFontOfSize(12));
  redrawButton_->setShowsTouchWhenHighlighted(true);
  // The screen owns the button and the bar item, so their handlers hold it weakly; a strong
  // pointer would form a cycle and keep the screen alive after it is dismissed.
  std::weak_ptr<ChangeGesureLockViewController> weak = std::static_pointer_cast<ChangeGesureLockViewController>(self());
  redrawButton_->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto screen = weak.lock()) screen->resetPsw(); }, kit::ControlEventTouchUpInside);
  root->addSubview(redrawButton_);

  navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("na_fanhui.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->back();
      }));
}

void ChangeGesureLockViewController::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  // A first drawing left over from an earlier visit must not be taken for this visit's, or the
  // user's first gesture would be checked as a confirmation.
  defaults().removeObjectForKey(kPendingKey);
  const bool haveLock = defaults().hasObjectForKey("isHaveLocalPsw");
  if (!haveLock) PublicMethods::cleanShoushi();
  if (smallScreen())
    lockView_->setContentInsets({70, 26.5, 50, 26.5});
  else
    lockView_->setContentInsets({haveLock ? 115.0 : 100.0, 26.5, 80, 26.5});
  // Comes after the insets because it reads the frames of the grid's nodes.
  placeRedrawButton();
  background_->setImage(PublicMethods::getSkinUIImage("640x1136@2x"));
  if (auto* nav = navigationController())
    nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);
  showTip(kDrawTip, 15, 0.6);
  // Stays off until a first drawing has been accepted.
  redrawButton_->setEnabled(false);
}

void ChangeGesureLockViewController::placeRedrawButton() {
  // Its place above the grid's bottom, unless that would cover the last row of nodes.
  const double h = view()->bounds().height();
  double top = h - (smallScreen() ? 125 : 160);
  const auto& nodes = lockView_->buttons();
  // The inner min keeps the 40-point button inside the view, the outer max never lifts it above
  // its usual place. In a view 568 high the usual top is 408: a last node ending at 450 moves it
  // to 452, one ending at 560 would ask for 562 and is held at 528.
  if (!nodes.empty()) top = std::max(top, std::min(h - 40, nodes.back()->frame().maxY() + 2));
  kit::Rect frame = redrawButton_->frame();
  frame.origin.y = top;
  redrawButton_->setFrame(frame);
}

void ChangeGesureLockViewController::showTip(const std::string& text, double fontSize, double alpha) {
  tipsLab_->setText(text);
  tipsLab_->setFont(kit::Font::systemFontOfSize(fontSize));
  tipsLab_->setTextColor(kit::Color::white(1, alpha));
}

void ChangeGesureLockViewController::gestureLockView_didEndWithPasscode(kit::GestureLockView&,
                                                                        const std::string& passcode) {
  // Too short a drawing returns before the pending value is read or written, so the stage does not
  // change: during confirmation the user simply draws again.
  if (nodeCount(passcode) < kMinimumNodes) {
    showTip("手势点不能小于4个", 13, 0.9);
    kit::SystemSound::play(kit::SystemSound::kVibrate);
    KTLockView::shake(*tipsLab_);
    return;
  }
  const auto pending = defaults().stringForKey(kPendingKey);
  if (!pending) {
    // Only the hash is written, so the first gesture cannot be compared as text later; the second
    // drawing has to go through PasswordHash::verify.
    defaults().setObject_forKey(kit::Value(kit::PasswordHash::hash(passcode)), kPendingKey);
    defaults().synchronize();
    tipsLab_->setText(std::string("请再次输入解锁图案"));
    tipsLab_->setTextColor(kit::Color::white(1, 0.6));
    redrawButton_->setEnabled(true);
    return;
  }
  if (!kit::PasswordHash::verify(passcode, *pending)) {
    // The first drawing stays: the next drawing is again its confirmation.
    showTip("两次手势不一致,请正确设置.", 13, 0.9);
    return;
  }
  defaults().setBool_forKey(true, "isHaveLocalPsw");
  defaults().setBool_forKey(true, "isNeedShouShiLock");
  // The hash that was just verified becomes the lock as it is, without hashing the drawing again.
  defaults().setObject_forKey(kit::Value(*pending), "localPsw");
  defaults().synchronize();
  dismissViewControllerAnimated_completion(true);
}

void ChangeGesureLockViewController::resetPsw() {
  PublicMethods::cleanShoushi();
  // With the pending value gone, the next drawing is a first one again. The screen stays open,
  // with the tip and the button back as they were on appearance.
  defaults().removeObjectForKey(kPendingKey);
  defaults().synchronize();
  showTip(kDrawTip, 15, 0.6);
  redrawButton_->setEnabled(false);
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, std::string("已清除"), view(), 2);
}

// Closes without confirming; a first drawing still pending is dropped by the next viewWillAppear.
void ChangeGesureLockViewController::back() { dismissViewControllerAnimated_completion(true); }
