#pragma once
// The clock-in dial's progress ring: a 240-degree track open at the bottom
// and, for a positive rate, the share of it already passed with a dot at
// its head (1 and more fill the track). Draws itself. Main thread only.
#include "ui/View.h"

class HalfRingView : public kit::View {
 public:
  static constexpr double kRadius = 39;

  explicit HalfRingView(const kit::Rect& frame) : kit::View(frame) { setBackgroundColor(kit::Color::clear()); }

  double hadPassedRate() const { return hadPassedRate_; }
  // Stores the rate and redraws.
  void setHadPassedRate(double rate);
  // The angle of the progress head for a rate (radians, y pointing down).
  static double endAngleForRate(double rate);

  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;

 private:
  double hadPassedRate_ = 0;
};
