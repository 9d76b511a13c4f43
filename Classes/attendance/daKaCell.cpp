/*
 * Builds the cell of a clock-in day in code. The constructor makes the views and adds them to the
 * content view, the user of the cell fills in the labels and then calls setSelf, and
 * layoutSubviews places everything from the content view's size.
 */
#include "attendance/daKaCell.h"

#include "core/PublicMethods.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

std::shared_ptr<daKaCell> daKaCell::loadFromNib() { return std::make_shared<daKaCell>(); }

daKaCell::daKaCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  riqiL_ = std::make_shared<kit::Label>();
  xingqiL_ = std::make_shared<kit::Label>();
  for (auto* small : {&riqiL_, &xingqiL_}) {
    (*small)->setTextColor(PublicMethods::hexStringToColor("#999999"));
    (*small)->setFont(kit::Font::systemFontOfSize(12));
  }
  messageL_ = std::make_shared<kit::Label>();
  messageL_->setTextColor(PublicMethods::hexStringToColor("#333333"));
  messageL_->setFont(kit::Font::systemFontOfSize(15));
  messageL_->setTextAlignment(kit::TextAlignment::Right);
  indexImage_ = std::make_shared<kit::ImageView>();
  line_ = std::make_shared<kit::View>();
  line_->setBackgroundColor(PublicMethods::hexStringToColor("#e5e5e5"));
  // The views have different classes, so the list names the base pointer type to let one loop add
  // them all.
  for (const std::shared_ptr<kit::View>& v :
       std::initializer_list<std::shared_ptr<kit::View>>{riqiL_, xingqiL_, messageL_, indexImage_, line_})
    contentView()->addSubview(v);
}

void daKaCell::setSelf() {
  // Reads the status back from the label, so the text must be set first and setSelf called again
  // whenever it changes. The match is exact: an empty text gets the abnormal mark. The space in
  // the picture names is part of them.
  markName_ = messageL_->text() == "正常" ? "icon_ normal.png" : "icon_ abnormality.png";
  indexImage_->setImage(kit::Image::imageNamed(markName_));
}

void daKaCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  riqiL_->setFrame({10, 18, 140, 18});
  xingqiL_->setFrame({10, 40, 140, 18});
  indexImage_->setFrame({w - 10 - 20, (h - 20) / 2, 20, 20});
  // Ends 8 before the mark: at width 320 the text spans 162 to 282 and the mark starts at 290.
  messageL_->setFrame({w - 10 - 20 - 8 - 120, 0, 120, h});
  line_->setFrame({0, h - 0.5, w, 0.5});
}
