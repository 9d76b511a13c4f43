#include "shell/UserHeaderImageCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"

UserHeaderImageCell::UserHeaderImageCell(kit::TableViewCellStyle style, std::string reuseIdentifier)
    : kit::TableViewCell(style, std::move(reuseIdentifier)),
      titleLab_(kit::View::make<kit::Label>()),
      conImg_(kit::View::make<kit::ImageView>()) {
  titleLab_->setBackgroundColor(kit::Color::clear());
  titleLab_->setFont(kit::Font::systemFontOfSize(16));
  conImg_->setClipsToBounds(true);
  contentView()->addSubview(titleLab_);
  contentView()->addSubview(conImg_);
}

void UserHeaderImageCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  titleLab_->setFrame(kit::Rect(100, 40, 100, 20));
  conImg_->setFrame(kit::Rect(10, 10, 70, 70));
  conImg_->layer().cornerRadius = 35;
}
