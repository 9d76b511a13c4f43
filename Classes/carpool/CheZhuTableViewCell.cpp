#include "carpool/CheZhuTableViewCell.h"

#include <mutex>

#include "carpool/CarPoolCellBuilder.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Nib.h"

CheZhuTableViewCell::CheZhuTableViewCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kNibName) {
  setSelectionStyle(kit::TableViewCellSelectionStyle::None);
}

void CheZhuTableViewCell::registerNib() {
  static std::once_flag once;
  std::call_once(once, [] { kit::NibRegistry::shared().registerBuilder(kNibName, CarPoolCellBuilder::driverRow); });
}

std::shared_ptr<CheZhuTableViewCell> CheZhuTableViewCell::loadFromNib() {
  registerNib();
  auto views = kit::loadNibNamed(kNibName, nullptr);
  return views.empty() ? nullptr : std::dynamic_pointer_cast<CheZhuTableViewCell>(views.front());
}

void CheZhuTableViewCell::fill(CheZhuTableViewCell& cell, const luxianMode& record) {
  if (auto l = cell.userName()) l->setText(record.publishName);
  if (auto l = cell.startLabel()) l->setText(record.onPosition);
  if (auto l = cell.endLabel()) l->setText(record.offPosition);
  if (auto l = cell.dateLabel()) l->setText(record.time);
  if (auto l = cell.yuzuoLabel()) l->setText(record.seatsNum);
  // Only the exact text "0" is free.
  if (auto l = cell.costLabel()) l->setText(std::string(record.cost && *record.cost == "0" ? "免费" : "面议"));
  if (auto photo = cell.picImgeView())
    photo->setImageWithURL_placeholderImage(record.photos, kit::Image::imageNamed("pic_default_home.png"));
}
