#include "shell/UIViewCustomer.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "ui/View.h"

std::shared_ptr<kit::View> UIViewCustomer::viewWithFrame_backgroundColorStr(
    const kit::Rect& frame, const std::optional<std::string>& colorText) {
  auto view = kit::View::make(frame);
  view->setBackgroundColor(KTLOBaseUtilityHelper::colorWithHexString(colorText));
  return view;
}
