#pragma once
// Custom buttons made in one call. Main thread; the action runs on it with
// the button as sender. The target is identity only (for removal) and is not
// kept alive: an action that uses its screen should capture it weakly.
#include <memory>
#include <optional>
#include <string>

#include "ui/Color.h"
#include "ui/Control.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace kit {
class Button;
}

class UIButtonCustomer {
 public:
  // The frame, the bundle picture named as the normal background, the
  // normal title and title colour, the title font, and the action for
  // touch-up-inside.
  static std::shared_ptr<kit::Button> buttonWithFrame_title_titleColor_titleFont_backgroundImage_actionTarget_AndAction(
      const kit::Rect& frame, const std::optional<std::string>& title, const std::optional<kit::Color>& titleColor,
      const kit::Font& titleFont, const std::string& backgroundImageName, const void* target,
      kit::Control::Action action);
  // The same with a background colour instead of a picture.
  static std::shared_ptr<kit::Button> buttonWithFrame_title_titleColor_titleFont_backgroundColor_actionTarget_AndAction(
      const kit::Rect& frame, const std::optional<std::string>& title, const std::optional<kit::Color>& titleColor,
      const kit::Font& titleFont, const std::optional<kit::Color>& backgroundColor, const void* target,
      kit::Control::Action action);
};
