#pragma once
// The booked-time clock under the booking dial: the face picture, the ring
// from 9:00 to 21:00 ("#d1d6ff"), the spans booked by others ("#ffdbc1"),
// the closed hour from 20:00 ("#fafafa"), and the centre label with the tip
// "您将预定" in which the dial writes the chosen span and the booking screen
// reads it back (showTimeScope).
//
// The ring's outline (pathRef) is made by each drawing; the phone draws a
// view when it first shows it, so the outline is made when the clock enters
// a window and again at every drawing. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/View.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class GraphicTestView : public kit::View {
 public:
  static constexpr double kRingThickness = 31;
  static constexpr const char* kRingColor = "#d1d6ff";
  static constexpr const char* kBookedColor = "#ffdbc1";
  static constexpr const char* kClosedColor = "#fafafa";
  static constexpr const char* kClosedSpan = "20:00-9:00";
  static constexpr const char* kTip = "您将预定";

  // The ring's outline: what lies between the two circles.
  struct RingPath {
    kit::Point centre;
    double innerRadius = 0, outerRadius = 0;
    bool containsPoint(kit::Point p) const;
  };

  GraphicTestView(const kit::Rect& frame, const std::string& boardName);
  static std::shared_ptr<GraphicTestView> initWithFrame_boardName(const kit::Rect& frame, const std::string& boardName);

  // A copy of the booked spans; redraws.
  void setInvailabilityTimeArray(std::vector<std::string> spans);
  const std::vector<std::string>& invailabilityTimeArray() const { return invailabilityTimeArray_; }
  void setShowTimeScope(const std::optional<std::string>& span);
  // The centre label's text; nothing until a span is written.
  std::optional<std::string> showTimeScope() const;
  // Absent before the first drawing.
  const std::optional<RingPath>& pathRef() const { return pathRef_; }

  void setTips(const std::string& tips);
  void setTipsInCenter();
  void resetTipsFrame();
  const std::string& tips() const { return tips_; }

  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;
  void didMoveToWindow() override;

  // Fills one span of the ring (from drawRect).
  void setShowScale(kit::GraphicsContext& context, const std::string& span);
  void drawOhersBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle(kit::GraphicsContext& context, double radius,
                                                                        double arcWidth, double startAngle,
                                                                        double endAngle);
  void drawOhersBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle_colorStr(
      kit::GraphicsContext& context, double radius, double arcWidth, double startAngle, double endAngle,
      const std::string& colorStr);

  const std::shared_ptr<kit::Label>& showLabel() const { return showLabel_; }
  const std::shared_ptr<kit::Label>& tipsLabel() const { return tipsLabel_; }
  double xCenter() const { return xCenter_; }
  double yCenter() const { return yCenter_; }
  double radius() const { return radius_; }
  double scaleTroughRadius() const { return scaleTroughRadius_; }

 private:
  void rebuildRingPath();

  std::shared_ptr<kit::ImageView> face_;
  std::shared_ptr<kit::Label> showLabel_;
  std::optional<RingPath> pathRef_;
  std::vector<std::string> invailabilityTimeArray_;
  std::string tips_ = kTip;
  double xCenter_ = 0, yCenter_ = 0;
  double radius_ = 128, scaleTroughRadius_ = 158;
  std::shared_ptr<kit::Label> tipsLabel_;
  kit::Rect tipsLabelRect_{0, 29, 128, 13};
};
