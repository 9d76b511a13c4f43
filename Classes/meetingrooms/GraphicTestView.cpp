/*
 * Paints the clock's ring and its booked and closed spans, and holds the centre label that carries
 * the chosen span as text. New spans are only stored and a redraw requested; drawRect then turns
 * each text into angles and fills the matching part of the ring. The ring's outline is kept apart
 * from the painting so that the dial above can test whether a touch falls on it. Radius and centre
 * are shared by outline and painting, which keeps what is touched equal to what is seen.
 */
#include "meetingrooms/GraphicTestView.h"

#include <cmath>

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/DeviceProfile.h"
#include "meetingrooms/BookingDialRules.h"
#include "shell/UILabelCustomer.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr double kLabelSide = 128;

kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }

}  // namespace

// Compares the distance from the centre with both radii, edges included. With the default radius
// of 128 and thickness of 31, distances from 97 to 128 are on the ring.
bool GraphicTestView::RingPath::containsPoint(kit::Point p) const {
  const double d = std::hypot(p.x - centre.x, p.y - centre.y);
  return d >= innerRadius && d <= outerRadius;
}

GraphicTestView::GraphicTestView(const kit::Rect& frame, const std::string& boardName) : kit::View(frame) {
  setBackgroundColor(kit::Color::clear());
  face_ = std::make_shared<kit::ImageView>(kit::Rect(0, 0, frame.width(), frame.height()));
  face_->setImage(kit::Image::imageNamed(boardName));
  addSubview(face_);
  xCenter_ = frame.width() / 2;
  yCenter_ = frame.height() / 2;

  // Centres a 128-point square: in a frame 300 wide the left edge is 150 - 64 = 86.
  showLabel_ = std::make_shared<kit::Label>(
      kit::Rect(xCenter_ - kLabelSide / 2, yCenter_ - kLabelSide / 2, kLabelSide, kLabelSide));
  showLabel_->setBackgroundColor(kit::Color::clear());
  showLabel_->setTextAlignment(kit::TextAlignment::Center);
  showLabel_->setTextColor(hex("#414040"));
  showLabel_->setFont(kit::Font::fontWithName_size("Helvetica", 22));
  addSubview(showLabel_);
  tipsLabel_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(tipsLabelRect_, std::string(kTip), 13,
                                                                          hex("#808080"));
  // The tip is a child of the centre label, so its frames are measured from that label's corner,
  // not from the clock's.
  showLabel_->addSubview(tipsLabel_);

  const double width = kit::DeviceProfile::current().screenWidth();
  // These values must match the ones CustomBookingTimeView sets for the same width, or the chosen
  // band would not lie on the ring.
  if (width == 320) {
    radius_ = 107;
    scaleTroughRadius_ = (width - 58) / 2;
  }
}

std::shared_ptr<GraphicTestView> GraphicTestView::initWithFrame_boardName(const kit::Rect& frame,
                                                                          const std::string& boardName) {
  return std::make_shared<GraphicTestView>(frame, boardName);
}

void GraphicTestView::setInvailabilityTimeArray(std::vector<std::string> spans) {
  invailabilityTimeArray_ = std::move(spans);
  setNeedsDisplay();
}

void GraphicTestView::setShowTimeScope(const std::optional<std::string>& span) { showLabel_->setText(span); }

// Tells a label without text apart from one holding a span, so a reader can see that nothing has
// been chosen.
std::optional<std::string> GraphicTestView::showTimeScope() const {
  if (!showLabel_->hasText()) return std::nullopt;
  return showLabel_->text();
}

void GraphicTestView::setTips(const std::string& tips) {
  tips_ = tips;
  tipsLabel_->setText(tips_);
}

// Spreads the tip over the whole label square; resetTipsFrame puts it back into its strip 13
// points high, 29 below the top.
void GraphicTestView::setTipsInCenter() { tipsLabel_->setFrame({0, 0, kLabelSide, kLabelSide}); }

void GraphicTestView::resetTipsFrame() { tipsLabel_->setFrame(tipsLabelRect_); }

void GraphicTestView::didMoveToWindow() {
  // The call also comes when the view leaves its window; window() is then null and the last
  // outline is kept.
  if (window()) rebuildRingPath();
}

void GraphicTestView::rebuildRingPath() {
  pathRef_ = RingPath{{xCenter_, yCenter_}, radius_ - kRingThickness, radius_};
}

void GraphicTestView::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  rebuildRingPath();
  const kit::Point centre{xCenter_, yCenter_};
  const double inner = radius_ - kRingThickness;
  // The inner circle is traced one way and the outer one the other way. Under the nonzero winding
  // rule they cancel inside the inner circle, leaving the middle open and filling only the ring.
  context.moveToPoint({xCenter_ + inner, yCenter_});
  context.addArc(centre, inner, 0, -2 * BookingDialRules::kPi, false);
  context.closePath();
  context.moveToPoint({xCenter_ + radius_, yCenter_});
  context.addArc(centre, radius_, 0, 2 * BookingDialRules::kPi, true);
  context.closePath();
  context.setFillColor(hex(kRingColor));
  context.fillPath();
  for (const auto& span : invailabilityTimeArray_) setShowScale(context, span);
  // Painted after the booked spans so that the closed hour covers any of them that reach into it.
  setShowScale(context, kClosedSpan);
}

// A text that cannot be split into two times is skipped and the other spans still appear. The
// closed colour depends on the exact text of kClosedSpan; the same hours written differently get
// the booked colour.
void GraphicTestView::setShowScale(kit::GraphicsContext& context, const std::string& span) {
  auto parts = BookingDialRules::partsOfSpan(span);
  if (!parts) return;
  drawOhersBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle_colorStr(
      context, radius_, kRingThickness, BookingDialRules::angleOfTime(parts->first),
      BookingDialRules::angleOfTime(parts->second), span == kClosedSpan ? kClosedColor : kBookedColor);
}

void GraphicTestView::drawOhersBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle(kit::GraphicsContext& context,
                                                                                       double radius, double arcWidth,
                                                                                       double startAngle,
                                                                                       double endAngle) {
  drawOhersBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle_colorStr(context, radius, arcWidth, startAngle,
                                                                            endAngle, kBookedColor);
}

// An end angle below the start gains full turns until it is not: start 5.76 and end 3.14 become
// 5.76 to 9.42, an arc of 3.66. Equal angles are not wrapped and give an empty band.
void GraphicTestView::drawOhersBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle_colorStr(
    kit::GraphicsContext& context, double radius, double arcWidth, double startAngle, double endAngle,
    const std::string& colorStr) {
  const kit::Point centre{xCenter_, yCenter_};
  // Growing angles turn clockwise; an end before the start wraps round to it.
  double end = endAngle;
  while (end < startAngle) end += 2 * BookingDialRules::kPi;
  context.moveToPoint({xCenter_ + radius * std::cos(startAngle), yCenter_ + radius * std::sin(startAngle)});
  context.addArc(centre, radius, startAngle, end, true);
  // Runs back along the inner edge in the opposite direction, so that closing the path yields a
  // band and not a pie slice.
  context.addArc(centre, radius - arcWidth, end, startAngle, false);
  context.closePath();
  context.setFillColor(KTLOBaseUtilityHelper::colorWithHexString(colorStr));
  context.fillPath();
}
