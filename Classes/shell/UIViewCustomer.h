#pragma once
// Plain views made in one call. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "ui/Geometry.h"

namespace kit {
class View;
}

class UIViewCustomer {
 public:
  // The frame and the background colour of the hexadecimal text, read by
  // KTLOBaseUtilityHelper::colorWithHexString.
  static std::shared_ptr<kit::View> viewWithFrame_backgroundColorStr(const kit::Rect& frame,
                                                                     const std::optional<std::string>& colorText);
};
