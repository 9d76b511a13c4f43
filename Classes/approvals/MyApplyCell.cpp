/*
 * Lays out one row in code from a marker, a line, a name and a time, then styles the two labels.
 * loadFromNib runs both steps in order: the constructor places the views and awakeFromNib sets
 * colours and fonts.
 */
#include "approvals/MyApplyCell.h"

#include "core/PublicMethods.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

MyApplyCell::MyApplyCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {
  // The interface file's layout: the marker on the left with its line down
  // to the next row, the name on top and the time under it.
  auto marker = kit::View::make<kit::ImageView>(kit::Rect(15, 10, 16, 16));
  // The line starts where the marker ends (10 + 16 = 26) and shares its middle: 15 + 8 and 22 + 1
  // are both 23.
  auto line = kit::View::make<kit::ImageView>(kit::Rect(22, 26, 2, 34));
  line->setBackgroundColor(PublicMethods::hexStringToColor("#e5e5e5"));
  auto name = kit::View::make<kit::Label>(kit::Rect(45, 8, 260, 20));
  auto time = kit::View::make<kit::Label>(kit::Rect(45, 32, 260, 18));
  for (const std::shared_ptr<kit::View>& view : std::initializer_list<std::shared_ptr<kit::View>>{marker, line, name, time})
    contentView()->addSubview(view);
  // These members are weak, so the views must already be in the content view; otherwise they would
  // die with the locals.
  indexImage_ = marker;
  lineImage_ = line;
  nameLabel_ = name;
  timeLabel_ = time;
}

std::shared_ptr<MyApplyCell> MyApplyCell::loadFromNib(const std::string& reuseIdentifier) {
  auto cell = std::make_shared<MyApplyCell>(reuseIdentifier);
  cell->awakeFromNib();
  return cell;
}

void MyApplyCell::awakeFromNib() {
  if (auto name = nameLabel()) {
    name->setTextColor(PublicMethods::hexStringToColor("#999999"));
    name->setFont(kit::Font::systemFontOfSize(14));
    name->setUserInteractionEnabled(true);
  }
  if (auto time = timeLabel()) {
    time->setTextColor(PublicMethods::hexStringToColor("#666666"));
    time->setFont(kit::Font::systemFontOfSize(13));
  }
}

void MyApplyCell::hiddenLineImage() {
  // The line stays hidden until a caller shows it again through lineImage, which matters when a
  // cell is reused.
  if (auto line = lineImage()) line->setHidden(true);
}
