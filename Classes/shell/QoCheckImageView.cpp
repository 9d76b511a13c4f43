/*
 * Keeps a two-state picture in step with its selected flag: both picture setters and setState end
 * in refreshImage. Across one touch moved_ is cleared, set by a move and read at the end.
 */
#include "shell/QoCheckImageView.h"

QoCheckImageView::QoCheckImageView() { setSelf(); }

QoCheckImageView::QoCheckImageView(const kit::Rect& frame) : QoImageView(frame) { setSelf(); }

void QoCheckImageView::setSelf() {
  moved_ = false;
  selected_ = false;
  canMoved_ = false;
}

void QoCheckImageView::setNormalImage(std::shared_ptr<kit::Image> image) {
  normalImage_ = std::move(image);
  refreshImage();
}

void QoCheckImageView::setSelectImage(std::shared_ptr<kit::Image> image) {
  selectImage_ = std::move(image);
  refreshImage();
}

void QoCheckImageView::setState(bool selected) {
  selected_ = selected;
  refreshImage();
}

void QoCheckImageView::refreshImage() { setImage(selected_ ? selectImage_ : normalImage_); }

void QoCheckImageView::touchesBegan(const std::vector<kit::Touch>&) { moved_ = false; }

void QoCheckImageView::touchesMoved(const std::vector<kit::Touch>&) { moved_ = true; }

void QoCheckImageView::touchesEnded(const std::vector<kit::Touch>&) {
  if (moved_ && !canMoved_) return;
  // The flip precedes the selector, so the target reads the new state from the sender.
  setState(!selected_);
  auto target = target_.lock();
  if (!target || !sel_) return;
  auto keep = weak_from_this().lock();
  // Calling a copy lets the selector replace sel_ while it runs.
  Selector sel = sel_;
  sel(*target, *this);
}
