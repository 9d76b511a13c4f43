/*
 * Shows a content screen's view in a painted box on a clear overlay that covers the whole key
 * window. Presenting converts the anchor point to window coordinates, places the box, and hangs
 * the overlay in the window. Taking the overlay out of the window is all that closing means,
 * whether by a tap outside, a dismiss call or the destructor.
 */
#include "carpool/KTLOPopover.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/GestureRecognizer.h"
#include "ui/GraphicsContext.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

// The box and its arrow, painted.
class PopoverBox : public kit::View {
 public:
  PopoverBox(const kit::Rect& frame, double arrowX) : View(frame), arrowX_(arrowX) {
    setBackgroundColor(kit::Color::clear());
    setOpaque(false);
  }
  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect&) override {
    const kit::Color dark = kit::Color::rgba(0.15, 0.15, 0.17, 0.92);
    context.setFillColor(dark);
    context.addRoundedRect({0, KTLOPopover::kArrow, bounds().width(), bounds().height() - KTLOPopover::kArrow}, 6);
    context.fillPath();
    // The arrow's base reaches half a point into the box, so that no gap shows between the two
    // shapes.
    context.moveToPoint({arrowX_, 0});
    context.addLineToPoint({arrowX_ - KTLOPopover::kArrow, KTLOPopover::kArrow + 0.5});
    context.addLineToPoint({arrowX_ + KTLOPopover::kArrow, KTLOPopover::kArrow + 0.5});
    context.closePath();
    context.fillPath();
  }

 private:
  double arrowX_;
};

}  // namespace

KTLOPopover::KTLOPopover(std::shared_ptr<kit::ViewController> content, kit::Size size)
    : content_(std::move(content)), size_(size) {}

KTLOPopover::~KTLOPopover() {
  // The window also holds the overlay, so without this it would stay on screen after the pop-over
  // is gone.
  if (overlay_) overlay_->removeFromSuperview();
}

void KTLOPopover::presentPopoverFromPoint_inView(kit::Point point, const std::shared_ptr<kit::View>& view) {
  auto window = kit::Application::shared().keyWindow();
  if (!window || !view || !content_) return;
  // The earlier overlay must leave the window before overlay_ is overwritten, or nothing here
  // could remove it any more.
  dismissPopoverAnimated(false);
  const kit::Point tip = view->convertPoint_toView(point, window.get());
  overlay_ = std::make_shared<kit::View>(window->bounds());
  overlay_->setBackgroundColor(kit::Color::clear());
  overlay_->setOpaque(false);
  // The box is centred on the tip but kept 6 points from the right edge and 4 from the left. In a
  // window 320 wide, a box of 124 with its tip at 300 would start at 238; it is moved to 190, and
  // the arrow is drawn at 300 - 190 = 110 inside it.
  const double x = std::max(4.0, std::min(tip.x - size_.width / 2, window->bounds().width() - size_.width - 6));
  auto box = std::make_shared<PopoverBox>(kit::Rect(x, tip.y, size_.width, size_.height + kArrow), tip.x - x);
  auto contentView = content_->view();
  // Leaves 10 points free under the arrow strip and 10 at the bottom: a height of 100 gives the
  // content 80.
  contentView->setFrame({0, kArrow + 10, size_.width, size_.height - 20});
  box->addSubview(contentView);
  overlay_->addSubview(box);
  std::weak_ptr<kit::View> weakOverlay = overlay_;
  std::weak_ptr<kit::View> weakBox = box;
  // The overlay owns the recognizer and thereby this block, so strong pointers here would form a
  // cycle.
  auto outside = std::make_shared<kit::TapGestureRecognizer>([weakOverlay, weakBox](kit::GestureRecognizer& tap) {
    auto overlay = weakOverlay.lock();
    auto inner = weakBox.lock();
    if (!overlay || !inner) return;
    if (inner->frame().contains(tap.locationInView(overlay.get()))) return;
    overlay->removeFromSuperview();
  });
  // Touches still reach the content, so its rows can be chosen while this recognizer watches.
  outside->setCancelsTouchesInView(false);
  overlay_->addGestureRecognizer(outside);
  window->addSubview(overlay_);
}

void KTLOPopover::dismissPopoverAnimated(bool) {
  if (overlay_) overlay_->removeFromSuperview();
}

// A tap outside leaves overlay_ set, so the superview decides, not the pointer alone.
bool KTLOPopover::isPopoverVisible() const { return overlay_ && overlay_->superview(); }
