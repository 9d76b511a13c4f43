#pragma once
// A label in one call. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace kit {
class Label;
}

class UILabelZuAdditions {
 public:
  // That frame, text, font, text colour, alignment and tag on a clear background.
  static std::shared_ptr<kit::Label> labelWithFrame_withTitle_WithFont_withColor_withAlignment_withTag(
      const kit::Rect& frame, const std::optional<std::string>& title, const kit::Font& font, const kit::Color& color,
      kit::TextAlignment alignment, int tag);
};
