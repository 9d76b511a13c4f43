/*
 * Lays out one label per title side by side in a scroll view and keeps one of them selected. A tap
 * is turned back into an index by finding its label, reported to the block, and then shown by
 * moving the underline and colour and scrolling if needed. Tab positions and scroll offsets share
 * one unit width, which comes from the screen and not from the strip's frame.
 */
#include "shell/KLOCustomTapViewSegment.h"

#include <algorithm>

#include "core/PublicMethods.h"
#include "shell/UILabelCustomer.h"
#include "shell/UIViewCustomer.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Window.h"

KLOCustomTapViewSegment::KLOCustomTapViewSegment(const kit::Rect& frame) : kit::ScrollView(frame) {}

std::shared_ptr<KLOCustomTapViewSegment>
KLOCustomTapViewSegment::initWithFrame_dataSource_defaultTextColor_defaultSelectedTapIndex(
    const kit::Rect& frame, std::vector<std::string> titles, const std::optional<kit::Color>& defaultTextColor,
    long defaultIndex) {
  auto strip = std::make_shared<KLOCustomTapViewSegment>(frame);
  strip->defaultColor_ = defaultTextColor;
  strip->skinColor_ = PublicMethods::getSkinColor();
  strip->dataSource_ = std::move(titles);
  // Runs after make_shared because build() takes a shared pointer to the strip, which does not
  // exist yet inside the constructor.
  strip->build(defaultIndex);
  return strip;
}

double KLOCustomTapViewSegment::unitLength() const {
  const double screenWidth = kit::Screen::bounds().width();
  switch (dataSource_.size()) {
    case 1:
      return screenWidth;
    case 2:
      return screenWidth / 2;
    case 3:
      return screenWidth / 3;
    default:
      // On a 350-point screen this gives 100-point tabs, leaving the fourth half visible.
      return screenWidth / 3.5;
  }
}

void KLOCustomTapViewSegment::build(long defaultIndex) {
  setBackgroundColor(kit::Color::whiteColor());
  setUserInteractionEnabled(true);
  setShowsHorizontalScrollIndicator(false);

  const double unit = unitLength();
  const long count = static_cast<long>(dataSource_.size());
  const double height = frame().height();
  // Up to three tabs exactly fill the screen width and need no scrolling. The zero content height
  // leaves nothing to scroll vertically.
  if (count > 3) setContentSize({count * unit, 0});

  std::weak_ptr<KLOCustomTapViewSegment> weak =
      std::static_pointer_cast<KLOCustomTapViewSegment>(self());
  for (long i = 0; i < count; ++i) {
    auto label = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(
        kit::Rect(i * unit, 0, unit, height), dataSource_[static_cast<std::size_t>(i)], kFontSize, defaultColor_);
    label->setUserInteractionEnabled(true);
    label->addGestureRecognizer(
        kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& recognizer) {
          if (auto strip = weak.lock()) strip->tap(recognizer);
        }));
    addSubview(label);
    labelsArray_.push_back(label);
    if (i + 1 < count) {
      addSubview(UIViewCustomer::viewWithFrame_backgroundColorStr(
          kit::Rect((i + 1) * unit, (height - kSeparatorHeight) / 2, 1, kSeparatorHeight), kSeparatorColor));
    }
  }

  // Without titles nothing is selected, and lastSelected_ and selectedLine_ stay null.
  if (labelsArray_.empty()) return;
  // A negative index falls back to the first tab too.
  const long index = defaultIndex >= 0 && defaultIndex < count ? defaultIndex : 0;
  setSelected(labelsArray_[static_cast<std::size_t>(index)]);
}

// Compares by pointer, so tabs with equal titles stay distinct; an unknown or null label gives -1.
long KLOCustomTapViewSegment::indexOf(const kit::Label* label) const {
  auto it = std::find_if(labelsArray_.begin(), labelsArray_.end(), [&](const auto& l) { return l.get() == label; });
  return it == labelsArray_.end() ? -1 : static_cast<long>(it - labelsArray_.begin());
}

void KLOCustomTapViewSegment::setDeSelected(const std::shared_ptr<kit::Label>& label) {
  if (!label) return;
  // There is one underline for the whole strip, so it goes whichever label is passed.
  if (selectedLine_) selectedLine_->removeFromSuperview();
  label->setTextColor(defaultColor_);
}

void KLOCustomTapViewSegment::setSelected(const std::shared_ptr<kit::Label>& label) {
  if (!label) return;
  // Must come before the new underline and colour: it removes the current line, and when the same
  // tab is selected again it would otherwise undo the selection.
  setDeSelected(lastSelected_);

  const double unit = unitLength();
  selectedLine_ = kit::View::make(kit::Rect((unit - kUnderlineWidth) / 2, label->frame().height() - kUnderlineHeight,
                                            kUnderlineWidth, kUnderlineHeight));
  selectedLine_->setBackgroundColor(skinColor_);
  label->addSubview(selectedLine_);
  label->setTextColor(skinColor_);

  const long index = indexOf(label.get());
  if (index >= 0) scrollToShow(index);
  lastSelected_ = label;
}

void KLOCustomTapViewSegment::scrollToShow(long k) {
  const double u = unitLength();
  const double n = static_cast<double>(labelsArray_.size());
  const double ox = contentOffset().x;
  const double screenWidth = kit::Screen::bounds().width();
  // Scrolls only when the tab is cut off or hidden on the right. With W 350, u 100 and offset 0,
  // tab 3 of 8 moves to the left edge at offset 300; tab 3 of 6 has under four tabs left, so the
  // offset stops at the content's end, 600 - 350 = 250.
  if ((k + 1) * u > ox + screenWidth) {
    const double x = n - k < 4 ? n * u - screenWidth : k * u;
    setContentOffset_animated({x, 0}, true);
  }
  if (k * u < ox) {
    // Puts the tab at the right edge: with the same widths, tab 3 gives 300 - 250 = 50. For tabs 0
    // to 2 that result would be negative, so the offset is 0.
    const double x = k < 3 ? 0 : k * u - (screenWidth - u);
    setContentOffset_animated({x, 0}, true);
  }
}

void KLOCustomTapViewSegment::tap(kit::GestureRecognizer& recognizer) {
  const long index = indexOf(dynamic_cast<kit::Label*>(recognizer.view()));
  if (index < 0) return;
  // The block runs before the selection moves, so lastSelected() still gives the previous tab
  // inside it. Tapping the selected tab calls it again.
  if (tap_) tap_(index);
  setSelected(labelsArray_[static_cast<std::size_t>(index)]);
}
