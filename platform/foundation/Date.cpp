/*
 * Reads the current time from the installed Clock and turns a Date into whole milliseconds or UTC
 * text, using integer calendar arithmetic with no time zone or locale.
 */
#include "foundation/Date.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "foundation/Clock.h"

namespace kit {

namespace {

// Beyond this the integer arithmetic below would overflow; no real date is
// that far out.
constexpr double kLimitSeconds = 1e15;

struct CivilDay {
  std::int64_t year;
  int month;
  int day;
};

// Proleptic Gregorian date of a count of days since 1970-01-01.
CivilDay civilFromDays(std::int64_t z) {
  // Counts from 1 March of year 0, which puts the leap day at the end of a year; 146097 days make
  // 400 years. Day 0 gives era 4, year 369 of it, day 306, and so 1 January 1970.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

Date Date::now() { return Date{Clock::nowSeconds()}; }

double Date::timeIntervalSinceNow() const { return secondsSince1970 - Clock::nowSeconds(); }

std::int64_t Date::wholeMillisecondsSince1970() const {
  const double ms = secondsSince1970 * 1000.0;
  if (!std::isfinite(ms)) return 0;
  // Just under the 64-bit limit, so the casts below cannot overflow.
  constexpr double kMax = 9.2e18;
  if (ms >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (ms <= -kMax) return std::numeric_limits<std::int64_t>::min();
  const double nearest = std::round(ms);
  // Undoes binary rounding: 1000.9999999 gives 1001, while 1000.9 is cut to 1000.
  if (std::fabs(ms - nearest) < 1e-3) return static_cast<std::int64_t>(nearest);
  return static_cast<std::int64_t>(std::trunc(ms));
}

std::string Date::description() const {
  double s = secondsSince1970;
  if (std::isnan(s)) s = 0;
  s = std::fmax(-kLimitSeconds, std::fmin(kLimitSeconds, s));
  const auto whole = static_cast<std::int64_t>(std::floor(s));
  std::int64_t days = whole / 86400;
  std::int64_t rest = whole % 86400;
  // C++ remainders take the sign of the dividend. Second -1 becomes day -1 and 86399, printed as
  // 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    days -= 1;
  }
  const CivilDay civil = civilFromDays(days);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d %02d:%02d:%02d +0000", static_cast<long long>(civil.year),
                civil.month, civil.day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                static_cast<int>(rest % 60));
  return buf;
}

}  // namespace kit
