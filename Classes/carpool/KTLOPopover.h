#pragma once
// A pop-over: a dark rounded box with an arrow, holding a content screen's
// view, over the key window; a tap outside the box dismisses it. The
// pop-over keeps its content; the window holds its overlay while shown.
// Main thread only.
#include <memory>

#include "ui/Geometry.h"

namespace kit {
class View;
class ViewController;
}  // namespace kit

class KTLOPopover {
 public:
  static constexpr double kArrow = 8;

  KTLOPopover(std::shared_ptr<kit::ViewController> content, kit::Size size);
  ~KTLOPopover();

  // The arrow's tip at the point of the view (the box below it).
  void presentPopoverFromPoint_inView(kit::Point point, const std::shared_ptr<kit::View>& view);
  void dismissPopoverAnimated(bool animated);
  bool isPopoverVisible() const;
  const std::shared_ptr<kit::ViewController>& content() const { return content_; }
  const std::shared_ptr<kit::View>& overlay() const { return overlay_; }

 private:
  std::shared_ptr<kit::ViewController> content_;
  kit::Size size_;
  std::shared_ptr<kit::View> overlay_;
};
