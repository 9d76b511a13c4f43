#pragma once
// The text block of the car-pool detail screens and the partner page: one
// "label:  value" line each, in the 15-point system font and "#999999",
// every line exactly 26 points high, wrapped lines indented by 44 points so
// a long value continues behind its label.
//
// Its telephone numbers and e-mail addresses are detected, as the phone's
// data detectors do: a tap on the line of one hands it to the system
// ("tel:" with the number's digits only, or "mailto:"). Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/AttributedString.h"
#include "ui/Geometry.h"

namespace kit {
class TextView;
}  // namespace kit

class CarPoolDetailText {
 public:
  static constexpr double kLineHeight = 26;
  static constexpr double kWrapIndent = 44;

  struct Link {
    std::size_t paragraph;  // the line of the text it stands on
    std::string text;       // as written
    std::string url;        // "tel:<digits>" or "mailto:<address>"
  };

  static kit::AttributedString styled(const std::string& text);
  // Shows the text in the view with the style above.
  static void show(kit::TextView& view, const std::string& text);
  // Telephone numbers (7 to 15 digits, "+", "-" and blanks between them)
  // and e-mail addresses, in the order they stand.
  static std::vector<Link> detect(const std::string& text);
  // The link on the line under a point of the view, if any.
  static std::optional<Link> linkAtPoint(const kit::TextView& view, kit::Point point);
  // Makes taps on the view's links open them through the application.
  static void detectLinksIn(const std::shared_ptr<kit::TextView>& view);
};
