#pragma once
// A moment in time: seconds since 1970-01-01 00:00:00 UTC, read from kit::Clock.
// Calendar days and texts of a date depend on a time zone: see Calendar and
// DateFormatter.
#include <compare>
#include <cstdint>
#include <string>

namespace kit {

struct Date {
  double secondsSince1970 = 0;

  static Date now();
  static Date fromSeconds(double s) { return Date{s}; }
  static Date fromMilliseconds(double ms) { return Date{ms / 1000.0}; }

  double timeIntervalSince1970() const { return secondsSince1970; }
  double millisecondsSince1970() const { return secondsSince1970 * 1000.0; }
  // Whole milliseconds, the fraction cut off (toward zero), as time stamps
  // are sent. A product that misses a whole number only by binary rounding
  // (1.234 s gives 1233.9999...) counts as that whole number.
  std::int64_t wholeMillisecondsSince1970() const;
  double timeIntervalSinceNow() const;
  double timeIntervalSinceDate(const Date& other) const { return secondsSince1970 - other.secondsSince1970; }
  Date addingTimeInterval(double seconds) const { return Date{secondsSince1970 + seconds}; }

  // The phone's printed form of a date, always in UTC with whole seconds
  // (cut down): "2026-01-05 01:00:00 +0000".
  std::string description() const;

  auto operator<=>(const Date&) const = default;
};

}  // namespace kit
