/*
 * Lays out the three columns once at creation and then draws the coloured marks over a grey track.
 * The descriptions are measured first, because their heights place both the marks and the times.
 * Grey shapes go into the progress column at once, while the coloured ones wait in circles_ and
 * lines_ until startAnimations. From there each circle's animation, when it stops, calls
 * addNextLine through MarkAnimation, and layerCounter_ says which line is due.
 */
#include "approvals/TimeLineViewControl.h"

#include <algorithm>
#include <cmath>

#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/ShapeLayer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDescriptionInset = 7;
constexpr double kMinimumLabelHeight = 16;
// The marks' column as the constraints leave it before the first layout
// pass: its centre is still 0 there, so the marks sit 13 points in.
constexpr double kMarkX = 13;
constexpr double kStrokeSeconds = 0.2;
constexpr double kFirstCircleDelay = 1;
// Circles start at 1, 1.4 and 1.8 seconds and so on. Each takes 0.2 to draw, which leaves 0.2 for
// the line to the next circle before that one starts.
constexpr double kCircleSpacing = 0.4;

kit::Color reachedText(bool reached) { return reached ? kit::Color::black() : kit::Color::gray(); }

std::shared_ptr<kit::ShapeLayer> stroke(const kit::BezierPath& path, const kit::Color& colour, const kit::Rect& frame,
                                        bool circle) {
  auto layer = kit::ShapeLayer::layer();
  layer->frame = frame;
  layer->path = path;
  layer->strokeColor = colour;
  layer->fillColor = std::nullopt;
  layer->lineWidth = 2;
  if (circle) layer->lineJoin = kit::LineJoin::Bevel;
  return layer;
}

// Two half circles, down the right side and back up the left, so that the animated stroke begins
// and ends at the top.
kit::BezierPath circlePath(double y) {
  kit::BezierPath path;
  path.addArcWithCenter_radius_startAngle_endAngle_clockwise({kMarkX, y}, TimeLineViewControl::kMarkRadius, -kPi / 2,
                                                             kPi / 2, true);
  path.addArcWithCenter_radius_startAngle_endAngle_clockwise({kMarkX, y}, TimeLineViewControl::kMarkRadius, kPi / 2,
                                                             3 * kPi / 2, true);
  return path;
}

kit::BezierPath linePath(double fromY, double toY) {
  kit::BezierPath path;
  path.moveToPoint({kMarkX, fromY});
  path.addLineToPoint({kMarkX, toY});
  return path;
}

std::shared_ptr<kit::BasicAnimation> strokeEnd(double beginOffset) {
  auto animation = kit::BasicAnimation::animationWithKeyPath("strokeEnd");
  animation->setDuration(kStrokeSeconds);
  animation->setBeginTime(beginOffset);
  animation->setFromValue(kit::AnimatedValue(0.0));
  animation->setToValue(kit::AnimatedValue(1.0));
  // Together with staying attached after completion, this holds the finished stroke. It does
  // nothing before the begin time, when the whole circle would show, which is why startAnimations
  // hides the circles until their animation starts.
  animation->setFillMode(kit::FillMode::Forwards);
  animation->setRemovedOnCompletion(false);
  return animation;
}

}  // namespace

// Shows its circle when the stroke begins and adds the next line when it
// ends. Held by the animation until it stops; the view and the circle (which
// holds the animation) only weakly.
class TimeLineViewControl::MarkAnimation : public kit::LayerAnimationDelegate {
 public:
  MarkAnimation(std::weak_ptr<TimeLineViewControl> owner, std::weak_ptr<kit::ShapeLayer> circle)
      : owner_(std::move(owner)), circle_(std::move(circle)) {}
  void animationDidStart(kit::LayerAnimation&) override {
    if (auto circle = circle_.lock()) circle->hidden = false;
  }
  // The finished flag is ignored, so an interrupted circle still brings in its line.
  void animationDidStop_finished(kit::LayerAnimation&, bool) override {
    if (auto owner = owner_.lock()) owner->addNextLine();
  }

 private:
  std::weak_ptr<TimeLineViewControl> owner_;
  std::weak_ptr<kit::ShapeLayer> circle_;
};

TimeLineViewControl::TimeLineViewControl(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<TimeLineViewControl> TimeLineViewControl::initWithTimeArray_andTimeDescriptionArray_andCurrentStatus_andFrame(
    const std::vector<std::string>& times, const std::vector<std::string>& descriptions, int currentStatus,
    const kit::Rect& frame) {
  auto view = kit::View::make<TimeLineViewControl>(frame);
  // The status has to be set before build, which picks colours by it, and build has to run after
  // construction because startAnimations uses shared_from_this.
  view->currentStatus_ = currentStatus;
  view->build(times, descriptions);
  return view;
}

void TimeLineViewControl::build(const std::vector<std::string>& times, const std::vector<std::string>& descriptions) {
  viewheight_ = kStartHeight;
  // Taken once from the initial frame; a later layout pass resizes the columns but does not wrap
  // the descriptions again.
  leftWidth_ = frame().width() - 106;
  progress_ = kit::View::make(kit::Rect());
  timeColumn_ = kit::View::make(kit::Rect());
  descriptionColumn_ = kit::View::make(kit::Rect());
  for (const auto& column : {timeColumn_, progress_, descriptionColumn_}) addSubview(column);
  // The columns need their frames now, since addProgressMarks copies the progress column's bounds
  // into its layers.
  layOutContainers();
  addDescriptions(descriptions);
  addProgressMarks();
  addTimes(times);
  startAnimations();
}

void TimeLineViewControl::layOutContainers() {
  const double width = bounds().width();
  progress_->setFrame({kProgressLeft, 0, kProgressWidth, viewheight_});
  timeColumn_->setFrame({0, 0, kProgressLeft, viewheight_});
  const double right = kProgressLeft + kProgressWidth;
  // A view narrower than 103 gets an empty description column instead of a negative width.
  descriptionColumn_->setFrame({right, 0, std::max(0.0, width - right), viewheight_});
}

void TimeLineViewControl::layoutSubviews() { layOutContainers(); }

void TimeLineViewControl::addDescriptions(const std::vector<std::string>& descriptions) {
  double top = 0;  // the bottom of the empty label the first one hangs from
  for (std::size_t i = 0; i < descriptions.size(); ++i) {
    auto label = kit::View::make<kit::Label>(kit::Rect());
    label->setFont(kit::Font::fontWithName_size("HelveticaNeue", 14));
    label->setNumberOfLines(0);
    label->setTextColor(reachedText(static_cast<int>(i) < currentStatus_));
    label->setPreferredMaxLayoutWidth(leftWidth_);
    label->setText(descriptions[i]);
    if (i > 0) top += kStepGap;
    // Even an empty description takes 16 points, so neighbouring marks stay at least 36 apart.
    const double height = std::max(kMinimumLabelHeight, label->sizeThatFits({leftWidth_, 0}).height);
    label->setFrame({kDescriptionInset, top, leftWidth_, height});
    descriptionColumn_->addSubview(label);
    descriptions_.push_back(label);
    top += height;
  }
}

void TimeLineViewControl::addProgressMarks() {
  const kit::Rect frame = progress_->bounds();
  // 8 is half the minimum label height, so a mark sits level with the middle of a one-line
  // description. y then grows by the same step as the labels: heights 16, 34 and 16 put the labels
  // at 0, 36 and 90 and the marks at 8, 44 and 98.
  double y = 8, previous = 0;
  for (std::size_t i = 0; i < descriptions_.size(); ++i) {
    const bool reached = static_cast<int>(i) < currentStatus_;
    const kit::Color colour = reached ? orange() : track();
    if (i > 0) {
      // The line runs from the lower edge of one circle to the upper edge of the next, from 11 to
      // 41 for marks at 8 and 44. It takes the colour of the step it leads to.
      const auto path = linePath(previous + kMarkRadius, y - kMarkRadius);
      progress_->layer().addSublayer(stroke(path, track(), frame, false));
      lines_.push_back(stroke(path, colour, frame, false));
    }
    progress_->layer().addSublayer(stroke(circlePath(y), track(), frame, true));
    circles_.push_back(stroke(circlePath(y), colour, frame, true));
    previous = y;
    y += descriptions_[i]->frame().height() + kStepGap;
  }
}

void TimeLineViewControl::addTimes(const std::vector<std::string>& times) {
  double height = 6;
  for (std::size_t i = 0; i < times.size(); ++i) {
    auto label = kit::View::make<kit::Label>(kit::Rect());
    label->setFont(kit::Font::fontWithName_size("HelveticaNeue", 12));
    label->setNumberOfLines(2);
    label->setTextAlignment(kit::TextAlignment::Right);
    label->setTextColor(reachedText(static_cast<int>(i) < currentStatus_));
    label->setText(times[i]);
    // Lines the time up with its description; a time without one goes to the top.
    const double top = i < descriptions_.size() ? descriptions_[i]->frame().y() : 0;
    label->setFrame({0, top, kProgressLeft, kMinimumLabelHeight});
    timeColumn_->addSubview(label);
    times_.push_back(label);
    height += label->sizeThatFits({kProgressLeft, 0}).height + kStepGap;
  }
  viewheight_ = height;
  // The columns were laid out with the starting height, so they are laid out again with the height
  // just summed from the times.
  layOutContainers();
}

void TimeLineViewControl::startAnimations() {
  // With every step reached the coloured marks appear at once, without animation or blinking, and
  // the counters are set as if all had been drawn.
  if (currentStatus_ == static_cast<int>(circles_.size())) {
    for (const auto& circle : circles_) progress_->layer().addSublayer(circle);
    for (const auto& line : lines_) progress_->layer().addSublayer(line);
    circleCounter_ = static_cast<int>(circles_.size());
    layerCounter_ = static_cast<int>(lines_.size());
    return;
  }
  std::weak_ptr<TimeLineViewControl> weak = std::static_pointer_cast<TimeLineViewControl>(shared_from_this());
  for (std::size_t i = 0; i < circles_.size(); ++i) {
    const auto& circle = circles_[i];
    circle->hidden = true;
    progress_->layer().addSublayer(circle);
    auto animation = strokeEnd(kFirstCircleDelay + kCircleSpacing * static_cast<double>(i));
    animation->setDelegate(std::make_shared<MarkAnimation>(weak, circle));
    circle->addAnimation_forKey(animation, kCircleAnimationKey);
    ++circleCounter_;
  }
  // With a status of 2 the second circle, index 1, blinks. A status of 0, or one above the number
  // of circles, leaves none blinking.
  const int blinking = currentStatus_ - 1;
  if (blinking >= 0 && blinking < static_cast<int>(circles_.size())) {
    auto blink = kit::BasicAnimation::animationWithKeyPath("strokeColor");
    blink->setDuration(1);
    blink->setFromValue(kit::AnimatedValue(orange()));
    blink->setToValue(kit::AnimatedValue(kit::Color::clear()));
    blink->setRepeatCount(kit::LayerAnimation::kInfinite);
    blink->setAutoreverses(false);
    circles_[static_cast<std::size_t>(blinking)]->addAnimation_forKey(blink, kBlinkAnimationKey);
  }
}

void TimeLineViewControl::addNextLine() {
  // Called once for each circle that stops, but there is one line fewer than circles, so the last
  // call finds nothing to add.
  if (layerCounter_ >= static_cast<int>(lines_.size())) return;
  const auto& line = lines_[static_cast<std::size_t>(layerCounter_++)];
  progress_->layer().addSublayer(line);
  line->addAnimation_forKey(strokeEnd(0), kLineAnimationKey);
}
