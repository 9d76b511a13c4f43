#include "login/KTLockView.h"

#include <algorithm>

#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "core/PublicMethods.h"
#include "crypto/PasswordHash.h"
#include "device/LocalAuthentication.h"
#include "device/SystemSound.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Dispatch.h"
#include "foundation/NotificationCenter.h"
#include "foundation/RunLoop.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "login/TouchIDManager.h"
#include "shell/AppDelegate.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/Window.h"

namespace {

constexpr const char* kClassName = "KTLockView";
constexpr const char* kForgetTitle = "忘记手势密码";
constexpr const char* kErrorCountKey = "errorLockCount";
constexpr double kBottomButtonHeight = 30;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

kit::Color white(double alpha) { return kit::Color::white(1, alpha); }

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

std::optional<kit::Rect> rectFrom(const kit::Array& args) {
  if (args.empty() || !args[0].isArray() || args[0].asArray().size() != 4) return std::nullopt;
  const auto& a = args[0].asArray();
  for (const auto& v : a)
    if (!v.isNumber()) return std::nullopt;
  return kit::Rect(a[0].asDouble(), a[1].asDouble(), a[2].asDouble(), a[3].asDouble());
}

std::shared_ptr<kit::Button> textButton(const std::string& title, double fontSize, double alpha) {
  auto button = std::make_shared<kit::Button>(kit::ButtonType::Custom);
  button->setTitle_forState(title, kit::ControlStateNormal);
  button->setTitleColor_forState(white(alpha), kit::ControlStateNormal);
  button->titleLabel()->setFont(kit::Font::systemFontOfSize(fontSize));
  return button;
}

}  // namespace

// ---- shared with the gesture screen ------------------------------------------------

kit::EdgeInsets KTLockView::lockPageInsets(double h, bool withGesture) {
  if (h == 480) return {140, 26.5, 100, 26.5};
  if (!withGesture) return {170, 26.5, 85, 26.5};
  if (h == 667) return {200, 50, 60, 50};
  if (h == 736) return {218, 50, 60, 50};
  return {185, 26.5, 80, 26.5};
}

bool KTLockView::passcodeMatchesStoredGesture(const std::string& passcode) {
  const auto stored = defaults().stringForKey("localPsw");
  return stored && kit::PasswordHash::verify(passcode, *stored);
}

void KTLockView::storeGesture(const std::string& passcode) {
  defaults().setObject_forKey(kit::Value(kit::PasswordHash::hash(passcode)), "localPsw");
  defaults().synchronize();
}

std::shared_ptr<kit::ImageView> KTLockView::addHeadPicture(kit::View& parent, double y) {
  const double w = parent.bounds().width();
  auto ring = std::make_shared<kit::ImageView>(kit::Image::imageNamed("pic_login_di.png"));
  ring->setFrame({(w - 75) / 2, y, 75, 75});
  parent.addSubview(ring);
  auto head = std::make_shared<kit::ImageView>(kit::Rect(2.5, 2.5, 70, 70));
  head->layer().cornerRadius = 35;
  head->layer().masksToBounds = true;
  head->layer().roundMask = true;
  auto placeholder = kit::Image::imageNamed("newIcon_default1.png");
  const auto icon = defaults().stringForKey("userIcon");
  if (icon && !icon->empty())
    head->setImageWithURL_placeholderImage(*icon, placeholder);
  else
    head->setImage(placeholder);
  ring->addSubview(head);
  return head;
}

void KTLockView::shake(kit::View& view) {
  const kit::Point c = view.center();
  auto animation = kit::KeyframeAnimation::animationWithKeyPath("position");
  animation->setValues({kit::Point{c.x - 10, c.y}, kit::Point{c.x + 10, c.y}, kit::Point{c.x - 10, c.y},
                        kit::Point{c.x + 10, c.y}});
  animation->setDuration(0.5);
  animation->setAutoreverses(true);
  animation->setRepeatCount(1);
  view.layer().addAnimation_forKey(animation, "shake");
}

bool KTLockView::countWrongGesture(kit::Label& label) {
  kit::SystemSound::play(kit::SystemSound::kVibrate);
  shake(label);
  const kit::Value stored = defaults().objectForKey(kErrorCountKey);
  std::int64_t count = 1;
  if (stored.isNil()) {
    label.setText("请正确输入手势以解锁");
    label.setFont(kit::Font::systemFontOfSize(13));
    label.setTextColor(white(0.9));
  } else {
    const std::int64_t before = defaults().integerForKey(kErrorCountKey);
    count = std::max<std::int64_t>(before, 1) + 1;
    label.setText(kit::format("手势错误,还可以再输入%d次", {static_cast<int>(std::max<std::int64_t>(kMaxWrongTries - count, 0))}));
    label.setTextColor(kit::Color::whiteColor());
  }
  defaults().setInteger_forKey(count, kErrorCountKey);
  defaults().synchronize();
  // At or past the limit: a count left over from elsewhere must not buy tries.
  return count >= kMaxWrongTries;
}

// ---- the page ----------------------------------------------------------------------

KTLockView::KTLockView(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<KTLockView> KTLockView::initWithFrame(const kit::Rect& frame) {
  auto page = std::make_shared<KTLockView>(frame);
  page->build();
  return page;
}

void KTLockView::registerClass() {
  kit::ClassRegistry::shared().registerClass(
      kClassName, [](const std::string& initializer, const kit::Array& args) -> std::shared_ptr<kit::Object> {
        if (initializer == "init") return initWithFrame(kit::Screen::bounds());
        if (initializer != "initWithFrame:") return nullptr;
        auto frame = rectFrom(args);
        return frame ? initWithFrame(*frame) : nullptr;
      });
}

void KTLockView::build() {
  const double w = bounds().width(), h = bounds().height();
  const bool withGesture = defaults().hasObjectForKey("isHaveLocalPsw");
  const kit::EdgeInsets insets = lockPageInsets(kit::DeviceProfile::current().screenHeight(), withGesture);
  setBackgroundColor(kit::Color::black());

  background_ = std::make_shared<kit::ImageView>(bounds());
  background_->setImage(PublicMethods::getSkinUIImage("640x1136@2x"));
  addSubview(background_);

  lock_ = std::make_shared<kit::GestureLockView>(bounds());
  lock_->setNormalGestureNodeImage(kit::Image::imageNamed("botton_未选中.png"));
  lock_->setSelectedGestureNodeImage(kit::Image::imageNamed("botton_选中.png"));
  lock_->setLineColor(defaults().boolForKey("showLockGesure") ? kit::Color::clear() : white(0.7));
  lock_->setLineWidth(5);
  lock_->setContentInsets(insets);
  lock_->setDelegate(std::static_pointer_cast<KTLockView>(self()));
  addSubview(lock_);

  const double ringTop = std::max(15.0, insets.top - 125);
  headerImg_ = addHeadPicture(*this, ringTop);
  titleLab_ = std::make_shared<kit::Label>(kit::Rect(0, ringTop + 80, w, 20));
  titleLab_->setText(defaults().stringForKey("realName").value_or(""));
  titleLab_->setFont(kit::Font::systemFontOfSize(14));
  titleLab_->setTextColor(white(0.9));
  titleLab_->setTextAlignment(kit::TextAlignment::Center);
  addSubview(titleLab_);

  std::weak_ptr<KTLockView> weak = std::static_pointer_cast<KTLockView>(self());
  forgetButton_ = textButton(kForgetTitle, 15, 0.7);
  forgetButton_->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto page = weak.lock()) page->forgetGesture(); },
      kit::ControlEventTouchUpInside);
  addSubview(forgetButton_);

  touchIDIcon_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("touchID.png"));
  addSubview(touchIDIcon_);
  const bool small = kit::DeviceProfile::current().screenHeight() == 480;
  touchIDButton_ = textButton(small ? "指纹解锁" : "指纹解锁    ", 15, 0.7);
  touchIDButton_->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto page = weak.lock()) page->isTouchIDAvilableWithTips(true); },
      kit::ControlEventTouchUpInside);
  addSubview(touchIDButton_);

  const double y = std::min(h - insets.bottom + 20, h - kBottomButtonHeight - 10);
  forgetButton_->setFrame({w / 2 - 130, y, 120, kBottomButtonHeight});
  touchIDIcon_->setFrame({w / 2 + 15, y + 5, 20, 20});
  touchIDButton_->setFrame({w / 2 + 35, y, 100, kBottomButtonHeight});
  decideTouchID();
}

void KTLockView::placeTouchID(bool shown) {
  touchIDIcon_->setHidden(!shown);
  touchIDButton_->setHidden(!shown);
  if (shown) return;
  kit::Rect f = forgetButton_->frame();
  f.origin.x = (bounds().width() - f.width()) / 2;
  forgetButton_->setFrame(f);
}

void KTLockView::decideTouchID() {
  if (!defaults().boolForKey("touchIDIsChecked")) {
    placeTouchID(false);
    TouchIDManager::isTouchIDAvilableWithTips(false);
    return;
  }
  placeTouchID(defaults().boolForKey("touchIDIsOK"));
  if (defaults().boolForKey("touchIDAuto")) return;
  std::weak_ptr<KTLockView> weak = std::static_pointer_cast<KTLockView>(self());
  kit::RunLoop::main().post([weak] {
    // Only a page still on screen asks for the finger.
    if (auto page = weak.lock(); page && page->window()) page->isTouchIDAvilableWithTips(false);
  });
}

bool KTLockView::isTouchIDAvilableWithTips(bool tips) {
  kit::LAContext context;
  context.setLocalizedFallbackTitle("手势密码");
  int code = 0;
  constexpr auto policy = kit::LAPolicy::DeviceOwnerAuthenticationWithBiometrics;
  if (context.canEvaluatePolicy_error(policy, &code)) {
    std::weak_ptr<KTLockView> weak = std::static_pointer_cast<KTLockView>(self());
    context.evaluatePolicy_localizedReason_reply(policy, "通过指纹解锁岚迅LO", [weak](bool success, int) {
      // Every failure, the fallback button too, leaves the page to the gesture.
      if (!success) return;
      kit::DispatchQueue::main().async([weak] {
        if (auto page = weak.lock()) page->unlock();
      });
    });
    return true;
  }
  if (!tips) return true;
  if (code == kit::LAError::TouchIDNotEnrolled)
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, "指纹未添加,请您前往设置中添加",
                                                                       keyWindow(), 3);
  else if (code == kit::LAError::PasscodeNotSet && KTLOSimpleAnalyzeAndStatisticTool::checkPhoneTypeIsHaveTouchID())
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
        4, "指纹解锁未启用或手机未设置密码,请您前往设置中更改", keyWindow(), 2);
  return true;
}

void KTLockView::gestureLockView_didEndWithPasscode(kit::GestureLockView&, const std::string& passcode) {
  if (unlocking_ || lockedOut_) return;
  if (passcodeMatchesStoredGesture(passcode)) {
    titleLab_->setText("手势正确.");
    unlock();
    return;
  }
  if (countWrongGesture(*titleLab_)) endSession();
}

void KTLockView::unlock() {
  // A page already going, or taken off the window, has nothing to unlock.
  if (unlocking_ || lockedOut_ || !superview()) return;
  unlocking_ = true;
  // Correct use starts the count of wrong tries again.
  defaults().removeObjectForKey(kErrorCountKey);
  defaults().synchronize();
  auto keep = std::static_pointer_cast<KTLockView>(self());
  kit::Animation::animateWithDuration_animations_completion(
      kFadeDuration,
      [keep] {
        keep->headerImg_->setAlpha(0.1);
        keep->setAlpha(0.01);
      },
      [keep](bool) {
        kit::NotificationCenter::defaultCenter().post("lockPageDismiss");
        keep->removeFromSuperview();
      });
}

void KTLockView::endSession() {
  lockedOut_ = true;
  lock_->setUserInteractionEnabled(false);
  alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "岚迅LO", "您已经5次输错密码,请重新登录", std::static_pointer_cast<KTLockView>(self()), "确定");
  alert_->setTag(kLockedOutAlertTag);
  alert_->show();
  cleanShoushi();
  defaults().setObject_forKey(kit::Value("0"), "exit");
  defaults().synchronize();
}

void KTLockView::forgetGesture() {
  alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "岚迅LO ", "忘记手势密码,需要重新登录", std::static_pointer_cast<KTLockView>(self()), "取消", {"确定"});
  alert_->show();
}

void KTLockView::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  const bool lockedOut = alert.tag() == kLockedOutAlertTag && buttonIndex == 0;
  const bool forgot = alert.tag() != kLockedOutAlertTag && buttonIndex == 1;
  if (!lockedOut && !forgot) return;
  cleanShoushi();
  auto keep = std::static_pointer_cast<KTLockView>(self());
  if (auto app = AppDelegate::shared()) app->showLoginView();
  // The login screen comes in place of everything, this page included.
  removeFromSuperview();
}

void KTLockView::cleanShoushi() { PublicMethods::cleanShoushi(); }
