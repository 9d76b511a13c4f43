/*
 * Places a cell's title and round picture at fixed positions on each layout pass.
 */
#include "shell/UserHeaderImageCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"

UserHeaderImageCell::UserHeaderImageCell(kit::TableViewCellStyle style, std::string reuseIdentifier)
    : RoundPictureCell(style, std::move(reuseIdentifier)) {}

void UserHeaderImageCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  titleLab()->setFrame(kit::Rect(100, 40, 100, 20));
  conImg()->setFrame(kit::Rect(10, 10, 70, 70));
  // Half of the 70-point side, which turns the square into a circle.
  conImg()->layer().cornerRadius = 35;
}
