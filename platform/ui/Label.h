#pragma once
// A view that shows text: plain text in one font and colour, or attributed
// text with ranged fonts, colours, underlines and a paragraph style. The
// text is centred vertically in the bounds, as on the phone; it wraps when
// numberOfLines is not 1 and is cut by the line-break mode. Takes no touches
// unless told to. Main thread only.
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/TextMeasure.h"
#include "ui/View.h"

namespace kit {

class Label : public View {
 public:
  Label();
  explicit Label(const Rect& frame);

  // nil and "" both show nothing; text() reads "" for nil. Setting the text
  // drops attributed text.
  const std::string& text() const;
  bool hasText() const { return text_.has_value(); }
  void setText(std::optional<std::string> text);
  // The attributed text given, or none; setting it sets text() to its string.
  const std::optional<AttributedString>& attributedText() const { return attributed_; }
  void setAttributedText(std::optional<AttributedString> text);

  const Font& font() const { return font_; }
  void setFont(const Font& font);
  const Color& textColor() const { return textColor_; }
  void setTextColor(std::optional<Color> color);  // nil: black
  std::optional<Color> highlightedTextColor() const { return highlightedTextColor_; }
  void setHighlightedTextColor(std::optional<Color> color) { highlightedTextColor_ = color; setNeedsDisplay(); }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool on) { highlighted_ = on; setNeedsDisplay(); }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; setNeedsDisplay(); }
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment a) { alignment_ = a; setNeedsDisplay(); }
  // 1 by default; 0 is as many as the text needs.
  int numberOfLines() const { return lines_; }
  void setNumberOfLines(int lines) { lines_ = lines < 0 ? 0 : lines; setNeedsDisplay(); }
  LineBreakMode lineBreakMode() const { return lineBreak_; }
  void setLineBreakMode(LineBreakMode mode) { lineBreak_ = mode; setNeedsDisplay(); }
  // One-line labels shrink the font to fit the width, down to
  // minimumScaleFactor of the size (or minimumFontSize when that is set).
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
  void setAdjustsFontSizeToFitWidth(bool on) { adjustsFontSize_ = on; setNeedsDisplay(); }
  double minimumScaleFactor() const { return minimumScaleFactor_; }
  void setMinimumScaleFactor(double f) { minimumScaleFactor_ = f; }
  double minimumFontSize() const { return minimumFontSize_; }
  void setMinimumFontSize(double size) { minimumFontSize_ = size; }
  // The wrapping width sizeThatFits uses for a multi-line label (0: its width).
  double preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
  void setPreferredMaxLayoutWidth(double w) { preferredMaxLayoutWidth_ = w; }

  // What is drawn: the attributed text (or the text) with the label's font
  // and colour where the text sets none.
  AttributedString displayedText() const;
  // The font drawn after adjustsFontSizeToFitWidth shrank it.
  Font effectiveFont() const;
  // The rectangle the text takes within bounds, centred vertically.
  Rect textRectForBounds_limitedToNumberOfLines(const Rect& bounds, int numberOfLines) const;

  // A one-line label: the text's width; a multi-line one wraps in the width
  // given (or preferredMaxLayoutWidth), at most numberOfLines lines.
  Size sizeThatFits(Size size) const override;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;

 private:
  TextBox textBox() const;
  std::optional<std::string> text_;
  std::optional<AttributedString> attributed_;
  Font font_ = Font::systemFontOfSize(17);
  Color textColor_ = Color::black();
  std::optional<Color> highlightedTextColor_;
  bool highlighted_ = false;
  bool enabled_ = true;
  TextAlignment alignment_ = TextAlignment::Natural;
  int lines_ = 1;
  LineBreakMode lineBreak_ = LineBreakMode::TruncateTail;
  bool adjustsFontSize_ = false;
  double minimumScaleFactor_ = 0;
  double minimumFontSize_ = 0;
  double preferredMaxLayoutWidth_ = 0;
};

}  // namespace kit
