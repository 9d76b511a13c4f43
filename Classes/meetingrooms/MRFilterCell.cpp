/*
 * Lays out a label and a switch for each row, whatever its group; the filter panel hides or shows
 * the switch and sets text and state when it fills the cell.
 */
#include "meetingrooms/MRFilterCell.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Switch.h"

MRFilterCell::MRFilterCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  setBackgroundColor(PublicMethods::hexStringToColor("#f5f5f5"));
  keywordLab_ = std::make_shared<kit::Label>(kit::Rect(10, 17.5, 150, 15));
  keywordLab_->setFont(kit::Font::systemFontOfSize(15));
  keywordLab_->setBackgroundColor(kit::Color::clear());
  keywordLab_->setTextColor(PublicMethods::hexStringToColor("#4c4c4c"));
  contentView()->addSubview(keywordLab_);
  // Placed from the screen's width, not the cell's: at 375 points the switch starts at 315 and its
  // frame ends 8 points before the edge.
  keywordSwitch_ = std::make_shared<kit::Switch>(kit::Rect(kit::DeviceProfile::current().screenWidth() - 60, 9, 52, 31));
  keywordSwitch_->setOnTintColor(PublicMethods::getSkinColor());
  contentView()->addSubview(keywordSwitch_);
}
