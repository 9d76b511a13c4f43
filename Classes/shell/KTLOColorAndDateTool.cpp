/*
 * Makes colours from 0 to 255 channels, passing alpha through unscaled; hex text yields none.
 */
#include "shell/KTLOColorAndDateTool.h"

kit::Color KTLOColorAndDateTool::clolorWithR_G_B_alpha(int r, int g, int b, int alpha) {
  return kit::Color::rgb255(r, g, b, static_cast<double>(alpha));
}

std::optional<kit::Color> KTLOColorAndDateTool::colorWithHex(std::string_view) { return std::nullopt; }
