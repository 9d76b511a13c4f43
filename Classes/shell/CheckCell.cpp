/*
 * Builds a cell whose three views are placed in a chain, each from the frame of the one before.
 */
#include "shell/CheckCell.h"

#include "ui/Button.h"
#include "ui/Label.h"

CheckCell::CheckCell(kit::TableViewCellStyle style, std::string reuseIdentifier)
    : kit::TableViewCell(style, std::move(reuseIdentifier)) {
  checkImgBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  checkImgBtn_->setFrame(kit::Rect(10, 45, 40, 40));

  // The title starts at x = 10 + 40 + 20 = 70, so moving or widening the button shifts both texts.
  const kit::Rect button = checkImgBtn_->frame();
  titleLab_ = kit::View::make<kit::Label>(kit::Rect(button.maxX() + 20, 12.5, 200, 30));
  titleLab_->setBackgroundColor(kit::Color::clear());

  const kit::Rect title = titleLab_->frame();
  detailLab_ = kit::View::make<kit::Label>(kit::Rect(title.minX(), title.maxY() + 10, 200, 45));
  detailLab_->setNumberOfLines(0);

  contentView()->addSubview(checkImgBtn_);
  contentView()->addSubview(titleLab_);
  contentView()->addSubview(detailLab_);
}
