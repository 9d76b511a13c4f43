#pragma once
// The nine-point gesture grid: three rows of three node buttons, tagged 0
// to 8 row by row, laid out evenly in the bounds less the content insets.
// A finger drawn over the grid selects each node it enters, once, and a
// line (the track) joins the selected nodes and follows the finger; when
// the finger lifts the path goes to the delegate as the passcode text, the
// node tags in drawing order joined by "," ("0,4,8"), and the grid clears.
// A touch that selects no node reports nothing.
//
// The nodes take no touches of their own; the grid tracks the finger. The
// delegate is held weakly and told on the main thread, from the touch.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/View.h"

namespace kit {

class GestureLockView;

class GestureLockViewDelegate {
 public:
  virtual ~GestureLockViewDelegate() = default;
  // The first node of a path was selected.
  virtual void gestureLockView_didBeginWithPasscode(GestureLockView& view, const std::string& passcode) {}
  virtual void gestureLockView_didEndWithPasscode(GestureLockView& view, const std::string& passcode) = 0;
};

class GestureLockView : public View {
 public:
  static constexpr int kNodeCount = 9;

  GestureLockView();
  explicit GestureLockView(const Rect& frame);

  void setDelegate(std::weak_ptr<GestureLockViewDelegate> delegate) { delegate_ = std::move(delegate); }

  // The nodes, by tag.
  const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }
  // The nodes of the path being drawn, in order.
  const std::vector<int>& selectedNodes() const { return path_; }

  const std::shared_ptr<Image>& normalGestureNodeImage() const { return normalImage_; }
  void setNormalGestureNodeImage(std::shared_ptr<Image> image);
  const std::shared_ptr<Image>& selectedGestureNodeImage() const { return selectedImage_; }
  void setSelectedGestureNodeImage(std::shared_ptr<Image> image);

  const Color& lineColor() const { return lineColor_; }
  void setLineColor(const Color& color) { lineColor_ = color; setNeedsDisplay(); }
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; setNeedsDisplay(); }

  const EdgeInsets& contentInsets() const { return insets_; }
  void setContentInsets(const EdgeInsets& insets) { insets_ = insets; setNeedsLayout(); layoutIfNeeded(); }

  // The node's centre in the grid's coordinates, laid out first.
  Point nodeCenter(int tag);

  void layoutSubviews() override;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;

  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override;

 private:
  void build();
  void track(Point p);
  void clearPath();
  std::string passcode() const;

  std::weak_ptr<GestureLockViewDelegate> delegate_;
  std::vector<std::shared_ptr<Button>> buttons_;
  std::vector<int> path_;
  bool tracking_ = false;
  Point finger_;
  std::shared_ptr<Image> normalImage_;
  std::shared_ptr<Image> selectedImage_;
  Color lineColor_ = Color::white(1, 0.7);
  double lineWidth_ = 5;
  EdgeInsets insets_;
};

}  // namespace kit
