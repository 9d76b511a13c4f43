/*
 * Draws the complete equipment line in the constructor, from a small local table of pictures and
 * titles, so that its user has nothing to fill in. The detail page reserves 82 points for it, the
 * height set here.
 */
#include "meetingrooms/MROrderDeviceTypeDetailCell.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/KLOUIHelper.h"
#include "ui/Font.h"
#include "ui/Label.h"

MROrderDeviceTypeDetailCell::MROrderDeviceTypeDetailCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {
  const double w = kit::DeviceProfile::current().screenWidth();
  setFrame({0, 0, w, 82});
  auto& content = *contentView();
  mrDeviceTitleLab_ = std::make_shared<kit::Label>(kit::Rect(15, 32, 70, 18));
  mrDeviceTitleLab_->setText(std::string("设    备"));
  mrDeviceTitleLab_->setFont(kit::Font::systemFontOfSize(14));
  mrDeviceTitleLab_->setTextColor(PublicMethods::hexStringToColor("#808080"));
  content.addSubview(mrDeviceTitleLab_);
  // One entry for each icon. Another entry is drawn without further changes, as long as the row is
  // wide enough.
  const struct {
    const char* picture;
    const char* title;
  } icons[] = {{"detailIcon_projection.png", "投影"}, {"detailIcon_video.png", "视频"}, {"detailIcon_phone.png", "电话"}};
  double x = 93;
  for (const auto& icon : icons) {
    // No action is passed, so the icons are given nothing to do on a tap.
    content.addSubview(KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
        kit::Rect(x, 12, 40, 60), kit::Color::clear(), 3, std::string(icon.title), kit::Font::systemFontOfSize(12),
        PublicMethods::hexStringToColor("#4c4c4c"), std::string(icon.picture), nullptr));
    // Icons are 40 wide with a gap of 16 between them: they start at 93, 149 and 205.
    x += 56;
  }
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 81.5, w, 0.5), "#cccccc", content);
}

std::shared_ptr<MROrderDeviceTypeDetailCell> MROrderDeviceTypeDetailCell::loadFromNib() {
  return std::make_shared<MROrderDeviceTypeDetailCell>();
}
