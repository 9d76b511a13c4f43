#pragma once
// An RGBA colour with components r, g, b, a in 0..1.
#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  static Color rgba(double r, double g, double b, double a = 1) { return {r, g, b, a}; }
  static Color rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
  static Color white(double w, double alpha = 1) { return {w, w, w, alpha}; }
  static Color clear() { return {0, 0, 0, 0}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color whiteColor() { return {1, 1, 1, 1}; }
  static Color redColor() { return {1, 0, 0, 1}; }
  static Color greenColor() { return {0, 1, 0, 1}; }
  static Color blueColor() { return {0, 0, 1, 1}; }
  static Color gray() { return {0.5, 0.5, 0.5, 1}; }
  static Color lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
  static Color darkGray() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
  // "#RRGGBB", "RRGGBB", "0xRRGGBB", "#RRGGBBAA", "#RGB"; nullopt when malformed.
  static std::optional<Color> fromHex(std::string_view text, double alpha = 1);

  Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // "#RRGGBB" (and "AA" when not opaque), upper case.
  std::string hex() const;
  bool operator==(const Color&) const = default;
};

}  // namespace kit
