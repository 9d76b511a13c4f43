// PublicMethods: the clock-in reminders (kept apart from the other groups
// of the class while they are worked on at the same time).
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/PublicMethods.h"
#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "foundation/Log.h"
#include "foundation/TextForms.h"
#include "foundation/TimeZone.h"
#include "foundation/UserDefaults.h"
#include "ui/Application.h"

namespace {

// The stored key spellings are part of the data: a changed letter here would read as an absent
// setting and silently bring in the fallback.
constexpr const char* kLog = "PublicMethods";
constexpr const char* kSwitchKey = "swithOfDakaLocalNotifacation";
constexpr const char* kRepeatKey = "repeatStr";
constexpr const char* kStartDateTimeKey = "localNotifivcationTimeOfShangban";
constexpr const char* kEndDateTimeKey = "localNotifivcationTimeOfxiaban";
constexpr const char* kStartTimeKey = "shagnbantimeStr";
constexpr const char* kEndTimeKey = "xiabanTimeStr";

constexpr const char* kStartText = "亲,早上好,上班记得打卡哦~😄";
constexpr const char* kEndTextDaily = "亲,辛苦啦,下班记得打卡哦~😄";
constexpr const char* kEndText = "亲,辛苦了,下班记得打卡哦~😄";
constexpr const char* kStartInfo = "上班";
constexpr const char* kEndInfo = "下班";

using Repeat = kit::LocalNotification::RepeatInterval;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// An absent switch compares unequal to "closed", so reminders are on until that exact text is
// stored.
bool switchedOff() { return defaults().stringForKey(kSwitchKey) == "closed"; }

std::string todayText() { return kit::DateFormatter("yyyy-MM-dd").stringFromDate(kit::Date::now()); }

// The text must carry seconds, which is why times stored as "HH:mm" go through dateTimeOn first.
std::optional<kit::Date> readDateTime(const std::string& text) {
  return kit::DateFormatter("yyyy-MM-dd HH:mm:ss").dateFromString(text);
}

// The common end of every reminder path. It looks neither at the switch nor at whether the time
// has passed, so a caller that depends on either must test it first. An unreadable time drops this
// one reminder only; its partner is still scheduled.
void schedule(const std::string& dateTime, const char* body, Repeat repeat, const char* infoKey) {
  const std::optional<kit::Date> date = readDateTime(dateTime);
  if (!date) {
    kit::Log::warning(kLog, "reminder not scheduled, its time does not read: \"" + dateTime + "\"");
    return;
  }
  kit::LocalNotification notification;
  notification.fireDate = *date;
  notification.timeZone = kit::TimeZone::systemTimeZone().name();
  notification.repeatInterval = repeat;
  notification.alertBody = body;
  notification.soundName = kit::kLocalNotificationDefaultSoundName;
  notification.applicationIconBadgeNumber = 1;
  // The weekly start reminder passes null and so carries no user info; the others can be told
  // apart by "key".
  if (infoKey) {
    kit::Value info{kit::Dictionary()};
    info.set("key", infoKey);
    notification.userInfo = std::move(info);
  }
  kit::Application::shared().scheduleLocalNotification(notification);
}

// The fallback stands in only for an absent setting; a stored text is used as it is, even an empty
// one.
std::string workingTime(const char* key, const char* fallback) {
  return defaults().stringForKey(key).value_or(fallback);
}

// "2015-04-27 %@:00" and its siblings.
std::string dateTimeOn(const char* day, const std::string& hoursAndMinutes) {
  // "2015-04-27" with "08:50" gives "2015-04-27 08:50:00", the form readDateTime expects.
  return kit::format("%@ %@:00", {day, hoursAndMinutes});
}

// The dates matter for their weekday, since each pair repeats weekly: five dates on five different
// weekdays cover a working week.
void weeklyPairs(std::initializer_list<const char*> days) {
  const std::string start = workingTime(kStartTimeKey, "08:50");
  const std::string end = workingTime(kEndTimeKey, "18:00");
  for (const char* day : days)
    PublicMethods::localNotificatinSetWeekDay_xiabanDate(dateTimeOn(day, start), dateTimeOn(day, end));
}

// Start and end are judged separately: at noon on 2015-08-26, with the default times, the 08:50
// reminder is skipped and the 18:00 one is still scheduled.
void oneOffPairs(std::initializer_list<const char*> days) {
  const std::string start = workingTime(kStartTimeKey, "08:50");
  const std::string end = workingTime(kEndTimeKey, "18:00");
  for (const char* day : days) {
    PublicMethods::localNotificatinSetOnceShangBan(dateTimeOn(day, start));
    PublicMethods::localNotificatinSetOnceXiaBan(dateTimeOn(day, end));
  }
}

}  // namespace

void PublicMethods::localNotificatinSet() {
  kit::Application& app = kit::Application::shared();
  app.setApplicationIconBadgeNumber(0);
  // Cancelling comes before the switch is tested, so that switching off also removes reminders set
  // earlier; it also keeps repeated calls from piling up duplicates.
  app.cancelAllLocalNotifications();
  if (switchedOff()) return;

  const std::optional<std::string> repeat = defaults().stringForKey(kRepeatKey);
  if (!repeat || *repeat == "0") {
    createWeekLocalNotification();
    return;
  }
  // Any stored text other than "0" and "1" ends up here as a one-off, not just "2".
  const Repeat interval = *repeat == "1" ? Repeat::Day : Repeat::Never;
  const std::string today = todayText();
  const std::string start = defaults().stringForKey(kStartDateTimeKey).value_or(today + " 08:50:00");
  const std::string end = defaults().stringForKey(kEndDateTimeKey).value_or(today + " 18:00:00");
  schedule(start, kStartText, interval, kStartInfo);
  schedule(end, kEndTextDaily, interval, kEndInfo);
}

// Can be called by itself: it clears badge and list even when switched off, and the helpers below
// then add nothing because each tests the switch.
void PublicMethods::createWeekLocalNotification() {
  kit::Application& app = kit::Application::shared();
  app.setApplicationIconBadgeNumber(0);
  app.cancelAllLocalNotifications();

  // Fixed-width "yyyy-MM-dd" texts order as their dates do.
  const std::string today = todayText();
  if (today <= "2015-08-24") {
    weeklyPairs({"2015-04-27", "2015-04-28", "2015-04-29", "2015-04-30", "2015-05-08"});
  } else {
    oneOffPairs({"2015-08-25", "2015-08-26", "2015-08-27", "2015-08-28", "2015-08-31", "2015-09-01", "2015-09-02",
                 "2015-09-06"});
    siftYuanDan();
    if (today > "2015-09-21") {
      // Drops what the lines above have just scheduled, so from 2015-09-22 the later set replaces
      // the earlier one instead of joining it.
      app.cancelAllLocalNotifications();
      oneOffPairs({"2015-09-22", "2015-09-23", "2015-09-24", "2015-09-25", "2015-09-28", "2015-09-29", "2015-09-30",
                   "2015-10-10"});
      siftGuoqing();
    }
  }
}

void PublicMethods::localNotificatinSetWeekDay_xiabanDate(const std::string& shangbanDate,
                                                          const std::string& xiabanDate) {
  // Tested here because weeklyPairs reaches this method without looking at the switch.
  if (switchedOff()) return;
  schedule(shangbanDate, kStartText, Repeat::Week, nullptr);
  schedule(xiabanDate, kEndText, Repeat::Week, kEndInfo);
}

void PublicMethods::localNotificatinSetOnceShangBan(const std::string& date) {
  // isTiXing is false for an unreadable text too, so such a date ends here without the warning
  // that schedule would log.
  if (switchedOff() || !isTiXing(date)) return;
  schedule(date, kStartText, Repeat::Never, kStartInfo);
}

void PublicMethods::localNotificatinSetOnceXiaBan(const std::string& date) {
  if (switchedOff() || !isTiXing(date)) return;
  schedule(date, kEndText, Repeat::Never, kEndInfo);
}

void PublicMethods::siftYuanDan() {
  // Monday to Friday, each weekday once.
  weeklyPairs({"2015-09-07", "2015-09-08", "2015-09-09", "2015-09-10", "2015-09-11"});
}

void PublicMethods::siftGuoqing() {
  // Thursday, Friday, then Monday to Wednesday: again each weekday once, so no weekday gets two
  // pairs from this list.
  weeklyPairs({"2015-10-08", "2015-10-09", "2015-10-12", "2015-10-13", "2015-10-14"});
}

bool PublicMethods::isTiXing(const std::string& dateTime) {
  const std::optional<kit::Date> date = readDateTime(dateTime);
  if (!date) return false;
  // The text has whole seconds only, so now is cut to them as well: at 08:50:00.7 a reminder for
  // 08:50:00 still counts as to come.
  return date->secondsSince1970 >= std::floor(kit::Date::now().secondsSince1970);
}
