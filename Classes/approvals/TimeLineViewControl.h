#pragma once
// An animated vertical time line: a column of times on the left, progress
// marks (circles joined by lines) in the middle and a description for each
// step on the right. Steps before the current status are drawn as reached
// (black text, orange marks), the rest in grey. Unless every step is
// reached, the marks draw themselves one after another from 1 s after
// creation, and the last reached circle blinks.
//
// Nothing places this view today. The marks are shape layers of the
// progress column; their animations hold a weak reference to the view.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "ui/Color.h"
#include "ui/View.h"

namespace kit {
class Label;
class ShapeLayer;
}  // namespace kit

class TimeLineViewControl : public kit::View {
 public:
  static constexpr double kStartHeight = 75;
  static constexpr double kProgressLeft = 80;
  static constexpr double kProgressWidth = 23;
  static constexpr double kMarkRadius = 3;
  static constexpr double kStepGap = 20;
  static constexpr const char* kCircleAnimationKey = "strokeCircleAnimation";
  static constexpr const char* kLineAnimationKey = "strokeEndAnimation";
  static constexpr const char* kBlinkAnimationKey = "animateStrokeColor";

  static kit::Color orange() { return kit::Color::rgba(1, 0.5, 0); }
  static kit::Color track() { return kit::Color::lightGray(); }

  explicit TimeLineViewControl(const kit::Rect& frame);
  // times and descriptions pair by position; currentStatus steps are reached.
  static std::shared_ptr<TimeLineViewControl> initWithTimeArray_andTimeDescriptionArray_andCurrentStatus_andFrame(
      const std::vector<std::string>& times, const std::vector<std::string>& descriptions, int currentStatus,
      const kit::Rect& frame);

  void layoutSubviews() override;

  double viewheight() const { return viewheight_; }
  double leftWidth() const { return leftWidth_; }
  const std::shared_ptr<kit::View>& progressViewContainer() const { return progress_; }
  const std::shared_ptr<kit::View>& timeViewContainer() const { return timeColumn_; }
  const std::shared_ptr<kit::View>& timeDescriptionViewContainer() const { return descriptionColumn_; }
  const std::vector<std::shared_ptr<kit::Label>>& labelDscriptionsArray() const { return descriptions_; }
  const std::vector<std::shared_ptr<kit::Label>>& timeLabels() const { return times_; }
  // The coloured lines (the n-th joins mark n to mark n + 1) and circles.
  const std::vector<std::shared_ptr<kit::ShapeLayer>>& layers() const { return lines_; }
  const std::vector<std::shared_ptr<kit::ShapeLayer>>& circleLayers() const { return circles_; }
  int layerCounter() const { return layerCounter_; }
  int circleCounter() const { return circleCounter_; }

 private:
  class MarkAnimation;

  void build(const std::vector<std::string>& times, const std::vector<std::string>& descriptions);
  void addDescriptions(const std::vector<std::string>& descriptions);
  void addProgressMarks();
  void addTimes(const std::vector<std::string>& times);
  void startAnimations();
  void addNextLine();
  void layOutContainers();

  int currentStatus_ = 0;
  double viewheight_ = kStartHeight;
  double leftWidth_ = 0;
  std::shared_ptr<kit::View> progress_, timeColumn_, descriptionColumn_;
  std::vector<std::shared_ptr<kit::Label>> descriptions_, times_;
  std::vector<std::shared_ptr<kit::ShapeLayer>> lines_, circles_;
  int layerCounter_ = 0;
  int circleCounter_ = 0;
};
