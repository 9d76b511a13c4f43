#pragma once
// An on/off switch of the phone's fixed size (51 x 31; other frame sizes
// keep the origin only). A tap that lifts inside flips it and sends
// value-changed; setOn from code sends nothing. Main thread only.
#include "ui/Control.h"

namespace kit {

class Switch : public Control {
 public:
  static constexpr Size kSize{51, 31};

  Switch();
  explicit Switch(const Rect& frame);

  bool isOn() const { return on_; }
  void setOn(bool on) { setOn_animated(on, false); }
  void setOn_animated(bool on, bool animated);

  std::optional<Color> onTintColor() const { return onTint_; }
  void setOnTintColor(std::optional<Color> c) { onTint_ = c; setNeedsDisplay(); }
  std::optional<Color> thumbTintColor() const { return thumbTint_; }
  void setThumbTintColor(std::optional<Color> c) { thumbTint_ = c; setNeedsDisplay(); }

  void setFrame(const Rect& frame) override;
  Size sizeThatFits(Size) const override { return kSize; }
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;
  void endTrackingWithTouch(const Touch& touch) override;

 private:
  bool on_ = false;
  std::optional<Color> onTint_;
  std::optional<Color> thumbTint_;
};

}  // namespace kit
