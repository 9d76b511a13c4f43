/*
 * Builds a table row whose one control is a button and passes a tap on it to a closure. The
 * constructor makes and styles the button, the factory then adds the title and the closure, and
 * each layout pass places the button again.
 */
#include "attendance/KLOAttendanceAddRecordCell.h"

#include "core/PublicMethods.h"
#include "ui/Button.h"
#include "ui/Image.h"

std::shared_ptr<KLOAttendanceAddRecordCell> KLOAttendanceAddRecordCell::initWithStyle_reuseIdentifier_title_action(
    kit::TableViewCellStyle style, const std::string& reuseIdentifier, const std::string& title, Click action) {
  auto cell = std::make_shared<KLOAttendanceAddRecordCell>(style, reuseIdentifier);
  // Set only after construction, so a cell made through the public constructor has an empty
  // click_; that is why addNew tests it first.
  cell->click_ = std::move(action);
  cell->button_->setTitle_forState("＋" + title, kit::ControlStateNormal);
  return cell;
}

KLOAttendanceAddRecordCell::KLOAttendanceAddRecordCell(kit::TableViewCellStyle style,
                                                       const std::string& reuseIdentifier)
    : kit::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  button_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button_->setBackgroundImage_forState(kit::Image::imageNamed("addRecord.png"), kit::ControlStateNormal);
  button_->setTitleColor_forState(PublicMethods::hexStringToColor("#f15353"), kit::ControlStateNormal);
  button_->titleLabel()->setFont(kit::Font::systemFontOfSize(17));
  button_->setAdjustsImageWhenHighlighted(false);
  button_->addTarget_action_forControlEvents(
      this, [this](kit::Control& sender) { addNew(static_cast<kit::Button&>(sender)); }, kit::ControlEventTouchUpInside);
  contentView()->addSubview(button_);
}

void KLOAttendanceAddRecordCell::addNew(kit::Button& button) {
  if (click_) click_(button);
}

void KLOAttendanceAddRecordCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  // The button covers 32 to 77 of the 78-point row, and the 28 taken off the width is the margin
  // of 14 on both sides.
  button_->setFrame({14, 32, contentView()->bounds().width() - 28, 45});
}
