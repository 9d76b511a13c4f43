#include "shell/UIButtonZuAdditions.h"

#include "ui/Button.h"

std::shared_ptr<kit::Button>
UIButtonZuAdditions::buttonWithFrame_withImageNormal_withImageSelected_withTitle_withTarget_withAction_withTag(
    const kit::Rect& frame, std::shared_ptr<kit::Image> normalImage, std::shared_ptr<kit::Image> selectedImage,
    const std::optional<std::string>& title, const void* target, kit::Control::Action action, int tag) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame(frame);
  button->setTag(tag);
  button->setTitle_forState(title, kit::ControlStateNormal);
  button->setBackgroundImage_forState(std::move(normalImage), kit::ControlStateNormal);
  button->setBackgroundImage_forState(std::move(selectedImage), kit::ControlStateSelected);
  if (action) button->addTarget_action_forControlEvents(target, std::move(action), kit::ControlEventTouchUpInside);
  return button;
}
