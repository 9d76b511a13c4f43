#pragma once
// A time zone: a named zone ("Asia/Shanghai"), UTC/GMT, or a fixed offset
// from GMT. Immutable; copies share one ICU zone, so copying is cheap and
// any thread may use one.
//
// The device's time zone (default, system and local are one zone here) is
// "Asia/Shanghai", so that every run of the tests and the simulator sees the
// same days and hours. The environment variable KTLO_TIME_ZONE names another
// zone ("UTC", "Europe/Berlin", "GMT+0800"), or "system" for the host's own.
// Tests change it with setDefaultTimeZone(); formatters and calendars read it
// when they are made.
#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

U_NAMESPACE_BEGIN
class TimeZone;
U_NAMESPACE_END

namespace kit {

struct Date;

class TimeZone {
 public:
  // Safe from any thread.
  static TimeZone defaultTimeZone();
  static void setDefaultTimeZone(const TimeZone& zone);
  static TimeZone systemTimeZone() { return defaultTimeZone(); }
  static TimeZone localTimeZone() { return defaultTimeZone(); }
  // The zone the process starts with, from KTLO_TIME_ZONE as it is now
  // (an unknown name is logged and gives "Asia/Shanghai").
  static TimeZone initialDefaultTimeZone();

  // A zone database name, "UTC", "GMT", or "GMT" with an offset ("GMT+8",
  // "GMT+08:00", "GMT-0530"); nullopt for a name no zone has.
  static std::optional<TimeZone> timeZoneWithName(std::string_view name);
  // A fixed offset, named "GMT+0800" ("GMT" for 0); the offset is clamped to
  // +-18 hours.
  static TimeZone timeZoneForSecondsFromGMT(int seconds);
  static TimeZone utc();

  const std::string& name() const { return name_; }
  int secondsFromGMTForDate(const Date& date) const;
  int secondsFromGMT() const;  // now, by kit::Clock

  // Same name and same rules.
  bool operator==(const TimeZone& other) const;

  const icu::TimeZone& icuTimeZone() const { return *zone_; }

 private:
  TimeZone(std::shared_ptr<const icu::TimeZone> zone, std::string name);

  std::shared_ptr<const icu::TimeZone> zone_;
  std::string name_;
};

}  // namespace kit
