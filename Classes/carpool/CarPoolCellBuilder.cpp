/*
 * Builds the two kinds of car-pool row in code. layOut makes the views both kinds share and
 * returns them in a Common; driverRow and passengerRow then store those handles in their own
 * cell's members, and the driver's row adds the price and the free seats. Positions are worked out
 * from the screen width, so the columns of layOut and driverRow must be changed together.
 */
#include "carpool/CarPoolCellBuilder.h"

#include "carpool/ChengKeTableViewCell.h"
#include "carpool/CheZhuTableViewCell.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "ui/Layer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr double kLeft = 15, kPhoto = 36, kTextX = 62, kCaptionWidth = 38;
// Tops of the three caption lines, 26 points apart; the labels are 20 high, which leaves 6 between
// them.
constexpr double kLines[] = {46, 72, 98};

// The parent keeps the new label, so a caller that needs no handle, as for the seats caption, may
// drop the result. Without a text the label stays empty for the row's data.
std::shared_ptr<kit::Label> label(kit::View& parent, const kit::Rect& frame, const char* colour, double size,
                                  const char* text = nullptr) {
  auto l = std::make_shared<kit::Label>(frame);
  l->setFont(kit::Font::systemFontOfSize(size));
  l->setTextColor(PublicMethods::hexStringToColor(colour));
  l->setBackgroundColor(kit::Color::clear());
  if (text) l->setText(std::string(text));
  parent.addSubview(l);
  return l;
}

struct Common {
  std::shared_ptr<kit::ImageView> photo;
  std::shared_ptr<kit::Label> name, start, end, date, qidian, zhongdian, fache;
};

// A dateWidth of 0 or less gives the departure the full value width. On a 320-point screen the
// values start at 62 + 38 = 100 and are 320 - 100 - 15 = 205 wide.
Common layOut(kit::TableViewCell& cell, double width, double dateWidth) {
  cell.setFrame({0, 0, width, CheZhuTableViewCell::kHeight});
  cell.contentView()->setFrame({0, 0, width, CheZhuTableViewCell::kHeight});
  kit::View& content = *cell.contentView();
  Common c;
  c.photo = std::make_shared<kit::ImageView>(kit::Rect(kLeft, 14, kPhoto, kPhoto));
  c.photo->layer().cornerRadius = kPhoto / 2;
  // Needed twice: the corner radius of half the side cuts the picture to a circle only with
  // clipping, and aspect fill would otherwise draw past the frame.
  c.photo->setClipsToBounds(true);
  c.photo->setContentMode(kit::ContentMode::ScaleAspectFill);
  content.addSubview(c.photo);
  // The 95 points left free at the right are the margin of 15 plus the driver row's price of 80:
  // at a width of 320 the name ends at 225, exactly where the price begins.
  c.name = label(content, {kTextX, 22, width - kTextX - 95, 20}, "#666666", 16);
  const double valueX = kTextX + kCaptionWidth, valueWidth = width - valueX - kLeft;
  c.qidian = label(content, {kTextX, kLines[0], kCaptionWidth, 20}, "#999999", 14, "起点:");
  c.start = label(content, {valueX, kLines[0], valueWidth, 20}, "#999999", 14);
  c.zhongdian = label(content, {kTextX, kLines[1], kCaptionWidth, 20}, "#999999", 14, "终点:");
  c.end = label(content, {valueX, kLines[1], valueWidth, 20}, "#999999", 14);
  c.fache = label(content, {kTextX, kLines[2], kCaptionWidth, 20}, "#999999", 14, "发车:");
  c.date = label(content, {valueX, kLines[2], dateWidth > 0 ? dateWidth : valueWidth, 20}, "#999999", 14);
  return c;
}

double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }

}  // namespace

kit::NibViews CarPoolCellBuilder::driverRow(kit::Object*) {
  auto cell = std::make_shared<CheZhuTableViewCell>();
  const double width = screenWidth();
  // Shortens the departure to make room for the seats. At a width of 320 it is 135 wide and ends
  // at 235; the seats caption starts at 239 and the number at 275.
  Common c = layOut(*cell, width, width - kTextX - kCaptionWidth - kLeft - 70);
  kit::View& content = *cell->contentView();
  auto cost = label(content, {width - kLeft - 80, 22, 80, 20}, "#999999", 14);
  cost->setTextAlignment(kit::TextAlignment::Right);
  label(content, {width - kLeft - 66, kLines[2], 36, 20}, "#999999", 14, "余座:");
  auto seats = label(content, {width - kLeft - 30, kLines[2], 30, 20}, "#999999", 14);
  seats->setTextAlignment(kit::TextAlignment::Right);
  cell->picImgeView_ = c.photo;
  cell->userName_ = c.name;
  cell->startLabel_ = c.start;
  cell->endLabel_ = c.end;
  cell->dateLabel_ = c.date;
  cell->qidianLable_ = c.qidian;
  cell->zhongdianLabel_ = c.zhongdian;
  cell->facheLabel_ = c.fache;
  cell->costLabel_ = cost;
  cell->yuzuoLabel_ = seats;
  return {cell};
}

kit::NibViews CarPoolCellBuilder::passengerRow(kit::Object*) {
  auto cell = std::make_shared<ChengKeTableViewCell>();
  Common c = layOut(*cell, screenWidth(), 0);
  cell->picImageView_ = c.photo;
  cell->userNameLabel_ = c.name;
  cell->startLabel_ = c.start;
  cell->endLabel_ = c.end;
  cell->dateLabel_ = c.date;
  cell->qidianLable_ = c.qidian;
  cell->zhongdianLabel_ = c.zhongdian;
  cell->facheLabel_ = c.fache;
  return {cell};
}
