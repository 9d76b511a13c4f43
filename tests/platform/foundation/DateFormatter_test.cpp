/*
 * Checks that a DateFormatter turns moments into text and text back into moments by its pattern,
 * zone and locale. Two tables hold most of the cases, one for writing and one for reading, and a
 * round trip joins both directions. The remaining tests cover the formatter's state: defaults
 * picked up at construction, setters, copies and use from several threads. Formatters made without
 * a zone or locale depend on process-wide defaults, which one test changes and leaves at
 * Asia/Shanghai and zh_CN.
 */
#include "foundation/DateFormatter.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Locale.h"
#include "foundation/TimeZone.h"
#include "tests/platform/foundation/WallTime.h"

namespace {

using kit::Date;
using kit::DateFormatter;
using kit::Locale;
using kit::TimeZone;

using walltime::shanghai;
using walltime::utc;

// The name has to be a known zone, as the result is dereferenced unchecked.
TimeZone zone(const char* name) { return *TimeZone::timeZoneWithName(name); }

// One row of the writing table: the moment in seconds since 1970 and the exact text expected for
// it.
struct FormatCase {
  const char* pattern;
  const char* zone;
  const char* locale;
  double seconds;
  const char* text;
};

TEST(DateFormatter, FormatsEachPatternInItsZoneAndLocale) {
  // The rows are built around moments where zones disagree: 07:59 on Monday in Shanghai is 23:59
  // UTC on Sunday, so EEEE gives a different day. Seconds are cut and not rounded, so 59.9 seconds
  // past nine is written 09:00:59.
  const double mondayMorning = shanghai(2026, 1, 5, 9, 0, 0);  // 01:00 UTC
  const FormatCase cases[] = {
      {"yyyy-MM-dd", "Asia/Shanghai", "zh_CN", mondayMorning, "2026-01-05"},
      {"yyyy-MM-dd", "Asia/Shanghai", "zh_CN", shanghai(2026, 1, 5, 0, 30), "2026-01-05"},
      {"yyyy-MM-dd", "UTC", "zh_CN", shanghai(2026, 1, 5, 0, 30), "2026-01-04"},
      {"HH:mm:ss", "Asia/Shanghai", "zh_CN", mondayMorning + 59.9, "09:00:59"},
      {"HH:mm:ss", "UTC", "zh_CN", mondayMorning, "01:00:00"},
      {"HH:mm", "Asia/Shanghai", "zh_CN", shanghai(2026, 1, 5, 23, 5), "23:05"},
      {"yyyy-MM-dd HH:mm:ss", "Asia/Shanghai", "zh_CN", shanghai(2016, 8, 7, 9, 30, 59), "2016-08-07 09:30:59"},
      {"yyyy-MM-dd HH:mm", "Asia/Shanghai", "zh_CN", shanghai(2026, 12, 31, 18, 0), "2026-12-31 18:00"},
      {"yyyy年MM月dd日", "Asia/Shanghai", "zh_CN", mondayMorning, "2026年01月05日"},
      {"yyyy年MM月dd日HH时mm分ss秒", "Asia/Shanghai", "zh_CN", shanghai(2026, 1, 5, 9, 7, 3),
       "2026年01月05日09时07分03秒"},
      {"MM月dd日", "Asia/Shanghai", "zh_CN", mondayMorning, "01月05日"},
      {"yyyyMMddHHmmss", "Asia/Shanghai", "zh_CN", shanghai(2026, 1, 5, 9, 30, 15), "20260105093015"},
      {"yyyyMMdd", "Asia/Shanghai", "zh_CN", mondayMorning, "20260105"},
      {"yyyy/MM/dd", "Asia/Shanghai", "zh_CN", mondayMorning, "2026/01/05"},
      {"EEEE", "Asia/Shanghai", "zh_CN", shanghai(2026, 1, 4, 12), "星期日"},
      {"EEEE", "Asia/Shanghai", "zh_CN", mondayMorning, "星期一"},
      {"EEE", "Asia/Shanghai", "zh_CN", shanghai(2026, 1, 10, 12), "周六"},
      {"EEEE", "UTC", "zh_CN", shanghai(2026, 1, 5, 7, 59), "星期日"},
      {"EEEE", "Asia/Shanghai", "en_US_POSIX", mondayMorning, "Monday"},
      {"EEE, dd MMM yyyy", "Asia/Shanghai", "en_US_POSIX", mondayMorning, "Mon, 05 Jan 2026"},
      {"yyyy-MM-dd HH:mm", "America/New_York", "zh_CN", utc(2026, 7, 1, 12), "2026-07-01 08:00"},  // summer time
      {"yyyy-MM-dd HH:mm", "America/New_York", "zh_CN", utc(2026, 1, 1, 12), "2026-01-01 07:00"},
      {"yyyy-MM-dd HH:mm", "GMT+0530", "zh_CN", utc(2026, 1, 1, 12), "2026-01-01 17:30"},
      {"yyyy-MM-dd HH:mm:ss Z", "UTC", "en_US_POSIX", utc(2026, 1, 5, 1), "2026-01-05 01:00:00 +0000"},
  };
  for (const auto& c : cases) {
    // A new formatter for every row keeps one row's pattern, zone or locale from affecting the
    // next.
    DateFormatter f(c.pattern, zone(c.zone), Locale(c.locale));
    EXPECT_EQ(f.stringFromDate(Date{c.seconds}), c.text) << c.pattern << " in " << c.zone << " " << c.locale;
  }
}

// One row of the reading table. Fields the pattern lacks are taken from 1 January 2000, 00:00, in
// the row's zone: 08:50 alone means that time on that day, and 01月05日 means 5 January 2000.
struct ParseCase {
  const char* pattern;
  const char* zone;
  const char* text;
  std::optional<double> seconds;  // nullopt: the text must not read
};

// Reading is strict where Calendar::dateFromComponents is lenient: 30 February is refused here
// instead of becoming 2 March, and so are month 13, hour 24 and minute 60. The text must also
// match the pattern to its end, so an extra character or a time after the date makes it
// unreadable, as does a missing digit in yyyyMMddHHmmss.
TEST(DateFormatter, ReadsWholeTextsStrictlyAndFillsMissingFieldsFrom2000) {
  const ParseCase cases[] = {
      {"yyyy-MM-dd", "Asia/Shanghai", "2026-01-05", shanghai(2026, 1, 5)},
      {"yyyy-MM-dd", "UTC", "2026-01-05", utc(2026, 1, 5)},
      {"yyyy-MM-dd", "Asia/Shanghai", "2028-02-29", shanghai(2028, 2, 29)},
      {"yyyy-MM-dd", "Asia/Shanghai", "2026-02-29", std::nullopt},
      {"yyyy-MM-dd", "Asia/Shanghai", "2026-02-30", std::nullopt},
      {"yyyy-MM-dd", "Asia/Shanghai", "2026-13-01", std::nullopt},
      {"yyyy-MM-dd", "Asia/Shanghai", "2026-00-10", std::nullopt},
      {"yyyy-MM-dd", "Asia/Shanghai", "2026-01-05x", std::nullopt},
      {"yyyy-MM-dd", "Asia/Shanghai", "2026-01-05 10:00:00", std::nullopt},
      {"yyyy-MM-dd", "Asia/Shanghai", "2026/01/05", std::nullopt},
      {"yyyy-MM-dd", "Asia/Shanghai", "", std::nullopt},
      {"yyyy-MM-dd", "Asia/Shanghai", "abc", std::nullopt},
      {"yyyy-MM-dd", "Asia/Shanghai", "2026-01", std::nullopt},
      {"HH:mm", "Asia/Shanghai", "08:50", shanghai(2000, 1, 1, 8, 50)},
      {"HH:mm", "Asia/Shanghai", "00:00", shanghai(2000, 1, 1)},
      {"HH:mm", "Asia/Shanghai", "23:59", shanghai(2000, 1, 1, 23, 59)},
      {"HH:mm", "Asia/Shanghai", "24:10", std::nullopt},
      {"HH:mm", "Asia/Shanghai", "24:00", std::nullopt},
      {"HH:mm", "Asia/Shanghai", "12:60", std::nullopt},
      {"HH:mm", "Asia/Shanghai", "12:30:00", std::nullopt},
      {"HH:mm", "UTC", "18:00", utc(2000, 1, 1, 18)},
      {"HH:mm:ss", "Asia/Shanghai", "09:30:59", shanghai(2000, 1, 1, 9, 30, 59)},
      {"HH:mm:ss", "Asia/Shanghai", "09:30:61", std::nullopt},
      {"yyyy-MM-dd HH:mm:ss", "Asia/Shanghai", "2016-08-07 09:30:59", shanghai(2016, 8, 7, 9, 30, 59)},
      {"yyyy-MM-dd HH:mm:ss", "Asia/Shanghai", "2016-08-07 24:30:59", std::nullopt},
      {"yyyy-MM-dd HH:mm:ss", "Asia/Shanghai", "2016-08-07", std::nullopt},
      {"yyyy-MM-dd HH:mm", "Asia/Shanghai", "2026-03-01 07:45", shanghai(2026, 3, 1, 7, 45)},
      {"yyyy年MM月dd日", "Asia/Shanghai", "2026年01月05日", shanghai(2026, 1, 5)},
      {"yyyy年MM月dd日", "Asia/Shanghai", "2026-01-05", std::nullopt},
      {"yyyy年MM月dd日HH时mm分ss秒", "Asia/Shanghai", "2026年01月05日09时07分03秒", shanghai(2026, 1, 5, 9, 7, 3)},
      {"MM月dd日", "Asia/Shanghai", "01月05日", shanghai(2000, 1, 5)},
      {"MM月dd日", "Asia/Shanghai", "02月30日", std::nullopt},
      {"yyyyMMddHHmmss", "Asia/Shanghai", "20260105093015", shanghai(2026, 1, 5, 9, 30, 15)},
      {"yyyyMMddHHmmss", "Asia/Shanghai", "2026010509301", std::nullopt},
      {"yyyyMMdd", "Asia/Shanghai", "20260105", shanghai(2026, 1, 5)},
      {"yyyy/MM/dd", "Asia/Shanghai", "2026/01/05", shanghai(2026, 1, 5)},
      {"yyyy/MM/dd", "Asia/Shanghai", "2026-01-05", std::nullopt},
      {"yyyy-MM-dd HH:mm", "America/New_York", "2026-07-01 08:00", utc(2026, 7, 1, 12)},
  };
  for (const auto& c : cases) {
    DateFormatter f(c.pattern, zone(c.zone), Locale("zh_CN"));
    std::optional<Date> got = f.dateFromString(c.text);
    // This asks whether the row expects a moment at all, not whether the number is nonzero.
    if (c.seconds) {
      // ASSERT ends the test here on failure, which keeps the next line from dereferencing an
      // empty result.
      ASSERT_TRUE(got.has_value()) << c.pattern << " could not read \"" << c.text << "\"";
      EXPECT_EQ(got->secondsSince1970, *c.seconds) << c.pattern << " read \"" << c.text << "\" in " << c.zone;
    } else {
      // The message dereferences got, which holds a value whenever the message is built: gtest
      // evaluates the streamed part just when the check fails, and it fails when a date was read.
      EXPECT_FALSE(got.has_value()) << c.pattern << " read \"" << c.text << "\" as " << got->description();
    }
  }
}

TEST(DateFormatter, SkipsBlanksBeforeANumberButNotAfterTheText) {
  DateFormatter f("yyyy-MM-dd", zone("Asia/Shanghai"));
  EXPECT_EQ(f.dateFromString(" 2026-01-05"), Date{shanghai(2026, 1, 5)});
  EXPECT_FALSE(f.dateFromString("2026-01-05 ").has_value());
  EXPECT_FALSE(f.dateFromString("2026-01-05\n").has_value());
  // Here the blank stands before the dash and not before a number, so it is not skipped.
  EXPECT_FALSE(f.dateFromString("2026 -01-05").has_value());
}

TEST(DateFormatter, ReadsBackWhatItWrites) {
  // Each pattern holds every field from year to second, so no part of a whole-second moment is
  // lost in the text. A pattern without seconds could not pass the exact comparison below.
  const char* patterns[] = {"yyyy-MM-dd HH:mm:ss", "yyyy年MM月dd日HH时mm分ss秒", "yyyyMMddHHmmss"};
  const char* zones[] = {"Asia/Shanghai", "UTC", "America/New_York"};
  for (const char* p : patterns) {
    for (const char* z : zones) {
      // The odd step moves the day, hour, minute and second together, and the two years include 29
      // February 2028. In New York an hour repeats every autumn, and a text without an offset
      // cannot say which of the two is meant. No step lands in that hour now; a changed start or
      // step must avoid it as well.
      DateFormatter f(p, zone(z));
      // Every 37 hours and 13 seconds across two years, whole seconds.
      for (double t = utc(2027, 1, 1); t < utc(2029, 1, 1); t += 37 * 3600 + 13) {
        std::string text = f.stringFromDate(Date{t});
        auto back = f.dateFromString(text);
        ASSERT_TRUE(back.has_value()) << p << " " << z << " " << text;
        // Whole seconds of this size are exact in a double, so plain equality is enough.
        ASSERT_EQ(back->secondsSince1970, t) << p << " " << z << " " << text;
      }
    }
  }
}

TEST(DateFormatter, TakesTheDefaultZoneAndLocaleWhenMade) {
  TimeZone::setDefaultTimeZone(zone("UTC"));
  Locale::setCurrentLocale(Locale::enUSPOSIX());
  // The defaults are read at this point and kept. The changes below must not reach this formatter,
  // while one made after them picks up the new zone and locale.
  DateFormatter made("EEEE HH:mm");
  EXPECT_EQ(made.timeZone().name(), "UTC");
  EXPECT_EQ(made.locale().localeIdentifier(), "en_US_POSIX");
  TimeZone::setDefaultTimeZone(zone("Asia/Shanghai"));
  Locale::setCurrentLocale(Locale("zh_CN"));
  const Date moment{utc(2026, 1, 4, 20)};  // Sunday 20:00 UTC, Monday 04:00 in Shanghai
  EXPECT_EQ(made.stringFromDate(moment), "Sunday 20:00");
  EXPECT_EQ(DateFormatter("EEEE HH:mm").stringFromDate(moment), "星期一 04:00");
}

// The formatter is used between the setters on purpose: anything it kept from an earlier call
// under the old settings would show up as a stale result.
TEST(DateFormatter, ChangingPatternZoneOrLocaleTakesEffectAtOnce) {
  DateFormatter f("yyyy-MM-dd", zone("Asia/Shanghai"), Locale("zh_CN"));
  const Date moment{utc(2026, 1, 4, 20)};
  EXPECT_EQ(f.stringFromDate(moment), "2026-01-05");
  f.setTimeZone(zone("UTC"));
  EXPECT_EQ(f.stringFromDate(moment), "2026-01-04");
  // The new zone applies to reading too, so the date now means midnight UTC and not midnight in
  // Shanghai.
  EXPECT_EQ(f.dateFromString("2026-01-05"), Date{utc(2026, 1, 5)});
  f.setDateFormat("EEEE");
  EXPECT_EQ(f.stringFromDate(moment), "星期日");
  f.setLocale(Locale::enUSPOSIX());
  EXPECT_EQ(f.stringFromDate(moment), "Sunday");
  EXPECT_EQ(f.dateFormat(), "EEEE");
}

TEST(DateFormatter, WithoutAPatternWritesNothingAndReadsNothing) {
  DateFormatter none;
  EXPECT_EQ(none.dateFormat(), "");
  EXPECT_EQ(none.stringFromDate(Date{utc(2026, 1, 5)}), "");
  EXPECT_FALSE(none.dateFromString("2026-01-05").has_value());
  // This one starts with a pattern and then loses it, so nothing set up for the old pattern may go
  // on working.
  DateFormatter cleared("yyyy-MM-dd", zone("UTC"));
  cleared.setDateFormat("");
  EXPECT_EQ(cleared.stringFromDate(Date{utc(2026, 1, 5)}), "");
  EXPECT_FALSE(cleared.dateFromString("2026-01-05").has_value());
}

TEST(DateFormatter, CopiesAreIndependent) {
  DateFormatter a("yyyy-MM-dd", zone("Asia/Shanghai"));
  DateFormatter b = a;
  // Changing the copy must leave the original's pattern alone, which the first check on a shows.
  b.setDateFormat("HH:mm");
  const Date moment{shanghai(2026, 1, 5, 9, 15)};
  EXPECT_EQ(a.stringFromDate(moment), "2026-01-05");
  EXPECT_EQ(b.stringFromDate(moment), "09:15");
  a = b;
  EXPECT_EQ(a.stringFromDate(moment), "09:15");
  // After the assignment a must also read with the pattern it took from b, not just write with it.
  EXPECT_EQ(a.dateFromString("09:15"), Date{shanghai(2000, 1, 1, 9, 15)});
}

TEST(DateFormatter, OneSharedFormatterServesManyThreadsAtOnce) {
  // The object is const and the threads take no lock, so stringFromDate and dateFromString have to
  // cope with simultaneous calls by themselves.
  const DateFormatter shared("yyyy-MM-dd HH:mm:ss", zone("Asia/Shanghai"));
  std::vector<std::thread> threads;
  // One counter per thread. The elements are separate ints, so threads can write their own without
  // a lock; vector<bool> would pack them together and make that a data race.
  std::vector<int> wrong(8, 0);
  for (int k = 0; k < 8; k++) {
    // k is captured by value because the loop goes on changing it. The rest is captured by
    // reference and outlives the threads, since they are joined in this function.
    threads.emplace_back([&, k] {
      // i runs through five minutes second by second: i = 125 gives second 5 plus two minutes,
      // 10:02:05.
      for (int i = 0; i < 300; i++) {
        // Each thread its own day and second, so a mixed-up result shows.
        const double t = shanghai(2026, 1, 1 + k, 10, 0, i % 60) + (i / 60) * 60;
        std::string text = shared.stringFromDate(Date{t});
        auto back = shared.dateFromString(text);
        // The expected day is the prefix plus one digit, which works while 1 + k stays below 10.
        // With ten or more threads the text for day 10 would no longer match.
        if (!back || back->secondsSince1970 != t || text.substr(0, 10) != "2026-01-0" + std::to_string(1 + k)) {
          wrong[k]++;
        }
      }
    });
  }
  // Joining comes before the counters are read, so the threads' writes are complete and visible.
  // Destroying a thread that was not joined would also end the program.
  for (auto& t : threads) t.join();
  for (int k = 0; k < 8; k++) EXPECT_EQ(wrong[k], 0) << "thread " << k;
}

TEST(DateFormatter, BadBytesAndOddDatesGiveNoResultRatherThanACrash) {
  DateFormatter f("yyyy-MM-dd", zone("Asia/Shanghai"));
  // The byte 0xff cannot occur in UTF-8, so this text is neither a date nor valid text.
  EXPECT_FALSE(f.dateFromString(std::string("2026-01-0\xff", 10)).has_value());
  // The explicit length of 11 keeps the zero byte in the string. Without it the string would stop
  // at 2026-01-05, which is a readable date.
  EXPECT_FALSE(f.dateFromString(std::string("2026-01-05\0", 11)).has_value());
  EXPECT_EQ(f.stringFromDate(Date{std::numeric_limits<double>::quiet_NaN()}), "");
  EXPECT_EQ(f.stringFromDate(Date{std::numeric_limits<double>::infinity()}), "");
}

}  // namespace
