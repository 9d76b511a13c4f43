/*
 * Turns plain or attributed text into one styled string, then measures and draws it. Setters store
 * values and ask for a redraw; the shrunk font, colour and text rectangle are worked out afresh on
 * each use. Drawing passes the same displayedText to measuring and painting, so both see the same
 * font, while sizeThatFits deliberately starts from the unshrunk one.
 */
#include "ui/Label.h"

#include <cmath>

#include "ui/GraphicsContext.h"
#include "ui/TextMeasure.h"

namespace kit {

Label::Label() { setUserInteractionEnabled(false); }

Label::Label(const Rect& frame) : View(frame) { setUserInteractionEnabled(false); }

const std::string& Label::text() const {
  // Gives the returned reference something lasting to point to when no text is set.
  static const std::string empty;
  return text_ ? *text_ : empty;
}

void Label::setText(std::optional<std::string> text) {
  text_ = std::move(text);
  attributed_.reset();
  setNeedsDisplay();
}

void Label::setAttributedText(std::optional<AttributedString> text) {
  attributed_ = std::move(text);
  // The plain copy lets the empty-text checks serve both kinds of text.
  if (attributed_) text_ = attributed_->string();
  else text_.reset();
  setNeedsDisplay();
}

void Label::setFont(const Font& font) {
  font_ = font;
  setNeedsDisplay();
}

void Label::setTextColor(std::optional<Color> color) {
  textColor_ = color.value_or(Color::black());
  setNeedsDisplay();
}

TextBox Label::textBox() const {
  TextBox box;
  box.alignment = alignment_;
  box.lineBreakMode = lineBreak_;
  box.numberOfLines = lines_;
  // Top, because textRectForBounds_limitedToNumberOfLines has already centred the rectangle.
  box.verticalAlignment = VerticalAlignment::Top;
  return box;
}

Font Label::effectiveFont() const {
  if (!adjustsFontSize_ || lines_ != 1 || text().empty() || bounds().width() <= 0) return font_;
  // A minimum size wins over a scale factor; with neither, the font can't shrink. 17 points at
  // factor 0.5 may go down to 8.5, and text still too wide there stays at that size.
  double minimum = minimumFontSize_ > 0 ? minimumFontSize_
                   : minimumScaleFactor_ > 0 ? font_.pointSize() * minimumScaleFactor_
                                             : font_.pointSize();
  Font f = font_;
  // Half-point steps are as fine as the eye tells apart.
  while (f.pointSize() - 0.5 >= minimum - 1e-9 && TextMeasure::sizeWithFont(text(), f).width > bounds().width())
    f = f.fontWithSize(f.pointSize() - 0.5);
  return f;
}

AttributedString Label::displayedText() const {
  TextAttributes defaults;
  defaults.font = effectiveFont();
  Color color = textColor_;
  if (highlighted_ && highlightedTextColor_) color = *highlightedTextColor_;
  // Dims in proportion to the colour's own alpha: 0.5 becomes 0.22.
  if (!enabled_) color = color.withAlpha(color.a * 0.44);
  defaults.foregroundColor = color;
  if (attributed_) {
    AttributedString out = attributed_->withDefaultAttributes(defaults);
    // Fonts set inside the attributed text would outlast the defaults, so a shrunk font is laid
    // over the whole range.
    if (adjustsFontSize_ && !(defaults.font == font_)) {
      TextAttributes shrink;
      shrink.font = defaults.font;
      out.addAttributes_range(shrink, {0, out.length()});
    }
    return out;
  }
  return AttributedString(text(), defaults);
}

Rect Label::textRectForBounds_limitedToNumberOfLines(const Rect& b, int numberOfLines) const {
  TextBox box = textBox();
  box.numberOfLines = numberOfLines;
  Size s = TextMeasure::sizeOfText(displayedText(), b.size, box);
  // A 19.2 point text in 40 point bounds takes 20 and starts 10 down; taller text is cut to the
  // bounds.
  double h = std::min(std::ceil(s.height), b.height());
  return {b.x(), b.y() + (b.height() - h) / 2, b.width(), h};
}

Size Label::sizeThatFits(Size size) const {
  if (text().empty()) return {0, 0};
  TextBox box = textBox();
  double width = 0;
  if (lines_ != 1) width = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : size.width > 0 ? size.width : 0;
  // Size to fit measures at the label's own font, not the shrunk one.
  TextAttributes own;
  own.font = font_;
  AttributedString shown = attributed_ ? attributed_->withDefaultAttributes(own) : AttributedString(text(), own);
  Size s = TextMeasure::sizeOfText(shown, {width, 0}, box);
  // The small allowance keeps rounding noise such as 20.0000001 from adding a whole point.
  return {std::ceil(s.width - 1e-6), std::ceil(s.height - 1e-6)};
}

void Label::drawRect(GraphicsContext& context, const Rect& rect) {
  if (text().empty()) return;
  Rect textRect = textRectForBounds_limitedToNumberOfLines(bounds(), lines_);
  context.drawAttributedText_inRect(displayedText(), textRect, textBox());
}

}  // namespace kit
