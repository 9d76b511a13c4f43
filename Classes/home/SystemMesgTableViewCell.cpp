#include "home/SystemMesgTableViewCell.h"

#include "core/PublicMethods.h"
#include "ui/Font.h"
#include "ui/Label.h"

std::shared_ptr<SystemMesgTableViewCell> SystemMesgTableViewCell::loadFromNib() {
  auto cell = std::make_shared<SystemMesgTableViewCell>();
  cell->setSelected_animated(false, false);
  return cell;
}

SystemMesgTableViewCell::SystemMesgTableViewCell()
    : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  auto name = std::make_shared<kit::Label>();
  name->setFont(kit::Font::systemFontOfSize(15));
  auto date = std::make_shared<kit::Label>();
  date->setFont(kit::Font::systemFontOfSize(12));
  date->setTextAlignment(kit::TextAlignment::Right);
  auto detail = std::make_shared<kit::Label>();
  detail->setFont(kit::Font::systemFontOfSize(13));
  detail->setNumberOfLines(2);
  auto line = std::make_shared<kit::View>();
  for (const std::shared_ptr<kit::View>& v : std::initializer_list<std::shared_ptr<kit::View>>{name, date, detail, line})
    contentView()->addSubview(v);
  name_ = name;
  date_ = date;
  detail_ = detail;
  line_ = line;
}

void SystemMesgTableViewCell::setSelected_animated(bool on, bool animated) {
  kit::TableViewCell::setSelected_animated(on, animated);
  if (auto v = sysMesgNameLab()) v->setTextColor(PublicMethods::hexStringToColor("#4c4c4c"));
  if (auto v = sysMesgDateLab()) v->setTextColor(PublicMethods::hexStringToColor("#8c8c8c"));
  if (auto v = sysMesgDetailLab()) v->setTextColor(PublicMethods::hexStringToColor("#8c8c8c"));
  if (auto v = cellLine()) {
    auto f = v->frame();
    v->setFrame({f.x(), f.y(), f.width(), 0.5});
    v->setBackgroundColor(PublicMethods::hexStringToColor("#cccccc"));
  }
}

void SystemMesgTableViewCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  if (auto v = sysMesgNameLab()) v->setFrame({15, 10, w - 30 - 120, 22});
  if (auto v = sysMesgDateLab()) v->setFrame({w - 135, 10, 120, 20});
  if (auto v = sysMesgDetailLab()) v->setFrame({15, 38, w - 30, 44});
  if (auto v = cellLine()) v->setFrame({0, h - 0.5, w, 0.5});
}
