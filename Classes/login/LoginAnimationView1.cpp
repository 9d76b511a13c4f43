#include "login/LoginAnimationView1.h"

#include "ui/GraphicsContext.h"

void LoginAnimationView1::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  context.setFillColor(kit::Color::redColor());
  context.setLineWidth(1);
  context.addEllipseInRect(bounds());
  context.fillPath();
}
