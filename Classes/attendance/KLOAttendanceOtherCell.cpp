/*
 * Builds and lays out the remark row and acts as its text view's delegate. The constructor creates
 * the subviews, make connects the delegate, and layoutSubviews places both views by the current
 * width.
 */
#include "attendance/KLOAttendanceOtherCell.h"

#include "core/PublicMethods.h"
#include "ui/Label.h"
#include "ui/Layer.h"

std::shared_ptr<KLOAttendanceOtherCell> KLOAttendanceOtherCell::make(const std::string& reuseIdentifier) {
  auto cell = std::make_shared<KLOAttendanceOtherCell>(kit::TableViewCellStyle::Default, reuseIdentifier);
  // The delegate link needs a shared_ptr to the cell, which does not exist inside the constructor;
  // a cell built without make would not get the return-key handling.
  cell->textView_->setDelegate(std::weak_ptr<kit::TextViewDelegate>(cell));
  return cell;
}

KLOAttendanceOtherCell::KLOAttendanceOtherCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier)
    : kit::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  title_ = std::make_shared<kit::Label>();
  title_->setText(std::string("备注 (选填)"));
  title_->setFont(kit::Font::systemFontOfSize(15));
  title_->setTextColor(PublicMethods::hexStringToColor("#252525"));
  textView_ = std::make_shared<kit::TextView>();
  textView_->setFont(kit::Font::systemFontOfSize(14));
  textView_->setTextColor(PublicMethods::hexStringToColor("#252525"));
  textView_->layer().borderWidth = 0.5;
  textView_->layer().borderColor = PublicMethods::hexStringToColor("#bcbcbc");
  contentView()->addSubview(title_);
  contentView()->addSubview(textView_);
}

void KLOAttendanceOtherCell::setOherInfo(const std::optional<std::string>& text) { textView_->setText(text); }

bool KLOAttendanceOtherCell::textView_shouldChangeTextInRange_replacementText(kit::TextView& view, kit::Range,
                                                                              const std::string& text) {
  // Only a replacement that is exactly one line break ends editing; longer pasted text with line
  // breaks in it is accepted.
  if (text != "\n") return true;
  view.resignFirstResponder();
  return false;
}

void KLOAttendanceOtherCell::textViewDidEndEditing(kit::TextView& view) { view.resignFirstResponder(); }

void KLOAttendanceOtherCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double W = contentView()->bounds().width();
  title_->setFrame({14, 10, W - 28, 20});
  // The text view ends at 40 + 45 = 85, leaving 15 of the row's kHeight of 100 free below it.
  textView_->setFrame({14, 40, W - 28, 45});
}
