/*
 * Stacks a cell's views back to front as background, selected background and content, each sized
 * to the cell's bounds. The selected background is a subview only while the cell is selected or
 * highlighted. Both state setters and its own setter end in refreshLooks, which attaches or
 * detaches it.
 */
#include "ui/CollectionViewCell.h"

namespace kit {

CollectionViewCell::CollectionViewCell() : CollectionViewCell(Rect{0, 0, 50, 50}) {}

CollectionViewCell::CollectionViewCell(const Rect& frame) : View(frame) {
  contentView_ = std::make_shared<View>(Rect{0, 0, frame.width(), frame.height()});
  contentView_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  addSubview(contentView_);
}

CollectionViewCell::~CollectionViewCell() = default;

void CollectionViewCell::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) {
    backgroundView_->setFrame(bounds());
    insertSubview_atIndex(backgroundView_, 0);
  }
}

void CollectionViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
  if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
  selectedBackgroundView_ = std::move(view);
  refreshLooks();
}

void CollectionViewCell::setSelected(bool on) {
  selected_ = on;
  refreshLooks();
}

void CollectionViewCell::setHighlighted(bool on) {
  highlighted_ = on;
  refreshLooks();
}

void CollectionViewCell::refreshLooks() {
  if (!selectedBackgroundView_) return;
  if (selected_ || highlighted_) {
    selectedBackgroundView_->setFrame(bounds());
    // A view already attached stays where it is, so passing from highlighted to selected does not
    // insert it again.
    if (selectedBackgroundView_->superview() != this)
      insertSubview_belowSubview(selectedBackgroundView_, contentView_.get());
  } else {
    selectedBackgroundView_->removeFromSuperview();
  }
}

// Goes through the virtual setters, so a subclass that restyles itself there is reset too.
void CollectionViewCell::prepareForReuse() {
  setSelected(false);
  setHighlighted(false);
}

void CollectionViewCell::layoutSubviews() {
  contentView_->setFrame(bounds());
  if (backgroundView_) backgroundView_->setFrame(bounds());
  // While detached it is skipped, as refreshLooks sizes it before attaching it.
  if (selectedBackgroundView_ && selectedBackgroundView_->superview() == this) selectedBackgroundView_->setFrame(bounds());
}

}  // namespace kit
