/*
 * Places a grey label and a darker value side by side, with a hairline at the bottom; the detail
 * page fills in both texts each time it uses the cell.
 */
#include "meetingrooms/MROrderDetailCell.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "shell/KLOUIHelper.h"
#include "ui/Font.h"
#include "ui/Label.h"

MROrderDetailCell::MROrderDetailCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {
  const double w = kit::DeviceProfile::current().screenWidth();
  setFrame({0, 0, w, 50});
  auto& content = *contentView();
  mrDetailTitleLab_ = std::make_shared<kit::Label>(kit::Rect(15, 16, 70, 18));
  mrDetailTitleLab_->setFont(kit::Font::systemFontOfSize(14));
  mrDetailTitleLab_->setTextColor(PublicMethods::hexStringToColor("#808080"));
  content.addSubview(mrDetailTitleLab_);
  // Starts at 88 and is w - 100 wide, which leaves 12 points free on the right.
  mrDetailInfoLab_ = std::make_shared<kit::Label>(kit::Rect(88, 16, w - 100, 18));
  mrDetailInfoLab_->setFont(kit::Font::systemFontOfSize(14));
  mrDetailInfoLab_->setTextColor(PublicMethods::hexStringToColor("#4c4c4c"));
  content.addSubview(mrDetailInfoLab_);
  // Half a point high at 49.5, so it ends exactly at the cell's height of 50.
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 49.5, w, 0.5), "#cccccc", content);
}

// Uses the default reuse identifier, the one the detail page asks its table for.
std::shared_ptr<MROrderDetailCell> MROrderDetailCell::loadFromNib() { return std::make_shared<MROrderDetailCell>(); }
