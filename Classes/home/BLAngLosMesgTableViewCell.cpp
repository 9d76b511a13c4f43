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
    : MesgEntryTableViewCell(reuseIdentifier, {"#c8c8c8", "#808080", 40}) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setTitle_forState(kDetailTitle, kit::ControlStateNormal);
  button->titleLabel()->setFont(kit::Font::systemFontOfSize(13));
  auto arrow = std::make_shared<kit::ImageView>();
  addBelowLine(button);
  addBelowLine(arrow);
  button_ = button;
  arrow_ = arrow;
}

void BLAngLosMesgTableViewCell::layoutSubviews() {
  MesgEntryTableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width();
  if (auto v = mesCenterBLDetailBtn()) v->setFrame({w - 105, 82, 80, 30});
  if (auto v = mesCenterBLDetailGoImg()) v->setFrame({w - 25, 90, 8, 14});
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
