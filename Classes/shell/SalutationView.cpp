#include "shell/SalutationView.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TextMeasure.h"

namespace {
const kit::Rect kIconFrame(130, 110, 60, 60);
}

SalutationView::SalutationView() : SalutationView(kit::Rect()) {}

SalutationView::SalutationView(const kit::Rect& frame)
    : kit::View(frame), messageLabel_(kit::View::make<kit::Label>()), iconView_(kit::View::make<kit::ImageView>(kIconFrame)) {
  messageLabel_->setFont(kit::Font::systemFontOfSize(14));
  const double height =
      kit::TextMeasure::sizeWithFont_constrainedToSize(kSampleText, kit::Font::systemFontOfSize(12), {0, 21}).height;
  messageLabel_->setFrame(kit::Rect(20, 190, 280, height));
  messageLabel_->setText(kSampleText);
  iconView_->setBackgroundColor(kit::Color::clear());
  iconView_->setImage(iconImage_);
  addSubview(messageLabel_);
  addSubview(iconView_);
}

void SalutationView::setIconImage(std::shared_ptr<kit::Image> image) {
  iconImage_ = std::move(image);
  iconView_->setImage(iconImage_);
}
