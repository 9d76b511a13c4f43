/*
 * Builds, colours and lays out the views that the message rows have in common. The constructor
 * sets neither colours nor frames: setSelected_animated gives the colours and layoutSubviews the
 * frames, both using the Look passed in by the row class.
 */
#include "home/MesgEntryTableViewCell.h"

#include "core/PublicMethods.h"
#include "ui/Font.h"
#include "ui/Label.h"

std::shared_ptr<kit::Label> MesgEntryTableViewCell::labelOfSize(double fontSize) {
  auto label = std::make_shared<kit::Label>();
  label->setFont(kit::Font::systemFontOfSize(fontSize));
  return label;
}

std::shared_ptr<kit::Label> MesgEntryTableViewCell::timeLabel() {
  auto label = labelOfSize(12);
  label->setTextAlignment(kit::TextAlignment::Right);
  return label;
}

MesgEntryTableViewCell::MesgEntryTableViewCell(const std::string& reuseIdentifier, Look look)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier), look_(look) {
  auto name = labelOfSize(15);
  auto date = timeLabel();
  auto detail = labelOfSize(13);
  detail->setNumberOfLines(2);
  auto line = std::make_shared<kit::View>();
  // The line goes in last and so lies on top, where addBelowLine expects it. The strong locals
  // keep the views alive until the content view holds them, as the members are weak.
  for (const std::shared_ptr<kit::View>& v : std::initializer_list<std::shared_ptr<kit::View>>{name, date, detail, line})
    contentView()->addSubview(v);
  name_ = name;
  date_ = date;
  detail_ = detail;
  line_ = line;
}

void MesgEntryTableViewCell::addBelowLine(const std::shared_ptr<kit::View>& view) {
  contentView()->insertSubview_belowSubview(view, cellLine().get());
}

void MesgEntryTableViewCell::setSelected_animated(bool on, bool animated) {
  kit::TableViewCell::setSelected_animated(on, animated);
  if (auto v = titleLab()) v->setTextColor(PublicMethods::hexStringToColor("#4c4c4c"));
  if (auto v = timeLab()) v->setTextColor(PublicMethods::hexStringToColor(look_.timeColor));
  if (auto v = textLab()) v->setTextColor(PublicMethods::hexStringToColor(look_.textColor));
  if (auto v = cellLine()) {
    // Only the height is forced here; position and width stay as they were.
    auto f = v->frame();
    v->setFrame({f.x(), f.y(), f.width(), 0.5});
    v->setBackgroundColor(PublicMethods::hexStringToColor("#cccccc"));
  }
}

void MesgEntryTableViewCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  // At a width of 375 the title spans 15 to 240, the time 240 to 360 and the text 15 to 360, which
  // leaves 15 points free on either side.
  if (auto v = titleLab()) v->setFrame({15, 10, w - 30 - 120, 22});
  if (auto v = timeLab()) v->setFrame({w - 135, 10, 120, 20});
  if (auto v = textLab()) v->setFrame({15, 38, w - 30, look_.textHeight});
  if (auto v = cellLine()) v->setFrame({0, h - 0.5, w, 0.5});
}
