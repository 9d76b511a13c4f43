#include "shell/RoundPictureCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

RoundPictureCell::RoundPictureCell(kit::TableViewCellStyle style, std::string reuseIdentifier)
    : kit::TableViewCell(style, std::move(reuseIdentifier)),
      titleLab_(kit::View::make<kit::Label>()),
      conImg_(kit::View::make<kit::ImageView>()) {
  titleLab_->setBackgroundColor(kit::Color::clear());
  titleLab_->setFont(kit::Font::systemFontOfSize(16));
  conImg_->setClipsToBounds(true);
  contentView()->addSubview(titleLab_);
  contentView()->addSubview(conImg_);
}
