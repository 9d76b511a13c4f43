/*
 * Lays out a two-line row in code and then styles it. loadFromNib must build before it styles,
 * because awakeFromNib uses the labels without a null test and relies on the constructor having
 * made them.
 */
#include "approvals/MyReqTaskCell.h"

#include "core/PublicMethods.h"
#include "ui/Font.h"
#include "ui/Label.h"

MyReqTaskCell::MyReqTaskCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {
  // The interface file's layout: the name on top, the time and the current
  // approver on the line below.
  titleLab_ = kit::View::make<kit::Label>(kit::Rect(15, 9, 270, 18));
  dateLab_ = kit::View::make<kit::Label>(kit::Rect(15, 31, 130, 15));
  // Starts 5 after the date label's end at 145 and runs to 285, the right edge of the title (15 +
  // 270); right alignment puts the text against that edge.
  keywordLab_ = kit::View::make<kit::Label>(kit::Rect(150, 31, 135, 15));
  keywordLab_->setTextAlignment(kit::TextAlignment::Right);
  for (const auto& label : {titleLab_, dateLab_, keywordLab_}) contentView()->addSubview(label);
}

std::shared_ptr<MyReqTaskCell> MyReqTaskCell::loadFromNib(const std::string& reuseIdentifier) {
  auto cell = std::make_shared<MyReqTaskCell>(reuseIdentifier);
  cell->awakeFromNib();
  return cell;
}

void MyReqTaskCell::awakeFromNib() {
  titleLab_->setTextColor(PublicMethods::hexStringToColor("#616161"));
  keywordLab_->setTextColor(PublicMethods::hexStringToColor("#989898"));
  dateLab_->setTextColor(PublicMethods::hexStringToColor("#989898"));
  for (const auto& label : {titleLab_, dateLab_, keywordLab_}) label->setFont(kit::Font::systemFontOfSize(12));
}
