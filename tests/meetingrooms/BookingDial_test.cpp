// The booking dial's arithmetic (slots, angles, texts, the availability
// rule, drags) and the two dial views driven by touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "meetingrooms/BookingDialRules.h"
#include "meetingrooms/CustomBookingTimeView.h"
#include "meetingrooms/GraphicTestView.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Painter.h"
#include "ui/TouchDelivery.h"

namespace {

namespace rules = BookingDialRules;
constexpr double kPi = rules::kPi;

float at(const std::string& time) { return rules::angleOfTime(time); }
// An angle a number of minutes past a time.
float past(const std::string& time, double minutes) { return static_cast<float>(at(time) + minutes / 60 * kPi / 6); }

TEST(BookingDialRules, TimesSlotsAndAnglesConvert) {
  const struct {
    std::string time;
    int slot;
    double angle;
  } times[] = {
      {"9:00", 0, kPi},           {"9:30", 1, kPi + kPi / 12},   {"10:00", 2, kPi + kPi / 6},
      {"10:15", 3, kPi + kPi / 4}, {"12:00", 6, 1.5 * kPi},       {"15:00", 12, 2 * kPi},
      {"18:00", 18, 2.5 * kPi},   {"20:00", 22, 17 * kPi / 6},   {"21:00", 24, 3 * kPi},
  };
  for (const auto& t : times) {
    EXPECT_EQ(rules::slotOfTime(t.time), t.slot) << t.time;
    EXPECT_NEAR(rules::angleOfTime(t.time), t.angle, 1e-5) << t.time;
  }
  const struct {
    int slot;
    std::optional<std::string> text;
  } slots[] = {{0, "9:00"}, {1, "9:30"}, {7, "12:30"}, {22, "20:00"}, {-2, "8:00"}, {-1, std::nullopt}};
  for (const auto& s : slots) EXPECT_EQ(rules::timeOfSlot(s.slot), s.text) << s.slot;

  const struct {
    float angle;
    std::string hour, nearest;
  } angles[] = {
      {past("14:00", 40), "14:00-15:00", "14:30"}, {past("10:00", 20), "10:00-11:00", "10:30"},
      {at("10:15"), "10:00-11:00", "10:30"},        {past("10:00", 15), "10:00-11:00", "10:00"},
      {past("9:00", 5), "9:00-10:00", "9:00"},       {past("19:30", 29), "19:00-20:00", "20:00"},
  };
  for (const auto& a : angles) {
    EXPECT_EQ(rules::hourSpanOfAngle(a.angle), a.hour) << a.angle;
    EXPECT_EQ(rules::timeOfAngle(a.angle), a.nearest) << a.angle;
  }
  EXPECT_EQ(rules::spanOfAngles(past("10:00", 20), past("11:00", 50)), "10:30-12:00");
}

TEST(BookingDialRules, PointsAroundTheCentreGiveClockAngles) {
  const kit::Point c{100, 100};
  const struct {
    kit::Point p;
    double angle;
  } cases[] = {
      {{0, 100}, kPi},           {{100.5, 0}, 0},  // the dead strip around the vertical
      {{101.5, 0}, 1.5 * kPi},   {{98.5, 0}, 1.5 * kPi}, {{200, 100}, 2 * kPi},
      {{101.5, 200}, 2.5 * kPi}, {{0, 101}, 3 * kPi},    {{50, 50}, 1.25 * kPi},
  };
  for (const auto& k : cases) EXPECT_NEAR(rules::angleOfPoint(c, k.p), k.angle, 0.02) << k.p.x << "," << k.p.y;
}

TEST(BookingDialRules, TappedHourBecomesTheNearestBookableSpan) {
  const struct {
    std::vector<std::string> busy;
    std::string tapped;
    std::optional<std::string> chosen;
  } cases[] = {
      {{}, "14:00-15:00", "14:00-15:00"},
      {{"10:00-10:30", "14:00-15:00"}, "10:00-11:00", "10:30-11:30"},
      {{"10:00-10:30", "14:00-15:00"}, "9:00-10:00", "9:00-10:00"},
      {{"10:00-10:30", "14:00-15:00"}, "16:00-17:00", "16:00-17:00"},
      {{"10:30-11:00"}, "10:00-11:00", "9:30-10:30"},
      {{"9:30-10:00", "10:30-11:00"}, "10:00-11:00", "10:00-10:30"},
      {{"10:00-10:30", "11:00-12:00"}, "10:00-11:00", "10:30-11:00"},
      {{"10:00-10:30", "10:30-12:00"}, "10:00-11:00", std::nullopt},
      {{"10:00-11:00"}, "10:00-11:00", std::nullopt},
      {{"9:00-9:30"}, "9:00-10:00", "9:30-10:30"},
      // After the last booking the day's closing at 20:00 bounds the gap.
      {{"17:00-17:30"}, "17:00-18:00", "17:30-18:30"},
      {{"18:00-19:30"}, "19:00-20:00", "19:30-20:00"},
      {{"18:00-20:00"}, "19:00-20:00", std::nullopt},
      {{}, "20:00-21:00", std::nullopt},
      {{}, "nothing", std::nullopt},
  };
  for (const auto& c : cases) {
    std::string label = c.tapped;
    for (const auto& b : c.busy) label += " " + b;
    EXPECT_EQ(rules::availableSpanForTap(c.tapped, rules::busySpansOf(c.busy)), c.chosen) << label;
  }
}

TEST(BookingDialRules, BookedSpanUnderAnAngleAndTheFreeGapAroundAChoice) {
  const auto busy = rules::busySpansOf({"10:00-11:00", "bad", "11:00-12:00", "14:00-15:00"});
  ASSERT_EQ(busy.size(), 3u);
  EXPECT_EQ(busy[1].index, 2u);  // the malformed entry keeps its place
  const struct {
    float angle;
    std::optional<std::size_t> index;
  } taps[] = {{past("10:00", 45), 0}, {at("11:00"), 0}, {past("11:00", 1), 2}, {past("14:00", 30), 3},
              {past("12:00", 30), std::nullopt}};
  for (const auto& t : taps) {
    auto span = rules::busySpanAtAngle(t.angle, busy);
    EXPECT_EQ(span ? std::optional<std::size_t>(span->index) : std::nullopt, t.index) << t.angle;
  }
  auto gap = rules::freeGapAround(at("12:00"), at("13:00"), busy);
  ASSERT_TRUE(gap);
  EXPECT_FLOAT_EQ(gap->first, at("12:00"));
  EXPECT_FLOAT_EQ(gap->second, at("14:00"));
  gap = rules::freeGapAround(at("15:00"), at("16:00"), busy);
  ASSERT_TRUE(gap);
  EXPECT_FLOAT_EQ(gap->second, rules::kEndOfDayAngle);
  EXPECT_FALSE(rules::freeGapAround(at("10:30"), at("11:30"), busy));
}

TEST(BookingDialRules, DraggedBallsStayInTheirGapAndBetweenHalfAnHourAndTwoHours) {
  const float start = at("10:00"), end = at("11:00");
  const struct {
    bool endBall;
    float touch, critical;
    std::optional<std::string> time;
  } cases[] = {
      {true, past("11:40", 0), at("11:30"), "11:30"},    // stops at the next booking
      {true, at("13:00"), rules::kEndOfDayAngle, "12:00"},  // at most two hours
      {true, past("10:00", 20), rules::kEndOfDayAngle, std::nullopt},  // under half an hour
      {true, past("20:00", 10), rules::kEndOfDayAngle, std::nullopt},  // past 20:00
      {false, at("9:00"), 0, "9:00"},
      {false, past("9:00", -10), 0, std::nullopt},   // before 9:00
      {false, at("9:30"), at("9:30"), "9:30"},       // after the booking before
      {false, at("9:30"), at("10:00"), "10:00"},
      {false, past("10:00", 40), 0, std::nullopt},   // under half an hour
  };
  for (const auto& c : cases) {
    auto moved = c.endBall ? rules::draggedEndAngle(c.touch, start, c.critical)
                           : rules::draggedStartAngle(c.touch, end, c.critical);
    std::optional<std::string> time;
    if (moved) time = rules::timeOfAngle(*moved);
    EXPECT_EQ(time, c.time) << (c.endBall ? "end " : "start ") << c.touch;
  }
  EXPECT_FLOAT_EQ(rules::snappedAngle(past("10:00", 20)), at("10:30"));
  EXPECT_FLOAT_EQ(rules::snappedAngle(past("10:00", 15)), at("10:00"));
}

// ---- the views --------------------------------------------------------------------------

struct Dial {
  std::shared_ptr<kit::View> root = std::make_shared<kit::View>(kit::Rect(0, 0, 262, 262));
  std::shared_ptr<GraphicTestView> clock = GraphicTestView::initWithFrame_boardName({0, 0, 262, 262}, "board_for5.png");
  std::shared_ptr<CustomBookingTimeView> dial = CustomBookingTimeView::initWithFrame_boardName({0, 0, 262, 262}, "board_for5.png");
  std::vector<std::string> details;

  explicit Dial(const std::vector<std::string>& busy, const std::string& shown = "busy") {
    root->addSubview(clock);
    clock->addSubview(dial);
    dial->setReferenceView(clock);
    dial->setShowScale(shown);
    dial->resetInvailabilityTimeArray(busy);
    clock->setInvailabilityTimeArray(busy);
    dial->setClickToShowDetail([this](const std::string& span) { details.push_back(span); });
  }
  kit::GraphicsContext draw() {
    kit::GraphicsContext context(clock->bounds());
    clock->drawRect(context, clock->bounds());
    return context;
  }
  // A point on the middle of the clock ring at a time plus minutes.
  kit::Point onRing(const std::string& time, double minutes) const {
    const double r = clock->radius() - GraphicTestView::kRingThickness / 2;
    const float a = past(time, minutes);
    return {dial->xCenter() + r * std::cos(a), dial->yCenter() + r * std::sin(a)};
  }
  std::optional<std::string> choice() const { return clock->showTimeScope(); }
};

TEST(BookingDialViews, TapsChooseFreeHoursAndOpenBookedSpans) {
  Dial d({"10:00-10:30", "14:00-15:00"});
  kit::TouchDelivery::tap(*d.root, d.onRing("10:00", 45));
  EXPECT_FALSE(d.choice()) << "before the first drawing nothing is on the ring";
  d.draw();
  kit::TouchDelivery::tap(*d.root, d.onRing("10:00", 45));
  EXPECT_EQ(d.choice(), "10:30-11:30");
  EXPECT_FALSE(d.dial->startBall()->isHidden());
  kit::TouchDelivery::tap(*d.root, d.onRing("14:00", 30));
  EXPECT_EQ(d.details, std::vector<std::string>{"14:00-15:00"});
  EXPECT_EQ(d.choice(), "10:30-11:30") << "a booked span chooses nothing";
  kit::TouchDelivery::tap(*d.root, d.onRing("20:00", 20));
  EXPECT_EQ(d.choice(), "10:30-11:30") << "the closed hour chooses nothing";
  d.dial->setShowScale("busy");
  EXPECT_TRUE(d.dial->startBall()->isHidden());
  EXPECT_TRUE(d.dial->endBall()->isHidden());
  EXPECT_EQ(d.choice(), "10:30-11:30");
}

TEST(BookingDialViews, DraggingTheEndBallStopsAtTheNextBookingAndSnaps) {
  Dial d({"12:00-13:00"}, "10:00-11:00");
  d.draw();
  const kit::Point endBall = d.dial->ballCentreAt(d.dial->endAngle());
  auto trackAt = [&](const std::string& time, double minutes) { return d.dial->ballCentreAt(past(time, minutes)); };
  kit::TouchDelivery::begin(*d.root, endBall);
  EXPECT_EQ(d.dial->currentBall(), 2);
  kit::TouchDelivery::move(*d.root, trackAt("11:00", 20));
  EXPECT_EQ(d.choice(), "10:00-11:30");
  kit::TouchDelivery::move(*d.root, trackAt("12:00", 40));
  EXPECT_EQ(d.choice(), "10:00-12:00") << "not past the next booking";
  kit::TouchDelivery::move(*d.root, trackAt("11:00", 20));
  kit::TouchDelivery::end(*d.root, trackAt("11:00", 20));
  EXPECT_EQ(d.dial->currentBall(), 0);
  EXPECT_FLOAT_EQ(d.dial->endAngle(), at("11:30")) << "11:20 snaps to 11:30";
}

TEST(BookingDialViews, MoreBookedSpansThanTheTablesHoldAreDrawnAndChecked) {
  std::vector<std::string> busy(CustomBookingTimeView::kTablePairs, "not a span");
  busy.push_back("16:00-17:00");
  Dial d(busy);
  const auto& table = d.dial->invailabilityAngleDistrict();
  EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](float a) { return a == 0; }));
  const auto drawing = d.draw();
  kit::TouchDelivery::tap(*d.root, d.onRing("16:00", 30));
  EXPECT_EQ(d.details, std::vector<std::string>{"16:00-17:00"});
  // The ring, the booked span and the closed hour: three fills.
  const auto fills = drawing.operationsOfKind(kit::GraphicsContext::Kind::FillPath);
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[1]->color, *kit::Color::fromHex("#ffdbc1"));
  EXPECT_EQ(fills[2]->color, *kit::Color::fromHex("#fafafa"));
}

TEST(BookingDialViews, ClockDrawsTheRingBookedSpansAndTheClosedHour) {
  Dial d({"10:00-11:30"});
  EXPECT_FALSE(d.clock->pathRef());
  const auto drawing = d.draw();
  ASSERT_TRUE(d.clock->pathRef());
  const auto arcs = drawing.operationsOfKind(kit::GraphicsContext::Kind::Arc);
  // Two circles for the ring, then two arcs for each band.
  ASSERT_EQ(arcs.size(), 6u);
  EXPECT_NEAR(arcs[2]->startAngle, at("10:00"), 1e-5);
  EXPECT_NEAR(arcs[2]->endAngle - arcs[2]->startAngle, kPi / 4, 1e-5) << "10:00 to 11:30 is 45 degrees";
  EXPECT_NEAR(arcs[4]->startAngle, at("20:00"), 1e-5);
  EXPECT_NEAR(arcs[4]->endAngle, 3 * kPi, 1e-5) << "the closed hour runs to the nine-o'clock position";
  EXPECT_EQ(d.clock->tipsLabel()->text(), "您将预定");
  EXPECT_FALSE(d.clock->showTimeScope());
}

// The chosen range as drawn over the face on a 320-point screen: a band on
// the clock ring (radius 107, 27 thick) and one on the face's outer track
// (radius 131, 23 thick), with the balls centred on that track.
TEST(BookingDialViews, TheChoiceIsDrawnOnTheRingAndOnTheFacesOuterTrack) {
  Dial d({}, "9:00-10:00");
  ASSERT_EQ(d.dial->radius(), 107);
  ASSERT_EQ(d.dial->scaleTroughRadius(), 131);
  ASSERT_EQ(d.dial->troughCapRadius(), 11.5);
  const double scale = 2;
  auto picture = kit::Painter::render(*d.root, scale);
  auto colourAt = [&](double angle, double r) {
    return picture->pixelAt(static_cast<int>((131 + r * std::cos(angle)) * scale),
                            static_cast<int>((131 + r * std::sin(angle)) * scale));
  };
  // "#8257ff", the choice's colour.
  auto chosen = [](kit::Image::RGBA p) { return std::abs(p.r - 0x82) < 12 && std::abs(p.g - 0x57) < 12 && p.b > 0xF0; };
  const double middle = past("9:00", 30);
  for (double r : {82.0, 94.0, 105.0, 110.0, 120.0, 129.5}) EXPECT_TRUE(chosen(colourAt(middle, r))) << "r " << r;
  for (double r : {76.0, 133.0}) EXPECT_FALSE(chosen(colourAt(middle, r))) << "r " << r;
  // Away from the choice, the face's own track lies where the band runs.
  const double free = past("15:00", 0);
  const auto white = kit::Image::RGBA{0xFF, 0xFF, 0xFF, 0xFF};
  for (double r : {110.0, 120.0, 129.5}) {
    const auto p = colourAt(free, r);
    EXPECT_TRUE(p.a > 0 && p != white) << "the face's track at r " << r;
  }
  EXPECT_EQ(colourAt(free, 133).a, 0) << "nothing of the face beyond the track";
  // Each ball's centre is on the middle of the track.
  for (const auto* ball : {d.dial->startBall().get(), d.dial->endBall().get()}) {
    const kit::Rect f = ball->frame();
    EXPECT_NEAR(std::hypot(f.midX() - 131, f.midY() - 131), 131 - 11.5, 0.01);
    EXPECT_NEAR(f.width(), 23, 0.01);
  }
}

}  // namespace
