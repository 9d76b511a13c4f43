#pragma once
// Colours from hexadecimal texts, as screens write their colour constants.
// Stateless; any thread.
#include <string_view>

#include "ui/Color.h"

class UIColorZuAdditions {
 public:
  // colorWithHexString_alpha with alpha 1.
  static kit::Color colorWithHexString(std::string_view text);
  // Every "#" is removed when the text starts with one; fewer than 6
  // characters left give black, otherwise characters 0-1, 2-3 and 4-5 are
  // red, green and blue (value / 255) with the alpha given.
  static kit::Color colorWithHexString_alpha(std::string_view text, double alpha);
  // Trimmed of white space and line ends and upper-cased; with at least 6
  // characters, a leading "0X" and then a leading "#" are dropped, and
  // exactly 6 left read as RRGGBB (alpha 1). Every other text is black.
  static kit::Color myColorWithString(std::string_view text);

  // The phone's hex scan of a pair of characters: their leading hex
  // digits ("1G" reads 1), 0 when there are none.
  static int hexPairValue(std::string_view pair);
};
