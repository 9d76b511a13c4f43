/*
 * Converts colours from and to hexadecimal text, with components as fractions of 255. Parsing
 * accepts three, six or eight digits after an optional prefix and gives no colour for other input.
 */
#include "ui/Color.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace kit {

std::optional<Color> Color::fromHex(std::string_view text, double alpha) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Checked before any conversion, so the -1 for a bad digit never enters the arithmetic.
  for (char c : text)
    if (digit(c) < 0) return std::nullopt;
  auto byte = [&](std::size_t i) { return (digit(text[i]) * 16 + digit(text[i + 1])) / 255.0; };
  if (text.size() == 3) {
    // Multiplying by 17 doubles the digit: 8 gives 136, the same as 88.
    auto nib = [&](std::size_t i) { return digit(text[i]) * 17 / 255.0; };
    return Color{nib(0), nib(1), nib(2), alpha};
  }
  if (text.size() == 6) return Color{byte(0), byte(2), byte(4), alpha};
  // Here the text's own last pair replaces the alpha argument.
  if (text.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
  return std::nullopt;
}

std::string Color::hex() const {
  // Clamping first keeps each value to two digits; 0.5 gives 127.5, rounded to 128 and written 80.
  auto byte = [](double v) { return static_cast<int>(std::lround(std::fmin(1, std::fmax(0, v)) * 255)); };
  char buf[16];
  if (a >= 1) std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(r), byte(g), byte(b));
  else std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
  return buf;
}

}  // namespace kit
