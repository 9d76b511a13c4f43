/*
 * Both constructors and setStyle end in configure, which reads style_, turns clipping on whatever
 * the style, and sets the two colours for style 0 alone.
 */
#include "shell/ZButton.h"

#include "shell/UIColorZuAdditions.h"
#include "ui/Layer.h"

ZButton::ZButton() : ZButton(kit::Rect()) {}

ZButton::ZButton(const kit::Rect& frame) : kit::Button(frame) { configure(); }

void ZButton::setStyle(unsigned long style) {
  style_ = style;
  configure();
}

void ZButton::configure() {
  layer().masksToBounds = true;
  if (style_ != 0) return;
  const kit::Color color = UIColorZuAdditions::colorWithHexString(kStyle0Color);
  setTitleColor_forState(color, kit::ControlStateNormal);
  layer().borderColor = color;
}
