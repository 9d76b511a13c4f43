// The attendance calendar on the my-attendance page: the grid and its rows
// for months of every shape, the records aligned to their days with
// fillers, the two months it moves between, the day detail, and replies
// that arrive after the user moved on.
#include <gtest/gtest.h>

#include "attendance/KLOAttendanceCalendarView.h"
#include "attendance/KLOAttendanceRecordViewController.h"
#include "attendance/KLORecordDetailByDateView.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/NotificationCenter.h"
#include "foundation/TextForms.h"
#include "server/ReplyGate.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "ui/Button.h"
#include "ui/GraphicsContext.h"
#include "ui/Label.h"

namespace {

using atttest::harness;
using atttest::month;
using atttest::ok;
using Calendar = KLOAttendanceCalendarView;
using Cell = KLOCustomeCalendarUnitView;
using Page = KLOAttendanceRecordViewController;

// One element of the "attendanceCalendar" reply. In these tests status "1" marks a normal day and
// "0" an abnormal one.
kit::Value record(const std::string& date, const char* status) {
  return kit::Value::dictionary({{"date", date}, {"status", status}});
}

// Opens the page against scripted replies. A test scripts them before it calls open(), because
// pushing the page already starts the loads.
class CalendarTest : public atttest::AttendanceApp {
 protected:
  // Scripts the replies of one page opening: the server's date, the month,
  // its records and the selected day's detail.
  void scriptOpening(const std::string& today, int days, int firstWeekday, const kit::Value& records,
                     int shownMonths = 2) {
    server().script("currentDate", ok(kit::Value::dictionary({{"serverDate", today + " 10:00:00"}})));
    server().script("calendarDate", month(today, days, firstWeekday, shownMonths));
    server().script("attendanceCalendar", ok(records));
    server().script("getAttendanceDetailsByDate",
                    ok(kit::Value::dictionary({{"kqYgsb", "08:51:02"}, {"kqYgxb", ""}, {"details", "正常"}})));
  }
  // Creates the page by its registered class name and pushes it. The check is an EXPECT because
  // gtest's ASSERT macros work only in functions that return void, so a failed creation is
  // reported here without ending the test.
  std::shared_ptr<Page> open() {
    auto page = std::dynamic_pointer_cast<Page>(
        kit::ClassRegistry::shared().create("KLOAttendanceRecordViewController", "init"));
    EXPECT_TRUE(page);
    pushOnHomeTab(page);
    return page;
  }
  // Every load of the opening has come back and been handled.
  bool loaded(std::size_t months, std::size_t recordLists, std::size_t details) {
    // The counts are totals since the test began, not per opening: a second opening waits for 2, 2
    // and 2. The month comes first because the records and the detail are requested only after a
    // month reply has been handled, and each wait lets the app handle what has arrived. The first
    // wait that fails skips the rest.
    return waitForSent("calendarDate", months) && waitForSent("attendanceCalendar", recordLists) &&
           waitForSent("getAttendanceDetailsByDate", details);
  }
  // Returns the grid's cells in subview order, which the month test relies on: blank fillers
  // first, then the days from 1 up. A subview of another class would come back as null.
  static std::vector<std::shared_ptr<Cell>> cells(const Calendar& calendar) {
    std::vector<std::shared_ptr<Cell>> out;
    for (const auto& v : calendar.calenderView()->subviews()) out.push_back(std::dynamic_pointer_cast<Cell>(v));
    return out;
  }
};

// Weekdays count from 1 for Sunday, so a month has firstWeekday - 1 blank cells before day 1, and
// its rows are that number plus the days, divided by 7 and rounded up. 2026-02 starts on a Sunday:
// 0 + 28 cells fill exactly 4 rows. 2027-02 starts on a Monday: 1 + 28 = 29 cells need a fifth.
// 2025-03 starts on a Saturday: 6 + 31 = 37 cells need six.
TEST_F(CalendarTest, EveryMonthShapeGetsItsRowsAndRecordsLandOnTheirDays) {
  // Months starting on each weekday, 28 to 31 days; today is the last day,
  // so every earlier day carries a record. Days 2 and n-2 are left out by
  // the server and day 5 is abnormal.
  const struct {
    const char* yearMonth;
    int days, firstWeekday, rows;
  } months[] = {
      {"2026-02", 28, 1, 4}, {"2027-02", 28, 2, 5}, {"2026-09", 30, 3, 5}, {"2026-04", 30, 4, 5},
      {"2024-02", 29, 5, 5}, {"2026-05", 31, 6, 6}, {"2025-11", 30, 7, 6}, {"2025-03", 31, 7, 6},
      {"2026-07", 31, 4, 5},
  };
  // The request counts run on through the whole loop, so the number of pages opened so far is also
  // the total to wait for.
  std::size_t opened = 0;
  for (const auto& m : months) {
    SCOPED_TRACE(m.yearMonth);
    const std::string prefix = std::string(m.yearMonth) + "-";
    const std::string today = prefix + kit::format("%02d", {m.days});
    kit::Value records = kit::Value::array();
    // The loop stops before today, which gets no record. With 28 days it leaves out 2 and 26 and
    // sends 25 records for 27 days. Day 27 still has one, so a calendar that matched records by
    // position instead of by date would put it on the wrong day.
    for (int d = 1; d < m.days; ++d)
      if (d != 2 && d != m.days - 2) records.append(record(prefix + kit::format("%02d", {d}), d == 5 ? "0" : "1"));
    scriptOpening(today, m.days, m.firstWeekday, records);
    auto page = open();
    ++opened;
    ASSERT_TRUE(loaded(opened, opened, opened));
    const auto& calendar = page->calenderView();

    EXPECT_EQ(calendar->rowNumber(), m.rows);
    // The height grows by 50 for each row and the other parts are constant: below the weekday
    // offset, four rows give 298 points, five give 348 and six give 398.
    const double height = calendar->weekdaysToTopOsssetY() + m.rows * 50 + 5 + 78 + 15;
    EXPECT_EQ(calendar->frame().height(), height) << "the page takes the calendar's height";
    EXPECT_EQ(page->entrancesBGView()->frame().y(), m.rows > 5 ? height + 9 : height)
        << "six rows push the entrances 9 points lower";

    const auto all = cells(*calendar);
    // Only the days before the 1st are padded. There are no blank cells after the last day, so the
    // last subview is the month's last day.
    ASSERT_EQ(all.size(), static_cast<std::size_t>(m.firstWeekday - 1 + m.days));
    for (int k = 0; k < m.firstWeekday - 1; ++k) EXPECT_EQ(all[k]->dateType(), Cell::Blank) << "filler " << k;
    const auto& first = all[m.firstWeekday - 1];
    EXPECT_EQ(first->date(), "1");
    // Compared with a tolerance because a seventh of the width need not be exact in floating
    // point.
    EXPECT_NEAR(first->frame().x(), (m.firstWeekday - 1) * Calendar::widthForScreen() / 7, 1e-9)
        << "day 1 under its weekday";
    // Row tops are multiples of 50 counted from 0. In 2025-03 the last cell has index 36, which is
    // in row 36 / 7 = 5, so its top is at 250.
    EXPECT_EQ(all.back()->frame().y(), (m.rows - 1) * 50.0) << "the last day in the last row";

    // This array holds the days without the blank cells, so day d is at index d - 1. It ends at
    // today, which is the month's last day in this test, hence the full count.
    const auto& days = calendar->dateViewsArray();
    ASSERT_EQ(days.size(), static_cast<std::size_t>(m.days));
    for (int d = 1; d < m.days; ++d) {
      SCOPED_TRACE(d);
      const auto& data = days[d - 1]->data();
      ASSERT_TRUE(data);
      EXPECT_EQ(kit::intValue(data->date().value_or("")), d);
      EXPECT_EQ(data->dateYMD(), prefix + kit::format("%02d", {d}));
      // Days 2 and n-2 are checked here as well: the fillers made for them carry their own date
      // and status "1", just like a normal record.
      EXPECT_EQ(data->status(), std::string(d == 5 ? "0" : "1"));
    }
    EXPECT_EQ(days.back()->dateType(), Cell::Today);
    EXPECT_TRUE(days.back()->selected());
    EXPECT_FALSE(days.back()->data()) << "today has no record";
    // Nothing was tapped: the page selects today by itself and asks for its detail.
    EXPECT_EQ(lastParams("getAttendanceDetailsByDate")["dateStr"], kit::Value(today));
    EXPECT_EQ(lastParams("attendanceCalendar"),
              kit::Value::dictionary({{"userName", "zhangsan"}, {"start", prefix + "01"}, {"end", today}}));
    // Closes the page so that the next month opens a new one on the same tab.
    home()->popViewControllerAnimated(false);
    harness().pump();
  }
}

// The test walks current month, previous month and back. Titles and arrows must follow each step,
// and a step beyond the two months must send nothing.
TEST_F(CalendarTest, MovesOnlyBetweenTheCurrentAndThePreviousMonth) {
  // January: the previous month is December of the year before.
  scriptOpening("2026-01-05", 31, 5, kit::Value::array({record("2026-01-01", "1")}));
  auto page = open();
  ASSERT_TRUE(loaded(1, 1, 1));
  auto calendar = page->calenderView();
  EXPECT_EQ(calendar->titleLabel()->text(), "2026年 1月");
  EXPECT_FALSE(calendar->previousBtn()->isHidden());
  EXPECT_TRUE(calendar->nextMontnBtn()->isHidden());
  EXPECT_EQ(lastParams("calendarDate")["date"], kit::Value(""));
  // The month has 31 days, but only the 1st to the 5th, which is today, are in the array.
  EXPECT_EQ(calendar->dateViewsArray().size(), 5u) << "later days are inert";
  EXPECT_EQ(calendar->dateViewsArray()[1]->data()->status(), "1") << "a filler for the day left out";

  // The server day of this reply is the 1st, yet all 31 days must be usable: in a month other than
  // the current one the server day does not limit the days.
  server().script("calendarDate", month("2025-12-01", 31, 2));
  server().script("attendanceCalendar", ok(kit::Value::array({record("2025-12-01", "0"), record("2025-12-03", "1")})));
  server().script("getAttendanceDetailsByDate", ok(kit::Value::dictionary({{"details", "迟到_5分钟"}})));
  calendar->clickToPrevious(calendar->previousBtn().get());
  // Checked before any waiting, so the title must come from the calendar's own step across the
  // year end and not from the reply.
  EXPECT_EQ(calendar->titleLabel()->text(), "2025年12月") << "titled at once";
  ASSERT_TRUE(loaded(2, 2, 2));
  EXPECT_EQ(lastParams("calendarDate")["date"], kit::Value("2025-12"));
  EXPECT_EQ(lastParams("attendanceCalendar")["start"], kit::Value("2025-12-01"));
  // For the previous month the records are asked for up to its last day, whereas for the current
  // month the range ends at today.
  EXPECT_EQ(lastParams("attendanceCalendar")["end"], kit::Value("2025-12-31"));
  EXPECT_TRUE(calendar->previousBtn()->isHidden());
  EXPECT_FALSE(calendar->nextMontnBtn()->isHidden());
  const auto& days = calendar->dateViewsArray();
  ASSERT_EQ(days.size(), 31u) << "every day of another month can be tapped";
  for (const auto& day : days) EXPECT_EQ(day->dateType(), Cell::Past);
  EXPECT_EQ(days[0]->data()->status(), "0");
  EXPECT_EQ(days[2]->data()->status(), "1");
  EXPECT_EQ(days[30]->data()->dateYMD(), "2025-12-31") << "a filler for every day the server left out";
  // With no today in this month, the last day is the one selected and its detail is loaded.
  EXPECT_TRUE(days.back()->selected());
  EXPECT_EQ(lastParams("getAttendanceDetailsByDate")["dateStr"], kit::Value("2025-12-31"));

  // No further back: the arrow is gone, and the step itself is refused too.
  EXPECT_FALSE(calendar->previousBtn()->isEnabled());
  // Calling the handler directly goes round the disabled button, so this checks that the step
  // itself refuses. The count stays at 2 and the title does not change.
  calendar->clickToPrevious(nullptr);
  harness().pump();
  EXPECT_EQ(sentCount("calendarDate"), 2u);
  EXPECT_EQ(calendar->titleLabel()->text(), "2025年12月");

  // Next returns to the current month with the empty month text.
  scriptOpening("2026-01-05", 31, 5, kit::Value::array());
  calendar->clickToNext(calendar->nextMontnBtn().get());
  // This is the third load in the test: opening, previous, next.
  ASSERT_TRUE(loaded(3, 3, 3));
  EXPECT_EQ(lastParams("calendarDate")["date"], kit::Value(""));
  EXPECT_EQ(calendar->titleLabel()->text(), "2026年 1月");
  EXPECT_TRUE(calendar->showCurrentMonth());
}

// The reply's "showMaxMonth" decides whether the calendar can move at all. With 1 or 0 neither
// step may send a request, even when its handler is called directly.
TEST_F(CalendarTest, OneShownMonthKeepsThePreviousArrowIdle) {
  for (int shown : {1, 0}) {
    SCOPED_TRACE(shown);
    scriptOpening("2026-03-10", 31, 1, kit::Value::array(), shown);
    // The second pass starts with the first pass's requests already counted, so the checks are
    // made against this starting value.
    const auto before = sentCount("calendarDate");
    auto page = open();
    ASSERT_TRUE(waitForSent("calendarDate", before + 1));
    // Each opening sends one month request and one record request, so the two counts are equal
    // once the page has loaded. The steps are tried only after that, when the month limit is
    // known.
    ASSERT_TRUE(waitForSent("attendanceCalendar", sentCount("calendarDate")));
    page->calenderView()->clickToPrevious(nullptr);
    page->calenderView()->clickToNext(nullptr);
    harness().pump();
    EXPECT_EQ(sentCount("calendarDate"), before + 1);
    home()->popViewControllerAnimated(false);
    harness().pump();
  }
}

// Two days are tapped while the first reply is held back, so the replies arrive in the opposite
// order to the taps. The panel must go on showing the day tapped last.
TEST_F(CalendarTest, TappingADayLoadsItsDetailAndALateDetailNeverReplacesIt) {
  scriptOpening("2026-01-20", 31, 5,
                kit::Value::array({record("2026-01-01", "1"), record("2026-01-02", "0"), record("2026-01-03", "1")}));
  auto page = open();
  ASSERT_TRUE(loaded(1, 1, 1));
  auto calendar = page->calenderView();
  const auto& days = calendar->dateViewsArray();

  // The gate keeps the reply it is given to from being delivered until open() is called.
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().script("getAttendanceDetailsByDate",
                  ok(kit::Value::dictionary({{"kqYgsb", "09:40:00"}, {"details", "迟到_40分钟"}})).heldBy(gate));
  calendar->tapDateView(days[1]);
  // Waits only for the request to arrive, since its reply is still held. The count is 2 because
  // opening the page already loaded today's detail.
  ASSERT_TRUE(atttest::waitFor([&] { return sentCount("getAttendanceDetailsByDate") == 2; }));
  EXPECT_EQ(lastParams("getAttendanceDetailsByDate")["dateStr"], kit::Value("2026-01-02"));

  server().script("getAttendanceDetailsByDate", ok(kit::Value::dictionary({{"kqYgsb", "08:30:00"}, {"details", "正常"}})));
  calendar->tapDateView(days[2]);
  ASSERT_TRUE(waitForSent("getAttendanceDetailsByDate", 3));
  EXPECT_EQ(calendar->detailView()->dataSource()->kqYgsb(), "08:30:00");
  EXPECT_TRUE(days[2]->selected());
  EXPECT_FALSE(days[1]->selected());

  gate->open();
  // The held reply has to be delivered and handled before the checks below, otherwise they would
  // pass without having tested anything. That is why the loop is pumped on both sides of the wait.
  harness().pump();
  ASSERT_TRUE(atttest::settled());
  harness().pump();
  EXPECT_EQ(calendar->detailView()->dataSource()->kqYgsb(), "08:30:00") << "the older day's reply is dropped";
  // The 2nd has status "0" and the 3rd has "1", so the status shows which day the panel belongs
  // to, as the time does.
  EXPECT_EQ(calendar->detailView()->dataStatus(), "1");
}

// The first month request is left unanswered while a second one is sent to another server. Only
// the second reply may fill the calendar, whenever the first one arrives.
TEST_F(CalendarTest, AMonthArrivingAfterTheNetworkChangedNeverReplacesTheNewerOne) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().script("currentDate", ok(kit::Value::dictionary({{"serverDate", "2026-01-05 10:00:00"}})));
  server().script("calendarDate", month("2026-01-05", 31, 5).heldBy(gate));
  auto page = open();
  ASSERT_TRUE(atttest::waitFor([&] { return sentCount("calendarDate") == 1; }));

  // The device joins the company's Wi-Fi: the page reloads on the inner server.
  server().script("calendarDate", month("2026-01-06", 31, 5));
  server().script("attendanceCalendar", ok(kit::Value::array()));
  server().script("getAttendanceDetailsByDate", ok(kit::Value::dictionary({{"details", "正常"}})));
  kit::NotificationCenter::defaultCenter().post("currentNetIsInner", kit::Value::dictionary({{"isInnner", "1"}}));
  // Two months were requested, but only one list of records and one detail: the held month has not
  // led to any further load.
  ASSERT_TRUE(loaded(2, 1, 1));
  EXPECT_EQ(server().requests().last("calendarDate")->listener, loopback::ListenerKind::Inner);
  EXPECT_EQ(page->calenderView()->dateDateModel()->oneDay(), "2026-01-06");

  gate->open();
  harness().pump();
  ASSERT_TRUE(atttest::settled());
  harness().pump();
  EXPECT_EQ(page->calenderView()->dateDateModel()->oneDay(), "2026-01-06");
  EXPECT_EQ(sentCount("attendanceCalendar"), 1u) << "the late month loaded nothing more";
  // The days run from the 1st to the 6th. The late month would have left 5.
  EXPECT_EQ(page->calenderView()->dateViewsArray().size(), 6u);
}

// Takes the page through several failures in turn, each with its own toast, then through a good
// load that must clear what the failures left behind.
TEST_F(CalendarTest, FailedMonthLoadsLeavePlaceholdersOnThePage) {
  server().script("calendarDate", loopback::Reply::json(kit::Value::array({1, 2})));
  auto page = open();
  ASSERT_TRUE(waitForSent("calendarDate", 1));
  auto retry = page->view()->viewWithTag(Calendar::kRetryPlaceholderTag);
  ASSERT_TRUE(retry) << "a reply that is not a dictionary";
  EXPECT_TRUE(atttest::hasToast("小LO开小差了，请稍后再试.\n（错误码：0709）"));

  // When the server gives its own error message, that text is shown in place of the general one
  // with a code.
  server().script("calendarDate", loopback::Reply::error("考勤系统维护中"));
  ASSERT_TRUE(kit::testing::UiDriver::tap(retry));
  ASSERT_TRUE(waitForSent("calendarDate", 2));
  EXPECT_TRUE(atttest::hasToast("考勤系统维护中"));

  // A server that cannot be reached.
  const std::string base = page->calenderView()->currentBaseUrl();
  // Changing the address reloads the month without another call. The request does not reach the
  // scripted server, so the wait is for the placeholder and not for a request count.
  page->calenderView()->resetBaseURL("http://127.0.0.1:1");
  ASSERT_TRUE(atttest::waitFor([&] { return page->view()->viewWithTag(Calendar::kFailurePlaceholderTag) != nullptr; }));
  EXPECT_TRUE(atttest::hasToast("小LO开小差了，请稍后再试.\n（错误码：0708）"));

  server().script("calendarDate", month("2026-01-05", 31, 5));
  server().script("attendanceCalendar", ok(kit::Value::array()));
  page->calenderView()->resetBaseURL(base);
  // This is the first record request of the test, as none of the failed month loads got as far as
  // asking for records.
  ASSERT_TRUE(waitForSent("attendanceCalendar", 1));
  EXPECT_FALSE(page->view()->viewWithTag(Calendar::kRetryPlaceholderTag));
  EXPECT_FALSE(page->view()->viewWithTag(Calendar::kFailurePlaceholderTag));

  // A day whose detail cannot be had.
  ASSERT_TRUE(waitForSent("getAttendanceDetailsByDate", 1));
  harness().advance(3);
  // A failed detail is reported by a toast with a code of its own, 0712, while the month stays on
  // the page.
  server().script("getAttendanceDetailsByDate", loopback::Reply::text("down", "text/plain", 500));
  page->calenderView()->tapDateView(page->calenderView()->dateViewsArray()[1]);
  ASSERT_TRUE(waitForSent("getAttendanceDetailsByDate", 2));
  EXPECT_TRUE(atttest::hasToast("小LO开小差了，请稍后再试.\n（错误码：0712）"));
}

// A comma separates result lines and an underscore is shown as a space, so "迟到_17分钟,请申请" becomes
// two lines. More than two parts give no lines at all, and missing details give one empty line.
TEST(RecordDetailPanel, ShowsOneOrTwoResultLinesAndPlaceholderTimes) {
  const struct {
    std::optional<std::string> details;
    std::vector<std::string> lines;
  } cases[] = {
      {"正常", {"正常"}},
      {"迟到_17分钟,请申请", {"迟到 17分钟", "请申请"}},
      {"a,b,c", {}},
      {std::nullopt, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.details.value_or("nil"));
    EXPECT_EQ(KLORecordDetailByDateView::resultLines(c.details), c.lines);
  }
  auto data = std::make_shared<KLORecordDetailByDateDataModel>();
  // An empty time is drawn as the dashed placeholder, while the other time is drawn as it stands.
  data->setKqYgsb(std::string(""));
  data->setKqYgxb(std::string("18:01:02"));
  data->setDetails(std::string("迟到_5分钟,早退"));
  auto panel = KLORecordDetailByDateView::initWithFrame_data_status({0, 0, 290, 78}, data, std::string("0"));
  // The context records what is drawn, so the panel can be tested without a window. The expected
  // texts are in drawing order: results first, then the two times.
  kit::GraphicsContext context(panel->bounds());
  panel->drawRect(context, panel->bounds());
  EXPECT_EQ(context.drawnTexts(),
            (std::vector<std::string>{"迟到 5分钟", "早退", "上班时间: -- : -- : --", "下班时间: 18:01:02"}));
  // The loop checks the colour only where it finds this text. The comparison above already fails
  // if the text was not drawn, so the colour check cannot be skipped unnoticed.
  for (const auto* op : context.operationsOfKind(kit::GraphicsContext::Kind::Text)) {
    if (op->text.string() == "早退") {
      EXPECT_EQ(op->text.attributesAtIndex(0).foregroundColor, PublicMethods::hexStringToColor("#E4393C"))
          << "an abnormal day's result is red";
    }
  }
}

}  // namespace
