#include "foundation/TimeZone.h"

#include <unicode/simpletz.h>
#include <unicode/timezone.h>
#include <unicode/ucal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "foundation/Date.h"
#include "foundation/Log.h"

namespace kit {

namespace {

constexpr const char* kFallbackZone = "Asia/Shanghai";
constexpr int kMaxOffsetSeconds = 18 * 3600;

std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// "GMT+0800", the name the phone gives a fixed-offset zone.
std::string offsetName(int seconds) {
  if (seconds == 0) return "GMT";
  int a = std::abs(seconds);
  char buf[32];
  if (a % 60 != 0) {
    std::snprintf(buf, sizeof buf, "GMT%c%02d%02d%02d", seconds < 0 ? '-' : '+', a / 3600, a / 60 % 60, a % 60);
  } else {
    std::snprintf(buf, sizeof buf, "GMT%c%02d%02d", seconds < 0 ? '-' : '+', a / 3600, a / 60 % 60);
  }
  return buf;
}

// ICU names the custom zones it parses "GMT+08:00"; use the phone's form.
std::string zoneName(const icu::TimeZone& zone) {
  icu::UnicodeString id;
  zone.getID(id);
  std::string name = utf8(id);
  bool custom =
      name.size() >= 9 && name.compare(0, 3, "GMT") == 0 && (name[3] == '+' || name[3] == '-') && name[6] == ':';
  if (custom) return offsetName(zone.getRawOffset() / 1000);
  return name;
}

std::mutex& defaultMutex() {
  static std::mutex m;
  return m;
}

std::optional<TimeZone>& defaultStorage() {
  static std::optional<TimeZone> zone;
  return zone;
}

}  // namespace

TimeZone TimeZone::initialDefaultTimeZone() {
  const char* env = std::getenv("KTLO_TIME_ZONE");
  if (env && *env) {
    std::string_view wanted(env);
    if (wanted == "system") {
      std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
      if (auto zone = TimeZone::timeZoneWithName(host ? zoneName(*host) : "")) return *zone;
    } else if (auto zone = TimeZone::timeZoneWithName(wanted)) {
      return *zone;
    }
    Log::warning("foundation.date",
                 std::string("unknown time zone in KTLO_TIME_ZONE: ") + env + ", using " + kFallbackZone);
  }
  return *TimeZone::timeZoneWithName(kFallbackZone);
}

TimeZone::TimeZone(std::shared_ptr<const icu::TimeZone> zone, std::string name)
    : zone_(std::move(zone)), name_(std::move(name)) {}

TimeZone TimeZone::defaultTimeZone() {
  std::lock_guard lock(defaultMutex());
  auto& zone = defaultStorage();
  if (!zone) zone = initialDefaultTimeZone();
  return *zone;
}

void TimeZone::setDefaultTimeZone(const TimeZone& zone) {
  std::lock_guard lock(defaultMutex());
  defaultStorage() = zone;
}

std::optional<TimeZone> TimeZone::timeZoneWithName(std::string_view name) {
  std::shared_ptr<const icu::TimeZone> zone(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()))));
  if (!zone) return std::nullopt;
  icu::UnicodeString id;
  zone->getID(id);
  if (id == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return std::nullopt;
  std::string zoneId = zoneName(*zone);
  return TimeZone(std::move(zone), std::move(zoneId));
}

TimeZone TimeZone::timeZoneForSecondsFromGMT(int seconds) {
  seconds = std::clamp(seconds, -kMaxOffsetSeconds, kMaxOffsetSeconds);
  std::string name = offsetName(seconds);
  auto zone = std::make_shared<const icu::SimpleTimeZone>(seconds * 1000, icu::UnicodeString::fromUTF8(name));
  return TimeZone(std::move(zone), std::move(name));
}

TimeZone TimeZone::utc() { return *timeZoneWithName("UTC"); }

int TimeZone::secondsFromGMTForDate(const Date& date) const {
  if (!std::isfinite(date.secondsSince1970)) return zone_->getRawOffset() / 1000;
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone_->getOffset(date.secondsSince1970 * 1000.0, false, raw, dst, status);
  if (U_FAILURE(status)) return zone_->getRawOffset() / 1000;
  return (raw + dst) / 1000;
}

int TimeZone::secondsFromGMT() const { return secondsFromGMTForDate(Date::now()); }

bool TimeZone::operator==(const TimeZone& other) const {
  return name_ == other.name_ && zone_->hasSameRules(*other.zone_);
}

}  // namespace kit
