/*
 * Lays out three equal buttons and sends a tap on one of them to a single optional handler.
 */
#include "meetingrooms/MeetingHistoryTableViewCell.h"

#include "foundation/DeviceProfile.h"
#include "ui/Button.h"

MeetingHistoryTableViewCell::MeetingHistoryTableViewCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {
  // The 40 is 9 at the left, two gaps of 8 and 15 at the right: a 320 screen gives buttons about
  // 93.3 wide.
  const double w = (kit::DeviceProfile::current().screenWidth() - 40) / 3;
  double x = 9;
  for (auto* button : {&firstBtn_, &secondBtn_, &thirdBtn_}) {
    *button = std::make_shared<kit::Button>(kit::Rect(x, 9, w, 33));
    (*button)->addTarget_action_forControlEvents(
        this, [this](kit::Control& sender) { clickAction(static_cast<kit::Button&>(sender)); },
        kit::ControlEventTouchUpInside);
    contentView()->addSubview(*button);
    x += w + 8;
  }
}

void MeetingHistoryTableViewCell::clickAction(kit::Button& button) {
  if (clickBtn_) clickBtn_(button);
}
