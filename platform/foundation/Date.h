#pragma once
// A moment in time: seconds since 1970-01-01 00:00:00 UTC, read from kit::Clock.
#include <compare>

namespace kit {

struct Date {
  double secondsSince1970 = 0;

  static Date now();
  static Date fromSeconds(double s) { return Date{s}; }
  static Date fromMilliseconds(double ms) { return Date{ms / 1000.0}; }

  double timeIntervalSince1970() const { return secondsSince1970; }
  double millisecondsSince1970() const { return secondsSince1970 * 1000.0; }
  double timeIntervalSinceNow() const;
  double timeIntervalSinceDate(const Date& other) const { return secondsSince1970 - other.secondsSince1970; }
  Date addingTimeInterval(double seconds) const { return Date{secondsSince1970 + seconds}; }

  auto operator<=>(const Date&) const = default;
};

}  // namespace kit
