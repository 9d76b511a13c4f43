#include "home/BLAngLosMesgTableViewCell.h"

#include "core/PublicMethods.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"

std::shared_ptr<BLAngLosMesgTableViewCell> BLAngLosMesgTableViewCell::loadFromNib(const std::string& reuseIdentifier) {
  auto cell = std::make_shared<BLAngLosMesgTableViewCell>(reuseIdentifier);
  cell->setSelected_animated(false, false);
  return cell;
}

BLAngLosMesgTableViewCell::BLAngLosMesgTableViewCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {
  auto name = std::make_shared<kit::Label>();
  name->setFont(kit::Font::systemFontOfSize(15));
  auto date = std::make_shared<kit::Label>();
  date->setFont(kit::Font::systemFontOfSize(12));
  date->setTextAlignment(kit::TextAlignment::Right);
  auto detail = std::make_shared<kit::Label>();
  detail->setFont(kit::Font::systemFontOfSize(13));
  detail->setNumberOfLines(2);
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setTitle_forState(kDetailTitle, kit::ControlStateNormal);
  button->titleLabel()->setFont(kit::Font::systemFontOfSize(13));
  auto arrow = std::make_shared<kit::ImageView>();
  auto line = std::make_shared<kit::View>();
  for (const std::shared_ptr<kit::View>& v :
       std::initializer_list<std::shared_ptr<kit::View>>{name, date, detail, button, arrow, line})
    contentView()->addSubview(v);
  name_ = name;
  date_ = date;
  detail_ = detail;
  button_ = button;
  arrow_ = arrow;
  line_ = line;
}

void BLAngLosMesgTableViewCell::setSelected_animated(bool on, bool animated) {
  kit::TableViewCell::setSelected_animated(on, animated);
  if (auto v = mesCenterBLNameLab()) v->setTextColor(PublicMethods::hexStringToColor("#4c4c4c"));
  if (auto v = mesCenterBLDateLab()) v->setTextColor(PublicMethods::hexStringToColor("#c8c8c8"));
  if (auto v = mesCenterBLDetailLab()) v->setTextColor(PublicMethods::hexStringToColor("#808080"));
  if (auto v = cellLine()) {
    auto f = v->frame();
    v->setFrame({f.x(), f.y(), f.width(), 0.5});
    v->setBackgroundColor(PublicMethods::hexStringToColor("#cccccc"));
  }
}

void BLAngLosMesgTableViewCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  if (auto v = mesCenterBLNameLab()) v->setFrame({15, 10, w - 30 - 120, 22});
  if (auto v = mesCenterBLDateLab()) v->setFrame({w - 135, 10, 120, 20});
  if (auto v = mesCenterBLDetailLab()) v->setFrame({15, 38, w - 30, 40});
  if (auto v = mesCenterBLDetailBtn()) v->setFrame({w - 105, 82, 80, 30});
  if (auto v = mesCenterBLDetailGoImg()) v->setFrame({w - 25, 90, 8, 14});
  if (auto v = cellLine()) v->setFrame({0, h - 0.5, w, 0.5});
}

std::shared_ptr<BLAngLosMesgTableViewCell> BLAngLosMesgTableViewCell::dequeueOrLoad(kit::TableView& table,
                                                                                 const std::string& reuseIdentifier) {
  if (auto reused = std::dynamic_pointer_cast<BLAngLosMesgTableViewCell>(
          table.dequeueReusableCellWithIdentifier(reuseIdentifier)))
    return reused;
  auto cell = loadFromNib(reuseIdentifier);
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  if (auto arrow = cell->mesCenterBLDetailGoImg()) arrow->setImage(PublicMethods::getSkinUIImage("wodeyudingDetail@2x"));
  if (auto button = cell->mesCenterBLDetailBtn())
    button->setTitleColor_forState(PublicMethods::getSkinColor(), kit::ControlStateNormal);
  return cell;
}

void BLAngLosMesgTableViewCell::fillWithEntry(const kit::Value& entry, long section, const void* target,
                                              std::function<void(kit::Control& sender)> action) {
  if (auto button = mesCenterBLDetailBtn()) {
    button->removeTarget_action_forControlEvents(nullptr, kit::ControlEventTouchUpInside);
    button->addTarget_action_forControlEvents(target, std::move(action), kit::ControlEventTouchUpInside);
    button->setTag(static_cast<int>(1000 * (section + 1)));
  }
  if (auto v = mesCenterBLNameLab()) v->setText(entry["title"].stringOrNil());
  if (auto v = mesCenterBLDateLab()) v->setText(entry["time"].stringOrNil());
  if (auto v = mesCenterBLDetailLab()) v->setText(entry["content"].stringOrNil());
}
