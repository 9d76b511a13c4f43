/*
 * Turns a list of approval steps into rows of plain views placed at fixed positions in the content
 * view. cellCreateWithData_WithAnimation walks the steps and moves y down, and addLine builds the
 * views of one step. Views are only added, so a second call draws over the first.
 */
#include "approvals/TimeLineCell.h"

#include "approvals/TimeLineViewControl.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Layer.h"

namespace {

std::string textOf(const kit::Value& value) { return KTLONetworkUtilityHelper::textOf(value).value_or(""); }

std::shared_ptr<kit::Label> label(const kit::Rect& frame, const std::string& text, const char* colour, double size) {
  auto out = kit::View::make<kit::Label>(frame);
  out->setText(text);
  out->setTextColor(PublicMethods::hexStringToColor(colour));
  out->setFont(kit::Font::systemFontOfSize(size));
  return out;
}

}  // namespace

TimeLineCell::TimeLineCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier)
    : kit::TableViewCell(style, reuseIdentifier) {}

std::shared_ptr<TimeLineCell> TimeLineCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle style,
                                                                          const std::string& reuseIdentifier) {
  return kit::View::make<TimeLineCell>(style, reuseIdentifier);
}

void TimeLineCell::cellCreateWithData_WithAnimation(const kit::Value& steps, bool) {
  if (!steps.isArray() || steps.count() < 2) return;
  double y = kFirstLineY;
  // Three steps give two lines, at 55 and 105, and only the second is marked as last.
  for (std::size_t i = 1; i < steps.count(); ++i, y += kLineSpacing) addLine(steps[i], y, i + 1 == steps.count());
}

void TimeLineCell::addLine(const kit::Value& step, double y, bool last) {
  auto name = label({5, y, 80, 20}, textOf(step["taskName"]), "#616161", 12);
  name->setTextAlignment(kit::TextAlignment::Center);
  contentView()->addSubview(name);

  // Each view starts from the right edge of the one before: name 5 to 85, dot 87 to 102, approver
  // 107 to 177, time 182 to 312.
  const kit::Rect dotFrame{name->frame().maxX() + 2, y, 15, 15};
  auto dot = kit::View::make(dotFrame);
  dot->setBackgroundColor(kit::Color::greenColor());
  // Half the side of 15, which makes the square a circle.
  dot->layer().cornerRadius = 7.5;
  contentView()->addSubview(dot);

  auto approver = label({dotFrame.maxX() + 5, y, 70, 20}, textOf(step["submitUserName"]), "#989898", 11);
  contentView()->addSubview(approver);
  auto time = label({approver->frame().maxX() + 5, y, 130, 20}, textOf(step["endTime"]), "#989898", 11);
  time->setTextAlignment(kit::TextAlignment::Right);
  contentView()->addSubview(time);

  if (last) return;
  // For a line at 55 the joint runs from 71 to 106, just reaching the next dot at 105, and is
  // centred on the dot.
  auto joint = kit::View::make(kit::Rect(dotFrame.midX() - 1, dotFrame.maxY() + 1, 2, 35));
  joint->setBackgroundColor(TimeLineViewControl::orange());
  contentView()->addSubview(joint);
}
