#pragma once
// Text with attributes over ranges: font, colour, underline, strike-through
// and paragraph style. Ranges count UTF-16 code units, as the phone's do.
// A plain value; attributes a range does not set fall back to the drawing
// view's own font and colour.
#include <optional>
#include <string>
#include <vector>

#include "foundation/Strings.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace kit {

enum class TextAlignment { Left, Center, Right, Justified, Natural };

enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

// The phone's underline style values.
enum UnderlineStyle : int {
  UnderlineStyleNone = 0,
  UnderlineStyleSingle = 1,
  UnderlineStyleThick = 2,
  UnderlineStyleDouble = 9,
};

struct ParagraphStyle {
  double lineSpacing = 0;         // extra space between lines
  double paragraphSpacing = 0;    // extra space after a paragraph's last line
  TextAlignment alignment = TextAlignment::Natural;
  double firstLineHeadIndent = 0;
  double headIndent = 0;
  double minimumLineHeight = 0;   // 0: no minimum
  double maximumLineHeight = 0;   // 0: no maximum
  double lineHeightMultiple = 0;  // 0: the font's own line height
  LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
  bool operator==(const ParagraphStyle&) const = default;
};

struct TextAttributes {
  std::optional<Font> font;
  std::optional<Color> foregroundColor;
  std::optional<Color> backgroundColor;
  std::optional<int> underlineStyle;
  std::optional<Color> underlineColor;
  std::optional<int> strikethroughStyle;
  std::optional<ParagraphStyle> paragraphStyle;
  std::optional<double> kern;  // extra advance after each character, points

  // The attributes of other where it sets them, these elsewhere.
  TextAttributes mergedWith(const TextAttributes& other) const;
  bool empty() const { return *this == TextAttributes{}; }
  bool operator==(const TextAttributes&) const = default;
};

class AttributedString {
 public:
  struct Run {
    Range range;
    TextAttributes attributes;
  };

  AttributedString() = default;
  explicit AttributedString(std::string text, TextAttributes attributes = {});

  const std::string& string() const { return text_; }
  std::size_t length() const { return length_; }  // UTF-16 units

  // Adds to the attributes already on the range; the range is cut to the text.
  void addAttributes_range(const TextAttributes& attributes, Range range);
  // Replaces the attributes on the range.
  void setAttributes_range(const TextAttributes& attributes, Range range);
  void removeAttributes_range(Range range) { setAttributes_range({}, range); }
  void appendAttributedString(const AttributedString& other);
  void appendString(const std::string& text, const TextAttributes& attributes = {});

  // The attributes at a UTF-16 index, and the run's range when asked.
  TextAttributes attributesAtIndex(std::size_t index, Range* effective = nullptr) const;
  // Runs of equal attributes covering the text in order (one empty run for "").
  const std::vector<Run>& runs() const { return runs_; }
  // A copy in which every run takes defaults where it sets nothing itself.
  AttributedString withDefaultAttributes(const TextAttributes& defaults) const;
  // The paragraph style of the first character, if any.
  std::optional<ParagraphStyle> paragraphStyle() const;

  bool operator==(const AttributedString&) const;

 private:
  void splitAt(std::size_t index);
  void coalesce();
  std::string text_;
  std::size_t length_ = 0;
  std::vector<Run> runs_;
};

}  // namespace kit
