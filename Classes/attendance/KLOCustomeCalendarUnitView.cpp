/*
 * Paints a calendar cell from its kind, its selection and an optional day record. The setters just
 * store their value and ask for a redraw, and drawRect works out the colours afresh from the
 * stored state, so the order of the setter calls does not matter.
 */
#include "attendance/KLOCustomeCalendarUnitView.h"

#include <optional>

#include "core/PublicMethods.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<KLOCustomeCalendarUnitView> KLOCustomeCalendarUnitView::initWithFrame_date_type_status(
    const kit::Rect& frame, std::string date, int dateType, bool selected) {
  auto cell = std::make_shared<KLOCustomeCalendarUnitView>(frame);
  cell->date_ = std::move(date);
  cell->dateType_ = dateType;
  cell->selected_ = selected;
  return cell;
}

KLOCustomeCalendarUnitView::KLOCustomeCalendarUnitView(const kit::Rect& frame) : kit::View(frame) {
  setBackgroundColor(kit::Color::whiteColor());
}

void KLOCustomeCalendarUnitView::setSelected(bool selected) {
  selected_ = selected;
  setNeedsDisplay();
}

void KLOCustomeCalendarUnitView::refreshViewWithData(std::shared_ptr<KLOAttendanceRecordDataModel> data) {
  data_ = std::move(data);
  setNeedsDisplay();
}

void KLOCustomeCalendarUnitView::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  const double w = bounds().width();
  context.setFillColor(kit::Color::whiteColor());
  context.fillRect(bounds());
  // The ground is already white here, so a blank cell shows no number or disc, even if it is
  // selected or has a record.
  if (dateType_ == Blank) return;

  const kit::Color grey = PublicMethods::hexStringToColor("#999999");
  const kit::Color red = PublicMethods::hexStringToColor("#E4393C");
  // Each row of the look paints over the one before: the kind, the
  // selection, the record.
  kit::Color number = dateType_ == Later ? PublicMethods::hexStringToColor("#D9D9D9") : grey;
  std::optional<kit::Color> disc;
  if (selected_) {
    number = kit::Color::whiteColor();
    disc = grey;
  }
  // A record overrides the colours chosen so far, including the pale number of a later day. Status
  // "0" gives a red number on a faint red disc, or white on full red when selected.
  if (data_) {
    if (data_->status() == "0") {
      number = selected_ ? kit::Color::whiteColor() : red;
      disc = selected_ ? red : kit::Color::rgba(1, 0, 0, 0.05);
    } else {
      number = selected_ ? kit::Color::whiteColor() : grey;
      // White on the white ground cannot be seen, so an unselected day with another status shows
      // its number alone.
      disc = selected_ ? grey : kit::Color::whiteColor();
    }
  }
  const kit::Rect discRect{(w - kDiscSide) / 2, 0, kDiscSide, kDiscSide};
  if (disc) {
    context.setFillColor(*disc);
    context.fillEllipseInRect(discRect);
  }
  // The dot starts at 32, which is 6 below the 26 high disc, so today's mark stays visible when
  // the day is selected.
  if (dateType_ == Today) {
    context.setFillColor(kit::Color::rgba(0.796, 0.796, 0.796, 1));
    context.fillEllipseInRect({(w - kDotSide) / 2, kDotTop, kDotSide, kDotSide});
  }
  const kit::Font font = kit::Font::fontWithName_size("Helvetica", 15);
  const double line = font.lineHeight();
  // Drawn last so that the disc does not cover it, and centred on the disc's middle at 13: a line
  // height of 18 puts the top at 4.
  context.drawText_inRect(date_, {0, kDiscSide / 2 - line / 2, w, line}, font, number, kit::TextAlignment::Center);
}
