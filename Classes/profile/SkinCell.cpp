/*
 * Draws a skin preview with a caption and switches it between a chosen and an unchosen look. Each
 * look has its own method and neither undoes itself, so whoever moves the choice must call
 * setDeSelected on the cell that loses it.
 */
#include "profile/SkinCell.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"

SkinCell::SkinCell(kit::TableViewCellStyle style, std::string reuseIdentifier)
    : kit::TableViewCell(style, std::move(reuseIdentifier)) {
  const double w = kit::DeviceProfile::current().screenWidth();
  setFrame({0, 0, w, kRowHeight});
  // Centred in the row: (95 - 85) / 2 leaves 5 above and below. A 320 wide screen gives a 254 wide
  // preview.
  skinImgFrame_ = kit::Rect(33, (kRowHeight - 85) / 2, w - 66, 85);
  skinImg_ = std::make_shared<kit::ImageView>(skinImgFrame_);
  skinImg_->setContentMode(kit::ContentMode::ScaleToFill);
  skinImg_->setBackgroundColor(kit::Color::redColor());
  contentView()->addSubview(skinImg_);

  // In the preview's own coordinates, as the label is its subview.
  nameL_ = std::make_shared<kit::Label>(kit::Rect(30, kRowHeight / 2 - 14, skinImgFrame_.width() - 60, 20));
  nameL_->setFont(kit::Font::systemFontOfSize(15));
  nameL_->setTextColor(kit::Color::whiteColor());
  nameL_->setTextAlignment(kit::TextAlignment::Center);
  skinImg_->addSubview(nameL_);

  auto clear = std::make_shared<kit::View>(bounds());
  clear->setBackgroundColor(kit::Color::clear());
  setSelectedBackgroundView(clear);
}

void SkinCell::setSelected_animated(bool on, bool animated) {
  kit::TableViewCell::setSelected_animated(on, animated);
  if (!on) return;
  skinImg_->layer().borderWidth = 2;
  skinImg_->layer().borderColor = PublicMethods::hexStringToColor("#0d7aff");
  skinImg_->layer().masksToBounds = true;
  if (!arrowImg_) {
    arrowImg_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("skinSelected.png"));
    // Centred on the preview's right edge and starting 10 above it. It hangs on contentView
    // because masksToBounds would clip it inside the preview.
    arrowImg_->setFrame({skinImgFrame_.maxX() - 13, skinImgFrame_.y() - 10, 26, 26});
    contentView()->addSubview(arrowImg_);
  }
  arrowImg_->setHidden(false);
  contentView()->bringSubviewToFront(arrowImg_.get());
}

void SkinCell::setDeSelected(bool on) {
  if (!on) return;
  // The border keeps its width and only loses its colour; the tick may not exist yet.
  skinImg_->layer().borderColor = kit::Color::clear();
  if (arrowImg_) arrowImg_->setHidden(true);
}

const std::shared_ptr<kit::ImageView>& SkinCell::selectImg() {
  if (!selectImg_) selectImg_ = std::make_shared<kit::ImageView>();
  return selectImg_;
}
