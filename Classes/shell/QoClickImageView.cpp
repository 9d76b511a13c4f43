/*
 * Swaps between a pressed and a normal picture as a touch goes down and ends, and reports a click
 * through the selector. The began, moved and ended handlers share moved_, and each passes its
 * touch on after its own work. The label follows the view's bounds on every frame change and
 * layout pass.
 */
#include "shell/QoClickImageView.h"

#include "ui/Color.h"

QoClickImageView::QoClickImageView() { setSelf(); }

QoClickImageView::QoClickImageView(const kit::Rect& frame) : QoImageView(frame) { setSelf(); }

void QoClickImageView::setSelf() {
  canMoved_ = false;
  moved_ = false;
  label_ = std::make_shared<kit::Label>();
  label_->setBackgroundColor(kit::Color::clear());
  addSubview(label_);
  layoutLabel();
}

void QoClickImageView::setNormalImage(std::shared_ptr<kit::Image> image) {
  normalImage_ = std::move(image);
  setImage(normalImage_);
}

void QoClickImageView::layoutLabel() {
  if (label_) label_->setFrame(bounds());
}

void QoClickImageView::setFrame(const kit::Rect& frame) {
  QoImageView::setFrame(frame);
  layoutLabel();
}

void QoClickImageView::layoutSubviews() { layoutLabel(); }

void QoClickImageView::touchesBegan(const std::vector<kit::Touch>& touches) {
  if (clickImage_) setImage(clickImage_);
  moved_ = false;
  QoImageView::touchesBegan(touches);
}

void QoClickImageView::touchesMoved(const std::vector<kit::Touch>& touches) {
  moved_ = true;
  QoImageView::touchesMoved(touches);
}

void QoClickImageView::touchesEnded(const std::vector<kit::Touch>& touches) {
  auto keep = weak_from_this().lock();  // the selector may take the view off screen
  // Without a click picture the touch never changed the image, so one put there directly by
  // setImage is left alone.
  if (clickImage_) setImage(normalImage_);
  if (!moved_ || canMoved_) {
    auto target = target_.lock();
    if (target && sel_) {
      // A copy is called because the selector may set another one on this view.
      Selector sel = sel_;
      sel(*target, *this);
    }
  }
  QoImageView::touchesEnded(touches);
}

void QoClickImageView::touchesCancelled(const std::vector<kit::Touch>& touches) {
  // A touch taken away must not leave the pressed picture showing.
  if (clickImage_) setImage(normalImage_);
  QoImageView::touchesCancelled(touches);
}
