/*
 * Builds a row from two pictures and two labels and places them by the content view's current
 * size, while the owner fills in pictures and texts.
 */
#include "leave/HolidayBankCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

std::shared_ptr<HolidayBankCell> HolidayBankCell::loadFromNib() { return std::make_shared<HolidayBankCell>(); }

HolidayBankCell::HolidayBankCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  bgImg_ = std::make_shared<kit::ImageView>();
  logoImg_ = std::make_shared<kit::ImageView>();
  titileLab_ = std::make_shared<kit::Label>();
  titileLab_->setTextColor(kit::Color::whiteColor());
  titileLab_->setFont(kit::Font::systemFontOfSize(17));
  countLab_ = std::make_shared<kit::Label>();
  countLab_->setTextAlignment(kit::TextAlignment::Right);
  // The order matters: the background goes in first and so lies beneath the others.
  for (const std::shared_ptr<kit::View>& v :
       std::initializer_list<std::shared_ptr<kit::View>>{bgImg_, logoImg_, titileLab_, countLab_})
    contentView()->addSubview(v);
}

void HolidayBankCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  // For a content view of 320 by 79 the background is 300 by 71, and the small picture sits at y
  // 27.5, centred.
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  bgImg_->setFrame({10, 4, w - 20, h - 8});
  logoImg_->setFrame({24, (h - 24) / 2, 24, 24});
  titileLab_->setFrame({56, 0, 80, h});
  countLab_->setFrame({w - 24 - 170, 0, 170, h});
}
