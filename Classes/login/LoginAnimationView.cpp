#include "login/LoginAnimationView.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "ui/GraphicsContext.h"

LoginAnimationView::LoginAnimationView() : LoginAnimationView(kit::Rect()) {}

LoginAnimationView::LoginAnimationView(const kit::Rect& frame) : kit::View(frame) {
  setBackgroundColor(kit::Color::clear());
  setOpaque(false);
}

void LoginAnimationView::setFrame(const kit::Rect& frame) {
  kit::View::setFrame(frame);
  setNeedsDisplay();
}

void LoginAnimationView::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  context.setFillColor(KTLOBaseUtilityHelper::colorWithHexString(kFillColor));
  context.setLineWidth(1);
  context.addEllipseInRect(bounds());
  context.fillPath();
}
