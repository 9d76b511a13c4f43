/*
 * Redraws the whole ring on each pass: a thin, faint track first, then, for a rate above zero, an
 * opaque arc with a dot at its end. Setting the rate only stores it and asks for a redraw; the
 * angle is worked out while drawing.
 */
#include "home/HalfRingView.h"

#include <cmath>
#include <numbers>

#include "ui/GraphicsContext.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

void HalfRingView::setHadPassedRate(double rate) {
  hadPassedRate_ = rate;
  setNeedsDisplay();
}

double HalfRingView::endAngleForRate(double rate) {
  // Rate 0 gives 150 degrees and a full rate adds 240, so 0.5 gives 270, the top of the dial.
  return rate < 1 ? 5 * kPi / 6 + rate * 4 * kPi / 3 : 13 * kPi / 6;
}

void HalfRingView::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  const kit::Point centre{bounds().width() / 2, bounds().height() / 2};
  context.setLineCap(kit::LineCap::Round);
  // The track runs from the lower right up over the top to the lower left.
  context.setLineWidth(1);
  context.setStrokeColor(kit::Color::white(1, 0.4));
  context.addArc(centre, kRadius, kPi / 6, 5 * kPi / 6, false);
  context.strokePath();
  if (hadPassedRate_ <= 0) return;

  const double end = endAngleForRate(hadPassedRate_);
  context.setStrokeColor(kit::Color::whiteColor());
  context.addArc(centre, kRadius, 5 * kPi / 6, end, true);
  context.strokePath();
  const kit::Point head{centre.x + kRadius * std::cos(end), centre.y + kRadius * std::sin(end)};
  context.setLineWidth(3);
  context.addArc(head, 1.5, 0, 2 * kPi, true);
  context.strokePath();
}
