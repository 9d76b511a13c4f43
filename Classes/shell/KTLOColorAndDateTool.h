#pragma once
// Colour helpers of the older screens. Stateless; any thread.
#include <optional>
#include <string_view>

#include "ui/Color.h"

class KTLOColorAndDateTool {
 public:
  // (r / 255, g / 255, b / 255) with the alpha integer as the alpha value.
  static kit::Color clolorWithR_G_B_alpha(int r, int g, int b, int alpha);
  // Always nil: the older screens' hex reader never made a colour.
  static std::optional<kit::Color> colorWithHex(std::string_view text);
};
