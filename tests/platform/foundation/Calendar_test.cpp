/*
 * Puts Calendar questions to moments whose right answers were worked out by hand. The helpers
 * shanghai() and utc() turn a wall time into seconds since 1970, a calendar made by calendarIn()
 * answers for that moment, and the result is compared with a table row or a set of fields from
 * parts(). Tests whose outcome hangs on week rules set the first weekday, and the minimum days
 * where those count, themselves instead of leaning on the zh_CN locale. One test sets the
 * process-wide default time zone and leaves it at Asia/Shanghai.
 */
#include "foundation/Calendar.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "tests/platform/foundation/WallTime.h"

namespace {

using kit::Calendar;
using kit::CalendarRange;
using kit::CalendarUnit;
using kit::Date;
using kit::DateComponents;
using kit::Locale;
using kit::TimeZone;
using U = kit::CalendarUnit;

using walltime::shanghai;
using walltime::utc;

// Builds the components a test passes in or expects. Units left out of the list are not touched,
// so they stay as a fresh DateComponents has them. That matters for input, where a missing field
// gets a default, and for expected results, where it means the field was not asked for.
DateComponents parts(std::initializer_list<std::pair<CalendarUnit, int>> fields) {
  DateComponents c;
  for (auto [unit, value] : fields) c.setValue(unit, value);
  return c;
}

// The name must be one that timeZoneWithName knows, because the optional is dereferenced without a
// check.
Calendar calendarIn(const char* zone) { return Calendar(*TimeZone::timeZoneWithName(zone), Locale("zh_CN")); }

TEST(Calendar, WeekdaysCountFromSundayAsOneInTheCalendarsZone) {
  struct Case {
    const char* zone;
    double seconds;
    int weekday;
  } cases[] = {
      {"Asia/Shanghai", shanghai(2026, 1, 4, 12), 1},       // Sunday
      {"Asia/Shanghai", shanghai(2026, 1, 5, 0, 0), 2},     // Monday, first second
      {"Asia/Shanghai", shanghai(2026, 1, 10, 23, 59), 7},  // Saturday
      {"Asia/Shanghai", shanghai(2016, 8, 7, 9, 30), 1},
      {"Asia/Shanghai", utc(2026, 1, 4, 17), 2},  // 01:00 Monday in Shanghai...
      {"UTC", utc(2026, 1, 4, 17), 1},            // ...still Sunday in UTC
  };
  for (const auto& c : cases) {
    Calendar cal = calendarIn(c.zone);
    // The zone and the moment together decide the answer: 17:00 UTC on Sunday 4 January is already
    // 01:00 on Monday in Shanghai, so the same seconds give 2 there and 1 in UTC.
    EXPECT_EQ(cal.component(U::Weekday, Date{c.seconds}), c.weekday) << Date{c.seconds}.description() << " " << c.zone;
    // The first weekday moves weeks, never weekday numbers.
    cal.setFirstWeekday(c.weekday % 7 + 1);
    // The week start just set is the day after the expected one, kept within 1 to 7: weekday 1
    // gives 2, and weekday 7 wraps round to 1. The answer must still be the same number as before.
    EXPECT_EQ(cal.component(U::Weekday, Date{c.seconds}), c.weekday);
  }
}

TEST(Calendar, ComponentsOfADateDependOnTheZone) {
  // 02:03:04 UTC is 10:03:04 on 1 July in Shanghai, eight hours ahead, and 22:03:04 on 30 June in
  // New York, four hours behind in summer. The day and the month both differ between the two
  // calendars.
  const Date moment{utc(2026, 7, 1, 2, 3, 4)};
  DateComponents sh =
      calendarIn("Asia/Shanghai")
          .components(U::Year | U::Month | U::Day | U::Hour | U::Minute | U::Second | U::Weekday, moment);
  // The fields are optionals, and an empty optional is unequal to any int, so these lines check
  // that a requested field is present as well as right.
  EXPECT_EQ(sh.year, 2026);
  EXPECT_EQ(sh.month, 7);
  EXPECT_EQ(sh.day, 1);
  EXPECT_EQ(sh.hour, 10);
  EXPECT_EQ(sh.minute, 3);
  EXPECT_EQ(sh.second, 4);
  EXPECT_EQ(sh.weekday, 4);  // Wednesday
  // The week of the year was not in the requested units, so it has to stay unset and not come back
  // as 0.
  EXPECT_FALSE(sh.weekOfYear.has_value());

  DateComponents ny = calendarIn("America/New_York").components(U::Year | U::Month | U::Day | U::Hour, moment);
  EXPECT_EQ(ny, parts({{U::Year, 2026}, {U::Month, 6}, {U::Day, 30}, {U::Hour, 22}}));
}

// The years cover the whole leap rule: 2024 and 2028 divide by 4, 2100 divides by 100 and has no
// 29 February, and 2000 divides by 400 and has one.
TEST(Calendar, MonthLengthsAndYearLengths) {
  struct Case {
    int year, month, days;
  } months[] = {
      {2026, 1, 31}, {2026, 2, 28}, {2026, 4, 30}, {2026, 12, 31}, {2028, 2, 29},
      {2000, 2, 29}, {2100, 2, 28}, {2024, 2, 29}, {2026, 9, 30},
  };
  Calendar cal = calendarIn("Asia/Shanghai");
  for (const auto& c : months) {
    // The last moment of the month in Shanghai still belongs to it.
    const double first = shanghai(c.year, c.month, 1);
    const double last = shanghai(c.year, c.month, c.days, 23, 59, 59);
    // The first moment catches a calendar that works in UTC: midnight on 1 February in Shanghai is
    // 16:00 UTC on 31 January, which would give 31 days where 28 are expected.
    EXPECT_EQ(cal.rangeOfUnit(U::Day, U::Month, Date{first}), (CalendarRange{1, c.days})) << c.year << "-" << c.month;
    EXPECT_EQ(cal.rangeOfUnit(U::Day, U::Month, Date{last}), (CalendarRange{1, c.days})) << c.year << "-" << c.month;
    // Ordinality counts from 1, so for the last day of a month it equals the length of the month.
    EXPECT_EQ(cal.ordinalityOfUnit(U::Day, U::Month, Date{last}), c.days);
  }
  EXPECT_EQ(cal.rangeOfUnit(U::Day, U::Year, Date{shanghai(2028, 7, 1)}), (CalendarRange{1, 366}));
  EXPECT_EQ(cal.rangeOfUnit(U::Day, U::Year, Date{shanghai(2026, 7, 1)}), (CalendarRange{1, 365}));
  EXPECT_EQ(cal.ordinalityOfUnit(U::Day, U::Year, Date{shanghai(2028, 12, 31, 12)}), 366);
  EXPECT_EQ(cal.rangeOfUnit(U::Month, U::Year, Date{shanghai(2028, 7, 1)}), (CalendarRange{1, 12}));
  // A range is a first value and a length. Hours start at 0, so {0, 24} means 0 to 23, while days
  // and months start at 1.
  EXPECT_EQ(cal.rangeOfUnit(U::Hour, U::Day, Date{shanghai(2028, 7, 1)}), (CalendarRange{0, 24}));
  // A year does not fit inside a day, so there is no range to give and the result is empty.
  EXPECT_FALSE(cal.rangeOfUnit(U::Year, U::Day, Date{shanghai(2028, 7, 1)}).has_value());
}

TEST(Calendar, WeekRowsOfAMonthWithSundayFirst) {
  // The month grid's rows: a 28-day February starting on a Sunday fills 4,
  // a 31-day month starting on a Saturday needs 6.
  struct Case {
    int year, month, rows;
  } cases[] = {{2026, 2, 4}, {2026, 8, 6}, {2026, 1, 5}, {2015, 2, 4}, {2020, 5, 6}, {2026, 5, 6}, {2026, 3, 5}};
  Calendar cal = calendarIn("Asia/Shanghai");
  // With Sunday first and a minimum of one day, even a single leading day makes a row. The rows
  // are then the blank cells before the 1st plus the days, divided by 7 and rounded up: August
  // 2026 starts on a Saturday, so 6 + 31 = 37 cells need 6 rows, while January has 4 + 31 = 35 and
  // fills 5.
  cal.setFirstWeekday(1);
  cal.setMinimumDaysInFirstWeek(1);
  for (const auto& c : cases) {
    // The 10th merely stands for its month; any other day of it would ask for the same range.
    auto range = cal.rangeOfUnit(U::WeekOfMonth, U::Month, Date{shanghai(c.year, c.month, 10)});
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->length, c.rows) << c.year << "-" << c.month;
  }
  // 2026-08-31 is a Monday in the sixth row.
  EXPECT_EQ(cal.ordinalityOfUnit(U::WeekOfMonth, U::Month, Date{shanghai(2026, 8, 31)}), 6);
  EXPECT_EQ(cal.ordinalityOfUnit(U::WeekOfMonth, U::Month, Date{shanghai(2026, 8, 1)}), 1);
  // Monday weeks that need 4 days: 1-2 August is week 0, yet still the first.
  cal.setFirstWeekday(2);
  // The week from Monday 27 July holds just two August days, fewer than the four required, so
  // those days are numbered week 0 and week 1 starts on 3 August.
  cal.setMinimumDaysInFirstWeek(4);
  EXPECT_EQ(cal.component(U::WeekOfMonth, Date{shanghai(2026, 8, 2)}), 0);
  EXPECT_EQ(cal.ordinalityOfUnit(U::WeekOfMonth, U::Month, Date{shanghai(2026, 8, 2)}), 1);
  EXPECT_EQ(cal.ordinalityOfUnit(U::WeekOfMonth, U::Month, Date{shanghai(2026, 8, 3)}), 2);
  // The numbers run from 0 for 1-2 August to 5 for the 31st, six in all. The ordinality is the
  // week number less the start of this range, plus 1, which is why week 0 is the first and week 1
  // the second.
  EXPECT_EQ(cal.rangeOfUnit(U::WeekOfMonth, U::Month, Date{shanghai(2026, 8, 3)}), (CalendarRange{0, 6}));
}

TEST(Calendar, WeekOfYearFollowsFirstWeekdayAndMinimumDays) {
  Calendar us = calendarIn("Asia/Shanghai");
  us.setFirstWeekday(1);
  us.setMinimumDaysInFirstWeek(1);
  Calendar iso = calendarIn("Asia/Shanghai");
  iso.setFirstWeekday(2);
  iso.setMinimumDaysInFirstWeek(4);
  EXPECT_EQ(iso.firstWeekday(), 2);
  EXPECT_EQ(iso.minimumDaysInFirstWeek(), 4);
  struct Case {
    int y, m, d;
    // The expected year belongs to the ISO week and can differ from the calendar year of the same
    // row, as it does for 1 January 2027.
    int usWeek, isoWeek, isoYear;
  } cases[] = {
      {2026, 1, 1, 1, 1, 2026},   // Thursday
      {2026, 1, 4, 2, 1, 2026},   // Sunday: a new week only when weeks start on Sunday
      {2026, 1, 5, 2, 2, 2026},   // Monday
      {2027, 1, 1, 1, 53, 2026},  // Friday: still the last ISO week of 2026
      {2016, 8, 7, 33, 31, 2016},
  };
  for (const auto& c : cases) {
    const Date day{shanghai(c.y, c.m, c.d, 12)};
    EXPECT_EQ(us.component(U::WeekOfYear, day), c.usWeek) << day.description();
    // The week number has to be read with its own year. 1 January 2027 is a Friday, so its Monday
    // week has three days in 2027, one short of the four needed, and stays week 53 of 2026. With a
    // minimum of one day the same date is already in week 1.
    auto isoParts = iso.components(U::WeekOfYear | U::YearForWeekOfYear, day);
    EXPECT_EQ(isoParts.weekOfYear, c.isoWeek) << day.description();
    EXPECT_EQ(isoParts.yearForWeekOfYear, c.isoYear) << day.description();
  }
  // Position in the week: Wednesday is the 3rd day of a Monday week, the 4th of a Sunday week.
  const Date wednesday{shanghai(2026, 1, 7, 12)};
  EXPECT_EQ(iso.ordinalityOfUnit(U::Weekday, U::WeekOfYear, wednesday), 3);
  EXPECT_EQ(us.ordinalityOfUnit(U::Day, U::WeekOfMonth, wednesday), 4);
  // Sunday has the lowest weekday number but closes a Monday week: (1 - 2 + 7) % 7 + 1 = 7.
  EXPECT_EQ(iso.ordinalityOfUnit(U::Weekday, U::WeekOfYear, Date{shanghai(2026, 1, 4, 12)}), 7);
}

TEST(Calendar, AddingAMonthPinsToTheLastDay) {
  struct Case {
    double from;
    int months;
    double to;
  } cases[] = {
      {shanghai(2026, 1, 31, 10), 1, shanghai(2026, 2, 28, 10)},
      {shanghai(2028, 1, 31, 10), 1, shanghai(2028, 2, 29, 10)},
      {shanghai(2026, 3, 31, 10), 1, shanghai(2026, 4, 30, 10)},
      {shanghai(2026, 3, 31, 10), -1, shanghai(2026, 2, 28, 10)},
      {shanghai(2026, 1, 31, 10), 2, shanghai(2026, 3, 31, 10)},
      {shanghai(2026, 12, 15, 10), 1, shanghai(2027, 1, 15, 10)},
      {shanghai(2028, 2, 29, 10), 12, shanghai(2029, 2, 28, 10)},
  };
  Calendar cal = calendarIn("Asia/Shanghai");
  for (const auto& c : cases) {
    // The months are added in one step from the starting date. 31 January plus 2 gives 31 March;
    // going through 28 February one month at a time would lose the 31st and end on 28 March.
    auto got = cal.dateByAddingUnit(U::Month, c.months, Date{c.from});
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->secondsSince1970, c.to) << Date{c.from}.description() << " + " << c.months << " months";
  }
}

TEST(Calendar, AddingComponentsLargestFirstKeepsWallTimeAcrossClockChanges) {
  Calendar cal = calendarIn("Asia/Shanghai");
  // 31 Jan + 1 month is 28 Feb, then + 1 day is 1 Mar.
  const DateComponents step = parts({{U::Month, 1}, {U::Day, 1}, {U::Hour, 2}});
  EXPECT_EQ(cal.dateByAddingComponents(step, Date{shanghai(2026, 1, 31, 10)}), Date{shanghai(2026, 3, 1, 12)});
  EXPECT_EQ(cal.dateByAddingComponents(parts({{U::WeekOfYear, 2}}), Date{shanghai(2026, 1, 5)}),
            Date{shanghai(2026, 1, 19)});
  // Both week units move a date by seven days when added. Taking one from 5 January crosses into
  // the old year.
  EXPECT_EQ(cal.dateByAddingComponents(parts({{U::WeekOfMonth, -1}}), Date{shanghai(2026, 1, 5)}),
            Date{shanghai(2025, 12, 29)});
  EXPECT_EQ(cal.dateByAddingUnit(U::Second, -1, Date{shanghai(2026, 1, 1)}), Date{shanghai(2025, 12, 31, 23, 59, 59)});
  // A weekday is a position and not an amount of time, so it cannot be added and the result is
  // empty.
  EXPECT_FALSE(cal.dateByAddingUnit(U::Weekday, 1, Date{shanghai(2026, 1, 1)}).has_value());

  // New York moves its clocks on 2026-03-08: a day later is the same wall time, 23 hours on.
  Calendar ny = calendarIn("America/New_York");
  const Date before{utc(2026, 3, 7, 14)};  // 09:00 EST
  auto after = ny.dateByAddingUnit(U::Day, 1, before);
  ASSERT_TRUE(after.has_value());
  // 09:00 on 7 March is 14:00 UTC, and 09:00 on the 8th is 13:00 UTC because the offset went from
  // -5 to -4 hours. Adding a day as 86400 seconds would land on 10:00.
  EXPECT_EQ(after->timeIntervalSinceDate(before), 23 * 3600);
  EXPECT_EQ(ny.component(U::Hour, *after), 9);
}

// The zone picks which midnight is meant. 20:00 UTC on 4 January is 04:00 on the 5th in Shanghai,
// whose day began at 16:00 UTC on the 4th, while in UTC the day began at 00:00 on the 4th.
TEST(Calendar, StartOfDayIsLocalMidnight) {
  struct Case {
    const char* zone;
    double moment;
    double start;
  } cases[] = {
      {"Asia/Shanghai", utc(2026, 1, 5, 1), shanghai(2026, 1, 5)},  // 09:00 in Shanghai
      {"UTC", utc(2026, 1, 5, 1), utc(2026, 1, 5)},
      {"Asia/Shanghai", utc(2026, 1, 4, 20), shanghai(2026, 1, 5)},  // already Monday in Shanghai
      {"UTC", utc(2026, 1, 4, 20), utc(2026, 1, 4)},
      {"Asia/Shanghai", shanghai(2026, 1, 5), shanghai(2026, 1, 5)},
      {"Asia/Shanghai", shanghai(2026, 1, 5, 23, 59, 59) + 0.5, shanghai(2026, 1, 5)},
      {"America/New_York", utc(2026, 7, 1, 12), utc(2026, 7, 1, 4)},
      // Sao Paulo skipped from 00:00 to 01:00 on 2018-11-04: the day starts at 01:00 (UTC-2).
      {"America/Sao_Paulo", utc(2018, 11, 4, 15), utc(2018, 11, 4, 3)},
  };
  for (const auto& c : cases) {
    // The comparison is exact, so a fraction of a second must be dropped too: 23:59:59.5 has to
    // give midnight with nothing left over.
    EXPECT_EQ(calendarIn(c.zone).startOfDayForDate(Date{c.moment}).secondsSince1970, c.start)
        << c.zone << " " << Date{c.moment}.description();
  }
}

TEST(Calendar, ComparesCalendarDaysNotMoments) {
  Calendar sh = calendarIn("Asia/Shanghai");
  Calendar gmt = calendarIn("UTC");
  const Date early{shanghai(2026, 1, 5, 0, 0, 1)};
  const Date late{shanghai(2026, 1, 5, 23, 59, 59)};
  EXPECT_TRUE(sh.isDateInSameDayAsDate(early, late));
  EXPECT_FALSE(gmt.isDateInSameDayAsDate(early, late));  // 16:00 on the 4th and 15:59 on the 5th
  // One second after 23:59:59 is midnight of the 6th, so two moments a second apart fall on
  // different days.
  EXPECT_FALSE(sh.isDateInSameDayAsDate(late, late.addingTimeInterval(1)));
  EXPECT_EQ(sh.compareDate(early, late, U::Day), std::weak_ordering::equivalent);
  EXPECT_EQ(sh.compareDate(early, late, U::Hour), std::weak_ordering::less);
  EXPECT_EQ(sh.compareDate(Date{shanghai(2026, 2, 1)}, late, U::Day), std::weak_ordering::greater);
  // Units smaller than the one given are ignored and larger ones still count: 31 and 5 January are
  // equal by month, whereas 31 December 2025 is less by year.
  EXPECT_EQ(sh.compareDate(Date{shanghai(2026, 1, 31)}, late, U::Month), std::weak_ordering::equivalent);
  EXPECT_EQ(sh.compareDate(Date{shanghai(2025, 12, 31)}, late, U::Year), std::weak_ordering::less);
  EXPECT_EQ(sh.compareDate(late, late.addingTimeInterval(0.4), U::Second), std::weak_ordering::equivalent);
  // Sunday and Monday share a Monday-first week only when weeks start on Sunday.
  Calendar monday = sh;
  monday.setFirstWeekday(2);
  Calendar sunday = sh;
  sunday.setFirstWeekday(1);
  const Date sun{shanghai(2026, 1, 4, 12)};
  const Date mon{shanghai(2026, 1, 5, 12)};
  // In Monday weeks, 4 January ends the week that began on 29 December and the 5th opens the next.
  // In Sunday weeks both fall in 4-10 January.
  EXPECT_EQ(monday.compareDate(sun, mon, U::WeekOfYear), std::weak_ordering::less);
  EXPECT_EQ(sunday.compareDate(sun, mon, U::WeekOfYear), std::weak_ordering::equivalent);
}

TEST(Calendar, DatesFromComponentsAreLenientAndDefaultLow) {
  Calendar cal = calendarIn("Asia/Shanghai");
  EXPECT_EQ(cal.dateFromComponents(parts({{U::Year, 2026}, {U::Month, 1}, {U::Day, 5}, {U::Hour, 9}})),
            Date{shanghai(2026, 1, 5, 9)});
  EXPECT_EQ(cal.dateFromComponents(parts({{U::Year, 2026}, {U::Month, 1}, {U::Day, 5}})), Date{shanghai(2026, 1, 5)});
  EXPECT_EQ(cal.dateFromComponents(parts({{U::Year, 2026}})), Date{shanghai(2026, 1, 1)});
  // Values beyond a field's limit carry over instead of failing: month 13 of 2026 is January 2027,
  // and 30 February is two days past the 28th, so 2 March.
  EXPECT_EQ(cal.dateFromComponents(parts({{U::Year, 2026}, {U::Month, 13}, {U::Day, 1}})), Date{shanghai(2027, 1, 1)});
  EXPECT_EQ(cal.dateFromComponents(parts({{U::Year, 2026}, {U::Month, 2}, {U::Day, 30}})), Date{shanghai(2026, 3, 2)});
  // The missing hour counts as 0, and the 90 minutes run on to 01:30.
  EXPECT_EQ(cal.dateFromComponents(parts({{U::Year, 2026}, {U::Month, 1}, {U::Day, 5}, {U::Minute, 90}})),
            Date{shanghai(2026, 1, 5, 1, 30)});
  // The ISO week date 2026-W53-5 is Friday 1 January 2027.
  Calendar iso = cal;
  iso.setFirstWeekday(2);
  iso.setMinimumDaysInFirstWeek(4);
  // Weekdays count from Sunday as 1 even in a calendar whose weeks start on Monday, so the ISO day
  // 5, Friday, is passed as 6.
  EXPECT_EQ(iso.dateFromComponents(parts({{U::Weekday, 6}, {U::WeekOfYear, 53}, {U::YearForWeekOfYear, 2026}})),
            Date{shanghai(2027, 1, 1)});
  // Without a year, year 1 as on the phone.
  auto noYear = cal.dateFromComponents(parts({{U::Month, 3}, {U::Day, 4}}));
  ASSERT_TRUE(noYear.has_value());
  EXPECT_EQ(cal.component(U::Year, *noYear), 1);
  EXPECT_EQ(cal.component(U::Day, *noYear), 4);
}

TEST(Calendar, DifferencesCountWholeUnitsLargestFirst) {
  Calendar cal = calendarIn("Asia/Shanghai");
  auto diff =
      cal.components(U::Month | U::Day | U::Hour, Date{shanghai(2026, 1, 31, 10)}, Date{shanghai(2026, 3, 2, 9)});
  // A second whole day would reach 2 March 10:00, an hour past the end, so the rest is given as 23
  // hours.
  EXPECT_EQ(diff, parts({{U::Month, 1}, {U::Day, 1}, {U::Hour, 23}}));  // to 28 Feb 10:00, 1 Mar 10:00, then hours
  EXPECT_EQ(cal.components(U::Day, Date{shanghai(2026, 1, 1)}, Date{shanghai(2026, 3, 1)}).day, 59);
  EXPECT_EQ(cal.components(U::Day, Date{shanghai(2028, 1, 1)}, Date{shanghai(2028, 3, 1)}).day, 60);
  // With the dates swapped the count keeps its size and turns negative.
  EXPECT_EQ(cal.components(U::Day, Date{shanghai(2026, 3, 1)}, Date{shanghai(2026, 1, 1)}).day, -59);
  // Whole days between moments: 23 hours is not a day.
  EXPECT_EQ(cal.components(U::Day, Date{shanghai(2026, 1, 1, 12)}, Date{shanghai(2026, 1, 2, 11)}).day, 0);
  // One year leads to 1 January 2027, and the 19 days left hold two whole weeks. The other five
  // days appear nowhere because days were not requested.
  EXPECT_EQ(cal.components(U::Year | U::WeekOfYear, Date{shanghai(2026, 1, 1)}, Date{shanghai(2027, 1, 20)}),
            parts({{U::Year, 1}, {U::WeekOfYear, 2}}));
}

TEST(Calendar, CurrentCalendarUsesTheDefaultZone) {
  TimeZone::setDefaultTimeZone(TimeZone::utc());
  Calendar cal = Calendar::currentCalendar();
  EXPECT_EQ(cal.timeZone().name(), "UTC");
  EXPECT_EQ(cal.component(U::Hour, Date{utc(2026, 1, 5, 1)}), 1);
  // This sets the default for the whole process and is not undone at the end of the test, so code
  // that reads the default later in the same run gets Shanghai.
  TimeZone::setDefaultTimeZone(*TimeZone::timeZoneWithName("Asia/Shanghai"));
  EXPECT_EQ(Calendar::currentCalendar().component(U::Hour, Date{utc(2026, 1, 5, 1)}), 9);
  // A calendar that has already given answers must use a newly set zone for the next one: the same
  // moment moves from hour 1 to hour 9.
  cal.setTimeZone(*TimeZone::timeZoneWithName("Asia/Shanghai"));
  EXPECT_EQ(cal.component(U::Hour, Date{utc(2026, 1, 5, 1)}), 9);
}

// The result of components() is not an optional, so for such a date it comes back with no field
// set; the other two calls return an empty optional.
TEST(Calendar, ADateThatIsNoNumberGivesNothing) {
  Calendar cal = calendarIn("Asia/Shanghai");
  const Date nan{std::numeric_limits<double>::quiet_NaN()};
  EXPECT_EQ(cal.components(U::Year | U::Day, nan), DateComponents{});
  EXPECT_FALSE(cal.dateByAddingUnit(U::Day, 1, nan).has_value());
  EXPECT_FALSE(cal.rangeOfUnit(U::Day, U::Month, nan).has_value());
}

}  // namespace
