/*
 * Lays out a form row at fixed offsets, with the value and the arrow measured from the right edge.
 * Each layout pass first restores the value's full frame and then narrows it if the arrow is
 * visible, so repeated passes do not shrink it further.
 */
#include "attendance/KLOASAddRecordCell.h"

#include "core/PublicMethods.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

KLOASAddRecordCell::KLOASAddRecordCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier)
    : kit::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  for (auto* label : {&title_, &detail_}) {
    *label = std::make_shared<kit::Label>();
    (*label)->setFont(kit::Font::systemFontOfSize(15));
    (*label)->setTextColor(PublicMethods::hexStringToColor("#666666"));
    contentView()->addSubview(*label);
  }
  detail_->setTextAlignment(kit::TextAlignment::Right);
  line_ = std::make_shared<kit::View>();
  line_->setBackgroundColor(PublicMethods::hexStringToColor("#bbbbbb"));
  contentView()->addSubview(line_);
}

// Asking for the arrow creates it, so code that only wants to hide one checks hasRightArrow()
// first.
const std::shared_ptr<kit::ImageView>& KLOASAddRecordCell::rightArrow() {
  if (!arrow_) {
    arrow_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("rightArrow.png"));
    contentView()->addSubview(arrow_);
    setNeedsLayout();
  }
  return arrow_;
}

void KLOASAddRecordCell::resetDetailLabelFrame() {
  const double W = contentView()->bounds().width();
  detail_->setFrame({W - 200, 1, 200, 43});
}

void KLOASAddRecordCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double W = contentView()->bounds().width(), H = contentView()->bounds().height();
  title_->setFrame({0, 1, 200, 43});
  resetDetailLabelFrame();
  // A row with its arrow narrows the value to leave room for it.
  if (arrow_ && !arrow_->isHidden()) {
    // At W = 300 the value spans 100 to 300 and is cut to end at 282; the arrow then takes 290 to
    // 297.
    kit::Rect detail = detail_->frame();
    detail.size.width -= 18;
    detail_->setFrame(detail);
  }
  if (arrow_) arrow_->setFrame({W - 3 - 7, 17, 7, 11});
  line_->setFrame({0, H - 0.5, W, 0.5});
}
