#include "shell/QoListBoxContentView.h"

#include "shell/QoListBox.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

QoListBoxContentView::QoListBoxContentView() { setSelf(); }

QoListBoxContentView::QoListBoxContentView(const kit::Rect& frame) : QoShareView(frame) { setSelf(); }

void QoListBoxContentView::setSelf() {
  skipHeight_ = 35;
  lineHeight_ = 1;
}

void QoListBoxContentView::setSkipHeight(double height) {
  skipHeight_ = height;
  setNeedsDisplay();
}

void QoListBoxContentView::setLineHeight(double height) {
  lineHeight_ = height;
  setNeedsDisplay();
}

void QoListBoxContentView::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  const double step = skipHeight_ + lineHeight_;
  if (step <= 0) return;  // no row height: there is nothing to separate
  const double width = bounds().size.width;
  const double height = bounds().size.height;
  context.setStrokeColor(kit::Color::rgb255(205, 205, 205));
  context.setLineWidth(lineHeight_);
  for (double y = skipHeight_ + lineHeight_ / 2; y < height; y += step) {
    context.moveToPoint({0, y});
    context.addLineToPoint({width, y});
    context.strokePath();
  }
}

void QoListBoxContentView::touchesEnded(const std::vector<kit::Touch>& touches) {
  auto box = listBox_.lock();
  if (!box || touches.empty()) return;
  box->chooseItemAt(touches.front().locationInView(this));
}
