#pragma once
// A label with a bold system font in one call. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace kit {
class Label;
}

class UILabelKTLOCustomLabel {
 public:
  // That frame, background, text, alignment, text colour and tag, in the
  // bold system font of fontSize points.
  static std::shared_ptr<kit::Label> addLabelWithFrame_backgroundColor_text_textAlignment_textColor_fontSize_andTag(
      const kit::Rect& frame, const std::optional<kit::Color>& backgroundColor, const std::optional<std::string>& text,
      kit::TextAlignment alignment, const kit::Color& textColor, double fontSize, int tag);
};
