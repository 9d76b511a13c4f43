#include "shell/UIButtonCustomer.h"

#include "ui/Button.h"
#include "ui/Image.h"

namespace {

std::shared_ptr<kit::Button> titledButton(const kit::Rect& frame, const std::optional<std::string>& title,
                                          const std::optional<kit::Color>& titleColor, const kit::Font& titleFont,
                                          const void* target, kit::Control::Action action) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle_forState(title, kit::ControlStateNormal);
  button->setTitleColor_forState(titleColor, kit::ControlStateNormal);
  button->titleLabel()->setFont(titleFont);
  if (action) button->addTarget_action_forControlEvents(target, std::move(action), kit::ControlEventTouchUpInside);
  return button;
}

}  // namespace

std::shared_ptr<kit::Button>
UIButtonCustomer::buttonWithFrame_title_titleColor_titleFont_backgroundImage_actionTarget_AndAction(
    const kit::Rect& frame, const std::optional<std::string>& title, const std::optional<kit::Color>& titleColor,
    const kit::Font& titleFont, const std::string& backgroundImageName, const void* target,
    kit::Control::Action action) {
  auto button = titledButton(frame, title, titleColor, titleFont, target, std::move(action));
  button->setBackgroundImage_forState(kit::Image::imageNamed(backgroundImageName), kit::ControlStateNormal);
  return button;
}

std::shared_ptr<kit::Button>
UIButtonCustomer::buttonWithFrame_title_titleColor_titleFont_backgroundColor_actionTarget_AndAction(
    const kit::Rect& frame, const std::optional<std::string>& title, const std::optional<kit::Color>& titleColor,
    const kit::Font& titleFont, const std::optional<kit::Color>& backgroundColor, const void* target,
    kit::Control::Action action) {
  auto button = titledButton(frame, title, titleColor, titleFont, target, std::move(action));
  button->setBackgroundColor(backgroundColor);
  return button;
}
