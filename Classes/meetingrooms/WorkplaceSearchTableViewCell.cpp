/*
 * Lays out a search row once at construction; the picker then fills the labels and shows or hides
 * the pin through the accessors.
 */
#include "meetingrooms/WorkplaceSearchTableViewCell.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/DeviceProfile.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

WorkplaceSearchTableViewCell::WorkplaceSearchTableViewCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {
  const double w = kit::DeviceProfile::current().screenWidth();
  // On a 320-point screen the labels end at 15 + 260 = 275 and the pin starts at 285, so a long
  // name cannot run under it.
  name_ = std::make_shared<kit::Label>(kit::Rect(15, 8, w - 60, 22));
  name_->setFont(kit::Font::systemFontOfSize(15));
  name_->setTextColor(KTLOBaseUtilityHelper::colorWithHexString(std::string("#262626")));
  contentView()->addSubview(name_);
  city_ = std::make_shared<kit::Label>(kit::Rect(15, 31, w - 60, 17));
  city_->setFont(kit::Font::systemFontOfSize(12));
  city_->setTextColor(KTLOBaseUtilityHelper::colorWithHexString(std::string("#888787")));
  contentView()->addSubview(city_);
  dingWeiImageV_ = std::make_shared<kit::ImageView>(kit::Rect(w - 35, 18, 20, 20));
  dingWeiImageV_->setImage(kit::Image::imageNamed("icon-dingWei.png"));
  // Hidden until the picker has compared the row's city with the located one.
  dingWeiImageV_->setHidden(true);
  contentView()->addSubview(dingWeiImageV_);
}

std::shared_ptr<WorkplaceSearchTableViewCell> WorkplaceSearchTableViewCell::make(const std::string& reuseIdentifier) {
  return std::make_shared<WorkplaceSearchTableViewCell>(reuseIdentifier);
}
