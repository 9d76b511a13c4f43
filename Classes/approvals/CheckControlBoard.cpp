/*
 * Builds a bar with a check box and a button, restyles both from a selection count and passes taps
 * on. The controls' blocks lead to two click handlers, which forward the sender to the delegate
 * and change nothing on the bar. The look follows the selection only through
 * updateBoardWithCount_isSelectAll, so the owner has to call it after each change, including those
 * it makes in answer to a tap.
 */
#include "approvals/CheckControlBoard.h"

#include "approvals/TableMenuCell.h"
#include "approvals/checkControlDelete.h"
#include "core/PublicMethods.h"
#include "foundation/TextForms.h"
#include "shell/CheckBtn.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"

CheckControlBoard::CheckControlBoard(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<CheckControlBoard> CheckControlBoard::initWithFrame(const kit::Rect& frame) {
  auto board = kit::View::make<CheckControlBoard>(frame);
  // Building is a separate step after make, because build calls shared_from_this, which needs a
  // shared owner that does not exist yet in the constructor.
  board->build();
  return board;
}

void CheckControlBoard::build() {
  setBackgroundColor(PublicMethods::hexStringToColor("#f9fafc"));
  setUserInteractionEnabled(true);
  // The bar owns the controls and the controls keep these blocks, so a shared pointer in them
  // would keep the bar alive for good.
  std::weak_ptr<CheckControlBoard> weak = std::static_pointer_cast<CheckControlBoard>(shared_from_this());

  // In a bar of kHeight the box is centred: 12.5 above, 30 high, 12.5 below. It ends at x 100,
  // just before the button at 100.5.
  checkBtn_ = kit::View::make<CheckBtn>(kit::Rect(0, 12.5, 100, 30));
  checkBtn_->setBackgroundColor(kit::Color::clear());
  checkBtn_->titleLab()->setFont(kit::Font::systemFontOfSize(14));
  checkBtn_->titleLab()->setTextColor(PublicMethods::hexStringToColor("555555"));
  checkBtn_->titleLab()->setText(std::string(kCheckTitle));
  checkBtn_->logoImg()->setImage(kit::Image::imageNamed(TableMenuCell::kUncheckedImage));
  checkBtn_->logoImg()->setUserInteractionEnabled(true);
  checkBtn_->setShowsTouchWhenHighlighted(true);
  checkBtn_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->checkBtnClick(&sender);
      },
      kit::ControlEventTouchUpInside);
  // With touches enabled the image takes the tap in place of the control around it, so it needs a
  // recognizer of its own. The box is passed as the sender, not the image, so the owner deals with
  // one kind of sender.
  auto imageTap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto self = weak.lock()) self->checkBtnClick(self->checkBtn_.get());
  });
  checkBtn_->logoImg()->addGestureRecognizer(imageTap);
  addSubview(checkBtn_);

  passBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  passBtn_->setFrame({100.5, 9, 109, 35});
  passBtn_->setTitleColor_forState(PublicMethods::hexStringToColor("#ffffff"), kit::ControlStateNormal);
  passBtn_->setBackgroundColor(kit::Color::gray());
  passBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(14));
  passBtn_->layer().cornerRadius = 2;
  passBtn_->setShowsTouchWhenHighlighted(true);
  passBtn_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->passBtnClick(&sender);
      },
      kit::ControlEventTouchUpInside);
  addSubview(passBtn_);
}

void CheckControlBoard::setUpForOwner(std::weak_ptr<checkControlDelete> delegate) {
  // build gives the button no title, so it stays blank until this call or the first update.
  passBtn_->setTitle_forState(std::string(kPassTitle), kit::ControlStateNormal);
  checkBtn_->titleLab()->setText(std::string(kCheckTitle));
  layer().borderWidth = 0.5;
  layer().borderColor = PublicMethods::hexStringToColor("#e5e5e5");
  delegate_ = std::move(delegate);
}

// The flag all counts only while count is above zero: (3, false) gives "批量通过 (3)" with the box
// unchecked, (3, true) gives the title for all with the box checked. Zero and negative counts both
// take the idle path at the end.
void CheckControlBoard::updateBoardWithCount_isSelectAll(int count, bool all) {
  if (count > 0) {
    if (all) {
      passBtn_->setTitle_forState(std::string("批量通过 (全部)"), kit::ControlStateNormal);
      checkBtn_->logoImg()->setImage(PublicMethods::getSkinUIImage(TableMenuCell::kCheckedSkinImage));
    } else {
      // Unchecking is needed here too, since an earlier call with all set may have left the
      // checked image.
      checkBtn_->logoImg()->setImage(kit::Image::imageNamed(TableMenuCell::kUncheckedImage));
      passBtn_->setTitle_forState(kit::format("批量通过 (%d)", {kit::Value(count)}), kit::ControlStateNormal);
    }
    auto skin = PublicMethods::getSkinColor();
    // The skin colour may be absent; the button is then given no background colour instead of a
    // faded one.
    passBtn_->setBackgroundColor(skin ? std::optional<kit::Color>(skin->withAlpha(0.9)) : std::nullopt);
    passBtn_->setEnabled(true);
    return;
  }
  // Undoes what the counted path sets: image, title, background and enabled state.
  checkBtn_->logoImg()->setImage(kit::Image::imageNamed(TableMenuCell::kUncheckedImage));
  checkBtn_->titleLab()->setText(std::string(kCheckTitle));
  passBtn_->setTitle_forState(std::string(kPassTitle), kit::ControlStateNormal);
  passBtn_->setBackgroundColor(kit::Color::gray());
  passBtn_->setEnabled(false);
}

void CheckControlBoard::checkBtnClick(kit::Control* sender) {
  if (auto owner = delegate_.lock()) owner->blCheckBtnClick(sender);
}

void CheckControlBoard::passBtnClick(kit::Control* sender) {
  if (auto owner = delegate_.lock()) owner->blPassBtnClick(sender);
}
