/*
 * Makes the four subviews of a row once and places them from the content view's current size at
 * each layout pass; whoever uses the row fills them through its accessors.
 */
#include "benefits/SystemInformationTableViewCell.h"

#include "ui/Font.h"

SystemInformationTableViewCell::SystemInformationTableViewCell()
    : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  systemImageV_ = std::make_shared<kit::ImageView>();
  systemIndex_ = std::make_shared<kit::Label>();
  systemIndex_->setFont(kit::Font::systemFontOfSize(16));
  systemIndex_->setTextColor(kit::Color::rgb255(0x33, 0x33, 0x33));
  systemTime_ = std::make_shared<kit::Label>();
  systemTime_->setFont(kit::Font::systemFontOfSize(12));
  systemTime_->setTextColor(kit::Color::rgb255(0x99, 0x99, 0x99));
  systemTime_->setTextAlignment(kit::TextAlignment::Right);
  systemNewsTitle_ = std::make_shared<kit::Label>();
  systemNewsTitle_->setFont(kit::Font::systemFontOfSize(14));
  systemNewsTitle_->setTextColor(kit::Color::rgb255(0x66, 0x66, 0x66));
  // The casts give the braced list one element type, without which the loop would not compile.
  for (const auto& v : {std::static_pointer_cast<kit::View>(systemImageV_), std::static_pointer_cast<kit::View>(systemIndex_),
                        std::static_pointer_cast<kit::View>(systemTime_), std::static_pointer_cast<kit::View>(systemNewsTitle_)})
    contentView()->addSubview(v);
}

// Builds the row in code and returns a new one at each call; reuse is left to the table.
std::shared_ptr<SystemInformationTableViewCell> SystemInformationTableViewCell::loadFromNib() {
  return std::make_shared<SystemInformationTableViewCell>();
}

void SystemInformationTableViewCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  // The picture is a square with 15 points above and below, so the row must be higher than 30
  // points. With a width of 320 and a height of 80 the side is 50, the texts start at x = 77, and
  // the type name is 148 wide, ending at 225 where the date begins.
  const double side = h - 30;
  systemImageV_->setFrame({15, 15, side, side});
  const double x = 15 + side + 12;
  systemTime_->setFrame({w - 95, 18, 80, 16});
  systemIndex_->setFrame({x, 16, w - 95 - x, 20});
  systemNewsTitle_->setFrame({x, h - 36, w - 15 - x, 18});
}
