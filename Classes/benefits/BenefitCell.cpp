/*
 * Lays out a coupon row in code and turns taps on plus and minus into edits of the count field. A
 * tap first writes the new count and then calls the delegate, so a delegate that reads the field
 * sees the changed number. The field's text is the one place the cell holds its count, so whoever
 * reuses a cell must set that text again.
 */
#include "benefits/BenefitCell.h"

#include <cstdint>
#include <limits>

#include "foundation/TextForms.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Layer.h"

namespace {

std::shared_ptr<kit::Button> countButton(const char* title) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setTitle_forState(std::string(title), kit::ControlStateNormal);
  button->setTitleColor_forState(kit::Color::rgb255(0x66, 0x66, 0x66), kit::ControlStateNormal);
  button->titleLabel()->setFont(kit::Font::systemFontOfSize(22));
  button->layer().borderWidth = 0.5;
  button->layer().borderColor = kit::Color::rgb255(0xcc, 0xcc, 0xcc);
  button->layer().cornerRadius = 3;
  return button;
}

}  // namespace

BenefitCell::BenefitCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  ticketImg_ = std::make_shared<kit::ImageView>();
  contentView()->addSubview(ticketImg_);
  reduceCountBtn_ = countButton("-");
  addCountBtn_ = countButton("+");
  countTF_ = std::make_shared<kit::TextField>();
  countTF_->setTextAlignment(kit::TextAlignment::Center);
  countTF_->setFont(kit::Font::systemFontOfSize(16));
  countTF_->setKeyboardType(kit::KeyboardType::NumberPad);
  countTF_->setContentVerticalAlignment(kit::ControlContentVerticalAlignment::Center);
  countTF_->setTextColor(kit::Color::gray());
  for (const auto& v : {std::static_pointer_cast<kit::View>(reduceCountBtn_), std::static_pointer_cast<kit::View>(countTF_),
                        std::static_pointer_cast<kit::View>(addCountBtn_)})
    contentView()->addSubview(v);
  // The cell owns the button and the button holds this handler, so a shared pointer here would
  // form a cycle. The raw `this` requires that the button sends no tap after the cell is gone.
  addCountBtn_->addTarget_action_forControlEvents(
      this, [this](kit::Control& c) { addCount(static_cast<kit::Button&>(c)); }, kit::ControlEventTouchUpInside);
  reduceCountBtn_->addTarget_action_forControlEvents(
      this, [this](kit::Control& c) { reduceCount(static_cast<kit::Button&>(c)); }, kit::ControlEventTouchUpInside);
}

std::shared_ptr<BenefitCell> BenefitCell::loadFromNib() { return std::make_shared<BenefitCell>(); }

void BenefitCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  // The picture takes its size from the height, the controls line up from the right edge. With a
  // content view of 320 by 117 the picture is 174 by 87 and ends at x 189; minus starts at 193,
  // the field at 225 and plus at 273.
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  const double imageH = h - 30, imageW = imageH * 2;
  ticketImg_->setFrame({15, 15, imageW, imageH});
  const double side = 32, y = (h - side) / 2;
  addCountBtn_->setFrame({w - 15 - side, y, side, side});
  countTF_->setFrame({w - 15 - side - 48, y, 48, side});
  reduceCountBtn_->setFrame({w - 15 - 2 * side - 48, y, side, side});
}

void BenefitCell::addCount(kit::Button& button) {
  const std::int32_t n = kit::intValue(countTF_->text());
  // The count stops at the largest number the field can hold rather than wrap.
  const std::int32_t next = n == std::numeric_limits<std::int32_t>::max() ? n : n + 1;
  countTF_->setText(std::to_string(next));
  tellDelegate(button);
}

void BenefitCell::reduceCount(kit::Button& button) {
  const std::int32_t n = kit::intValue(countTF_->text());
  // Counts of one or less all become 0, so a negative number in the field is also brought back to
  // 0; 5 becomes 4.
  countTF_->setText(std::to_string(n <= 1 ? 0 : n - 1));
  tellDelegate(button);
}

void BenefitCell::tellDelegate(kit::Button& button) {
  // With the delegate gone, the field keeps its new count and nobody is told.
  if (auto delegate = delegate_.lock()) delegate->countBtnClick(button);
}
