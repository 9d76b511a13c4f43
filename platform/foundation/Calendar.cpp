/*
 * Converts between dates and Gregorian fields by driving one ICU calendar per Calendar object,
 * kept in Impl behind a mutex. A call takes the lock, points the ICU calendar at a date, or clears
 * it and sets fields, and then reads fields or a time back. The time left in it between calls
 * means nothing; its zone, first weekday and minimum days are what last. The mutex is not
 * recursive, so methods holding it use Impl's helpers, while those built on other public methods,
 * such as compareDate, take no lock themselves.
 */
#include "foundation/Calendar.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <array>
#include <cmath>
#include <mutex>
#include <utility>

namespace kit {

namespace {

// Ties a unit to its ICU field. The offset is added when reading and taken off when setting: ICU's
// January, 0, reads as 1, and month 3 is set as 2.
struct UnitField {
  CalendarUnit unit;
  UCalendarDateFields field;
  int offset;  // ICU counts months from 0
};

// Largest first: the order of setting and of adding.
constexpr std::array<UnitField, 11> kFields{{
    {CalendarUnit::Year, UCAL_YEAR, 0},
    {CalendarUnit::YearForWeekOfYear, UCAL_YEAR_WOY, 0},
    {CalendarUnit::Month, UCAL_MONTH, 1},
    {CalendarUnit::WeekOfYear, UCAL_WEEK_OF_YEAR, 0},
    {CalendarUnit::WeekOfMonth, UCAL_WEEK_OF_MONTH, 0},
    {CalendarUnit::WeekdayOrdinal, UCAL_DAY_OF_WEEK_IN_MONTH, 0},
    {CalendarUnit::Weekday, UCAL_DAY_OF_WEEK, 0},
    {CalendarUnit::Day, UCAL_DATE, 0},
    {CalendarUnit::Hour, UCAL_HOUR_OF_DAY, 0},
    {CalendarUnit::Minute, UCAL_MINUTE, 0},
    {CalendarUnit::Second, UCAL_SECOND, 0},
}};

// The units that move a date by a fixed step, with the ICU field that steps.
std::optional<UCalendarDateFields> stepField(CalendarUnit unit) {
  // Both week units step the same field, since moving by a week is seven days however the weeks
  // are numbered. Weekday, WeekdayOrdinal and YearForWeekOfYear have no step and give nullopt.
  switch (unit) {
    case CalendarUnit::Year: return UCAL_YEAR;
    case CalendarUnit::Month: return UCAL_MONTH;
    case CalendarUnit::WeekOfYear:
    case CalendarUnit::WeekOfMonth: return UCAL_WEEK_OF_YEAR;
    case CalendarUnit::Day: return UCAL_DATE;
    case CalendarUnit::Hour: return UCAL_HOUR_OF_DAY;
    case CalendarUnit::Minute: return UCAL_MINUTE;
    case CalendarUnit::Second: return UCAL_SECOND;
    default: return std::nullopt;
  }
}

// Largest first. WeekOfMonth is left out because the loops over this list fold it into WeekOfYear.
// An entry needs a case in stepField, whose result those loops dereference unchecked.
constexpr std::array<CalendarUnit, 7> kStepUnits{CalendarUnit::Year,  CalendarUnit::Month, CalendarUnit::WeekOfYear,
                                                 CalendarUnit::Day,   CalendarUnit::Hour,  CalendarUnit::Minute,
                                                 CalendarUnit::Second};

bool isWeek(CalendarUnit unit) { return unit == CalendarUnit::WeekOfMonth || unit == CalendarUnit::WeekOfYear; }

double toMillis(Date date) { return date.secondsSince1970 * 1000.0; }

Date fromMillis(UDate ms) { return Date{ms / 1000.0}; }

}  // namespace

std::optional<int> DateComponents::value(CalendarUnit unit) const {
  switch (unit) {
    case CalendarUnit::Year: return year;
    case CalendarUnit::Month: return month;
    case CalendarUnit::Day: return day;
    case CalendarUnit::Hour: return hour;
    case CalendarUnit::Minute: return minute;
    case CalendarUnit::Second: return second;
    case CalendarUnit::Weekday: return weekday;
    case CalendarUnit::WeekdayOrdinal: return weekdayOrdinal;
    case CalendarUnit::WeekOfMonth: return weekOfMonth;
    case CalendarUnit::WeekOfYear: return weekOfYear;
    case CalendarUnit::YearForWeekOfYear: return yearForWeekOfYear;
  }
  // Reached only by a value that is none of the enumerators, such as a combination of bits cast to
  // CalendarUnit.
  return std::nullopt;
}

// Passing nullopt unsets the field again.
void DateComponents::setValue(CalendarUnit unit, std::optional<int> v) {
  switch (unit) {
    case CalendarUnit::Year: year = v; break;
    case CalendarUnit::Month: month = v; break;
    case CalendarUnit::Day: day = v; break;
    case CalendarUnit::Hour: hour = v; break;
    case CalendarUnit::Minute: minute = v; break;
    case CalendarUnit::Second: second = v; break;
    case CalendarUnit::Weekday: weekday = v; break;
    case CalendarUnit::WeekdayOrdinal: weekdayOrdinal = v; break;
    case CalendarUnit::WeekOfMonth: weekOfMonth = v; break;
    case CalendarUnit::WeekOfYear: weekOfYear = v; break;
    case CalendarUnit::YearForWeekOfYear: yearForWeekOfYear = v; break;
  }
}

// The ICU calendar and its lock. The helpers do not lock: the caller must hold the mutex from at()
// until its last read, or another thread could move the calendar in between.
struct Calendar::Impl {
  std::mutex mutex;
  std::unique_ptr<icu::Calendar> cal;

  // Points the calendar at a date; false for a date that is no number.
  bool at(Date date) {
    if (!std::isfinite(date.secondsSince1970)) return false;
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(toMillis(date), status);
    return U_SUCCESS(status);
  }

  // Gives ICU's raw number, so months count from 0 here and callers add the 1 themselves. A failed
  // read gives 0.
  int get(UCalendarDateFields field) {
    UErrorCode status = U_ZERO_ERROR;
    int v = cal->get(field, status);
    return U_SUCCESS(status) ? v : 0;
  }

  // ICU works the time out from the fields set so far, so this is where fields that give no date
  // show up as a failure.
  std::optional<Date> time() {
    UErrorCode status = U_ZERO_ERROR;
    UDate ms = cal->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return fromMillis(ms);
  }
};

Calendar::Calendar(TimeZone zone, Locale locale)
    : zone_(std::move(zone)), locale_(std::move(locale)), impl_(std::make_unique<Impl>()) {
  UErrorCode status = U_ZERO_ERROR;
  impl_->cal = std::make_unique<icu::GregorianCalendar>(zone_.icuTimeZone(),
                                                        icu::Locale(locale_.localeIdentifier().c_str()), status);
  if (U_FAILURE(status)) {
    // ICU calls do nothing when handed a failed status, so it must be reset before the second try.
    // The root locale then supplies the week rules, while locale_ keeps what the caller asked for.
    status = U_ZERO_ERROR;
    impl_->cal = std::make_unique<icu::GregorianCalendar>(zone_.icuTimeZone(), icu::Locale::getRoot(), status);
  }
}

// The clone carries over a first weekday and minimum days set by hand, which building afresh from
// zone and locale would lose. The source is locked because a reader on another thread may be
// moving its calendar.
Calendar::Calendar(const Calendar& other)
    : zone_(other.zone_), locale_(other.locale_), impl_(std::make_unique<Impl>()) {
  std::lock_guard lock(other.impl_->mutex);
  impl_->cal.reset(other.impl_->cal->clone());
}

Calendar& Calendar::operator=(const Calendar& other) {
  // Copies first and then moves the copy in, so a copy that throws leaves this object as it was.
  // The move replaces Impl, mutex included, so no other thread may be using this object.
  if (this != &other) *this = Calendar(other);
  return *this;
}

// Defaulted here, where Impl is complete, as the unique_ptr needs. A moved-from Calendar has no
// Impl and must be assigned to before its dates or week settings are used again.
Calendar::Calendar(Calendar&&) noexcept = default;
Calendar& Calendar::operator=(Calendar&&) noexcept = default;
Calendar::~Calendar() = default;

void Calendar::setTimeZone(TimeZone zone) {
  // zone_ and the ICU calendar must change together: timeZone() answers from the first, and the
  // date methods work with the second.
  zone_ = std::move(zone);
  std::lock_guard lock(impl_->mutex);
  impl_->cal->setTimeZone(zone_.icuTimeZone());
}

int Calendar::firstWeekday() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->cal->getFirstDayOfWeek();
}

void Calendar::setFirstWeekday(int weekday) {
  // A number outside the week is ignored and the old setting stays. ICU also counts from 1 =
  // Sunday, so the cast below needs no conversion.
  if (weekday < 1 || weekday > 7) return;
  std::lock_guard lock(impl_->mutex);
  impl_->cal->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(weekday));
}

int Calendar::minimumDaysInFirstWeek() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->cal->getMinimalDaysInFirstWeek();
}

void Calendar::setMinimumDaysInFirstWeek(int days) {
  // Decides which week is week 1: with 1, the week holding 1 January; with 4, the first week with
  // at least four days in the new year. Other values outside 1 to 7 are ignored.
  if (days < 1 || days > 7) return;
  std::lock_guard lock(impl_->mutex);
  impl_->cal->setMinimalDaysInFirstWeek(static_cast<uint8_t>(days));
}

DateComponents Calendar::components(CalendarUnits units, Date date) const {
  DateComponents out;
  std::lock_guard lock(impl_->mutex);
  // A date that is not finite gives components with nothing set.
  if (!impl_->at(date)) return out;
  for (const auto& f : kFields) {
    if (units.contains(f.unit)) out.setValue(f.unit, impl_->get(f.field) + f.offset);
  }
  return out;
}

// The 0 for a date that is not finite looks the same as a real 0, such as the hour at midnight;
// call components() where that matters.
int Calendar::component(CalendarUnit unit, Date date) const { return components(unit, date).value(unit).value_or(0); }

DateComponents Calendar::components(CalendarUnits units, Date from, Date to) const {
  DateComponents out;
  // Checked here because at() only looks at the starting date.
  if (!std::isfinite(to.secondsSince1970)) return out;
  std::lock_guard lock(impl_->mutex);
  if (!impl_->at(from)) return out;
  for (CalendarUnit unit : kStepUnits) {
    // Either week unit asks for whole weeks.
    bool wanted = unit == CalendarUnit::WeekOfYear
                      ? units.contains(CalendarUnit::WeekOfYear) || units.contains(CalendarUnit::WeekOfMonth)
                      : units.contains(unit);
    if (!wanted) continue;
    UErrorCode status = U_ZERO_ERROR;
    // Moves the calendar on by the whole units counted, so smaller units count the rest.
    int n = impl_->cal->fieldDifference(toMillis(to), *stepField(unit), status);
    // Drops the units already counted, so a caller never gets a partial difference.
    if (U_FAILURE(status)) return DateComponents{};
    // One count serves both week units. Counting a second time would give 0, because the calendar
    // has already moved past those weeks.
    if (unit == CalendarUnit::WeekOfYear) {
      if (units.contains(CalendarUnit::WeekOfYear)) out.weekOfYear = n;
      if (units.contains(CalendarUnit::WeekOfMonth)) out.weekOfMonth = n;
    } else {
      out.setValue(unit, n);
    }
  }
  return out;
}

std::optional<Date> Calendar::dateFromComponents(const DateComponents& c) const {
  std::lock_guard lock(impl_->mutex);
  icu::Calendar& cal = *impl_->cal;
  // Without this, fields left from an earlier call would mix with the ones set below.
  cal.clear();
  // ICU would otherwise use its own default year. With only yearForWeekOfYear given, the plain
  // year stays unset so that it cannot compete.
  if (!c.year && !c.yearForWeekOfYear) cal.set(UCAL_YEAR, 1);
  for (const auto& f : kFields) {
    // ICU lets the most recently set field win a conflict, so the order of kFields counts: a day
    // of the month, set after the week and weekday, beats them. Month 13 of 2027 is set as 12 and
    // comes out as January 2028.
    if (auto v = c.value(f.unit)) cal.set(f.field, *v - f.offset);
  }
  return impl_->time();
}

std::optional<Date> Calendar::dateByAddingComponents(const DateComponents& c, Date date) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->at(date)) return std::nullopt;
  // The order changes the answer: 30 January 2027 plus a month and a day is pinned to 28 February,
  // then becomes 1 March. Adding the day first would end on 28 February.
  for (CalendarUnit unit : kStepUnits) {
    std::optional<int> amount = c.value(unit);
    // Amounts in both week units add up: weekOfYear 1 and weekOfMonth 2 move the date three weeks.
    if (unit == CalendarUnit::WeekOfYear && c.weekOfMonth) amount = amount.value_or(0) + *c.weekOfMonth;
    if (!amount || *amount == 0) continue;
    UErrorCode status = U_ZERO_ERROR;
    impl_->cal->add(*stepField(unit), *amount, status);
    if (U_FAILURE(status)) return std::nullopt;
  }
  return impl_->time();
}

std::optional<Date> Calendar::dateByAddingUnit(CalendarUnit unit, int value, Date date) const {
  DateComponents c;
  // The adding loop skips units it cannot step, so without this check an unsupported unit would
  // return the date unchanged as if it had worked.
  if (!stepField(unit)) return std::nullopt;
  c.setValue(unit, value);
  return dateByAddingComponents(c, date);
}

Date Calendar::startOfDayForDate(Date date) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->at(date)) return date;
  icu::Calendar& cal = *impl_->cal;
  // The fields must be read before clear() wipes them. The extended year runs through 0 and below,
  // so a date before year 1 needs no era to be rebuilt.
  int year = impl_->get(UCAL_EXTENDED_YEAR);
  int month = impl_->get(UCAL_MONTH);
  int day = impl_->get(UCAL_DATE);
  // Leaves the hour and smaller fields unset, which ICU takes as 0.
  cal.clear();
  cal.set(UCAL_EXTENDED_YEAR, year);
  cal.set(UCAL_MONTH, month);
  cal.set(UCAL_DATE, day);
  auto start = impl_->time();
  return start.value_or(date);
}

bool Calendar::isDateInSameDayAsDate(Date a, Date b) const {
  return compareDate(a, b, CalendarUnit::Day) == std::weak_ordering::equivalent;
}

std::weak_ordering Calendar::compareDate(Date a, Date b, CalendarUnit granularity) const {
  CalendarUnits units;
  std::array<CalendarUnit, 6> order{CalendarUnit::Year, CalendarUnit::Month,  CalendarUnit::Day,
                                    CalendarUnit::Hour, CalendarUnit::Minute, CalendarUnit::Second};
  std::size_t depth = 0;
  if (isWeek(granularity)) {
    // Uses the year the week belongs to, so 31 December and 1 January compare equal when they
    // share a week.
    units = CalendarUnit::YearForWeekOfYear | CalendarUnit::WeekOfYear;
  } else {
    for (CalendarUnit u : order) {
      units = units | u;
      // Counts how many entries of `order` were requested: Month gives 2, so only year and month
      // are compared.
      depth++;
      if (u == granularity) break;
    }
  }
  DateComponents ca = components(units, a);
  DateComponents cb = components(units, b);
  // A date that is not finite has no fields and counts as 0 throughout, so two such dates compare
  // as equivalent.
  auto cmp = [&](CalendarUnit u) { return ca.value(u).value_or(0) <=> cb.value(u).value_or(0); };
  if (isWeek(granularity)) {
    if (auto r = cmp(CalendarUnit::YearForWeekOfYear); r != 0) return r;
    return cmp(CalendarUnit::WeekOfYear);
  }
  // The first field that differs decides, so `order` must run from largest to smallest.
  for (std::size_t i = 0; i < depth; i++) {
    if (auto r = cmp(order[i]); r != 0) return r;
  }
  return std::weak_ordering::equivalent;
}

std::optional<CalendarRange> Calendar::rangeOfUnit(CalendarUnit smaller, CalendarUnit larger, Date date) const {
  using U = CalendarUnit;
  std::lock_guard lock(impl_->mutex);
  if (!impl_->at(date)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  auto actual = [&](UCalendarDateFields field) -> std::optional<CalendarRange> {
    int lo = impl_->cal->getActualMinimum(field, status);
    int hi = impl_->cal->getActualMaximum(field, status);
    if (U_FAILURE(status)) return std::nullopt;
    // Both ends count: 1 to 29 gives a length of 29. Weeks of a month may start at 0, and 0 to 5
    // gives {0, 6}.
    return CalendarRange{lo, hi - lo + 1};
  };
  if (smaller == U::Day && larger == U::Month) return actual(UCAL_DATE);
  if (smaller == U::Day && larger == U::Year) return actual(UCAL_DAY_OF_YEAR);
  if (smaller == U::WeekOfMonth && larger == U::Month) return actual(UCAL_WEEK_OF_MONTH);
  // The pairs with fixed answers do not look at the date, yet a date that is not finite has
  // already returned nullopt above.
  if (smaller == U::Month && larger == U::Year) return CalendarRange{1, 12};
  if (smaller == U::Hour && larger == U::Day) return CalendarRange{0, 24};
  if (smaller == U::Minute && larger == U::Hour) return CalendarRange{0, 60};
  if (smaller == U::Second && larger == U::Minute) return CalendarRange{0, 60};
  if ((smaller == U::Weekday || smaller == U::Day) && isWeek(larger)) return CalendarRange{1, 7};
  return std::nullopt;
}

std::optional<int> Calendar::ordinalityOfUnit(CalendarUnit smaller, CalendarUnit larger, Date date) const {
  using U = CalendarUnit;
  std::lock_guard lock(impl_->mutex);
  if (!impl_->at(date)) return std::nullopt;
  if (smaller == U::Day && larger == U::Month) return impl_->get(UCAL_DATE);
  if (smaller == U::Day && larger == U::Year) return impl_->get(UCAL_DAY_OF_YEAR);
  if (smaller == U::Month && larger == U::Year) return impl_->get(UCAL_MONTH) + 1;
  // ICU counts hours, minutes and seconds from 0, so 13:05 is the 14th hour and the 6th minute.
  if (smaller == U::Hour && larger == U::Day) return impl_->get(UCAL_HOUR_OF_DAY) + 1;
  if (smaller == U::Minute && larger == U::Hour) return impl_->get(UCAL_MINUTE) + 1;
  if (smaller == U::Second && larger == U::Minute) return impl_->get(UCAL_SECOND) + 1;
  if ((smaller == U::Weekday || smaller == U::Day) && isWeek(larger)) {
    // Adding 7 keeps the remainder from going negative. With Monday first (2), Sunday (1) gives (1
    // - 2 + 7) % 7 + 1 = 7.
    return (impl_->get(UCAL_DAY_OF_WEEK) - impl_->cal->getFirstDayOfWeek() + 7) % 7 + 1;
  }
  if (smaller == U::WeekOfMonth && larger == U::Month) {
    UErrorCode status = U_ZERO_ERROR;
    // A month's first days may fall in week 0. Taking off the lowest week makes the first one
    // position 1 whether it is numbered 0 or 1.
    int first = impl_->cal->getActualMinimum(UCAL_WEEK_OF_MONTH, status);
    if (U_FAILURE(status)) return std::nullopt;
    return impl_->get(UCAL_WEEK_OF_MONTH) - first + 1;
  }
  return std::nullopt;
}

}  // namespace kit
