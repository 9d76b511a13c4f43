/*
 * Builds the caption and value labels in code and gives each half of the row whenever the cell is
 * laid out.
 */
#include "attendance/DaKaTimeSetTableViewCell.h"

#include "ui/Font.h"
#include "ui/Label.h"

std::shared_ptr<DaKaTimeSetTableViewCell> DaKaTimeSetTableViewCell::loadFromNib() {
  return std::make_shared<DaKaTimeSetTableViewCell>();
}

DaKaTimeSetTableViewCell::DaKaTimeSetTableViewCell()
    : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  auto name = std::make_shared<kit::Label>();
  name->setFont(kit::Font::systemFontOfSize(15));
  auto detail = std::make_shared<kit::Label>();
  detail->setFont(kit::Font::systemFontOfSize(15));
  detail->setTextAlignment(kit::TextAlignment::Right);
  contentView()->addSubview(name);
  contentView()->addSubview(detail);
  // The members are weak, so the labels live on only because the content view already holds them.
  name_ = name;
  detail_ = detail;
}

void DaKaTimeSetTableViewCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  // At a width of 320 the caption spans 15 to 160 and the value 160 to 312.
  if (auto v = nameLabel()) v->setFrame({15, 0, w / 2 - 15, h});
  if (auto v = detailLabel()) v->setFrame({w / 2, 0, w / 2 - 8, h});
}
