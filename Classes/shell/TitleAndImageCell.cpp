#include "shell/TitleAndImageCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"

TitleAndImageCell::TitleAndImageCell(kit::TableViewCellStyle style, std::string reuseIdentifier)
    : kit::TableViewCell(style, std::move(reuseIdentifier)),
      titleLab_(kit::View::make<kit::Label>()),
      conImg_(kit::View::make<kit::ImageView>()) {
  titleLab_->setBackgroundColor(kit::Color::clear());
  titleLab_->setFont(kit::Font::systemFontOfSize(16));
  conImg_->layer().cornerRadius = 30;
  conImg_->setClipsToBounds(true);
  contentView()->addSubview(titleLab_);
  contentView()->addSubview(conImg_);
}

void TitleAndImageCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double width = bounds().width(), height = bounds().height();
  titleLab_->setFrame(kit::Rect(15, 10, width / 2, height - 20));
  conImg_->setFrame(kit::Rect(width - 90, 5, 60, 60));
  conImg_->layer().cornerRadius = 30;
}
