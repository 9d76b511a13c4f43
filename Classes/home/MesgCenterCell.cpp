#include "home/MesgCenterCell.h"

#include "home/MesgEntryTableViewCell.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"

std::shared_ptr<MesgCenterCell> MesgCenterCell::loadFromNib() {
  auto cell = std::make_shared<MesgCenterCell>();
  cell->awakeFromNib();
  return cell;
}

MesgCenterCell::MesgCenterCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  auto logo = std::make_shared<kit::ImageView>();
  auto name = MesgEntryTableViewCell::labelOfSize(16);
  auto subtitle = MesgEntryTableViewCell::labelOfSize(13);
  auto date = MesgEntryTableViewCell::timeLabel();
  auto unread = std::make_shared<kit::ImageView>();
  for (const std::shared_ptr<kit::View>& v : std::initializer_list<std::shared_ptr<kit::View>>{logo, name, subtitle, date, unread})
    contentView()->addSubview(v);
  logo_ = logo;
  name_ = name;
  subtitle_ = subtitle;
  date_ = date;
  unread_ = unread;
}

void MesgCenterCell::awakeFromNib() {
  if (auto mark = unReadImg()) {
    mark->layer().cornerRadius = kUnreadSide / 2;
    mark->setBackgroundColor(kit::Color::redColor());
  }
}

void MesgCenterCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width();
  if (auto v = mesgCenterTypeLogoImg()) v->setFrame({15, 19, 50, 50});
  if (auto v = unReadImg()) v->setFrame({57, 14, kUnreadSide, kUnreadSide});
  if (auto v = mesgCenterTypaNameLab()) v->setFrame({78, 16, w - 78 - 120, 22});
  if (auto v = mesgCenterTypeDateLab()) v->setFrame({w - 120, 16, 105, 20});
  if (auto v = mesCenterTypeSubTitLab()) v->setFrame({78, 44, w - 78 - 80, 20});
}
