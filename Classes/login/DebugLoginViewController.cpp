/*
 * Adds a server switch to the inherited password form. The builder has the base create the views,
 * then puts a label and a button on the first one and keeps weak outlets to them. viewDidLoad
 * creates the FuWuQiSwitch around that label, and the button's taps reach it through
 * selectedFuWuQiAction.
 */
#include "login/DebugLoginViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/DeviceProfile.h"
#include "login/FuWuQiSwitch.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Label.h"

kit::NibViews DebugLoginViewController::buildDebugInterfaceFile(kit::Object* owner) {
  auto views = buildInterfaceFile(owner);
  auto* screen = dynamic_cast<DebugLoginViewController*>(owner);
  // Only a screen of this class has the outlets; for any other owner, or without views, the base
  // result is returned as it is.
  if (!screen || views.empty()) return views;
  const double w = kit::DeviceProfile::current().screenWidth();
  // The label ends where the button begins: on a width of 320 it spans 30 to 210 and the button
  // 210 to 290.
  auto label = std::make_shared<kit::Label>(kit::Rect(30, 330, w - 140, 30));
  label->setFont(kit::Font::systemFontOfSize(14));
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame(kit::Rect(w - 110, 330, 80, 30));
  button->setTitle_forState(std::string("切换服务器"), kit::ControlStateNormal);
  button->setTitleColor_forState(KTLOBaseUtilityHelper::colorWithHexString(std::string("#707070")),
                                 kit::ControlStateNormal);
  views.front()->addSubview(label);
  views.front()->addSubview(button);
  screen->fuwuqiLabel_ = label;
  screen->fuwuqiBtn_ = button;
  // The block holds the screen weakly and locks it only for the tap, so the button does not
  // prolong the screen's life.
  std::weak_ptr<kit::Object> weak = screen->weak_from_this();
  button->addTarget_action_forControlEvents(
      screen,
      [weak](kit::Control&) {
        if (auto self = std::dynamic_pointer_cast<DebugLoginViewController>(weak.lock())) self->selectedFuWuQiAction();
      },
      kit::ControlEventTouchUpInside);
  return views;
}

void DebugLoginViewController::registerClass() {
  kit::registerNibScreen<DebugLoginViewController>("DebugLoginViewController", kNibName, buildDebugInterfaceFile);
}

std::shared_ptr<DebugLoginViewController> DebugLoginViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  // The builder has to be registered before a screen is made by nib name; the bundle argument is
  // ignored.
  registerClass();
  return makeWithNibName<DebugLoginViewController>(nibName);
}

void DebugLoginViewController::viewDidLoad() {
  LoginViewController::viewDidLoad();
  if (auto label = fuwuqiLabel())
    label->setTextColor(KTLOBaseUtilityHelper::colorWithHexString(std::string("#707070")));
  switch_ = std::make_shared<FuWuQiSwitch>(false, fuwuqiLabel_, view());
  // Resets the switch once the base has loaded the view and the label has its colour.
  switch_->reset();
}

void DebugLoginViewController::selectedFuWuQiAction() {
  if (switch_) switch_->selectedFuWuQiAction();
}
