#include "shell/UIColorZuAdditions.h"

#include <string>

#include "foundation/Strings.h"

namespace {

kit::Color fromPairs(const std::string& hex, double alpha) {
  const auto pair = [&](std::size_t at) {
    return UIColorZuAdditions::hexPairValue(kit::substring(hex, kit::Range{at, 2}));
  };
  return kit::Color::rgb255(pair(0), pair(2), pair(4), alpha);
}

}  // namespace

int UIColorZuAdditions::hexPairValue(std::string_view pair) {
  int value = 0;
  for (char c : pair) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else break;
    value = value * 16 + digit;
  }
  return value;
}

kit::Color UIColorZuAdditions::colorWithHexString(std::string_view text) { return colorWithHexString_alpha(text, 1.0); }

kit::Color UIColorZuAdditions::colorWithHexString_alpha(std::string_view text, double alpha) {
  std::string hex(text);
  if (kit::hasPrefix(hex, "#")) hex = kit::replaceAll(hex, "#", "");
  if (kit::utf16Length(hex) < 6) return kit::Color::black();
  return fromPairs(hex, alpha);
}

kit::Color UIColorZuAdditions::myColorWithString(std::string_view text) {
  std::string hex = kit::uppercase(kit::trim(text, kit::CharacterSet::WhitespaceAndNewlines));
  if (kit::utf16Length(hex) < 6) return kit::Color::black();
  if (kit::hasPrefix(hex, "0X")) hex = kit::substringFromIndex(hex, 2);
  if (kit::hasPrefix(hex, "#")) hex = kit::substringFromIndex(hex, 1);
  if (kit::utf16Length(hex) != 6) return kit::Color::black();
  return fromPairs(hex, 1.0);
}
