/*
 * Turns one finger's path over a grid of nine buttons into an ordered list of tags. The touch
 * handlers pass points to track, which tests the button frames, selects the one hit and appends
 * its tag; drawRect strokes a line through the same list. A tag is also the index into the button
 * list, which layout, drawing and clearing rely on. The tracking flag is dropped together with the
 * path, so moves are ignored until another touch begins.
 */
#include "ui/GestureLockView.h"

#include <algorithm>

#include "ui/GraphicsContext.h"

namespace kit {

GestureLockView::GestureLockView() { build(); }

GestureLockView::GestureLockView(const Rect& frame) : View(frame) { build(); }

void GestureLockView::build() {
  setBackgroundColor(Color::clear());
  setOpaque(false);
  for (int tag = 0; tag < kNodeCount; ++tag) {
    auto node = std::make_shared<Button>(ButtonType::Custom);
    node->setTag(tag);
    // The grid follows the finger; a node under it must not take the touch.
    node->setUserInteractionEnabled(false);
    node->setAdjustsImageWhenHighlighted(false);
    buttons_.push_back(node);
    addSubview(node);
  }
}

void GestureLockView::setNormalGestureNodeImage(std::shared_ptr<Image> image) {
  normalImage_ = std::move(image);
  for (auto& node : buttons_) node->setImage_forState(normalImage_, ControlStateNormal);
  setNeedsLayout();
}

void GestureLockView::setSelectedGestureNodeImage(std::shared_ptr<Image> image) {
  selectedImage_ = std::move(image);
  for (auto& node : buttons_) node->setImage_forState(selectedImage_, ControlStateSelected);
  setNeedsLayout();
}

void GestureLockView::layoutSubviews() {
  const Rect area = bounds().insetBy(insets_);
  if (area.width() <= 0 || area.height() <= 0) return;
  const double cellW = area.width() / 3, cellH = area.height() / 3;
  double side = std::min(cellW, cellH) * 0.8;
  if (normalImage_) {
    // The side follows the normal image alone, by its longer edge, capped at the cell: in cells of
    // 100 by 100 a 60 by 70 image gives 70, and no image gives 80.
    const Size s = normalImage_->size();
    side = std::min({std::max(s.width, s.height), cellW, cellH});
  }
  for (int tag = 0; tag < kNodeCount; ++tag) {
    // Column is tag % 3 and row is tag / 3, with 0.5 for the middle: in 300 by 300 without insets,
    // tag 5 is centred at (250, 150).
    const double cx = area.x() + cellW * (tag % 3 + 0.5), cy = area.y() + cellH * (tag / 3 + 0.5);
    buttons_[tag]->setFrame({cx - side / 2, cy - side / 2, side, side});
  }
}

Point GestureLockView::nodeCenter(int tag) {
  layoutIfNeeded();
  if (tag < 0 || tag >= kNodeCount) return {};
  return buttons_[tag]->center();
}

void GestureLockView::drawRect(GraphicsContext& context, const Rect&) {
  if (path_.empty()) return;
  context.setStrokeColor(lineColor_);
  context.setLineWidth(lineWidth_);
  context.setLineCap(LineCap::Round);
  context.moveToPoint(buttons_[path_.front()]->center());
  for (std::size_t i = 1; i < path_.size(); ++i) context.addLineToPoint(buttons_[path_[i]]->center());
  if (tracking_) context.addLineToPoint(finger_);
  context.strokePath();
}

void GestureLockView::track(Point p) {
  finger_ = p;
  for (auto& node : buttons_) {
    // A selected node is skipped, so no tag appears twice. Only reported points are tested: going
    // from node 0 to node 2 with no event over node 1 gives "0,2".
    if (node->isSelected() || !node->frame().contains(p)) continue;
    node->setSelected(true);
    path_.push_back(node->tag());
    if (path_.size() == 1)
      if (auto d = delegate_.lock()) d->gestureLockView_didBeginWithPasscode(*this, passcode());
    break;
  }
  setNeedsDisplay();
}

void GestureLockView::clearPath() {
  // Deselects by walking the path, so this must come before the path is emptied.
  for (int tag : path_) buttons_[tag]->setSelected(false);
  path_.clear();
  tracking_ = false;
  setNeedsDisplay();
}

std::string GestureLockView::passcode() const {
  std::string text;
  for (int tag : path_) {
    if (!text.empty()) text += ',';
    text += std::to_string(tag);
  }
  return text;
}

void GestureLockView::touchesBegan(const std::vector<Touch>& touches) {
  if (touches.empty()) return;
  // Clearing also drops the tracking flag, so the flag is set after it. Frames must be current
  // before the first hit test.
  clearPath();
  tracking_ = true;
  layoutIfNeeded();
  track(touches.front().locationInView(this));
}

void GestureLockView::touchesMoved(const std::vector<Touch>& touches) {
  if (touches.empty() || !tracking_) return;
  track(touches.front().locationInView(this));
}

void GestureLockView::touchesEnded(const std::vector<Touch>& touches) {
  if (!tracking_) return;
  // The lift point can still add a node, so it is tracked before the text is taken.
  if (!touches.empty()) track(touches.front().locationInView(this));
  const std::string code = passcode();
  // Cleared before the delegate hears of it, so a delegate that removes the
  // grid (an unlock) finds nothing left to undo.
  auto keep = self();
  clearPath();
  if (code.empty()) return;
  if (auto d = delegate_.lock()) d->gestureLockView_didEndWithPasscode(*this, code);
}

// The delegate gets no end call here, even if it was told that a path began.
void GestureLockView::touchesCancelled(const std::vector<Touch>&) { clearPath(); }

}  // namespace kit
