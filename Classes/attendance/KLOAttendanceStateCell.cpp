#include "attendance/KLOAttendanceStateCell.h"

#include <algorithm>
#include <cmath>

#include "attendance/KLOAttendanceExceptionDataModel.h"
#include "attendance/KLOAttendanceOverTimeDataModel.h"
#include "core/PublicMethods.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TextMeasure.h"

namespace {

kit::Color hex(const char* text) { return PublicMethods::hexStringToColor(text); }

std::shared_ptr<kit::Label> label(double size, const char* colour) {
  auto l = std::make_shared<kit::Label>();
  l->setFont(kit::Font::systemFontOfSize(size));
  l->setTextColor(hex(colour));
  return l;
}

std::shared_ptr<KLOCustomBasicView> field(double size, const char* colour) {
  auto v = KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      {0, 0, 10, 10}, std::nullopt, KLOCustomBasicView::TitleThenImage, std::string(), kit::Font::systemFontOfSize(size),
      hex(colour), std::nullopt, [](const std::shared_ptr<kit::View>&) {});
  // The row gives the picker field its action; the other field takes no touches.
  v->setUserInteractionEnabled(false);
  return v;
}

}  // namespace

KLOAttendanceStateCell::KLOAttendanceStateCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier)
    : kit::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  attandanceDate_ = label(15, "#252525");
  dateDetail_ = label(15, "#252525");
  sbTime_ = label(14, "#999999");
  xbTime_ = label(14, "#999999");
  dataDescription_ = field(14, "#999999");
  dataDescription_->titleLabel()->setTextAlignment(kit::TextAlignment::Right);
  stateData_ = field(11, "#e4393c");
  stateData_->titleLabel()->setTextAlignment(kit::TextAlignment::Center);
  stateData_->layer().borderWidth = 0.5;
  stateData_->layer().borderColor = hex("#e4393c");
  stateData_->layer().cornerRadius = 2;
  rightArrow_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("rightArrow.png"));
  line_ = std::make_shared<kit::View>();
  line_->setBackgroundColor(hex("#c7c7c7"));
  for (const std::shared_ptr<kit::View>& v : std::initializer_list<std::shared_ptr<kit::View>>{
           attandanceDate_, dateDetail_, sbTime_, xbTime_, dataDescription_, stateData_, rightArrow_, line_})
    contentView()->addSubview(v);
}

std::string KLOAttendanceStateCell::dayText(const std::optional<std::string>& baseDate) {
  const std::string text = baseDate.value_or("");
  const auto parts = kit::split(text, "-");
  if (parts.size() != 3) return text;
  return kit::format("%@年%@月%@日", {parts[0], parts[1], parts[2]});
}

void KLOAttendanceStateCell::setState_clickView(int state, ClickView action) {
  state_ = state;
  dateDetail_->setTextColor(hex(state == 0 ? "#e4393c" : "#252525"));
  auto tapped = state == 0 ? dataDescription_ : stateData_;
  auto other = state == 0 ? stateData_ : dataDescription_;
  tapped->setTapView(std::move(action));
  tapped->setUserInteractionEnabled(true);
  other->setTapView(nullptr);
  other->setUserInteractionEnabled(false);
  setNeedsLayout();
}

void KLOAttendanceStateCell::setDataModel(const std::shared_ptr<KLOAttendanceBaseData>& record) {
  auto text = [](const std::optional<std::string>& t) { return t.value_or(""); };
  badgeWidth_ = kBadgeWidth;
  if (auto exception = std::dynamic_pointer_cast<KLOAttendanceExceptionDataModel>(record)) {
    attandanceDate_->setText(dayText(exception->baseDate()));
    dateDetail_->setText(kit::format("缺勤%@小时", {text(exception->applyHours())}));
    stateData_->titleLabel()->setText(text(exception->attendanceStatus()));
    sbTime_->setText(kit::format("上班时间 %@", {text(exception->startTime())}));
    xbTime_->setText(kit::format("下班时间 %@", {text(exception->endTime())}));
    const auto type = exception->applyType();
    const bool chosen = type && !type->empty() && *type != kNoTypeText;
    dataDescription_->titleLabel()->setText(chosen ? *type : std::string(kNoTypeText));
    dataDescription_->titleLabel()->setTextColor(hex(chosen ? "#252525" : "#999999"));
  } else if (auto overtime = std::dynamic_pointer_cast<KLOAttendanceOverTimeDataModel>(record)) {
    attandanceDate_->setText(dayText(overtime->baseDate()));
    dateDetail_->setText(text(overtime->workOvertimeType()));
    const auto kind = overtime->returnType();
    const std::string badge = kind ? kit::format("%@%@h", {*kind, text(overtime->applyHours())})
                                   : kit::format("%@h", {text(overtime->applyHours())});
    stateData_->titleLabel()->setText(badge);
    const double width = std::ceil(kit::TextMeasure::sizeWithFont(badge, stateData_->titleFont()).width) + 10;
    badgeWidth_ = std::max(kBadgeWidth, width);
    sbTime_->setText(kit::format("上班时间 %@", {text(overtime->startTime())}));
    xbTime_->setText(kit::format("下班时间 %@", {text(overtime->endTime())}));
    dataDescription_->titleLabel()->setText(kit::format("%@到期", {text(overtime->failureDate())}));
  }
  setNeedsLayout();
}

void KLOAttendanceStateCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double W = contentView()->bounds().width();
  attandanceDate_->sizeToFit();
  attandanceDate_->setFrame({14, 10, attandanceDate_->frame().width(), 20});
  dateDetail_->setFrame({attandanceDate_->frame().maxX() + 8, 10, W - attandanceDate_->frame().maxX() - 8 - 100, 20});
  sbTime_->setFrame({14, 36, W - 28, 18});
  xbTime_->setFrame({14, 60, W / 2, 18});
  // The arrow sits beside the field that opens the picker.
  const double arrowRoom = state_ == 1 ? 20 : 0;
  stateData_->setFrame({W - 14 - arrowRoom - badgeWidth_, 10, badgeWidth_, 20});
  stateData_->titleLabel()->setFrame({0, 0, badgeWidth_, 20});
  const double descriptionRoom = state_ == 0 ? 20 : 0;
  dataDescription_->setFrame({W / 2, 60, W / 2 - 14 - descriptionRoom, 18});
  dataDescription_->titleLabel()->setFrame({0, 0, W / 2 - 14 - descriptionRoom, 18});
  if (state_ == 1)
    rightArrow_->setFrame({W - 14 - 7, 14.5, 7, 11});
  else
    rightArrow_->setFrame({W - 14 - 7, 63.5, 7, 11});
  line_->setFrame({14, kHeight - 0.5, W - 28, 0.5});
}
