/*
 * Places equipment icons side by side in a content view. Calling reset removes the earlier icons
 * and sets the first position; each add then uses next_ and moves it right, so call order is
 * screen order and a skipped kind leaves no gap.
 */
#include "meetingrooms/RoomEquipmentIcons.h"

#include <string>

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/DeviceProfile.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/Font.h"
#include "ui/View.h"

void RoomEquipmentIcons::reset(const kit::Rect& first) {
  next_ = first;
  // The view must leave its parent before the pointer is dropped, or a reused row would keep old
  // icons.
  for (auto* shown : {&projection_, &video_, &phone_}) {
    if (*shown) (*shown)->removeFromSuperview();
    shown->reset();
  }
}

void RoomEquipmentIcons::addProjection(kit::View& content) { projection_ = add(content, "投影", "icon-projection.png"); }

void RoomEquipmentIcons::addVideo(kit::View& content) { video_ = add(content, "视频", "icon-video.png"); }

void RoomEquipmentIcons::addPhone(kit::View& content) { phone_ = add(content, "电话", "icon-phone.png"); }

std::shared_ptr<KLOCustomBasicView> RoomEquipmentIcons::add(kit::View& content, const char* title,
                                                            const char* picture) {
  auto icon = KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      next_, kit::Color::whiteColor(), 3, std::string(title), kit::Font::systemFontOfSize(10),
      KTLOBaseUtilityHelper::colorWithHexString("#666666"), std::string(picture), nullptr);
  content.addSubview(icon);
  // The step scales with screen width: 50 at 375, 100 at 750.
  next_.origin.x += 50 * kit::DeviceProfile::current().screenWidth() / 375;
  return icon;
}
