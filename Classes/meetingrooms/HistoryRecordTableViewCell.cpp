/*
 * Rebuilds a row of buttons from a list of records and passes taps on to the block held by the
 * cell. setSelf drives the work and asks titleOf and isLocated about each record, so a subclass
 * can read records of another shape without touching layout or tap handling.
 */
#include "meetingrooms/HistoryRecordTableViewCell.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/DeviceProfile.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"

HistoryRecordTableViewCell::HistoryRecordTableViewCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {}

std::shared_ptr<HistoryRecordTableViewCell> HistoryRecordTableViewCell::initWithStyle_reuseIdentifier(
    kit::TableViewCellStyle, const std::string& reuseIdentifier) {
  return std::make_shared<HistoryRecordTableViewCell>(reuseIdentifier);
}

// A record without a usable name still gets its button, with an empty title, so positions and tags
// keep matching the records.
std::string HistoryRecordTableViewCell::titleOf(const kit::Value& record) const {
  return KTLONetworkUtilityHelper::textOf(record["name"]).value_or("");
}

bool HistoryRecordTableViewCell::isLocated(const kit::Value& record) const {
  const auto code = KTLONetworkUtilityHelper::textOf(record["code"]);
  // Presence is checked first, so a record without a code gets no pin whatever the user's place
  // is.
  return code && code == KTLOUserBasicInfo::shareUserInfo().locationWorkPlaceID();
}

void HistoryRecordTableViewCell::setSelf(const kit::Value& records) {
  const auto earlier = contentView()->subviews();  // a copy: removing changes the list
  // Removes only views tagged 10000 or higher, leaving other content alone. This happens before
  // the array check, so a value that is no array empties the row.
  for (const auto& old : earlier)
    if (old->tag() >= kFirstTag) old->removeFromSuperview();
  if (!records.isArray()) return;
  // At a width of 375 each button is about 111.7 wide and they start at 9, 128.7 and 248.3; the
  // third ends at 360.
  const double w = (kit::DeviceProfile::current().screenWidth() - 40) / 3;
  // The cell owns the buttons, so a strong pointer in their actions would keep it alive for good.
  // self() needs a cell already held by a shared_ptr.
  std::weak_ptr<HistoryRecordTableViewCell> weak = std::static_pointer_cast<HistoryRecordTableViewCell>(self());
  for (std::size_t k = 0; k < records.count(); ++k) {
    const kit::Value& record = records[k];
    auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
    button->setFrame(kit::Rect(9 + k * (w + 8), 9, w, 33));
    button->setBackgroundImage_forState(kit::Image::imageNamed("bg_border_workplace.png"), kit::ControlStateNormal);
    button->setBackgroundColor(kit::Color::whiteColor());
    button->setTitleColor_forState(KTLOBaseUtilityHelper::colorWithHexString(std::string("#888787")),
                                   kit::ControlStateNormal);
    button->titleLabel()->setFont(kit::Font::systemFontOfSize(12));
    button->setTitle_forState(titleOf(record), kit::ControlStateNormal);
    if (isLocated(record)) button->setImage_forState(kit::Image::imageNamed("icon-dingWei.png"), kit::ControlStateNormal);
    button->setTag(kFirstTag + static_cast<int>(k));
    button->addTarget_action_forControlEvents(
        this,
        [weak](kit::Control& sender) {
          if (auto cell = weak.lock())
            if (auto* b = dynamic_cast<kit::Button*>(&sender)) cell->clickAction(*b);
        },
        kit::ControlEventTouchUpInside);
    contentView()->addSubview(button);
  }
}

void HistoryRecordTableViewCell::clickAction(kit::Button& button) {
  if (clickBtn_) {
    // The copy keeps the running block alive even if it replaces clickBtn_ during the call.
    auto block = clickBtn_;
    block(button);
  }
}
