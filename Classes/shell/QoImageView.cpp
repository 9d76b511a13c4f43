/*
 * Ends each constructor with setSelf, which here reaches this class's own empty step, never a
 * subclass's.
 */
#include "shell/QoImageView.h"

QoImageView::QoImageView() { setSelf(); }

QoImageView::QoImageView(const kit::Rect& frame) : kit::ImageView(frame) { setSelf(); }

QoImageView::QoImageView(std::shared_ptr<kit::Image> image, std::shared_ptr<kit::Image> highlightedImage)
    : kit::ImageView(std::move(image), std::move(highlightedImage)) {
  setSelf();
}
