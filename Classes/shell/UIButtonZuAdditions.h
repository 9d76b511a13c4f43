#pragma once
// A custom button in one call. Main thread; the action runs on it with the
// button as sender. The target is identity only (for removal) and is not
// kept alive: an action that uses its screen should capture it weakly.
#include <memory>
#include <optional>
#include <string>

#include "ui/Control.h"
#include "ui/Geometry.h"

namespace kit {
class Button;
class Image;
}  // namespace kit

class UIButtonZuAdditions {
 public:
  // The frame and tag, the title for the normal state, normalImage as the
  // normal background and selectedImage as the selected background, and the
  // action for touch-up-inside.
  static std::shared_ptr<kit::Button>
  buttonWithFrame_withImageNormal_withImageSelected_withTitle_withTarget_withAction_withTag(
      const kit::Rect& frame, std::shared_ptr<kit::Image> normalImage, std::shared_ptr<kit::Image> selectedImage,
      const std::optional<std::string>& title, const void* target, kit::Control::Action action, int tag);
};
