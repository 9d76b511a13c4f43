#pragma once
// Labels made in one call. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace kit {
class Label;
}

class UILabelCustomer {
 public:
  // A centred label on a clear background in the system font of fontSize.
  static std::shared_ptr<kit::Label> labelWithFrame_title_fontSize_andTextColor(const kit::Rect& frame,
                                                                               const std::optional<std::string>& title,
                                                                               double fontSize,
                                                                               const std::optional<kit::Color>& textColor);
  // The same with the alignment given.
  static std::shared_ptr<kit::Label> labelWithFrame_title_fontSize_textAlignment_andTextColor(
      const kit::Rect& frame, const std::optional<std::string>& title, double fontSize, kit::TextAlignment alignment,
      const std::optional<kit::Color>& textColor);
  // A centred label on the background colour showing the "%@" text of the
  // title (a number shows as its text, nil as "(null)"), in the named font,
  // or the system font when no name (nil or "") is given.
  static std::shared_ptr<kit::Label> labelWithFrame_backgroundColor_title_fontName_fontSize_textColor(
      const kit::Rect& frame, const std::optional<kit::Color>& backgroundColor, const kit::Value& title,
      const std::optional<std::string>& fontName, double fontSize, const std::optional<kit::Color>& textColor);
};
