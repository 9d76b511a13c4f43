/*
 * Extends the inherited sign-in form with a server switch and its own answers to some of the base
 * class's hooks. buildInterfaceFile lets the base build the form, then adds the label and button
 * and fills the weak outlets. viewDidLoad hands that label to a FuWuQiSwitch, and a tap on the
 * button is forwarded to it. The remaining overrides supply the failure code, the login button's
 * frame, the clearing of stored data and the circle view.
 */
#include "login/AutoNewLoginViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "login/FuWuQiSwitch.h"
#include "login/LoginAnimationView1.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace {

constexpr const char* kPreviousUserKeys[] = {"userName",   "ktAccount", "exit",    "realName",
                                             "tipMessage", "tipIcon",   "userIcon"};

double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }

}  // namespace

kit::NibViews AutoNewLoginViewController::buildInterfaceFile(kit::Object* owner) {
  auto views = NewLoginViewController::buildInterfaceFile(owner);
  auto* screen = dynamic_cast<AutoNewLoginViewController*>(owner);
  // An owner of another class, or a null one, gets the base form unchanged.
  if (!screen || views.empty()) return views;
  auto scroll = screen->backUIscrollerView();
  auto label = std::make_shared<kit::Label>(kit::Rect(screenWidth() - 130, 24, 70, 22));
  label->setFont(kit::Font::systemFontOfSize(13));
  label->setTextAlignment(kit::TextAlignment::Right);
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame(kit::Rect(screenWidth() - 56, 20, 46, 30));
  button->setTitle_forState(std::string("切换"), kit::ControlStateNormal);
  button->setTitleColor_forState(KTLOBaseUtilityHelper::colorWithHexString(std::string("#707070")),
                                 kit::ControlStateNormal);
  // The scroll view is what keeps the label and button alive; without it the weak outlets expire
  // when this function returns.
  if (scroll) {
    scroll->addSubview(label);
    scroll->addSubview(button);
  }
  screen->fuwuqiLabel_ = label;
  screen->fuwuqiBtn_ = button;
  if (auto login = screen->dengluButton())
    login->setFrame(kit::Rect((screenWidth() - kLoginButtonWidth) / 2, screenWidth() * 255 / 320, kLoginButtonWidth,
                              kLoginButtonHeight));
  // Captured weakly, so the button does not keep its screen alive; a tap after the screen is gone
  // does nothing.
  std::weak_ptr<kit::Object> weak = screen->weak_from_this();
  button->addTarget_action_forControlEvents(
      screen,
      [weak](kit::Control&) {
        if (auto self = std::dynamic_pointer_cast<AutoNewLoginViewController>(weak.lock()))
          self->selectedFuWuQiAction();
      },
      kit::ControlEventTouchUpInside);
  return views;
}

void AutoNewLoginViewController::registerClass() {
  kit::registerNibScreen<AutoNewLoginViewController>("AutoNewLoginViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<AutoNewLoginViewController> AutoNewLoginViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  NewLoginViewController::registerClass();  // the form's images and builder
  return makeWithNibName<AutoNewLoginViewController>(nibName);
}

void AutoNewLoginViewController::viewDidLoad() {
  NewLoginViewController::viewDidLoad();
  if (auto label = fuwuqiLabel())
    label->setTextColor(KTLOBaseUtilityHelper::colorWithHexString(std::string("#707070")));
  // Runs after the base's viewDidLoad, and the label must already exist from the builder. Until
  // this line a tap finds no switch and is ignored.
  switch_ = std::make_shared<FuWuQiSwitch>(true, fuwuqiLabel_, view());
  switch_->reset();
}

void AutoNewLoginViewController::selectedFuWuQiAction() {
  if (switch_) switch_->selectedFuWuQiAction();
}

std::string AutoNewLoginViewController::replyFailureCode(int) const { return "0500"; }

kit::Rect AutoNewLoginViewController::loginButtonFrame(bool smsStep) const {
  // The position scales with the width: at 320 the button sits at y = 255, or 307 in the SMS step;
  // at 640 these double to 510 and 614. x centres it, e.g. (320 - 260) / 2 = 30.
  const double y = screenWidth() * (smsStep ? 307 : 255) / 320;
  return kit::Rect((screenWidth() - kLoginButtonWidth) / 2, y, kLoginButtonWidth, kLoginButtonHeight);
}

void AutoNewLoginViewController::clearPreviousUser(LoginKind kind) {
  auto& d = kit::UserDefaults::standardUserDefaults();
  // These keys go for every login kind; only the skin setting below depends on it.
  for (const char* key : kPreviousUserKeys) d.removeObjectForKey(key);
  if (kind == LoginKind::Password) {
    kit::Value paths = PublicMethods::readFrameDocment();
    // With nothing usable stored, it starts from an empty dictionary; otherwise the other entries
    // are kept and only "imagePath1" is replaced.
    if (!paths.isDictionary()) paths = kit::Value::dictionary();
    paths.set("imagePath1", "default");
    PublicMethods::writeToDocment(paths);
    d.setObject_forKey(kit::Value("0"), "skinType1");
  } else {
    d.removeObjectForKey("skinType1");
  }
  d.synchronize();
}

std::shared_ptr<LoginAnimationView> AutoNewLoginViewController::makeCircleView(const kit::Rect& frame) const {
  return std::make_shared<LoginAnimationView1>(frame);
}
