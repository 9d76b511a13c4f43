/*
 * Creates an icon and a title once and places them again from the current width on each layout
 * pass.
 */
#include "shell/MenuBtn.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

MenuBtn::MenuBtn() : MenuBtn(kit::Rect()) {}

MenuBtn::MenuBtn(const kit::Rect& frame)
    : kit::Button(frame), iconImg_(kit::View::make<kit::ImageView>()), titleLab_(kit::View::make<kit::Label>()) {
  titleLab_->setTextColor(kit::Color::whiteColor());
  titleLab_->setTextAlignment(kit::TextAlignment::Center);
  titleLab_->setFont(kit::Font::systemFontOfSize(15));
  addSubview(iconImg_);
  addSubview(titleLab_);
}

void MenuBtn::layoutSubviews() {
  kit::Button::layoutSubviews();
  const double width = bounds().width();
  iconImg_->setFrame(kit::Rect(width - 120, 30, 80, 80));
  // Placed after the icon, whose bottom it reads: 110 + 10 = 120. Both views centre on width - 80.
  titleLab_->setFrame(kit::Rect(width - 130, iconImg_->frame().maxY() + 10, 100, 20));
}
