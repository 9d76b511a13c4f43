#pragma once
// The spinning wheel of twelve spokes. It is hidden while stopped when
// hidesWhenStopped (the default), as on the phone; the spokes turn with
// kit::Clock while animating. Main thread only.
#include <optional>

#include "ui/View.h"

namespace kit {

enum class ActivityIndicatorViewStyle { WhiteLarge, White, Gray };

class ActivityIndicator : public View {
 public:
  explicit ActivityIndicator(ActivityIndicatorViewStyle style = ActivityIndicatorViewStyle::White);
  explicit ActivityIndicator(const Rect& frame);

  ActivityIndicatorViewStyle activityIndicatorViewStyle() const { return style_; }
  void setActivityIndicatorViewStyle(ActivityIndicatorViewStyle style);
  // The spokes' colour; unset, the style's (white or grey).
  Color color() const;
  void setColor(std::optional<Color> color) { color_ = color; setNeedsDisplay(); }
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool on);

  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }

  Size sizeThatFits(Size) const override;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;

 private:
  ActivityIndicatorViewStyle style_;
  std::optional<Color> color_;
  bool hidesWhenStopped_ = true;
  bool animating_ = false;
};

}  // namespace kit
