#pragma once
// Dates to texts and back by a pattern of the Unicode date fields
// ("yyyy-MM-dd HH:mm:ss", "yyyy年MM月dd日", "EEEE"), in a time zone and a
// locale (by default the device's zone and the current locale when the
// formatter is made).
//
// Reading is strict, as the phone's formatter is by default: the whole text
// must be read (trailing blanks or other characters fail), fields out of
// range fail ("24:10" for "HH:mm", "2026-02-30"). Blanks before a number are
// skipped, so " 2026-01-05" reads. Fields the pattern lacks come from
// 2000-01-01 00:00:00 in the formatter's zone ("10:30" by "HH:mm" is 10:30
// on that day). A formatter without a pattern writes "" and reads nothing.
//
// The ICU formatter is built once per pattern, zone and locale and kept, so a
// shared formatter is cheap to call. Formatting and reading may run on any
// thread at once (they lock); the setters are for the owning thread before
// the formatter is shared.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Date.h"
#include "foundation/Locale.h"
#include "foundation/TimeZone.h"

namespace kit {

class DateFormatter {
 public:
  DateFormatter();
  explicit DateFormatter(std::string dateFormat);
  DateFormatter(std::string dateFormat, TimeZone zone, Locale locale = Locale::currentLocale());
  DateFormatter(const DateFormatter& other);
  DateFormatter& operator=(const DateFormatter& other);
  DateFormatter(DateFormatter&&) noexcept;
  DateFormatter& operator=(DateFormatter&&) noexcept;
  ~DateFormatter();

  const std::string& dateFormat() const { return pattern_; }
  void setDateFormat(std::string dateFormat);
  const TimeZone& timeZone() const { return zone_; }
  void setTimeZone(TimeZone zone);
  const Locale& locale() const { return locale_; }
  void setLocale(Locale locale);

  std::string stringFromDate(Date date) const;
  std::optional<Date> dateFromString(std::string_view text) const;

 private:
  struct Impl;
  void rebuild();

  std::string pattern_;
  TimeZone zone_;
  Locale locale_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kit
