#include "carpool/ChengKeTableViewCell.h"

#include <mutex>

#include "carpool/CarPoolCellBuilder.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Nib.h"

ChengKeTableViewCell::ChengKeTableViewCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kNibName) {
  setSelectionStyle(kit::TableViewCellSelectionStyle::None);
}

void ChengKeTableViewCell::registerNib() {
  static std::once_flag once;
  std::call_once(once, [] { kit::NibRegistry::shared().registerBuilder(kNibName, CarPoolCellBuilder::passengerRow); });
}

std::shared_ptr<ChengKeTableViewCell> ChengKeTableViewCell::loadFromNib() {
  registerNib();
  auto views = kit::loadNibNamed(kNibName, nullptr);
  return views.empty() ? nullptr : std::dynamic_pointer_cast<ChengKeTableViewCell>(views.front());
}

void ChengKeTableViewCell::fill(ChengKeTableViewCell& cell, const qingqiuMode& record) {
  if (auto l = cell.userNameLabel()) l->setText(record.publishName);
  if (auto l = cell.startLabel()) l->setText(record.onPosition);
  if (auto l = cell.endLabel()) l->setText(record.offPosition);
  if (auto l = cell.dateLabel()) l->setText(record.time);
  if (auto photo = cell.picImageView())
    photo->setImageWithURL_placeholderImage(record.photos, kit::Image::imageNamed("pic_default_home.png"));
}
