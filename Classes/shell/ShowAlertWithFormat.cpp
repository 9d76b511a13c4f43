#include "shell/ShowAlertWithFormat.h"

#include "foundation/TextForms.h"
#include "ui/AlertView.h"

void ShowAlertWithFormat(const std::optional<std::string>& format, std::initializer_list<kit::Value> arguments) {
  if (!format) return;
  auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      kit::format(*format, arguments), std::nullopt, {}, std::string("确定"));
  alert->show();
}
