/*
 * Draws a day's result and clock times in two columns. The factory and later updates both go
 * through refreshViewWithData_status, which stores the record and the status and asks for a
 * redraw. drawRect then works from these two and the bounds, so a missing record still gives a
 * complete panel with placeholder times.
 */
#include "attendance/KLORecordDetailByDateView.h"

#include "core/PublicMethods.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"

namespace {

// One line of text centred on a point.
void drawCentred(kit::GraphicsContext& context, const std::string& text, kit::Point centre, const kit::Font& font,
                 const kit::Color& colour, double width) {
  // Turns the centre into a box's top left corner: centre (50, 30), width 100 and line height 20
  // give a box at (0, 20).
  const double line = font.lineHeight();
  context.drawText_inRect(text, {centre.x - width / 2, centre.y - line / 2, width, line}, font, colour,
                          kit::TextAlignment::Center);
}

}  // namespace

std::shared_ptr<KLORecordDetailByDateView> KLORecordDetailByDateView::initWithFrame_data_status(
    const kit::Rect& frame, std::shared_ptr<KLORecordDetailByDateDataModel> data, std::optional<std::string> status) {
  auto panel = std::make_shared<KLORecordDetailByDateView>(frame);
  panel->refreshViewWithData_status(std::move(data), std::move(status));
  return panel;
}

KLORecordDetailByDateView::KLORecordDetailByDateView(const kit::Rect& frame) : kit::View(frame) {
  setBackgroundColor(PublicMethods::hexStringToColor("#F9F9F9"));
}

// Replaces both values together, so a null record or an absent status clears what the day before
// had left.
void KLORecordDetailByDateView::refreshViewWithData_status(std::shared_ptr<KLORecordDetailByDateDataModel> data,
                                                           std::optional<std::string> status) {
  dataSource_ = std::move(data);
  dataStatus_ = std::move(status);
  setNeedsDisplay();
}

std::vector<std::string> KLORecordDetailByDateView::resultLines(const std::optional<std::string>& details) {
  // "a_b,c" becomes the lines "a b" and "c"; an absent text is treated as an empty one.
  auto parts = kit::split(kit::replaceAll(details.value_or(""), "_", " "), ",");
  // drawRect has places for one or two lines, so a longer result is dropped whole and not shown in
  // part.
  if (parts.size() > 2) parts.clear();
  return parts;
}

void KLORecordDetailByDateView::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  const double W = bounds().width(), H = bounds().height();
  // The columns keep the proportion 125 to 290: a panel 290 wide splits at 125, one 580 wide at
  // 250.
  const double c = W * 125 / 290;
  context.setFillColor(PublicMethods::hexStringToColor("#F9F9F9"));
  context.fillRect(bounds());

  const kit::Color grey = PublicMethods::hexStringToColor("#666666");
  context.setStrokeColor(PublicMethods::hexStringToColor("#CCCCCC"));
  context.setLineWidth(0.5);
  // Dashes of 2.5 with gaps of 1.5 start every 4 points from 9; the last runs from 65 to 67.5. The
  // min keeps a dash from passing 69 if these numbers change.
  for (double y = 9; y < 69; y += 2.5 + 1.5) context.strokeLineSegment({c, y}, {c, std::min(y + 2.5, 69.0)});

  const auto lines = resultLines(dataSource_ ? dataSource_->details() : std::nullopt);
  const kit::Font result = kit::Font::fontWithName_size("Helvetica", 17);
  // An absent status does not equal "0", so the result is then grey.
  const kit::Color resultColour = dataStatus_ == "0" ? PublicMethods::hexStringToColor("#E4393C") : grey;
  if (lines.size() == 1) {
    drawCentred(context, lines[0], {c / 2, H / 2}, result, resultColour, c);
  } else if (lines.size() == 2) {
    // The two lines keep the same distance of 24.5 from the top and the bottom; they need a panel
    // well over 49 high, where both centres would meet.
    drawCentred(context, lines[0], {c / 2, 24.5}, result, resultColour, c);
    drawCentred(context, lines[1], {c / 2, H - 24.5}, result, resultColour, c);
  }

  // An absent time and an empty one both show the placeholder.
  auto timeOr = [](const std::optional<std::string>& t) { return t && !t->empty() ? *t : std::string(kNoTime); };
  const kit::Font times = kit::Font::fontWithName_size("Helvetica", 15);
  // The middle of the right column, moved 10 to the left: W 290 and c 125 give 125 - 10 + 82.5 =
  // 197.5.
  const double x = c - 10 + (W - c) / 2;
  const auto onDuty = timeOr(dataSource_ ? dataSource_->kqYgsb() : std::nullopt);
  const auto offDuty = timeOr(dataSource_ ? dataSource_->kqYgxb() : std::nullopt);
  drawCentred(context, kit::format("上班时间: %@", {onDuty}), {x, 23.5}, times, grey, W - c);
  drawCentred(context, kit::format("下班时间: %@", {offDuty}), {x, H - 23.5}, times, grey, W - c);
}
