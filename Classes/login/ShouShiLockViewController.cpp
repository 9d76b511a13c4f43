/*
 * Sets or checks an unlock gesture on a screen whose widgets are rebuilt each time it appears.
 * viewWillAppear reads isHaveLocalPsw into checkMode_, builds the matching layout around a common
 * grid, and each finished drawing is then routed by that flag. Progress is kept in the user
 * defaults, not in members: in set mode the presence of localPsw tells the first drawing from the
 * second. The way to the login screen runs through alertView_clickedButtonAtIndex, after a lockout
 * or a confirmed forgotten gesture.
 */
#include "login/ShouShiLockViewController.h"

#include <algorithm>

#include "core/PublicMethods.h"
#include "device/SystemSound.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Strings.h"
#include "foundation/UserDefaults.h"
#include "login/KTLockView.h"
#include "login/TouchIDManager.h"
#include "shell/AppDelegate.h"
#include "shell/warningColumn.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

namespace {

constexpr const char* kClassName = "ShouShiLockViewController";
constexpr const char* kDrawTip = "绘制解锁图案";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

kit::Color white(double alpha) { return kit::Color::white(1, alpha); }

std::shared_ptr<kit::Button> textButton(const std::string& title, double fontSize) {
  auto button = std::make_shared<kit::Button>(kit::ButtonType::Custom);
  button->setTitle_forState(title, kit::ControlStateNormal);
  button->setTitleColor_forState(white(0.7), kit::ControlStateNormal);
  button->titleLabel()->setFont(kit::Font::systemFontOfSize(fontSize));
  return button;
}

// Points are separated by commas, so the count is commas plus one: "1,2,3,4" has three commas and
// gives 4. The empty string needs its own case, since it would otherwise count as one point.
std::size_t pointCount(const std::string& passcode) {
  return passcode.empty() ? 0 : static_cast<std::size_t>(std::count(passcode.begin(), passcode.end(), ',')) + 1;
}

}  // namespace

ShouShiLockViewController::ShouShiLockViewController() = default;

void ShouShiLockViewController::registerClass() {
  kit::ClassRegistry::shared().registerClass(
      kClassName, [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
        // An initializer other than "init" yields null, and the argument array is ignored. The
        // object must be owned by a shared_ptr, because the build methods call shared_from_this.
        return initializer == "init" ? std::make_shared<ShouShiLockViewController>() : nullptr;
      });
}

// The 480 test comes first, so that height gets the same insets in both modes, while 667 and 736
// matter in set mode only. Heights are compared exactly and any other value falls through to the
// last line. A height of 667 gives a first inset of 115 in check mode but 140 in set mode.
kit::EdgeInsets ShouShiLockViewController::gestureInsets(double h, bool checkMode) {
  if (h == 480) return {70, 26.5, 30, 26.5};
  if (checkMode) return {115, 26.5, 80, 26.5};
  if (h == 667) return {140, 50, 60, 50};
  if (h == 736) return {200, 50, 60, 50};
  return {100, 26.5, 80, 26.5};
}

// Tied to loading, not to appearing, so showing an already loaded screen again doesn't repeat the
// fingerprint check.
void ShouShiLockViewController::viewDidLoad() { TouchIDManager::isTouchIDAvilableWithTips(false); }

void ShouShiLockViewController::viewWillAppear(bool) {
  setTitle("设置手势密码");
  // A first drawing left by an interrupted setting is not a gesture.
  if (!defaults().hasObjectForKey("isHaveLocalPsw")) cleanShoushi();

  auto root = view();
  // The loop walks a copy of the list, because removeFromSuperview changes the view's own list
  // during the walk. Clearing first keeps a second appearance from stacking a new set of widgets
  // on the old one.
  for (auto sub : std::vector<std::shared_ptr<kit::View>>(root->subviews())) sub->removeFromSuperview();
  root->setBackgroundColor(PublicMethods::hexStringToColor("#e4393c"));
  auto background = std::make_shared<kit::ImageView>(root->bounds());
  background->setImage(PublicMethods::getSkinUIImage("640x1136@2x"));
  root->addSubview(background);
  if (auto* nav = navigationController())
    nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);

  // Each of these three belongs to one mode only, so they are dropped before the build; otherwise
  // an accessor could return a widget of the previous mode. Both modes replace lockView_ and
  // tipsLabel_.
  headImage_.reset();
  resetButton_.reset();
  forgetButton_.reset();
  // The presence of the key decides, not its value. The mode then stays fixed until the next
  // appearance, even when setModePasscode writes the key.
  checkMode_ = defaults().hasObjectForKey("isHaveLocalPsw");
  if (checkMode_)
    buildCheckMode();
  else
    buildSetMode();
}

// Must run before the rest of either layout, which reads its positions from
// lockView_->contentInsets().
void ShouShiLockViewController::addGrid(bool checkMode) {
  auto root = view();
  lockView_ = std::make_shared<kit::GestureLockView>(root->bounds());
  lockView_->setNormalGestureNodeImage(kit::Image::imageNamed("botton_未选中.png"));
  lockView_->setSelectedGestureNodeImage(kit::Image::imageNamed("botton_选中.png"));
  lockView_->setLineColor(white(0.7));
  lockView_->setLineWidth(5);
  lockView_->setContentInsets(gestureInsets(kit::DeviceProfile::current().screenHeight(), checkMode));
  lockView_->setDelegate(std::static_pointer_cast<ShouShiLockViewController>(shared_from_this()));
  root->addSubview(lockView_);
}

void ShouShiLockViewController::buildSetMode() {
  auto root = view();
  const double w = root->bounds().width(), h = root->bounds().height();
  addGrid(false);
  const kit::EdgeInsets insets = lockView_->contentInsets();

  // The label sits 35 above the grid's top inset, and max keeps it from starting above the view.
  tipsLabel_ = std::make_shared<kit::Label>(kit::Rect(0, std::max(0.0, insets.top - 35), w, 20));
  tipsLabel_->setText(kDrawTip);
  tipsLabel_->setFont(kit::Font::systemFontOfSize(15));
  tipsLabel_->setTextColor(white(0.6));
  tipsLabel_->setTextAlignment(kit::TextAlignment::Center);
  root->addSubview(tipsLabel_);

  resetButton_ = textButton("重新绘制手势密码", 12);
  // The button goes 10 below the grid's bottom edge, but never so low that its 40 points leave the
  // view. With a height of 480 and a bottom inset of 30, min(460, 440) gives 440, so it ends
  // exactly at 480.
  resetButton_->setFrame({60, std::min(h - insets.bottom + 10, h - 40), w - 120, 40});
  // There is nothing to redraw until a first drawing is stored; setModePasscode enables the button
  // then.
  resetButton_->setEnabled(false);
  // The handler holds the screen weakly: the screen owns the button, so a strong capture in the
  // button's handler would keep both alive.
  std::weak_ptr<ShouShiLockViewController> weak =
      std::static_pointer_cast<ShouShiLockViewController>(shared_from_this());
  resetButton_->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto screen = weak.lock()) screen->redrawGesture(); },
      kit::ControlEventTouchUpInside);
  root->addSubview(resetButton_);
}

void ShouShiLockViewController::buildCheckMode() {
  auto root = view();
  const double w = root->bounds().width(), h = root->bounds().height();
  addGrid(true);
  const kit::EdgeInsets insets = lockView_->contentInsets();

  // Both check mode insets end at 5: 115 - 110 is 5, and 70 - 110 is -40, which max raises to 5.
  // The name label below therefore starts at 85.
  const double ringTop = std::max(5.0, insets.top - 110);
  headImage_ = KTLockView::addHeadPicture(*root, ringTop);
  tipsLabel_ = std::make_shared<kit::Label>(kit::Rect(0, ringTop + 80, w, 20));
  tipsLabel_->setText(defaults().stringForKey("realName").value_or(""));
  tipsLabel_->setFont(kit::Font::systemFontOfSize(14));
  tipsLabel_->setTextColor(white(0.9));
  tipsLabel_->setTextAlignment(kit::TextAlignment::Center);
  root->addSubview(tipsLabel_);

  forgetButton_ = textButton("忘记手势密码", 15);
  // With a bottom inset of 80 the button starts at h - 60; with 30 the first term would be h - 10,
  // so the h - 40 limit applies.
  forgetButton_->setFrame({(w - 120) / 2, std::min(h - insets.bottom + 20, h - 40), 120, 30});
  std::weak_ptr<ShouShiLockViewController> weak =
      std::static_pointer_cast<ShouShiLockViewController>(shared_from_this());
  forgetButton_->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto screen = weak.lock()) screen->forgetGesture(); },
      kit::ControlEventTouchUpInside);
  root->addSubview(forgetButton_);
}

void ShouShiLockViewController::viewDidDisappear(bool) {
  // viewIfLoaded avoids creating a view just to empty it. The notification is posted even when no
  // view was loaded.
  if (auto root = viewIfLoaded())
    for (auto sub : std::vector<std::shared_ptr<kit::View>>(root->subviews())) sub->removeFromSuperview();
  kit::NotificationCenter::defaultCenter().post("lockPageDismiss");
}

void ShouShiLockViewController::gestureLockView_didEndWithPasscode(kit::GestureLockView&,
                                                                   const std::string& passcode) {
  if (checkMode_)
    checkModePasscode(passcode);
  else
    setModePasscode(passcode);
}

// Reuses the one label of the current mode, so in check mode the message takes the place of the
// user's name.
void ShouShiLockViewController::showError(const std::string& text) {
  tipsLabel_->setText(text);
  tipsLabel_->setFont(kit::Font::systemFontOfSize(13));
  tipsLabel_->setTextColor(white(0.9));
}

void ShouShiLockViewController::setModePasscode(const std::string& passcode) {
  // Checked before anything is stored or compared, so a drawing that is too short neither becomes
  // the first drawing nor counts as a failed repeat.
  if (pointCount(passcode) < kMinimumPoints) {
    showError("手势点不能小于4个");
    kit::SystemSound::play(kit::SystemSound::kVibrate);
    KTLockView::shake(*tipsLabel_);
    return;
  }
  // Without localPsw this is the first drawing: it is stored and the method waits for the next
  // one. redrawGesture returns the setting to this step.
  if (!defaults().hasObjectForKey("localPsw")) {
    KTLockView::storeGesture(passcode);
    tipsLabel_->setText("请再次输入解锁图案");
    tipsLabel_->setTextColor(white(0.6));
    resetButton_->setEnabled(true);
    return;
  }
  if (KTLockView::passcodeMatchesStoredGesture(passcode)) {
    // Written only after the two drawings match, so an interrupted setting never looks like a
    // finished one to viewWillAppear.
    defaults().setBool_forKey(true, "isHaveLocalPsw");
    defaults().setBool_forKey(true, "isNeedShouShiLock");
    defaults().synchronize();
    dismissViewControllerAnimated_completion(true);
    return;
  }
  // The first drawing stays: the next matching one completes the setting.
  showError("两次手势不一致,请正确设置.");
}

void ShouShiLockViewController::checkModePasscode(const std::string& passcode) {
  if (KTLockView::passcodeMatchesStoredGesture(passcode)) {
    tipsLabel_->setText("手势正确.");
    // Correct use starts the count of wrong tries again.
    defaults().removeObjectForKey("errorLockCount");
    defaults().synchronize();
    dismissViewControllerAnimated_completion(true);
    return;
  }
  // A false result ends the try here and leaves the grid usable for another drawing.
  if (!KTLockView::countWrongGesture(*tipsLabel_)) return;
  // Blocks further drawings while the lockout alert is up.
  lockView_->setUserInteractionEnabled(false);
  alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "岚迅LO", "您已经5次输错密码,请重新登录",
      std::static_pointer_cast<ShouShiLockViewController>(shared_from_this()), "确定");
  // The tag is how the shared alert handler tells this alert from the one of forgetGesture, which
  // sets none.
  alert_->setTag(KTLockView::kLockedOutAlertTag);
  alert_->show();
  // The gesture is cleared without waiting for the alert's answer; the handler clears it again on
  // the tap.
  cleanShoushi();
  defaults().setObject_forKey(kit::Value("0"), "exit");
  defaults().synchronize();
}

void ShouShiLockViewController::redrawGesture() {
  cleanShoushi();
  tipsLabel_->setText(kDrawTip);
  resetButton_->setEnabled(false);
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, "已清除", view(), 2);
}

void ShouShiLockViewController::forgetGesture() {
  // Here "取消" is the cancel button at index 0 and "确定" has index 1, whereas the lockout alert's
  // single "确定" is its cancel button at index 0.
  alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "岚迅LO ", "忘记手势密码,需要重新登录",
      std::static_pointer_cast<ShouShiLockViewController>(shared_from_this()), "取消", {"确定"});
  alert_->show();
}

// Index 0 confirms the lockout alert but cancels the other one, so tag and index are tested
// together. A cancelled forgotten-gesture alert changes nothing.
void ShouShiLockViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  const bool lockedOut = alert.tag() == KTLockView::kLockedOutAlertTag && buttonIndex == 0;
  const bool forgot = alert.tag() != KTLockView::kLockedOutAlertTag && buttonIndex == 1;
  if (!lockedOut && !forgot) return;
  cleanShoushi();
  // Holds a reference so that the dismissal can't destroy this object while the method is still
  // running.
  auto keep = shared_from_this();
  // The login screen replaces everything, this presented screen too.
  dismissViewControllerAnimated_completion(false);
  if (auto app = AppDelegate::shared()) app->showLoginView();
}

// The qualified name matters: a plain cleanShoushi() would find this member and call itself
// without end.
void ShouShiLockViewController::cleanShoushi() { PublicMethods::cleanShoushi(); }
