#pragma once
// The red disc of the sign-in animation: a clear view that fills a circle of
// "#e4393c" in its bounds and redraws whenever its frame changes. Main
// thread only.
#include "ui/View.h"

class LoginAnimationView : public kit::View {
 public:
  static constexpr const char* kFillColor = "#e4393c";

  LoginAnimationView();
  explicit LoginAnimationView(const kit::Rect& frame);

  void setFrame(const kit::Rect& frame) override;
  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;

  // Kept for the interface; the disc always fills the bounds.
  double radius() const { return radius_; }
  void setRadius(double radius) { radius_ = radius; }

 private:
  double radius_ = 0;
};
