/*
 * Turns touches on the dial into a start and an end angle and shows that choice as two balls, two
 * bands and a text in the clock. The two angles are the state everything else follows: after each
 * change the ball and its touch box are recomputed and a redraw is requested. A touch begins by
 * picking a ball, handling a tap on the ring and fixing the drag limits; moves rely on those
 * limits, and the end of the touch snaps the held end. Time and angle rules come from
 * BookingDialRules, applied to the spans last given to resetInvailabilityTimeArray.
 */
#include "meetingrooms/CustomBookingTimeView.h"

#include <cmath>

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "meetingrooms/GraphicTestView.h"
#include "ui/GraphicsContext.h"
#include "ui/Layer.h"

namespace {

// The box holds the four edges as coordinates in the dial, not margins, and a point exactly on an
// edge counts as inside.
bool inBox(kit::Point p, const kit::EdgeInsets& box) {
  return box.left <= p.x && p.x <= box.right && box.top <= p.y && p.y <= box.bottom;
}

}  // namespace

// The board name is not used here. The sizes for a 320-point screen must be set before the balls
// are made, because makeBall reads troughCapRadius_: a ball is 27 points wide by default and 23 on
// that screen.
CustomBookingTimeView::CustomBookingTimeView(const kit::Rect& frame, const std::string&) : kit::View(frame) {
  setBackgroundColor(kit::Color::clear());
  if (kit::DeviceProfile::current().screenWidth() == 320) {
    radius_ = 107;
    // Gives 131, the same trough radius GraphicTestView computes for this width; the two views
    // must agree for the drawings to line up.
    scaleTroughRadius_ = (320 - 58) / 2.0;
    troughCapRadius_ = 11.5;
    arcWidth_ = 13.5;
  }
  xCenter_ = frame.width() / 2;
  yCenter_ = frame.height() / 2;
  startBall_ = makeBall();
  addSubview(startBall_);
  endBall_ = makeBall();
  addSubview(endBall_);
}

std::shared_ptr<CustomBookingTimeView> CustomBookingTimeView::initWithFrame_boardName(const kit::Rect& frame,
                                                                                      const std::string& boardName) {
  return std::make_shared<CustomBookingTimeView>(frame, boardName);
}

std::shared_ptr<kit::View> CustomBookingTimeView::makeBall() const {
  const double side = 2 * troughCapRadius_;
  auto ball = std::make_shared<kit::View>(kit::Rect(0, 0, side, side));
  ball->setBackgroundColor(kit::Color::whiteColor());
  ball->setClipsToBounds(true);
  // Lets touches on a ball reach the dial, which does its own hit testing in touchesBegan.
  ball->setUserInteractionEnabled(false);
  ball->layer().cornerRadius = side / 2;
  ball->layer().borderWidth = 1;
  ball->layer().borderColor = KTLOBaseUtilityHelper::colorWithHexString(std::string(kChoiceColor));
  return ball;
}

// Null once the clock is gone or before one was set, so callers test the result.
std::shared_ptr<GraphicTestView> CustomBookingTimeView::clock() const { return referenceView_.lock(); }

// ---- booked spans and the choice --------------------------------------------------------

void CustomBookingTimeView::resetInvailabilityTimeArray(std::vector<std::string> spans) {
  // Stored before parsing because the indexes in busy_ point into this list; both must be replaced
  // together. The clock keeps its own copy, which needs the same spans for taps to match the
  // picture.
  invailabilityTimeArray_ = std::move(spans);
  busy_ = BookingDialRules::busySpansOf(invailabilityTimeArray_);
  for (const auto& span : busy_) {
    // Keeps the writes inside the 48-entry tables: index 3 fills places 6 and 7, index 23 the last
    // two, 46 and 47.
    if (span.index >= kTablePairs) break;
    angleTable_[2 * span.index] = span.startAngle;
    angleTable_[2 * span.index + 1] = span.endAngle;
    slotTable_[2 * span.index] = span.startSlot;
    slotTable_[2 * span.index + 1] = span.endSlot;
  }
}

// A count of 0 accepts any array, even an empty one; a count of 2 needs at least two elements.
bool CustomBookingTimeView::arrayData_isAvilablityWithinCount(const kit::Value& object, std::size_t count) {
  return object.isArray() && (count == 0 || object.count() >= count);
}

// Takes either the word "busy", which hides the balls and leaves angles and label as they were, or
// a span such as "10:00-11:00", whose two times become the angles.
void CustomBookingTimeView::setShowScale(const std::string& span) {
  if (span == kBusy) {
    startBall_->setHidden(true);
    endBall_->setHidden(true);
    return;
  }
  startBall_->setHidden(false);
  endBall_->setHidden(false);
  auto parts = kit::split(span, "-");
  startAngle_ = BookingDialRules::angleOfTime(parts.front());
  endAngle_ = BookingDialRules::angleOfTime(parts.back());
  refreshenStartBallCenter();
  refreshedEndBallCenter();
  setNeedsDisplay();
  showChoiceInClock(span);
}

void CustomBookingTimeView::showChoiceInClock(const std::string& span) {
  if (auto face = clock()) face->setShowTimeScope(span);
}

// Puts the ball in the middle of the outer band. By default the band runs from 131 to 158 and the
// ball's centre lies at 158 - 13.5 = 144.5 from the dial's centre.
kit::Point CustomBookingTimeView::ballCentreAt(float angle) const {
  const double r = scaleTroughRadius_ - troughCapRadius_;
  return {xCenter_ + r * std::cos(angle), yCenter_ + r * std::sin(angle)};
}

void CustomBookingTimeView::refreshenStartBallCenter() {
  const kit::Point c = ballCentreAt(startAngle_);
  startBall_->setCenter(c);
  startBallCenter_ = c;
  const double h = troughCapRadius_;
  // The right side reaches only half as far as the others, 6.75 instead of 13.5 by default. The
  // end ball's box is cut on its left instead, which reduces the overlap when the start ball sits
  // just left of the end ball.
  startBallInsets_ = {c.y - h, c.x - h, c.y + h, c.x + h / 2};
}

void CustomBookingTimeView::refreshedEndBallCenter() {
  const kit::Point c = ballCentreAt(endAngle_);
  endBall_->setCenter(c);
  endBallCenter_ = c;
  const double h = troughCapRadius_;
  endBallInsets_ = {c.y - h, c.x - h / 2, c.y + h, c.x + h};
}

std::optional<std::string> CustomBookingTimeView::clickTimeScopeIsAvailability(const std::string& tappedHour) const {
  return BookingDialRules::availableSpanForTap(tappedHour, busy_);
}

// The index found in busy_ selects the original text, so the caller gets the span exactly as it
// was supplied.
std::string CustomBookingTimeView::getHadBookTimesScopeFromAngle(float angle) const {
  auto span = BookingDialRules::busySpanAtAngle(angle, busy_);
  return span ? invailabilityTimeArray_[span->index] : std::string();
}

// Finds how far each end may be dragged before it meets a booked span. If the rule returns no gap,
// the earlier limits stay.
void CustomBookingTimeView::getStartAngleAndEndAngleCritical() {
  if (auto gap = BookingDialRules::freeGapAround(startAngle_, endAngle_, busy_)) {
    startCriticalAngle_ = gap->first;
    endCriticalAngle_ = gap->second;
  }
}

// ---- touches ------------------------------------------------------------------------------

void CustomBookingTimeView::touchesBegan(const std::vector<kit::Touch>& touches) {
  currentBall_ = 0;
  if (touches.empty()) return;
  const kit::Point p = touches.front().locationInView(this);
  // The start ball is tested first and so wins where both boxes cover the point; hidden balls
  // cannot be picked up.
  if (inBox(p, startBallInsets_) && !startBall_->isHidden()) {
    currentBall_ = 1;
  } else if (inBox(p, endBallInsets_) && !endBall_->isHidden()) {
    currentBall_ = 2;
  }
  auto face = clock();
  // The point is in the dial's coordinates and the outline in the clock's, so the test relies on
  // both views sharing origin and size. Without a clock or an outline the tap part is skipped.
  if (face && face->pathRef() && face->pathRef()->containsPoint(p)) {
    const float theta = BookingDialRules::angleOfPoint({xCenter_, yCenter_}, p);
    if (theta >= static_cast<float>(BookingDialRules::kPi) && theta <= BookingDialRules::kLastBookableAngle) {
      const std::string booked = getHadBookTimesScopeFromAngle(theta);
      if (!booked.empty()) {
        if (clickToShowDetail_) clickToShowDetail_(booked);
        // Leaves before the limits are recomputed: the choice has not changed, so neither have
        // they.
        return;
      }
      auto choice = clickTimeScopeIsAvailability(BookingDialRules::hourSpanOfAngle(theta));
      if (choice && !choice->empty() && *choice != "(null)") setShowScale(*choice);
    }
  }
  // Comes last because a tap may just have moved both angles, and a drag in this same touch needs
  // limits for the new choice.
  getStartAngleAndEndAngleCritical();
}

void CustomBookingTimeView::touchesMoved(const std::vector<kit::Touch>& touches) {
  if (touches.empty() || currentBall_ == 0) return;
  const float theta = BookingDialRules::angleOfPoint({xCenter_, yCenter_}, touches.front().locationInView(this));
  // The moving end is judged against the opposite angle and its own critical angle. When the rule
  // gives no value, the ball, bands and label stay at the last accepted position.
  if (currentBall_ == 2) {
    auto moved = BookingDialRules::draggedEndAngle(theta, startAngle_, endCriticalAngle_);
    if (!moved) return;
    endAngle_ = *moved;
    refreshedEndBallCenter();
  } else {
    auto moved = BookingDialRules::draggedStartAngle(theta, endAngle_, startCriticalAngle_);
    if (!moved) return;
    startAngle_ = *moved;
    refreshenStartBallCenter();
  }
  setNeedsDisplay();
  showChoiceInClock(BookingDialRules::spanOfAngles(startAngle_, endAngle_));
}

// Only the end that was held is snapped; a touch that held no ball changes no angle.
void CustomBookingTimeView::touchesEnded(const std::vector<kit::Touch>&) {
  if (currentBall_ == 1) {
    startAngle_ = BookingDialRules::snappedAngle(startAngle_);
    setNeedsDisplay();
    refreshenStartBallCenter();
  } else if (currentBall_ == 2) {
    endAngle_ = BookingDialRules::snappedAngle(endAngle_);
    setNeedsDisplay();
    refreshedEndBallCenter();
  }
  currentBall_ = 0;
}

void CustomBookingTimeView::touchesCancelled(const std::vector<kit::Touch>&) { currentBall_ = 0; }

// ---- drawing ------------------------------------------------------------------------------

void CustomBookingTimeView::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  // Both angles are zero until a first span is set, so nothing is drawn before there is a choice.
  if (startAngle_ == 0 && endAngle_ == 0) return;
  drawSelfBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle(context, scaleTroughRadius_, 2 * troughCapRadius_,
                                                                 startAngle_, endAngle_);
  drawSelfBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle(context, radius_, 2 * arcWidth_, startAngle_,
                                                                 endAngle_);
}

// Traces the outer arc from start to end and the inner arc back, which closes into a band. The
// radius is the outer edge: 128 with width 31 fills from 97 to 128.
void CustomBookingTimeView::drawSelfBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle(
    kit::GraphicsContext& context, double radius, double arcWidth, double startAngle, double endAngle) const {
  const kit::Point centre{xCenter_, yCenter_};
  context.moveToPoint({xCenter_ + radius * std::cos(startAngle), yCenter_ + radius * std::sin(startAngle)});
  context.addArc(centre, radius, startAngle, endAngle, true);
  context.addArc(centre, radius - arcWidth, endAngle, startAngle, false);
  context.closePath();
  context.setFillColor(KTLOBaseUtilityHelper::colorWithHexString(std::string(kChoiceColor)));
  context.fillPath();
}
