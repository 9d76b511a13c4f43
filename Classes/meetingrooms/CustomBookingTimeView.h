#pragma once
// The booking dial: the transparent touch layer over the booked-time clock
// (GraphicTestView, its superview and referenceView). A tap on the ring
// picks the hour under the finger, turned by the availability rule into the
// nearest bookable half hour or hour; a drag of one of the two balls moves
// that end in half-hour steps within the free gap, the choice staying 30
// minutes to 2 hours long. A tap on a booked span chooses nothing and hands
// the span's text to clickToShowDetail. The choice is drawn as two bands
// ("#8257ff") and written into the clock's centre label, where the booking
// screen reads it.
//
// Booked spans: the first 24 fill the fixed tables (one pair per half-hour
// slot of the day); every span of the list, also beyond 24, is drawn by the
// clock and taken into account by taps and drags. The clock is held weakly.
// Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meetingrooms/BookingDialRules.h"
#include "ui/View.h"

class GraphicTestView;

class CustomBookingTimeView : public kit::View {
 public:
  static constexpr std::size_t kTablePairs = 24;
  static constexpr const char* kBusy = "busy";
  static constexpr const char* kChoiceColor = "#8257ff";
  using DetailBlock = std::function<void(const std::string& span)>;

  CustomBookingTimeView(const kit::Rect& frame, const std::string& boardName);
  static std::shared_ptr<CustomBookingTimeView> initWithFrame_boardName(const kit::Rect& frame,
                                                                        const std::string& boardName);

  void resetInvailabilityTimeArray(std::vector<std::string> spans);
  void setShowScale(const std::string& span);
  void setClickToShowDetail(DetailBlock block) { clickToShowDetail_ = std::move(block); }
  void setReferenceView(const std::shared_ptr<GraphicTestView>& clock) { referenceView_ = clock; }

  void touchesBegan(const std::vector<kit::Touch>& touches) override;
  void touchesMoved(const std::vector<kit::Touch>& touches) override;
  void touchesEnded(const std::vector<kit::Touch>& touches) override;
  void touchesCancelled(const std::vector<kit::Touch>& touches) override;
  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;

  // The availability rule of a tapped hour against this dial's booked spans.
  std::optional<std::string> clickTimeScopeIsAvailability(const std::string& tappedHour) const;
  // The booked span's text under an angle, "" when none.
  std::string getHadBookTimesScopeFromAngle(float angle) const;
  void getStartAngleAndEndAngleCritical();
  void refreshenStartBallCenter();
  void refreshedEndBallCenter();
  void drawSelfBookScaleFillArcWithRadius_arcWidth_startAngle_endAngle(kit::GraphicsContext& context, double radius,
                                                                      double arcWidth, double startAngle,
                                                                      double endAngle) const;
  static bool arrayData_isAvilablityWithinCount(const kit::Value& object, std::size_t count);

  // ---- reading
  float startAngle() const { return startAngle_; }
  float endAngle() const { return endAngle_; }
  float startCriticalAngle() const { return startCriticalAngle_; }
  float endCriticalAngle() const { return endCriticalAngle_; }
  int currentBall() const { return currentBall_; }
  const std::array<float, 2 * kTablePairs>& invailabilityAngleDistrict() const { return angleTable_; }
  const std::array<int, 2 * kTablePairs>& invailabilityTimeDistrict() const { return slotTable_; }
  const std::vector<std::string>& invailabilityTimeArray() const { return invailabilityTimeArray_; }
  const std::shared_ptr<kit::View>& startBall() const { return startBall_; }
  const std::shared_ptr<kit::View>& endBall() const { return endBall_; }
  const kit::EdgeInsets& startBallInsets() const { return startBallInsets_; }
  const kit::EdgeInsets& endBallInsets() const { return endBallInsets_; }
  double xCenter() const { return xCenter_; }
  double yCenter() const { return yCenter_; }
  double radius() const { return radius_; }
  double scaleTroughRadius() const { return scaleTroughRadius_; }
  double troughCapRadius() const { return troughCapRadius_; }
  double arcWidth() const { return arcWidth_; }
  // Where a ball sits at an angle, in the dial's coordinates.
  kit::Point ballCentreAt(float angle) const;

 private:
  std::shared_ptr<kit::View> makeBall() const;
  void showChoiceInClock(const std::string& span);
  std::shared_ptr<GraphicTestView> clock() const;

  double xCenter_ = 0, yCenter_ = 0;
  double radius_ = 128, scaleTroughRadius_ = 158, troughCapRadius_ = 13.5, arcWidth_ = 15.5;
  std::array<float, 2 * kTablePairs> angleTable_{};
  std::array<int, 2 * kTablePairs> slotTable_{};
  std::vector<BookingDialRules::BusySpan> busy_;
  float startAngle_ = 0, endAngle_ = 0;
  std::weak_ptr<GraphicTestView> referenceView_;
  DetailBlock clickToShowDetail_;
  std::vector<std::string> invailabilityTimeArray_;
  std::shared_ptr<kit::View> startBall_, endBall_;
  int currentBall_ = 0;
  float startCriticalAngle_ = 0, endCriticalAngle_ = 0;
  kit::Point startBallCenter_, endBallCenter_;
  kit::EdgeInsets startBallInsets_, endBallInsets_;
};
