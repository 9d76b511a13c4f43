/*
 * Turns the wheels of PickerView and DatePicker through ScrollDriver and checks selected rows,
 * dates, callbacks, wheel widths and drawn pixels. Clock feeds the plain picker and records both
 * the titles it asks for and the picks it reports, while DateFixture sets up a date picker and
 * counts its value-changed events. Expected dates pass through at and wall, which turn text into
 * moments and back in a named zone, so the machine's own zone plays no part. Several tests rely on
 * the harness clock standing at 17:00 on 5 January 2026 in Shanghai.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/DateFormatter.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "ui/DatePicker.h"
#include "ui/Label.h"
#include "ui/Image.h"
#include "ui/Painter.h"
#include "ui/PickerView.h"
#include "ui/TextMeasure.h"

using kit::Date;
using kit::DatePicker;
using kit::DatePickerMode;
using kit::PickerView;
using kit::Rect;
using kit::testing::AppHarness;
using kit::testing::ScrollDriver;

namespace {

// Hours and minutes as two wheels, "00" to "23" and "00" to "59".
struct Clock : kit::PickerViewDataSource, kit::PickerViewDelegate {
  // Read afresh at each callback, so a test can change a count and then reload. A component must
  // be below rows.size(), as rows[c] does not check it.
  std::vector<long> rows{24, 60};
  // Being a set, it folds repeated questions into one and ignores their order, so layout may ask
  // for a title twice without upsetting a test.
  std::set<std::pair<long, long>> asked;  // (component, row)
  // One "component:row" entry for each callback, in the order they came: the minute wheel turned
  // to 30 adds "1:30".
  std::vector<std::string> picks;
  long numberOfComponentsInPickerView(PickerView&) override { return static_cast<long>(rows.size()); }
  long pickerView_numberOfRowsInComponent(PickerView&, long c) override { return rows[c]; }
  std::optional<std::string> pickerView_titleForRow_forComponent(PickerView&, long row, long c) override {
    asked.insert({c, row});
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02ld", row);
    return std::string(buf);
  }
  void pickerView_didSelectRow_inComponent(PickerView&, long row, long c) override {
    picks.push_back(std::to_string(c) + ":" + std::to_string(row));
  }
};

// The picker fills the bottom of the root, 352 + 216 = 568. The fixture keeps its own hold on the
// clock, so that tests can read its records and change its rows behind the picker's back.
struct Fixture {
  std::shared_ptr<kit::View> root = kit::View::make(Rect{0, 0, 320, 568});
  std::shared_ptr<PickerView> picker = kit::View::make<PickerView>(Rect{0, 352, 320, 216});
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  Fixture() {
    root->addSubview(picker);
    picker->setDataSource(clock);
    picker->setDelegate(clock);
  }
};

// The moment of a wall-clock time in a zone.
Date at(const char* text, const char* zone = "Asia/Shanghai") {
  // Both results are dereferenced unchecked, so the zone name must be known and the text must
  // match the pattern, down to the minute. Shanghai is eight hours ahead of UTC: "2026-01-05
  // 17:00" there is 09:00 UTC.
  kit::DateFormatter f("yyyy-MM-dd HH:mm", *kit::TimeZone::timeZoneWithName(zone), kit::Locale::enUSPOSIX());
  return *f.dateFromString(text);
}

// The way back from at. With the default pattern the seconds are dropped, so a test that cares
// about them passes a pattern of its own.
std::string wall(Date d, const char* pattern = "yyyy-MM-dd HH:mm", const char* zone = "Asia/Shanghai") {
  return kit::DateFormatter(pattern, *kit::TimeZone::timeZoneWithName(zone), kit::Locale::enUSPOSIX()).stringFromDate(d);
}

// The event handler captures this to count into changes, so a fixture must stay where it was built
// and not be copied or moved. The handler is added after the zone, locale and mode are set, which
// keeps anything sent during setup out of the count.
struct DateFixture {
  std::shared_ptr<kit::View> root = kit::View::make(Rect{0, 0, 320, 568});
  std::shared_ptr<DatePicker> picker = kit::View::make<DatePicker>(Rect{0, 352, 320, 216});
  int changes = 0;
  explicit DateFixture(DatePickerMode mode) {
    root->addSubview(picker);
    picker->setTimeZone(kit::TimeZone::timeZoneWithName("Asia/Shanghai"));
    picker->setLocale(kit::Locale("zh_CN"));
    picker->setDatePickerMode(mode);
    picker->addTarget_action_forControlEvents(nullptr, [this](kit::Control&) { ++changes; }, kit::ControlEventValueChanged);
  }
  // Reads the text from the row's view. A row without a view gives "(not shown)", so a wrong row
  // fails the comparison instead of dereferencing null.
  std::string title(long component, long row) {
    auto v = picker->pickerView()->viewForRow_forComponent(row, component);
    return v ? kit::testing::UiDriver::textOf(*v) : "(not shown)";
  }
};

}  // namespace

TEST(Picker, TurningAWheelSelectsItsRowAndAsksTitlesOnlyForRowsInView) {
  Fixture f;
  // 216 points of 32-point rows: the middle row and three on each side.
  EXPECT_EQ(f.picker->visibleRowsInComponent(1), (std::vector<long>{0, 1, 2, 3}));
  EXPECT_EQ(f.clock->asked, (std::set<std::pair<long, long>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}));

  // At rest on row 30 the wheel shows 30 - 3 to 30 + 3. The loop below checks the titles gathered
  // since the start: rows 4 to 26 passed by during the turn and must not have been asked for.
  ASSERT_TRUE(ScrollDriver::spinPicker(*f.picker, 1, 30));
  EXPECT_EQ(f.clock->picks, (std::vector<std::string>{"1:30"}));
  EXPECT_EQ(f.picker->selectedRowInComponent(1), 30);
  EXPECT_EQ(f.picker->selectedRowInComponent(0), 0);
  EXPECT_EQ(f.picker->visibleRowsInComponent(1), (std::vector<long>{27, 28, 29, 30, 31, 32, 33}));
  auto middle = f.picker->viewForRow_forComponent(30, 1);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(kit::testing::UiDriver::textOf(*middle), "30");
  EXPECT_EQ(middle->frame().midY(), 108) << "the selected row sits in the middle";
  for (auto [c, r] : f.clock->asked) EXPECT_TRUE(r <= 3 || (c == 1 && r >= 27 && r <= 33)) << c << ":" << r;

  ASSERT_TRUE(ScrollDriver::spinPicker(*f.picker, 0, 23));
  EXPECT_EQ(f.clock->picks.back(), "0:23");
  // Hours end at row 23, so the driver can't bring the wheel to rest on 24 and reports false.
  EXPECT_FALSE(ScrollDriver::spinPicker(*f.picker, 0, 24)) << "no such row";
}

TEST(Picker, ATapOnANeighbouringRowTurnsToItButTheCodesSelectionTellsNothing) {
  Fixture f;
  // A selection made in code changes the selected row at once, even when animated, and leaves
  // picks empty. The tap that follows is the user's, and so it is reported.
  f.picker->selectRow_inComponent_animated(10, 0, true);
  EXPECT_EQ(f.picker->selectedRowInComponent(0), 10);
  EXPECT_TRUE(f.clock->picks.empty());

  // One row below the middle, so its centre lies 32 points under the picker's centre at 108.
  auto below = f.picker->viewForRow_forComponent(11, 0);
  ASSERT_NE(below, nullptr);
  ASSERT_TRUE(ScrollDriver::tapPoint(*f.picker, below->frame().center()));
  EXPECT_EQ(f.clock->picks, (std::vector<std::string>{"0:11"}));
  // The view is looked up again because the wheel has turned: row 11 now stands in the middle, and
  // its old centre would hit another row.
  ASSERT_TRUE(ScrollDriver::tapPoint(*f.picker, f.picker->viewForRow_forComponent(11, 0)->frame().center()));
  EXPECT_EQ(f.clock->picks.size(), 1u) << "the selected row again changes nothing";
}

TEST(Picker, WheelsShareTheWidthAndReloadingKeepsTheSelectionWithinTheRows) {
  Fixture f;
  // Two wheels with one gap between them share the 320 points, so the second starts one wheel and
  // one gap from the left.
  const double w = (320 - PickerView::kComponentSpacing) / 2;
  EXPECT_EQ(f.picker->rowSizeForComponent(0), (kit::Size{w, PickerView::kDefaultRowHeight}));
  EXPECT_EQ(f.picker->rectForComponent(1).x(), w + PickerView::kComponentSpacing);
  f.picker->selectRow_inComponent_animated(50, 1, false);
  // The picker learns of the new count through the reload. Row 50 no longer exists among 12 rows,
  // so the selection falls to the last one, 11; with no rows at all it becomes -1.
  f.clock->rows[1] = 12;
  f.picker->reloadComponent(1);
  EXPECT_EQ(f.picker->numberOfRowsInComponent(1), 12);
  EXPECT_EQ(f.picker->selectedRowInComponent(1), 11);
  f.clock->rows[1] = 0;
  f.picker->reloadAllComponents();
  EXPECT_EQ(f.picker->selectedRowInComponent(1), -1);
}

TEST(DatePicker, TurningTheTimeWheelsSendsValueChangedWithThePickedTime) {
  DateFixture f(DatePickerMode::Time);
  EXPECT_EQ(wall(f.picker->date()), "2026-01-05 17:00") << "now, on the harness clock";
  EXPECT_EQ(f.title(0, 17), "17");
  // Both wheels now stand away from the time picked below, 12 against 08 and 00 against 30. That
  // is why pickDate has to turn two wheels and two events follow.
  f.picker->setDate_animated(at("2026-01-05 12:00"), true);
  EXPECT_EQ(f.changes, 0) << "the code's date sends nothing";
  EXPECT_EQ(f.picker->pickerView()->selectedRowInComponent(0), 12);

  ASSERT_TRUE(ScrollDriver::pickDate(*f.picker, at("2026-01-05 08:30")));
  EXPECT_EQ(wall(f.picker->date()), "2026-01-05 08:30");
  EXPECT_EQ(f.changes, 2) << "one wheel, then the other";
}

TEST(DatePicker, ADateTurnedPastTheLimitsSpringsBackToThem) {
  DateFixture f(DatePickerMode::Date);
  f.picker->setMinimumDate(at("2026-01-01 00:00"));
  f.picker->setMaximumDate(at("2026-03-31 23:59"));
  // Rows count from 0 within the limits: the single year is row 0, February is month row 1 and the
  // 25th is day row 24.
  f.picker->setDate(at("2026-02-10 09:15"));
  auto& wheels = *f.picker->pickerView();
  ASSERT_EQ(wheels.numberOfComponents(), 3);
  EXPECT_EQ(wheels.numberOfRowsInComponent(0), 1) << "the years within the limits";
  EXPECT_EQ(f.title(0, 0), "2026年");
  EXPECT_EQ(f.title(1, 1), "2月");
  EXPECT_EQ(wheels.numberOfRowsInComponent(2), 28) << "the days of February 2026";

  ASSERT_TRUE(ScrollDriver::spinPicker(wheels, 2, 24));
  EXPECT_EQ(wall(f.picker->date()), "2026-02-25 09:15") << "the time of day stays";
  // Month row 5 would make it 25 June, later than the maximum, so the date becomes the maximum
  // itself, day and time included. The driver returns false since the wheel doesn't stay on the
  // row it was turned to, but the date did change, which makes this the second event.
  EXPECT_FALSE(ScrollDriver::spinPicker(wheels, 1, 5)) << "June is past the maximum: the wheel springs back";
  EXPECT_EQ(wall(f.picker->date()), "2026-03-31 23:59");
  EXPECT_EQ(wheels.selectedRowInComponent(1), 2) << "the month wheel went back to March";
  EXPECT_EQ(f.changes, 2);

  f.picker->setDate(at("2025-06-01 00:00"));
  EXPECT_EQ(wall(f.picker->date()), "2026-01-01 00:00") << "the code's date is kept within the limits too";
}

TEST(DatePicker, TheMinuteWheelStepsByTheInterval) {
  DateFixture f(DatePickerMode::Time);
  // An interval of 15 leaves the rows 00, 15, 30 and 45, so row 2 below means half past; the hour
  // 17 comes from the harness clock.
  f.picker->setMinuteInterval(15);
  auto& wheels = *f.picker->pickerView();
  EXPECT_EQ(wheels.numberOfRowsInComponent(1), 4);
  EXPECT_EQ(f.title(1, 1), "15");
  ASSERT_TRUE(ScrollDriver::spinPicker(wheels, 1, 2));
  EXPECT_EQ(wall(f.picker->date(), "HH:mm:ss"), "17:30:00");
  // 60 leaves a remainder of 4 when divided by 7, so the interval goes back to 1 instead of
  // keeping 15.
  f.picker->setMinuteInterval(7);
  EXPECT_EQ(f.picker->minuteInterval(), 1) << "an interval not dividing the hour";
}

TEST(DatePicker, TheWheelsShowTheDateInThePickersTimeZoneAndLanguage) {
  DateFixture f(DatePickerMode::DateAndTime);
  const Date moment = at("2026-01-05 17:00");
  EXPECT_EQ(f.picker->rowsForDate(moment)[1], 17);
  f.picker->setTimeZone(kit::TimeZone::utc());
  EXPECT_EQ(f.picker->rowsForDate(moment)[1], 9);
  // Taken after the zone change, as day rows are reckoned in the picker's zone. The moment falls
  // on 5 January in UTC as well, so the row still reads as today.
  const long today = f.picker->rowsForDate(moment)[0];
  EXPECT_EQ(f.title(0, today), "今天");
  EXPECT_EQ(f.title(0, today + 1), "1月6日 周二");
  f.picker->setLocale(kit::Locale("en_US"));
  EXPECT_EQ(f.title(0, today), "Today");
}

TEST(DatePicker, ADayBesideTheTimeWheelsReadsWholeAndTheTimeWheelsStayNarrow) {
  DateFixture f(DatePickerMode::DateAndTime);
  f.picker->setDate(at("2026-01-05 17:00"));
  auto& wheels = *f.picker->pickerView();
  wheels.layoutIfNeeded();
  const long today = f.picker->rowsForDate(at("2026-01-05 17:00"))[0];
  auto day = std::dynamic_pointer_cast<kit::Label>(wheels.viewForRow_forComponent(today + 1, 0));
  ASSERT_TRUE(day);
  ASSERT_EQ(kit::testing::UiDriver::textOf(*day), "1月6日 周二");
  // A sample with two digits in both month and day, measured in the font the wheel really uses,
  // since the 6 January row on show is shorter than what the wheel must hold.
  const double needed = kit::TextMeasure::sizeWithFont("12月28日 周一", day->font()).width;
  EXPECT_GE(wheels.rectForComponent(0).width(), needed) << "the longest day fits its wheel";
  EXPECT_LT(wheels.rectForComponent(1).width(), wheels.rectForComponent(0).width());
  EXPECT_GE(wheels.rectForComponent(1).width(),
            kit::TextMeasure::sizeWithFont("23", day->font()).width) << "an hour still fits";
  EXPECT_LE(wheels.rectForComponent(2).maxX(), 320);
}

TEST(DatePicker, CountDownWheelsSetTheDuration) {
  DateFixture f(DatePickerMode::CountDownTimer);
  auto& wheels = *f.picker->pickerView();
  ASSERT_TRUE(ScrollDriver::spinPicker(wheels, 0, 1));
  ASSERT_TRUE(ScrollDriver::spinPicker(wheels, 1, 30));
  // One hour and 30 minutes: 3600 + 1800 seconds.
  EXPECT_EQ(f.picker->countDownDuration(), 5400);
  EXPECT_EQ(f.title(1, 30), "30 分钟");
  EXPECT_EQ(f.changes, 2);
}

// A wheel taller than a whole number of rows (the car-pool form's 246
// points) cuts its outermost rows; they stay shown, drawn faint, while the
// chosen row reads at full strength.
TEST(DatePicker, TheRowsTheEdgesCutThroughShowFaintAndTheChosenRowDark) {
  std::shared_ptr<kit::View> root = kit::View::make(Rect{0, 0, 320, 568});
  auto picker = kit::View::make<DatePicker>(Rect{0, 322, 320, 246});
  root->addSubview(picker);
  picker->setBackgroundColor(kit::Color::whiteColor());
  picker->setTimeZone(kit::TimeZone::timeZoneWithName("Asia/Shanghai"));
  picker->setLocale(kit::Locale("zh_CN"));
  picker->setDatePickerMode(DatePickerMode::DateAndTime);
  picker->setDate(at("2026-01-05 17:00"));
  auto& wheels = *picker->pickerView();
  wheels.layoutIfNeeded();
  // The chosen date is also today on the harness clock, so this row is both the selected one and
  // the middle one looked up later.
  const long today = picker->rowsForDate(at("2026-01-05 17:00"))[0];
  const auto shown = wheels.visibleRowsInComponent(0);
  ASSERT_FALSE(shown.empty());
  auto top = wheels.viewForRow_forComponent(shown.front(), 0);
  ASSERT_TRUE(top);
  // These two checks make sure the case is the one meant: with a height that fits whole rows no
  // row would cross the edge, and the faintness checks would look at the wrong thing.
  ASSERT_LT(top->frame().minY(), 0) << "the top row is cut by the edge";
  ASSERT_GT(top->frame().maxY(), 0) << "and still shown";
  const double scale = 2;
  auto picture = kit::Painter::render(wheels, scale);
  // The darkest channel of the day wheel's pixels in a band of points.
  auto darkest = [&](double fromY, double toY) {
    // Frames are in points and the picture has two pixels to a point, so each bound is multiplied
    // by scale. The upper bounds are left out, which keeps the neighbouring wheel's pixels away.
    const Rect column = wheels.rectForComponent(0);
    int dark = 255;
    for (int y = static_cast<int>(fromY * scale); y < static_cast<int>(toY * scale); ++y)
      for (int x = static_cast<int>(column.minX() * scale); x < static_cast<int>(column.maxX() * scale); ++x) {
        const auto p = picture->pixelAt(x, y);
        // Over the white form: a clear pixel is white.
        const int ink = std::min({int(p.r), int(p.g), int(p.b)});
        // Lays the pixel over white by its alpha. Black at alpha 128 gives 255 - 128 = 127, and a
        // fully clear pixel gives 255 whatever its colour.
        dark = std::min(dark, 255 - int(p.a) * (255 - ink) / 255);
      }
    return dark;
  };
  auto middle = wheels.viewForRow_forComponent(today, 0);
  ASSERT_TRUE(middle);
  // The minimum over a band answers two questions: below 0x60 means at least one pixel is dark,
  // while above 0x90 means not a single one is.
  EXPECT_LT(darkest(middle->frame().minY(), middle->frame().maxY()), 0x60) << "the chosen day reads dark";
  // The band starts at 0 and not at the row's minY, which is negative and lies outside the
  // picture. The bottom band stops at the wheels' height for the same reason.
  EXPECT_GT(darkest(0, top->frame().maxY()), 0x90) << "the cut row at the top shows faint";
  auto bottom = wheels.viewForRow_forComponent(shown.back(), 0);
  ASSERT_TRUE(bottom);
  ASSERT_GT(bottom->frame().maxY(), wheels.bounds().height());
  EXPECT_GT(darkest(bottom->frame().minY(), wheels.bounds().height()), 0x90) << "so does the cut row at the bottom";
}
