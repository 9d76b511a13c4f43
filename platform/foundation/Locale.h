#pragma once
// A locale by identifier ("zh_CN", "en_US_POSIX"): it picks month and weekday
// names and the first day of the week. The process's current locale starts as
// "zh_CN", the locale of the phone's users; tests may replace it. Formatters
// and calendars read the current locale when they are made.
#include <string>
#include <utility>

namespace kit {

class Locale {
 public:
  explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}

  static Locale localeWithLocaleIdentifier(std::string identifier) { return Locale(std::move(identifier)); }
  // Fixed English names and digits whatever the user's settings: for texts
  // that machines read.
  static Locale enUSPOSIX() { return Locale("en_US_POSIX"); }

  // Safe from any thread.
  static Locale currentLocale();
  static void setCurrentLocale(const Locale& locale);

  const std::string& localeIdentifier() const { return identifier_; }
  bool operator==(const Locale&) const = default;

 private:
  std::string identifier_;
};

}  // namespace kit
