/*
 * Lays out and draws a row of page dots and turns a tap into a step of one page. Setters and taps
 * both keep the current page within the page count, and rectForPage gives drawing its geometry.
 */
#include "ui/PageControl.h"

#include <algorithm>

#include "ui/GraphicsContext.h"

namespace kit {

PageControl::PageControl() = default;

PageControl::PageControl(const Rect& frame) : Control(frame) {}

void PageControl::setNumberOfPages(int pages) {
  pages_ = std::max(0, pages);
  // Going from 5 pages to 3 while on page 4 moves to page 2; with no pages the current page is 0.
  current_ = std::clamp(current_, 0, std::max(0, pages_ - 1));
  setNeedsDisplay();
}

void PageControl::setCurrentPage(int page) {
  current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
  setNeedsDisplay();
}

Size PageControl::sizeForNumberOfPages(int pages) const {
  if (pages <= 0) return {0, 37};
  // Gaps lie only between dots: 3 pages take 3 * 7 + 2 * 9 = 39 points.
  return {pages * kDotSize + (pages - 1) * kDotSpacing, 37};
}

Rect PageControl::rectForPage(int page) const {
  Size all = sizeForNumberOfPages(pages_);
  // In 100 points, 3 dots start at 30.5 and dot 1 lies at 46.5.
  double x0 = bounds().x() + (bounds().width() - all.width) / 2;
  double y = bounds().y() + (bounds().height() - kDotSize) / 2;
  return {x0 + page * (kDotSize + kDotSpacing), y, kDotSize, kDotSize};
}

std::shared_ptr<View> PageControl::hitTest(Point p) {
  if (!showsIndicators()) return nullptr;
  return Control::hitTest(p);
}

void PageControl::endTrackingWithTouch(const Touch& touch) {
  if (!isTouchInside() || pages_ <= 1) return;
  Point p = touch.locationInView(this);
  int next = p.x >= bounds().midX() ? current_ + 1 : current_ - 1;
  // A tap past either end changes nothing and sends no event.
  if (next < 0 || next >= pages_) return;
  current_ = next;
  setNeedsDisplay();
  // Only a touch sends this; setCurrentPage changes the page silently.
  sendActionsForControlEvents(ControlEventValueChanged);
}

void PageControl::drawRect(GraphicsContext& context, const Rect&) {
  if (!showsIndicators()) return;
  for (int i = 0; i < pages_; ++i) {
    context.setFillColor(i == current_ ? currentColor_.value_or(Color::whiteColor())
                                       : dotColor_.value_or(Color::white(1, 0.2)));
    context.fillEllipseInRect(rectForPage(i));
  }
}

}  // namespace kit
