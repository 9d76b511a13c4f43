/*
 * Draws a check box on a room row and passes its taps to a delegate. A tap flips the box first and
 * reports the row after, so the delegate sees the new state.
 */
#include "meetingrooms/KLOMeetingRoomListCellEditing.h"

#include "core/PublicMethods.h"
#include "ui/Button.h"
#include "ui/Image.h"

KLOMeetingRoomListCellEditing::KLOMeetingRoomListCellEditing(const std::string& reuseIdentifier)
    : KLOMeetingRoomListCell(reuseIdentifier, 40, 130) {
  checkBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  checkBtn_->setFrame({7, 22, 25, 25});
  checkBtn_->setBackgroundImage_forState(kit::Image::imageNamed(kUnchecked), kit::ControlStateNormal);
  checkBtn_->addTarget_action_forControlEvents(
      this,
      [this](kit::Control& sender) {
        if (auto* button = dynamic_cast<kit::Button*>(&sender)) checkBtnClick(*button);
      },
      kit::ControlEventTouchUpInside);
  contentView()->addSubview(checkBtn_);
}

bool KLOMeetingRoomListCellEditing::isChecked() const {
  // No field holds the state: a background other than the unchecked image counts as checked.
  return checkBtn_->backgroundImageForState(kit::ControlStateNormal) != kit::Image::imageNamed(kUnchecked);
}

void KLOMeetingRoomListCellEditing::setChecked(bool checked) {
  checkBtn_->setBackgroundImage_forState(
      checked ? PublicMethods::getSkinUIImage(kChecked) : kit::Image::imageNamed(kUnchecked), kit::ControlStateNormal);
}

void KLOMeetingRoomListCellEditing::checkBtnClick(kit::Button& button) {
  setChecked(!isChecked());
  // Undoes the tag's row coding: tag 3003 gives (3003 - 1001) / 1001 = 2, the third row.
  if (auto delegate = delegate_.lock()) delegate->MLRoomCellCheck((button.tag() - 1001) / 1001);
}
