/*
 * A fixed-size on/off control: a touch that ends inside flips the state and sends value-changed,
 * while setting it from code only redraws.
 */
#include "ui/Switch.h"

#include "ui/GraphicsContext.h"

namespace kit {

Switch::Switch() { setFrame({0, 0, kSize.width, kSize.height}); }

Switch::Switch(const Rect& frame) { setFrame(frame); }

// Only the origin is taken; the size asked for is replaced by kSize. Both constructors go through
// here, so the rule holds from the start.
void Switch::setFrame(const Rect& frame) { Control::setFrame({frame.origin, kSize}); }

void Switch::setOn_animated(bool on, bool) {
  on_ = on;
  setNeedsDisplay();
}

void Switch::endTrackingWithTouch(const Touch&) {
  if (!isTouchInside()) return;
  // Flipped before the actions are sent, so handlers see the new state.
  on_ = !on_;
  setNeedsDisplay();
  sendActionsForControlEvents(ControlEventValueChanged);
}

void Switch::drawRect(GraphicsContext& context, const Rect&) {
  const Rect b = bounds();
  const double radius = b.height() / 2;
  if (on_) {
    context.setFillColor(onTint_.value_or(Color::rgb255(76, 217, 100)));
    context.addRoundedRect(b, radius);
    context.fillPath();
  } else {
    context.setFillColor(Color::whiteColor());
    // The inset is half the 1.5 line width, which keeps the outline's outer edge on the bounds.
    context.addRoundedRect(b.insetBy(0.75, 0.75), radius);
    context.fillPath();
    context.setStrokeColor(Color::white(0.88));
    context.setLineWidth(1.5);
    context.addRoundedRect(b.insetBy(0.75, 0.75), radius);
    context.strokePath();
  }
  const double d = b.height() - 3;
  // The thumb keeps 1.5 clear of the track's edge. In bounds of 51 by 31 it is 28 across, at x 1.5
  // when off and 21.5 when on.
  Rect thumb{on_ ? b.maxX() - d - 1.5 : b.x() + 1.5, b.y() + 1.5, d, d};
  context.setFillColor(thumbTint_.value_or(Color::whiteColor()));
  context.fillEllipseInRect(thumb);
  context.setStrokeColor(Color::white(0, 0.15));
  context.setLineWidth(0.5);
  context.strokeEllipseInRect(thumb);
  // The translucent white veil fades track and thumb together, so it must be painted after both.
  if (!isEnabled()) {
    context.setFillColor(Color::white(1, 0.5));
    context.addRoundedRect(b, radius);
    context.fillPath();
  }
}

}  // namespace kit
