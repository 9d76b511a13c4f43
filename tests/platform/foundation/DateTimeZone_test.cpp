/*
 * Checks how time zones are looked up by name or by offset, which offset they give at a moment,
 * and how the process-wide default is chosen and replaced. The last two tests change the
 * environment and the default zone and tidy up after themselves, so their closing lines matter to
 * whatever runs next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "foundation/Date.h"
#include "foundation/TimeZone.h"

namespace {

using kit::Date;
using kit::TimeZone;

// timegm reads the fields as UTC whatever zone the machine is in, which mktime would not. tm
// counts years from 1900 and months from 0, hence the subtractions.
double utc(int y, int mo, int d, int h = 0) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  return static_cast<double>(timegm(&tm));
}

TEST(DateTimeZone, NamesOffsetsAndUnknownNames) {
  struct Case {
    const char* asked;
    const char* name;  // nullptr: no such zone
    // Taken on 15 January and 15 July, so a zone with summer time shows two different offsets.
    int winterOffset;
    int summerOffset;
  } cases[] = {
      {"Asia/Shanghai", "Asia/Shanghai", 8 * 3600, 8 * 3600},
      {"UTC", "UTC", 0, 0},
      {"GMT", "GMT", 0, 0},
      {"America/New_York", "America/New_York", -5 * 3600, -4 * 3600},
      {"GMT+8", "GMT+0800", 8 * 3600, 8 * 3600},
      {"GMT+08:00", "GMT+0800", 8 * 3600, 8 * 3600},
      {"GMT-0530", "GMT-0530", -(5 * 3600 + 1800), -(5 * 3600 + 1800)},
      {"Mars/Olympus", nullptr, 0, 0},
      {"", nullptr, 0, 0},
      {"Etc/Unknown", nullptr, 0, 0},
  };
  for (const auto& c : cases) {
    auto zone = TimeZone::timeZoneWithName(c.asked);
    if (!c.name) {
      EXPECT_FALSE(zone.has_value()) << c.asked;
      continue;
    }
    ASSERT_TRUE(zone.has_value()) << c.asked;
    EXPECT_EQ(zone->name(), c.name);
    EXPECT_EQ(zone->secondsFromGMTForDate(Date{utc(2026, 1, 15)}), c.winterOffset) << c.asked;
    EXPECT_EQ(zone->secondsFromGMTForDate(Date{utc(2026, 7, 15)}), c.summerOffset) << c.asked;
  }
}

TEST(DateTimeZone, FixedOffsetsAreNamedAsThePhoneNamesThem) {
  struct Case {
    int seconds;
    const char* name;
  } cases[] = {{28800, "GMT+0800"}, {0, "GMT"}, {-3600 * 3 - 1800, "GMT-0330"}, {20700, "GMT+0545"}};
  // Hours and minutes come from the size of the offset and the sign is put in front: -12600
  // seconds is GMT-0330, and 20700 is 5 hours 45 minutes.
  for (const auto& c : cases) {
    TimeZone z = TimeZone::timeZoneForSecondsFromGMT(c.seconds);
    EXPECT_EQ(z.name(), c.name);
    EXPECT_EQ(z.secondsFromGMTForDate(Date{utc(2026, 7, 1)}), c.seconds);
  }
  // Offsets beyond 18 hours are cut to 18.
  EXPECT_EQ(TimeZone::timeZoneForSecondsFromGMT(100 * 3600).secondsFromGMTForDate(Date{0}), 18 * 3600);
  EXPECT_EQ(TimeZone::timeZoneForSecondsFromGMT(28800), *TimeZone::timeZoneWithName("GMT+8"));
  // The same offset today does not make two zones equal: Shanghai also has a history, with +9
  // hours in July 1988.
  EXPECT_FALSE(TimeZone::timeZoneForSecondsFromGMT(28800) == *TimeZone::timeZoneWithName("Asia/Shanghai"));
}

TEST(DateTimeZone, OffsetsFollowHistory) {
  // China kept summer time from 1986 to 1991.
  TimeZone sh = *TimeZone::timeZoneWithName("Asia/Shanghai");
  EXPECT_EQ(sh.secondsFromGMTForDate(Date{utc(1988, 7, 1)}), 9 * 3600);
  EXPECT_EQ(sh.secondsFromGMTForDate(Date{utc(1995, 7, 1)}), 8 * 3600);
}

TEST(DateTimeZone, TheProcessStartsInShanghaiUnlessTheEnvironmentSaysOtherwise) {
  unsetenv("KTLO_TIME_ZONE");
  EXPECT_EQ(TimeZone::initialDefaultTimeZone().name(), "Asia/Shanghai");
  setenv("KTLO_TIME_ZONE", "Europe/Berlin", 1);
  EXPECT_EQ(TimeZone::initialDefaultTimeZone().name(), "Europe/Berlin");
  setenv("KTLO_TIME_ZONE", "GMT-3", 1);
  EXPECT_EQ(TimeZone::initialDefaultTimeZone().name(), "GMT-0300");
  // An unknown name falls back to Shanghai, just as an unset variable does.
  setenv("KTLO_TIME_ZONE", "Nowhere/Special", 1);
  EXPECT_EQ(TimeZone::initialDefaultTimeZone().name(), "Asia/Shanghai");
  // The machine decides this zone, so no particular name can be expected.
  setenv("KTLO_TIME_ZONE", "system", 1);
  EXPECT_FALSE(TimeZone::initialDefaultTimeZone().name().empty());
  unsetenv("KTLO_TIME_ZONE");
}

TEST(DateTimeZone, DefaultSystemAndLocalAreTheOneDeviceZone) {
  TimeZone berlin = *TimeZone::timeZoneWithName("Europe/Berlin");
  TimeZone::setDefaultTimeZone(berlin);
  EXPECT_EQ(TimeZone::defaultTimeZone(), berlin);
  EXPECT_EQ(TimeZone::systemTimeZone(), berlin);
  EXPECT_EQ(TimeZone::localTimeZone().name(), "Europe/Berlin");
  EXPECT_EQ(TimeZone::defaultTimeZone().secondsFromGMTForDate(Date{utc(2026, 7, 1)}), 2 * 3600);
  // Puts the starting default back so that Berlin does not leak into later tests.
  TimeZone::setDefaultTimeZone(TimeZone::initialDefaultTimeZone());
}

}  // namespace
