/*
 * Makes and colours its views in the constructor, then lets configCellWithData put a booking's
 * texts into three labels. The detail button gets its title and look here but no action. The
 * remaining-time text is a separate static helper that touches no cell.
 */
#include "meetingrooms/MROrderIngCell.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

MROrderIngCell::MROrderIngCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  const double w = kit::DeviceProfile::current().screenWidth() - 20;
  setFrame({0, 0, w, kHeight});
  auto& c = *contentView();
  // Creates a label, adds it to the content view and returns it for storing. It captures by
  // reference, which is fine because it is used only within the constructor.
  auto label = [&](const kit::Rect& frame, double size, const char* colour) {
    auto l = std::make_shared<kit::Label>(frame);
    l->setFont(kit::Font::systemFontOfSize(size));
    l->setTextColor(PublicMethods::hexStringToColor(colour));
    c.addSubview(l);
    return l;
  };
  city_ = label({15, 14, w - 120, 20}, 16, "#4c4c4c");
  title_ = label({15, 48, w - 30, 18}, 14, "#808080");
  date_ = label({15, 76, w - 30, 18}, 14, "#808080");
  goBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  goBtn_->setFrame({w - 95, 10, 70, 28});
  goBtn_->setTitle_forState(std::string("查看详情"), kit::ControlStateNormal);
  goBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(13));
  goBtn_->setTitleColor_forState(PublicMethods::getSkinColor(), kit::ControlStateNormal);
  c.addSubview(goBtn_);
  goImg_ = std::make_shared<kit::ImageView>(kit::Rect(w - 23, 17, 8, 14));
  goImg_->setImage(PublicMethods::getSkinUIImage("wodeyudingDetail@2x"));
  c.addSubview(goImg_);
  spareLine_ = std::make_shared<kit::View>(kit::Rect(0, kHeight - 0.5, w, 0.5));
  spareLine_->setBackgroundColor(PublicMethods::hexStringToColor("#dddddd"));
  c.addSubview(spareLine_);
}

// Sets all three labels on each call, so no text of a former booking is left in a reused cell.
void MROrderIngCell::configCellWithData(const MRMyOrderDataModel& booking) {
  city_->setText(booking.name);
  title_->setText(booking.subject);
  date_->setText(booking.startTime);
}

// Time left is a negative count, and its sign is turned before splitting: -45 gives "剩余45分钟", -90
// gives "剩余1小时30分钟" and -1570 gives "剩余1天2小时10分钟".
std::string MROrderIngCell::returnRemainTimeWithMinutes(long m) {
  const long n = -m;
  if (m >= -59) return "剩余" + std::to_string(n) + "分钟";
  // The limits are the last minute before a full hour and a full day: -60 is the first with hours,
  // -1440 the first with days.
  if (m >= -1439) return "剩余" + std::to_string(n / 60) + "小时" + std::to_string(n % 60) + "分钟";
  return "剩余" + std::to_string(n / 1440) + "天" + std::to_string((n % 1440) / 60) + "小时" + std::to_string(n % 60) +
         "分钟";
}
