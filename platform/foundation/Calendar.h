#pragma once
// The Gregorian calendar in a time zone: the fields of a date, dates from
// fields, adding fields, days and their starts, weeks.
//
// Weekdays count 1 = Sunday to 7 = Saturday whatever the first weekday is;
// the first weekday (from the locale unless set) only decides the weeks.
// Dates made from fields are lenient as the phone's are: a month 13 or a
// 32nd day runs on into the next month or year.
//
// A Calendar may be shared between threads for reading (calls lock one ICU
// calendar); the setters are for the thread that owns it, before sharing.
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/Date.h"
#include "foundation/Locale.h"
#include "foundation/TimeZone.h"

namespace kit {

enum class CalendarUnit : std::uint16_t {
  Year = 1 << 0,
  Month = 1 << 1,
  Day = 1 << 2,
  Hour = 1 << 3,
  Minute = 1 << 4,
  Second = 1 << 5,
  Weekday = 1 << 6,
  WeekdayOrdinal = 1 << 7,  // the n-th such weekday of the month
  WeekOfMonth = 1 << 8,
  WeekOfYear = 1 << 9,
  YearForWeekOfYear = 1 << 10,
};

class CalendarUnits {
 public:
  constexpr CalendarUnits() = default;
  constexpr CalendarUnits(CalendarUnit unit) : bits_(static_cast<std::uint16_t>(unit)) {}
  constexpr bool contains(CalendarUnit unit) const { return (bits_ & static_cast<std::uint16_t>(unit)) != 0; }
  constexpr CalendarUnits operator|(CalendarUnits other) const { return fromBits(bits_ | other.bits_); }

 private:
  static constexpr CalendarUnits fromBits(unsigned bits) {
    CalendarUnits u;
    u.bits_ = static_cast<std::uint16_t>(bits);
    return u;
  }
  std::uint16_t bits_ = 0;
};

constexpr CalendarUnits operator|(CalendarUnit a, CalendarUnit b) { return CalendarUnits(a) | CalendarUnits(b); }

// Fields of a date, or amounts to add; a field that is not set is nullopt.
struct DateComponents {
  std::optional<int> year;
  std::optional<int> month;  // 1 to 12
  std::optional<int> day;
  std::optional<int> hour;
  std::optional<int> minute;
  std::optional<int> second;
  std::optional<int> weekday;  // 1 = Sunday
  std::optional<int> weekdayOrdinal;
  std::optional<int> weekOfMonth;
  std::optional<int> weekOfYear;
  std::optional<int> yearForWeekOfYear;

  std::optional<int> value(CalendarUnit unit) const;
  void setValue(CalendarUnit unit, std::optional<int> v);
  bool operator==(const DateComponents&) const = default;
};

// First value and count of a unit within a larger one: days of February
// 2028 are {1, 29}.
struct CalendarRange {
  int location = 0;
  int length = 0;
  bool operator==(const CalendarRange&) const = default;
};

class Calendar {
 public:
  // Gregorian, in the current locale and the default time zone as they are now.
  static Calendar currentCalendar() { return Calendar(); }

  explicit Calendar(TimeZone zone = TimeZone::defaultTimeZone(), Locale locale = Locale::currentLocale());
  Calendar(const Calendar& other);
  Calendar& operator=(const Calendar& other);
  Calendar(Calendar&&) noexcept;
  Calendar& operator=(Calendar&&) noexcept;
  ~Calendar();

  const TimeZone& timeZone() const { return zone_; }
  void setTimeZone(TimeZone zone);
  const Locale& locale() const { return locale_; }
  int firstWeekday() const;  // 1 = Sunday
  void setFirstWeekday(int weekday);
  int minimumDaysInFirstWeek() const;
  void setMinimumDaysInFirstWeek(int days);

  DateComponents components(CalendarUnits units, Date date) const;
  int component(CalendarUnit unit, Date date) const;
  // Whole units from one date to the other, larger units first (Year, Month,
  // WeekOfYear or WeekOfMonth as weeks, Day, Hour, Minute, Second); negative
  // when `to` is earlier. Other units are left unset.
  DateComponents components(CalendarUnits units, Date from, Date to) const;

  // Unset fields take their lowest value (a missing year is year 1, as on the
  // phone); nullopt when the fields give no date.
  std::optional<Date> dateFromComponents(const DateComponents& components) const;
  // Adds years, months, weeks (WeekOfYear/WeekOfMonth), days, hours, minutes
  // and seconds, larger first; a day past a month's end is pinned to its last
  // day (31 January + 1 month = 28 or 29 February).
  std::optional<Date> dateByAddingComponents(const DateComponents& components, Date date) const;
  std::optional<Date> dateByAddingUnit(CalendarUnit unit, int value, Date date) const;

  Date startOfDayForDate(Date date) const;
  bool isDateInSameDayAsDate(Date a, Date b) const;
  // Compares the fields down to `granularity` (Year to Second; WeekOfYear and
  // WeekOfMonth compare the week) and ignores the rest.
  std::weak_ordering compareDate(Date a, Date b, CalendarUnit granularity) const;

  // Supported pairs: Day in Month or Year, Month in Year, Hour in Day, Minute
  // in Hour, Second in Minute, Weekday (or Day) in a week, WeekOfMonth in
  // Month; nullopt for the others.
  std::optional<CalendarRange> rangeOfUnit(CalendarUnit smaller, CalendarUnit larger, Date date) const;
  // The 1-based position of the date's smaller unit in its larger unit, for
  // the same pairs as rangeOfUnit: the 3rd weekday of a Monday-first week is
  // Wednesday.
  std::optional<int> ordinalityOfUnit(CalendarUnit smaller, CalendarUnit larger, Date date) const;

 private:
  struct Impl;
  TimeZone zone_;
  Locale locale_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kit
