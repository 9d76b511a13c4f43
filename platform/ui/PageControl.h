#pragma once
// A row of dots, one per page, the current one highlighted. A tap on the
// right half moves to the next page, on the left half to the previous one,
// and sends value-changed. With hidesForSinglePage and at most one page it
// draws nothing and takes no touches. Main thread only.
#include <optional>

#include "ui/Control.h"

namespace kit {

class PageControl : public Control {
 public:
  static constexpr double kDotSize = 7;
  static constexpr double kDotSpacing = 9;

  PageControl();
  explicit PageControl(const Rect& frame);

  int numberOfPages() const { return pages_; }
  void setNumberOfPages(int pages);
  int currentPage() const { return current_; }
  // Cut to 0 ... numberOfPages - 1.
  void setCurrentPage(int page);
  bool hidesForSinglePage() const { return hidesForSinglePage_; }
  void setHidesForSinglePage(bool on) { hidesForSinglePage_ = on; setNeedsDisplay(); }
  std::optional<Color> pageIndicatorTintColor() const { return dotColor_; }
  void setPageIndicatorTintColor(std::optional<Color> c) { dotColor_ = c; setNeedsDisplay(); }
  std::optional<Color> currentPageIndicatorTintColor() const { return currentColor_; }
  void setCurrentPageIndicatorTintColor(std::optional<Color> c) { currentColor_ = c; setNeedsDisplay(); }

  // Whether it shows at all (see hidesForSinglePage).
  bool showsIndicators() const { return !(hidesForSinglePage_ && pages_ <= 1); }
  Size sizeForNumberOfPages(int pages) const;
  // Where dot page lies, centred in the bounds.
  Rect rectForPage(int page) const;

  std::shared_ptr<View> hitTest(Point p) override;
  Size sizeThatFits(Size) const override { return sizeForNumberOfPages(pages_); }
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;
  void endTrackingWithTouch(const Touch& touch) override;

 private:
  int pages_ = 0;
  int current_ = 0;
  bool hidesForSinglePage_ = false;
  std::optional<Color> dotColor_;
  std::optional<Color> currentColor_;
};

}  // namespace kit
