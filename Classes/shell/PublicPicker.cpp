/*
 * Shows a vector of texts on a one-column wheel and passes the chosen one to the delegate.
 * initWithFrame has to make the picker, since the bare constructor leaves the background and the
 * wheel null and later methods use them unchecked. The wheel pulls its rows from configDataArry_
 * through the data source calls, and tpBg ends the exchange.
 */
#include "shell/PublicPicker.h"

#include "shell/publicPickerDelegate.h"
#include "ui/Animation.h"
#include "ui/GestureRecognizer.h"
#include "ui/Window.h"

PublicPicker::PublicPicker(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<PublicPicker> PublicPicker::initWithFrame(const kit::Rect& frame) {
  auto picker = std::make_shared<PublicPicker>(frame);
  std::weak_ptr<PublicPicker> weak = picker;

  picker->background_ = kit::View::make(frame);
  picker->background_->setTag(kBackgroundTag);
  picker->background_->setBackgroundColor(kit::Color::gray().withAlpha(0.6));
  picker->background_->addGestureRecognizer(
      kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tpBg();
      }));
  picker->addSubview(picker->background_);

  const double screenWidth = kit::Screen::bounds().width();
  // With a frame of (0, 0, 320, 480) the wheel starts at y = 480, out of sight until
  // configDataWithArry_scollAtIndex slides it up.
  picker->picker_ = kit::View::make<kit::PickerView>(
      kit::Rect(0, picker->background_->frame().maxY(), screenWidth, kPickerHeight));
  picker->picker_->setBackgroundColor(kit::Color::whiteColor().withAlpha(0.9));
  picker->picker_->setDataSource(picker);
  picker->picker_->setDelegate(picker);
  picker->background_->addSubview(picker->picker_);
  return picker;
}

void PublicPicker::configDataWithArry_scollAtIndex(std::vector<std::string> texts, long index) {
  configDataArry_ = std::move(texts);
  picker_->reloadAllComponents();
  // Selecting comes after the reload so that the row exists on the wheel; with three texts, -1 or
  // 3 selects nothing.
  if (index >= 0 && index < static_cast<long>(configDataArry_.size())) picker_->selectRow_inComponent_animated(index, 0, true);

  const kit::Rect screen = kit::Screen::bounds();
  // The block captures the wheel itself, so it does not depend on the picker staying alive.
  auto wheel = picker_;
  kit::Animation::animateWithDuration_animations(kSlideDuration, [wheel, screen] {
    wheel->setFrame(kit::Rect(0, screen.height() - kPickerHeight, screen.width(), kPickerHeight));
  });
}

void PublicPicker::tpBg() {
  // Once the delegate is dropped, a late choice on the wheel no longer reaches this picker.
  picker_->setDelegate(nullptr);
  removeFromSuperview();
}

long PublicPicker::numberOfComponentsInPickerView(kit::PickerView&) { return 1; }

long PublicPicker::pickerView_numberOfRowsInComponent(kit::PickerView&, long) {
  return static_cast<long>(configDataArry_.size());
}

std::optional<std::string> PublicPicker::pickerView_titleForRow_forComponent(kit::PickerView&, long row, long) {
  if (row < 0 || row >= static_cast<long>(configDataArry_.size())) return std::nullopt;
  return configDataArry_[static_cast<std::size_t>(row)];
}

void PublicPicker::pickerView_didSelectRow_inComponent(kit::PickerView&, long row, long) {
  if (!delegate_ || row < 0 || row >= static_cast<long>(configDataArry_.size())) return;
  delegate_->pickerSeleted_seletedStr(*this, configDataArry_[static_cast<std::size_t>(row)]);
}
