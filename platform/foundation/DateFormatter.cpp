/*
 * Converts dates to text and back through one ICU formatter, rebuilt when the pattern or locale
 * changes. Writing and reading take the same mutex, because both work on kept ICU objects that
 * change during a call. Reading fills a separate calendar that is preset before each text. With an
 * empty or unusable pattern there is no ICU formatter, and both directions give empty results.
 */
#include "foundation/DateFormatter.h"

#include <unicode/calendar.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <mutex>
#include <utility>

#include "foundation/Log.h"

namespace kit {

// The two ICU objects are either both set or both null, so testing format is enough before using
// work.
struct DateFormatter::Impl {
  std::mutex mutex;
  std::unique_ptr<icu::SimpleDateFormat> format;  // null without a usable pattern
  std::unique_ptr<icu::Calendar> work;            // the fields of a text being read
};

DateFormatter::DateFormatter() : DateFormatter(std::string()) {}

DateFormatter::DateFormatter(std::string dateFormat)
    : DateFormatter(std::move(dateFormat), TimeZone::defaultTimeZone(), Locale::currentLocale()) {}

DateFormatter::DateFormatter(std::string dateFormat, TimeZone zone, Locale locale)
    : pattern_(std::move(dateFormat)),
      zone_(std::move(zone)),
      locale_(std::move(locale)),
      impl_(std::make_unique<Impl>()) {
  rebuild();
}

DateFormatter::DateFormatter(const DateFormatter& other)
    : pattern_(other.pattern_), zone_(other.zone_), locale_(other.locale_), impl_(std::make_unique<Impl>()) {
  // Another thread may be using the source's ICU objects, so they are cloned under its lock; the
  // copy has a mutex of its own.
  std::lock_guard lock(other.impl_->mutex);
  if (other.impl_->format) {
    impl_->format.reset(other.impl_->format->clone());
    impl_->work.reset(other.impl_->work->clone());
  }
}

DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
  if (this != &other) *this = DateFormatter(other);
  return *this;
}

DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;
DateFormatter::~DateFormatter() = default;

void DateFormatter::setDateFormat(std::string dateFormat) {
  if (dateFormat == pattern_) return;
  pattern_ = std::move(dateFormat);
  rebuild();
}

void DateFormatter::setTimeZone(TimeZone zone) {
  zone_ = std::move(zone);
  std::lock_guard lock(impl_->mutex);
  if (!impl_->format) return;
  // A zone change needs no new parse of the pattern, but both objects must get it: one writes, the
  // other turns fields that were read into a time.
  impl_->format->setTimeZone(zone_.icuTimeZone());
  impl_->work->setTimeZone(zone_.icuTimeZone());
}

void DateFormatter::setLocale(Locale locale) {
  if (locale == locale_) return;
  locale_ = std::move(locale);
  rebuild();
}

void DateFormatter::rebuild() {
  std::lock_guard lock(impl_->mutex);
  impl_->format.reset();
  impl_->work.reset();
  if (pattern_.empty()) return;
  UErrorCode status = U_ZERO_ERROR;
  auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern_),
                                                        icu::Locale(locale_.localeIdentifier().c_str()), status);
  if (U_FAILURE(status)) {
    Log::warning("foundation.date", "unusable date pattern \"" + pattern_ + "\": " + u_errorName(status));
    return;
  }
  format->setTimeZone(zone_.icuTimeZone());
  // Strict: out-of-range fields and stray blanks between fields fail.
  format->setLenient(false);
  // Cloned only after the zone and strictness are set, so that the reading calendar carries both.
  impl_->work.reset(format->getCalendar()->clone());
  impl_->format = std::move(format);
}

std::string DateFormatter::stringFromDate(Date date) const {
  std::string out;
  // NaN and the infinities have no calendar fields and give an empty text.
  if (!std::isfinite(date.secondsSince1970)) return out;
  icu::UnicodeString text;
  {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->format) return out;
    impl_->format->format(date.secondsSince1970 * 1000.0, text);
  }
  text.toUTF8String(out);
  return out;
}

std::optional<Date> DateFormatter::dateFromString(std::string_view text) const {
  if (text.empty()) return std::nullopt;
  icu::UnicodeString input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  std::lock_guard lock(impl_->mutex);
  if (!impl_->format) return std::nullopt;
  icu::Calendar& cal = *impl_->work;
  // Clearing drops what the last text left, including milliseconds, which set() does not touch.
  // "02-29" by "MM-dd" then reads as 2000-02-29 00:00:00, valid because 2000 is a leap year.
  cal.clear();
  cal.set(2000, UCAL_JANUARY, 1, 0, 0, 0);
  icu::ParsePosition position(0);
  impl_->format->parse(input, cal, position);
  // Parsing may stop early without an error: "2026-01-05x" by "yyyy-MM-dd" stops at index 10 of 11
  // and is refused here.
  if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // The strict calendar checks its fields when it computes the time, so a day that matched as text
  // can still fail here.
  UDate ms = cal.getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return Date{ms / 1000.0};
}

}  // namespace kit
