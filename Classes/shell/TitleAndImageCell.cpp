#include "shell/TitleAndImageCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"

TitleAndImageCell::TitleAndImageCell(kit::TableViewCellStyle style, std::string reuseIdentifier)
    : RoundPictureCell(style, std::move(reuseIdentifier)) {
  conImg()->layer().cornerRadius = 30;
}

void TitleAndImageCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double width = bounds().width(), height = bounds().height();
  titleLab()->setFrame(kit::Rect(15, 10, width / 2, height - 20));
  conImg()->setFrame(kit::Rect(width - 90, 5, 60, 60));
  conImg()->layer().cornerRadius = 30;
}
