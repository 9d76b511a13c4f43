/*
 * Draws a wheel of twelve fading spokes whose brightest one is worked out from the clock at each
 * drawing, so no step counter is kept. Starting and stopping set the animating flag, the hidden
 * state and a redraw; the style gives the size and the default colour.
 */
#include "ui/ActivityIndicator.h"

#include <cmath>

#include "foundation/Clock.h"
#include "ui/GraphicsContext.h"

namespace kit {

// Starts hidden because it starts stopped and hidesWhenStopped_ is true.
ActivityIndicator::ActivityIndicator(ActivityIndicatorViewStyle style) : style_(style) {
  Size s = sizeThatFits({});
  setFrame({0, 0, s.width, s.height});
  setUserInteractionEnabled(false);
  setHidden(true);
}

ActivityIndicator::ActivityIndicator(const Rect& frame) : View(frame), style_(ActivityIndicatorViewStyle::White) {
  setUserInteractionEnabled(false);
  setHidden(true);
}

void ActivityIndicator::setActivityIndicatorViewStyle(ActivityIndicatorViewStyle style) {
  style_ = style;
  Rect f = frame();
  Size s = sizeThatFits({});
  // Resizes about the centre: a 20 by 20 wheel at (10, 10) made WhiteLarge moves to (1.5, 1.5) at
  // 37 by 37.
  setFrame({f.midX() - s.width / 2, f.midY() - s.height / 2, s.width, s.height});
}

Color ActivityIndicator::color() const {
  if (color_) return *color_;
  return style_ == ActivityIndicatorViewStyle::Gray ? Color::gray() : Color::whiteColor();
}

void ActivityIndicator::setHidesWhenStopped(bool on) {
  hidesWhenStopped_ = on;
  if (!animating_) setHidden(on);
}

void ActivityIndicator::startAnimating() {
  animating_ = true;
  setHidden(false);
  setNeedsDisplay();
}

void ActivityIndicator::stopAnimating() {
  animating_ = false;
  if (hidesWhenStopped_) setHidden(true);
  setNeedsDisplay();
}

Size ActivityIndicator::sizeThatFits(Size) const {
  return style_ == ActivityIndicatorViewStyle::WhiteLarge ? Size{37, 37} : Size{20, 20};
}

void ActivityIndicator::drawRect(GraphicsContext& context, const Rect&) {
  const double pi = 3.14159265358979323846;
  const Rect b = bounds();
  const Point c = b.center();
  const double outer = std::min(b.width(), b.height()) / 2, inner = outer * 0.5;
  // The brightest spoke moves one place every twelfth of a second.
  const int lead = animating_ ? static_cast<int>(std::fmod(Clock::nowSeconds() * 12, 12)) : 0;
  context.setLineWidth(std::max(1.5, outer / 4.5));
  context.setLineCap(LineCap::Round);
  const Color ink = color();
  for (int i = 0; i < 12; ++i) {
    double angle = -pi / 2 + i * pi / 6;
    // Age counts places behind the lead, and adding 12 keeps it from going negative. At 2.25
    // seconds the lead is 27 mod 12 = 3: spoke 1 has age 2, and spoke 4 has age 11. Dividing by 14
    // leaves that oldest spoke about 0.21 of the ink's alpha, still visible.
    int age = (lead - i + 12) % 12;
    context.setStrokeColor(ink.withAlpha(ink.a * (1 - age / 14.0)));
    context.strokeLineSegment({c.x + std::cos(angle) * inner, c.y + std::sin(angle) * inner},
                              {c.x + std::cos(angle) * (outer - 1), c.y + std::sin(angle) * (outer - 1)});
  }
}

}  // namespace kit
