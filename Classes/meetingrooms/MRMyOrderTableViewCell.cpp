/*
 * Builds the whole row in code, in two steps: the constructor makes and places the views, then
 * awakeFromNib gives them colours, borders and the skin's picture. After that configCellWithData
 * changes just four labels for each booking, so a reused cell keeps its buttons and their look.
 * The remaining time goes from a minute count to a sentence and then to a two-coloured text.
 */
#include "meetingrooms/MRMyOrderTableViewCell.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"

namespace {

// Makes a label and adds it to the parent, which therefore shares ownership with the member that
// stores the result.
std::shared_ptr<kit::Label> line(kit::View& parent, const kit::Rect& frame, double size) {
  auto l = std::make_shared<kit::Label>(frame);
  l->setFont(kit::Font::systemFontOfSize(size));
  parent.addSubview(l);
  return l;
}

}  // namespace

MRMyOrderTableViewCell::MRMyOrderTableViewCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  // The row is 20 points narrower than the screen, and the right-hand views are placed back from
  // this width.
  const double w = kit::DeviceProfile::current().screenWidth() - 20;
  setFrame({0, 0, w, kHeight});
  auto& c = *contentView();
  city_ = line(c, {15, 12, w - 120, 20}, 16);
  detailBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  detailBtn_->setFrame({w - 95, 8, 70, 28});
  detailBtn_->setTitle_forState(std::string("查看详情"), kit::ControlStateNormal);
  detailBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(13));
  c.addSubview(detailBtn_);
  goImg_ = std::make_shared<kit::ImageView>(kit::Rect(w - 23, 15, 8, 14));
  c.addSubview(goImg_);
  subTitle_ = line(c, {15, 40, w - 30, 18}, 14);
  date_ = line(c, {15, 64, w - 30, 18}, 14);
  retainTime_ = line(c, {15, 88, w - 30, 18}, 14);
  spareLine_ = std::make_shared<kit::View>(kit::Rect(0, 114, w, 1));
  spareLine_->setBackgroundColor(PublicMethods::hexStringToColor("#dddddd"));
  c.addSubview(spareLine_);
  cancleBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  cancleBtn_->setFrame({w - 190, 124, 80, 30});
  cancleBtn_->setTitle_forState(std::string("取消预定"), kit::ControlStateNormal);
  cancleBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(14));
  c.addSubview(cancleBtn_);
  confirmBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  confirmBtn_->setFrame({w - 95, 124, 80, 30});
  confirmBtn_->setTitle_forState(std::string("确认"), kit::ControlStateNormal);
  confirmBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(14));
  c.addSubview(confirmBtn_);
  // Has to come last, since awakeFromNib uses the views made above without checking them.
  awakeFromNib();
}

void MRMyOrderTableViewCell::awakeFromNib() {
  city_->setTextColor(PublicMethods::hexStringToColor("#4c4c4c"));
  date_->setTextColor(PublicMethods::hexStringToColor("#4c4c4c"));
  subTitle_->setTextColor(PublicMethods::hexStringToColor("#808080"));
  retainTime_->setTextColor(PublicMethods::hexStringToColor("#808080"));
  // The divider is made 1 point high and thinned to half a point here; its position and width
  // stay.
  kit::Rect r = spareLine_->frame();
  r.size.height = 0.5;
  spareLine_->setFrame(r);
  detailBtn_->setTitleColor_forState(PublicMethods::getSkinColor(), kit::ControlStateNormal);
  goImg_->setImage(PublicMethods::getSkinUIImage("wodeyudingDetail@2x"));
  confirmBtn_->setBackgroundColor(PublicMethods::getSkinColor());
  confirmBtn_->layer().cornerRadius = 2;
  cancleBtn_->setBackgroundColor(kit::Color::whiteColor());
  cancleBtn_->layer().borderWidth = 0.5;
  cancleBtn_->layer().borderColor = PublicMethods::hexStringToColor("#cccccc");
  cancleBtn_->layer().cornerRadius = 2;
  cancleBtn_->setTitleColor_forState(PublicMethods::hexStringToColor("#262626"), kit::ControlStateNormal);
}

// Takes the text properties as they are, nil included, so a value from the cell's former booking
// is overwritten too.
void MRMyOrderTableViewCell::configCellWithData(const MRMyOrderDataModel& booking) {
  city_->setText(booking.name);
  subTitle_->setText(booking.subject);
  date_->setText(booking.startTime);
  retainTime_->setAttributedText(returnRemainTimeWithMinutes(booking.remainTime));
}

// Splits the count into days of 1440 minutes, hours and minutes: "1570" gives 1 day, 130 / 60 = 2
// hours and 1570 % 60 = 10 minutes, so "剩余确认时间:1天2小时10分钟". A missing count is read as empty text.
kit::AttributedString MRMyOrderTableViewCell::returnRemainTimeWithMinutes(const std::optional<std::string>& minutes) {
  const int m = kit::intValue(minutes.value_or(""));
  const std::string text = kit::format("剩余确认时间:%d天%d小时%d分钟",
                                       {kit::Value(m / 1440), kit::Value((m % 1440) / 60), kit::Value(m % 60)});
  return newStrWithNewStr(text);
}

kit::AttributedString MRMyOrderTableViewCell::newStrWithNewStr(const std::string& text) {
  kit::TextAttributes whole;
  whole.font = kit::Font::systemFontOfSize(14);
  kit::AttributedString styled(text, whole);
  // The range is counted in UTF-16 units, not bytes. The six characters of "剩余确认时间" are six units
  // but 18 bytes in UTF-8, so the colour starts at the colon.
  const std::size_t length = kit::utf16Length(text);
  // The length is unsigned, so without this test a shorter text would make length - 6 wrap round
  // to a huge range. Such a text gets the font alone.
  if (length > 6) {
    kit::TextAttributes skin;
    skin.foregroundColor = PublicMethods::getSkinColor();
    styled.addAttributes_range(skin, {6, length - 6});
  }
  return styled;
}
