/*
 * Sends the selector when a touch ends, holding both the target and this view strongly so that the
 * selector may release either.
 */
#include "shell/QoClickView.h"

QoClickView::QoClickView() { setSelf(); }

QoClickView::QoClickView(const kit::Rect& frame) : QoShareView(frame) { setSelf(); }

void QoClickView::setSelf() { setUserInteractionEnabled(true); }

void QoClickView::touchesEnded(const std::vector<kit::Touch>&) {
  auto target = target_.lock();
  if (!target || !sel_) return;
  auto keep = weak_from_this().lock();  // the selector may take the view off screen
  Selector sel = sel_;
  sel(*target, *this);
}
