/*
 * Checks how a Date prints as text, how it converts to and from milliseconds, and how it follows
 * the clock. The printing tests use fixed strings and then DateFormatter as a second witness, so
 * the two ways to write a date cannot drift apart. The last test moves the harness clock by hand,
 * which is why it can compare intervals exactly.
 */
#include "foundation/Date.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/Clock.h"
#include "foundation/DateFormatter.h"
#include "foundation/TimeZone.h"
#include "testing/AppHarness.h"
#include "tests/platform/foundation/WallTime.h"

namespace {

using kit::Date;

using walltime::utc;

// Fractions go down to the earlier second, also before 1970: -0.5 reads 23:59:59 of the day
// before, not 00:00:00.
TEST(Date, DescriptionIsUTCWithWholeSeconds) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {
      {utc(2026, 1, 5, 1), "2026-01-05 01:00:00 +0000"},
      {utc(2026, 1, 5, 1) + 0.999, "2026-01-05 01:00:00 +0000"},
      {0, "1970-01-01 00:00:00 +0000"},
      {-0.5, "1969-12-31 23:59:59 +0000"},
      {-86400, "1969-12-31 00:00:00 +0000"},
      {utc(2000, 2, 29, 23, 59, 59), "2000-02-29 23:59:59 +0000"},
      {utc(2028, 2, 29, 12), "2028-02-29 12:00:00 +0000"},
      {utc(2100, 3, 1), "2100-03-01 00:00:00 +0000"},
      {utc(1900, 1, 1), "1900-01-01 00:00:00 +0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Date{c.seconds}.description(), c.text) << c.seconds;
}

TEST(Date, DescriptionAgreesWithTheFormatterInUTC) {
  kit::DateFormatter f("yyyy-MM-dd HH:mm:ss Z", kit::TimeZone::utc(), kit::Locale::enUSPOSIX());
  // Every 97 hours and 17 seconds from 1901 to 2099.
  for (double t = utc(1901, 1, 1); t < utc(2099, 12, 31); t += 97 * 3600 + 17) {
    ASSERT_EQ(Date{t}.description(), f.stringFromDate(Date{t})) << t;
  }
}

TEST(Date, DescriptionOfAnOddValueStillReads) {
  // NaN has a fixed answer, the epoch. Infinity and -1e300 need only give some text.
  EXPECT_EQ(Date{std::numeric_limits<double>::quiet_NaN()}.description(), "1970-01-01 00:00:00 +0000");
  EXPECT_FALSE(Date{std::numeric_limits<double>::infinity()}.description().empty());
  EXPECT_FALSE(Date{-1e300}.description().empty());
}

// Neither a plain cut nor rounding passes: 1.005 * 1000 is just under 1005 in binary and must give
// 1005, while 1.2349 must stay 1234.
TEST(Date, WholeMillisecondsCutTheFractionTowardZero) {
  struct Case {
    double seconds;
    std::int64_t ms;
  } cases[] = {
      {1.234, 1234},
      {1.2345, 1234},
      {1.2349, 1234},
      {1.005, 1005},  // 1004.9999... after binary rounding
      {1767574800.123, 1767574800123},
      {1767574800.9999, 1767574800999},
      {-1.5, -1500},
      {-0.0015, -1},
      {0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Date{c.seconds}.wholeMillisecondsSince1970(), c.ms) << c.seconds;
  EXPECT_EQ(Date{std::numeric_limits<double>::quiet_NaN()}.wholeMillisecondsSince1970(), 0);
  // A value too large for 64 bits is held at the maximum, since converting it directly would be
  // undefined behaviour.
  EXPECT_EQ(Date{1e300}.wholeMillisecondsSince1970(), std::numeric_limits<std::int64_t>::max());
}

TEST(Date, MillisecondsRoundTrip) {
  for (std::int64_t ms = 1767574800000; ms < 1767574800000 + 5000; ms += 7) {
    const Date d = Date::fromMilliseconds(static_cast<double>(ms));
    ASSERT_EQ(d.wholeMillisecondsSince1970(), ms);
    // Near 1.77e9 seconds neighbouring doubles lie about 2.4e-7 apart, so the fractional
    // milliseconds come back only nearly equal.
    ASSERT_NEAR(d.millisecondsSince1970(), static_cast<double>(ms), 1e-3);
  }
  for (std::int64_t ms = -3000; ms < 3000; ms++) {
    ASSERT_EQ(Date::fromMilliseconds(static_cast<double>(ms)).wholeMillisecondsSince1970(), ms);
  }
  EXPECT_EQ(Date::fromMilliseconds(1500).secondsSince1970, 1.5);
}

TEST(Date, NowReadsTheClock) {
  auto& h = kit::testing::AppHarness::shared();
  const Date start = Date::now();
  EXPECT_EQ(start.secondsSince1970, kit::Clock::nowSeconds());
  const Date later = start.addingTimeInterval(30);
  h.advance(10);
  // The later date is 30 seconds after the start and the clock has moved 10, so 20 remain.
  EXPECT_EQ(later.timeIntervalSinceNow(), 20);
  EXPECT_EQ(Date::now().timeIntervalSinceDate(start), 10);
  EXPECT_LT(start, Date::now());
}

}  // namespace
