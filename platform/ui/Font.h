#pragma once
// A font by name and point size. Every font is drawn and measured with the
// Noto Sans CJK SC family at the font's weight, so text sizes are plausible
// for Chinese and Latin alike whatever family a screen names; the name is
// kept as given so callers can read it back. One point is one pixel at
// scale 1. A plain value, safe to copy and use on any thread.
#include <string>

namespace kit {

class Font {
 public:
  enum class Weight { Light, Regular, Medium, Bold };

  // The family every font is drawn with.
  static constexpr const char* kDrawingFamily = "Noto Sans CJK SC";
  // The name the system fonts answer.
  static constexpr const char* kSystemFontName = ".SFUIText";
  static constexpr const char* kBoldSystemFontName = ".SFUIText-Semibold";
  static constexpr double kDefaultSize = 17;

  Font() : Font(kSystemFontName, kDefaultSize, Weight::Regular) {}

  static Font systemFontOfSize(double size) { return Font(kSystemFontName, size, Weight::Regular); }
  static Font boldSystemFontOfSize(double size) { return Font(kBoldSystemFontName, size, Weight::Bold); }
  // The weight follows the name's style suffix ("Helvetica-Bold",
  // "PingFangSC-Light", "STHeitiSC-Medium"); an empty name is the system font.
  static Font fontWithName_size(const std::string& name, double size);
  static double systemFontSize() { return kDefaultSize; }

  const std::string& fontName() const { return name_; }
  double pointSize() const { return size_; }
  Weight weight() const { return weight_; }
  bool isBold() const { return weight_ == Weight::Bold; }
  bool isSystemFont() const { return name_ == kSystemFontName || name_ == kBoldSystemFontName; }
  Font fontWithSize(double size) const { return Font(name_, size, weight_); }

  // Metrics of the drawing family at this size, in points.
  double ascender() const;
  double descender() const;  // positive, below the baseline
  double lineHeight() const;

  // The Pango description ("Noto Sans CJK SC Bold 17px").
  std::string pangoDescription() const;

  bool operator==(const Font& o) const { return name_ == o.name_ && size_ == o.size_ && weight_ == o.weight_; }

 private:
  Font(std::string name, double size, Weight weight) : name_(std::move(name)), size_(size), weight_(weight) {}
  std::string name_;
  double size_;
  Weight weight_;
};

}  // namespace kit
