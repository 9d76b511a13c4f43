/*
 * Fills the rectangle it is asked to draw with the stored colour; a colour change requests a
 * redraw, without which the old one would stay.
 */
#include "shell/QoColorView.h"

#include "ui/GraphicsContext.h"

QoColorView::QoColorView() { setSelf(); }

QoColorView::QoColorView(const kit::Rect& frame) : QoClickView(frame) { setSelf(); }

void QoColorView::setSelf() { qoColor_ = kit::Color::black(); }

void QoColorView::setQoColor(const kit::Color& color) {
  qoColor_ = color;
  setNeedsDisplay();
}

void QoColorView::drawRect(kit::GraphicsContext& context, const kit::Rect& rect) {
  context.setFillColor(qoColor_);
  context.fillRect(rect);
}
