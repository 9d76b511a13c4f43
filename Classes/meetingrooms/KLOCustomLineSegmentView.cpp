/*
 * Paints each dash as its own short stroke along the top edge of the rect it is given and cuts the
 * last one at the right edge: a width of 4 gives dashes 0 to 2 and 3 to 4.
 */
#include "meetingrooms/KLOCustomLineSegmentView.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "ui/GraphicsContext.h"

KLOCustomLineSegmentView::KLOCustomLineSegmentView(const kit::Rect& frame) : kit::View(frame) {
  setBackgroundColor(kit::Color::whiteColor());
}

void KLOCustomLineSegmentView::drawRect(kit::GraphicsContext& context, const kit::Rect& rect) {
  context.setStrokeColor(KTLOBaseUtilityHelper::colorWithHexString(std::string("#dfdfdf")));
  context.setLineWidth(0.5);
  // The dash pattern as its pieces: 2 points drawn, 1 left out.
  for (double x = rect.x(); x < rect.maxX(); x += 3)
    context.strokeLineSegment({x, rect.y()}, {std::min(x + 2, rect.maxX()), rect.y()});
}
