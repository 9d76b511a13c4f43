/*
 * Builds the row's three subviews once, in the constructor, and places them again on each layout
 * pass from the content view's current size.
 */
#include "attendance/ExtraRuleCell.h"

#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Switch.h"

std::shared_ptr<ExtraRuleCell> ExtraRuleCell::loadFromNib() { return std::make_shared<ExtraRuleCell>(); }

ExtraRuleCell::ExtraRuleCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  title_ = std::make_shared<kit::Label>();
  title_->setFont(kit::Font::systemFontOfSize(15));
  detail_ = std::make_shared<kit::Label>();
  detail_->setFont(kit::Font::systemFontOfSize(14));
  detail_->setTextAlignment(kit::TextAlignment::Right);
  switch_ = std::make_shared<kit::Switch>();
  contentView()->addSubview(title_);
  contentView()->addSubview(detail_);
  contentView()->addSubview(switch_);
}

void ExtraRuleCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  title_->setFrame({15, 0, w / 2 - 15, h});
  // The detail shares the right half with the switch: at w = 320 it spans 160 to 312, while the
  // switch ends at 305. A row that shows one must hide or empty the other.
  detail_->setFrame({w / 2, 0, w / 2 - 8, h});
  switch_->setFrame({w - 15 - kit::Switch::kSize.width, (h - kit::Switch::kSize.height) / 2, kit::Switch::kSize.width,
                     kit::Switch::kSize.height});
}
