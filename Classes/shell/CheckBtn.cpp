/*
 * Lays out a button as a picture with a label beside it, both at fixed places.
 */
#include "shell/CheckBtn.h"

#include "core/PublicMethods.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

CheckBtn::CheckBtn() : CheckBtn(kit::Rect()) {}

// The given frame never resizes the contents: the picture spans x 1.5 to 31.5 and the label 35 to
// 100.
CheckBtn::CheckBtn(const kit::Rect& frame)
    : kit::Button(frame),
      logoImg_(kit::View::make<kit::ImageView>(kit::Rect(1.5, 0, 30, 30))),
      titleLab_(kit::View::make<kit::Label>(kit::Rect(35, 5, 65, 20))) {
  logoImg_->setUserInteractionEnabled(true);
  logoImg_->setBackgroundColor(kit::Color::clear());
  titleLab_->setTextColor(PublicMethods::hexStringToColor("#666666"));
  titleLab_->setTextAlignment(kit::TextAlignment::Left);
  titleLab_->setBackgroundColor(kit::Color::clear());
  titleLab_->setFont(kit::Font::systemFontOfSize(15));
  addSubview(logoImg_);
  addSubview(titleLab_);
}
