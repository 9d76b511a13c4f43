// The clock-in reminders: a working week of reminders from the built-in
// calendar (delivered Monday to Friday, none at the weekend), each branch of
// the calendar by today's date, the daily and one-off settings, the switch,
// and times already past or unreadable.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PublicMethods.h"
#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "foundation/UserDefaults.h"
#include "testing/AppHarness.h"
#include "ui/Application.h"

namespace {

using kit::LocalNotification;
using Repeat = LocalNotification::RepeatInterval;

// The two end texts differ in a single character (啦 against 了). The daily and one-off settings use
// kEndDaily, the calendar uses kEnd, and describe() tells the two paths apart by it.
constexpr const char* kStart = "亲,早上好,上班记得打卡哦~😄";
constexpr const char* kEndDaily = "亲,辛苦啦,下班记得打卡哦~😄";
constexpr const char* kEnd = "亲,辛苦了,下班记得打卡哦~😄";

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
kit::Application& app() { return kit::Application::shared(); }
kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// Local time (the device's zone, Asia/Shanghai) as "yyyy-MM-dd HH:mm".
std::string local(kit::Date date) { return kit::DateFormatter("yyyy-MM-dd HH:mm").stringFromDate(date); }

// Reads the text as local time and moves the harness clock there. A failed ASSERT leaves this
// helper alone, so the calling test would go on with the old time.
void setNow(const std::string& localDateTime) {
  auto date = kit::DateFormatter("yyyy-MM-dd HH:mm:ss").dateFromString(localDateTime);
  ASSERT_TRUE(date) << localDateTime;
  harness().clock().set(date->secondsSince1970);
}

// A reminder without a user info dictionary gives no value, which the tests expect of the weekly
// start reminders.
std::optional<std::string> infoKey(const LocalNotification& n) {
  return n.userInfo.isDictionary() ? n.userInfo["key"].stringOrNil() : std::nullopt;
}

// One scheduled reminder, in a form a failure message shows whole:
// "W 2015-10-08 08:50 start" (W weekly, D daily, O once).
std::string describe(const LocalNotification& n) {
  // Any interval other than week or day is shown as O.
  const char kind = n.repeatInterval == Repeat::Week ? 'W' : n.repeatInterval == Repeat::Day ? 'D' : 'O';
  // A text that matches none of the three constants is shown as it is, so a wrong wording can be
  // read in the failure message.
  const std::string body = n.alertBody.value_or("(none)");
  const std::string which = body == kStart ? "start" : body == kEnd ? "end" : body == kEndDaily ? "end-daily" : body;
  return std::string(1, kind) + " " + (n.fireDate ? local(*n.fireDate) : "(no date)") + " " + which;
}

// Keeps the order in which the application lists the reminders, so comparisons check the order as
// well as the content.
std::vector<std::string> scheduled() {
  std::vector<std::string> out;
  for (const auto& n : app().scheduledLocalNotifications()) out.push_back(describe(n));
  return out;
}

// The pairs the calendar makes for these days at the default times.
std::vector<std::string> pairs(char kind, std::initializer_list<const char*> days) {
  // One day gives its start and then its end, so five days give ten entries in the order the
  // calendar schedules them.
  std::vector<std::string> out;
  for (const char* day : days) {
    out.push_back(std::string(1, kind) + " " + day + " 08:50 start");
    out.push_back(std::string(1, kind) + " " + day + " 18:00 end");
  }
  return out;
}

// Joins the one-off and weekly parts of an expected list; a is taken by value and can be extended
// directly. Both operands are std types, so argument-dependent lookup would search std, and
// ordinary lookup from within this namespace is what finds it.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Hears the reminders that fire while the application is in front.
class Receiver : public kit::ApplicationDelegate {
 public:
  // Puts the clock's time in front of the text, which lets the test check when a reminder fired
  // and not just that it did.
  void application_didReceiveLocalNotification(kit::Application&, const LocalNotification& n) override {
    heard.push_back(local(kit::Date::now()) + " " + n.alertBody.value_or("(none)"));
  }
  std::vector<std::string> heard;
};

TEST(ClockInReminders, TheWorkingDayCalendarRemindsMondayToFridayAndSkipsTheWeekend) {
  // The harness starts on Monday 2026-01-05 at 17:00 local time.
  auto receiver = std::make_shared<Receiver>();
  // The receiver has to be in place before the clock moves, or the fired reminders would go
  // unheard.
  app().launch(receiver);
  // A badge other than zero, so that the reset below can be seen.
  app().setApplicationIconBadgeNumber(4);

  PublicMethods::localNotificatinSet();
  EXPECT_EQ(app().applicationIconBadgeNumber(), 0);
  // These dates lie years before the current day and serve as weekday anchors for the weekly
  // repeat. 2015-10-08 is a Thursday and 10-09 a Friday, while 10-12 to 10-14 run from Monday to
  // Wednesday. Together they cover the working week and leave out the weekend.
  EXPECT_EQ(scheduled(), pairs('W', {"2015-10-08", "2015-10-09", "2015-10-12", "2015-10-13", "2015-10-14"}));
  for (const auto& n : app().scheduledLocalNotifications()) {
    EXPECT_EQ(n.timeZone, "Asia/Shanghai");
    EXPECT_EQ(n.soundName, kit::kLocalNotificationDefaultSoundName);
    EXPECT_EQ(n.applicationIconBadgeNumber, 1);
    // In the weekly calendar the end reminder carries a key and the start reminder has none,
    // unlike the one-off and daily ones.
    EXPECT_EQ(infoKey(n), n.alertBody == kEnd ? std::optional<std::string>("下班") : std::nullopt) << describe(n);
  }

  // Runs from Monday 17:00 to the next Monday 17:00. Today's 08:50 is already over and today's
  // 18:00 still to come, so the list begins with an end and closes with a start.
  harness().advance(7 * 24 * 3600);
  const std::string start = std::string(" ") + kStart, end = std::string(" ") + kEnd;
  EXPECT_EQ(receiver->heard, (std::vector<std::string>{
                                 "2026-01-05 18:00" + end,    // Monday
                                 "2026-01-06 08:50" + start,  // Tuesday
                                 "2026-01-06 18:00" + end,
                                 "2026-01-07 08:50" + start,  // Wednesday
                                 "2026-01-07 18:00" + end,
                                 "2026-01-08 08:50" + start,  // Thursday
                                 "2026-01-08 18:00" + end,
                                 "2026-01-09 08:50" + start,  // Friday
                                 "2026-01-09 18:00" + end,
                                 "2026-01-12 08:50" + start,  // Monday again
                             }));
  // Weekly reminders stay scheduled after they fire: five days with two each.
  EXPECT_EQ(app().scheduledLocalNotifications().size(), 10u);
}

TEST(ClockInReminders, TheCalendarUsesTheConfiguredWorkingTimes) {
  defaults().setObject_forKey("09:05", "shagnbantimeStr");
  defaults().setObject_forKey("17:30", "xiabanTimeStr");
  PublicMethods::localNotificatinSet();
  std::vector<std::string> times;
  // Position 11 is just behind "yyyy-MM-dd ", so what remains is the "HH:mm" part.
  for (const auto& n : app().scheduledLocalNotifications()) times.push_back(local(*n.fireDate).substr(11));
  EXPECT_EQ(times, (std::vector<std::string>{"09:05", "17:30", "09:05", "17:30", "09:05", "17:30", "09:05", "17:30",
                                             "09:05", "17:30"}));
}

// One moment in local time and the complete list expected at it, in order.
struct BranchRow {
  const char* now;
  std::vector<std::string> expected;
};

TEST(ClockInReminders, EachBranchOfTheCalendarByTodaysDate) {
  // Each of the three weekly sets holds one date for every weekday from Monday to Friday. In this
  // one 2015-05-08 supplies the Friday, after Monday 04-27 to Thursday 04-30.
  const auto early = pairs('W', {"2015-04-27", "2015-04-28", "2015-04-29", "2015-04-30", "2015-05-08"});
  const auto yuanDan = pairs('W', {"2015-09-07", "2015-09-08", "2015-09-09", "2015-09-10", "2015-09-11"});
  const auto guoQing = pairs('W', {"2015-10-08", "2015-10-09", "2015-10-12", "2015-10-13", "2015-10-14"});
  // The rows sit near the changes between branches. The one-off dates include weekend days, such
  // as Sunday 2015-09-06 and Saturday 2015-10-10, which no weekly set could cover. One-off times
  // already past are dropped, but weekly dates are kept: at 2015-09-21 the set still begins at
  // 09-07. The row at 2015-10-10 18:00:00 shows that a reminder due at this very second is still
  // scheduled.
  const BranchRow rows[] = {
      {"2015-05-01 10:00:00", early},
      {"2015-08-24 23:59:59", early},
      // 08-26's start (08:50) has passed at noon; its end and the later days are still to come.
      {"2015-08-26 12:00:00",
       std::vector<std::string>{"O 2015-08-26 18:00 end"} +
           pairs('O', {"2015-08-27", "2015-08-28", "2015-08-31", "2015-09-01", "2015-09-02", "2015-09-06"}) + yuanDan},
      {"2015-09-21 09:00:00", yuanDan},
      {"2015-09-22 08:00:00", pairs('O', {"2015-09-22", "2015-09-23", "2015-09-24", "2015-09-25", "2015-09-28",
                                          "2015-09-29", "2015-09-30", "2015-10-10"}) +
                                  guoQing},
      {"2015-10-10 18:00:00", std::vector<std::string>{"O 2015-10-10 18:00 end"} + guoQing},
      {"2026-01-05 17:00:00", guoQing},
  };
  // Nothing is cleared between the rows, so an exact match also shows that the call replaces the
  // reminders left by the row before.
  for (const BranchRow& row : rows) {
    SCOPED_TRACE(row.now);
    setNow(row.now);
    PublicMethods::createWeekLocalNotification();
    EXPECT_EQ(scheduled(), row.expected);
  }
  // The one-off reminders carry which one they are.
  setNow("2015-09-22 08:00:00");
  PublicMethods::createWeekLocalNotification();
  // One-off reminders come before the weekly ones, so the first two entries are the start and end
  // of 2015-09-22. Here both carry a key.
  const auto all = app().scheduledLocalNotifications();
  EXPECT_EQ(infoKey(all.at(0)), "上班");
  EXPECT_EQ(infoKey(all.at(1)), "下班");
}

struct SettingRow {
  const char* repeat;
  Repeat interval;
};

TEST(ClockInReminders, DailyAndOnceSettingsScheduleOneStartAndOneEndAtTheFullTimes) {
  // In repeatStr "1" means daily and "2" means once. The tests that leave it unset get the weekly
  // calendar instead.
  const SettingRow rows[] = {{"1", Repeat::Day}, {"2", Repeat::Never}};
  for (const SettingRow& row : rows) {
    SCOPED_TRACE(row.repeat);
    defaults().setObject_forKey(row.repeat, "repeatStr");
    // These two settings hold a full date and time, unlike the working times of the calendar,
    // which are just hours and minutes.
    defaults().setObject_forKey("2026-01-06 07:45:00", "localNotifivcationTimeOfShangban");
    defaults().setObject_forKey("2026-01-06 19:10:00", "localNotifivcationTimeOfxiaban");
    PublicMethods::localNotificatinSet();
    const auto all = app().scheduledLocalNotifications();
    // Has to stop the test on any other count, because the entries are indexed below.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(local(*all[0].fireDate), "2026-01-06 07:45");
    EXPECT_EQ(all[0].alertBody, kStart);
    EXPECT_EQ(infoKey(all[0]), "上班");
    EXPECT_EQ(local(*all[1].fireDate), "2026-01-06 19:10");
    EXPECT_EQ(all[1].alertBody, kEndDaily);
    EXPECT_EQ(infoKey(all[1]), "下班");
    for (const auto& n : all) {
      EXPECT_EQ(n.repeatInterval, row.interval);
      EXPECT_EQ(n.applicationIconBadgeNumber, 1);
      EXPECT_EQ(n.timeZone, "Asia/Shanghai");
    }
  }
  // Without full times: today at 08:50 and 18:00.
  defaults().removeObjectForKey("localNotifivcationTimeOfShangban");
  defaults().removeObjectForKey("localNotifivcationTimeOfxiaban");
  // The loop above ended with "2", so the daily setting must be put back.
  defaults().setObject_forKey("1", "repeatStr");
  PublicMethods::localNotificatinSet();
  // It is 17:00, so today's 08:50 is already over, yet the daily start is scheduled for it. The
  // check for past times that the one-off reminders go through does not apply here.
  EXPECT_EQ(scheduled(), (std::vector<std::string>{"D 2026-01-05 08:50 start", "D 2026-01-05 18:00 end-daily"}));
}

TEST(ClockInReminders, SwitchedOffNothingIsScheduledAndEarlierRemindersAreCancelled) {
  setNow("2015-09-22 08:00:00");
  PublicMethods::localNotificatinSet();
  // Eight one-off days and five weekly days, two reminders each: 16 + 10 = 26. This also makes
  // sure that there is something to cancel.
  ASSERT_EQ(app().scheduledLocalNotifications().size(), 26u);

  defaults().setObject_forKey("closed", "swithOfDakaLocalNotifacation");
  // Off does more than skip the scheduling: this call must also remove the 26 reminders already
  // there.
  PublicMethods::localNotificatinSet();
  EXPECT_TRUE(scheduled().empty());
  // These functions can be called directly, so each has to respect the switch by itself. The times
  // lie ahead of the clock, so it is the switch and not their age that stops them.
  PublicMethods::createWeekLocalNotification();
  PublicMethods::localNotificatinSetWeekDay_xiabanDate("2015-09-23 08:50:00", "2015-09-23 18:00:00");
  PublicMethods::localNotificatinSetOnceShangBan("2015-09-23 08:50:00");
  PublicMethods::localNotificatinSetOnceXiaBan("2015-09-23 18:00:00");
  EXPECT_TRUE(scheduled().empty());

  defaults().setObject_forKey("opened", "swithOfDakaLocalNotifacation");
  defaults().setObject_forKey("1", "repeatStr");
  // Opening the switch does not bring reminders back by itself; this call schedules them again,
  // now as one daily start and one daily end.
  PublicMethods::localNotificatinSet();
  EXPECT_EQ(scheduled().size(), 2u);
}

struct MomentRow {
  const char* dateTime;
  bool remind;
};

TEST(ClockInReminders, OnlyTimesStillToComeToTheSecondAreReminded) {
  const auto second = kit::DateFormatter("yyyy-MM-dd HH:mm:ss").dateFromString("2015-09-23 08:50:00");
  ASSERT_TRUE(second);
  // Sets the clock three quarters into the second. 08:50:00 is then strictly past, but the
  // comparison works on whole seconds and still accepts it, while 08:49:59 is refused.
  harness().clock().set(second->secondsSince1970 + 0.75);
  const MomentRow rows[] = {
      {"2015-09-23 08:50:00", true},  // the current second still counts
      {"2015-09-23 08:49:59", false}, {"2015-09-23 08:50:01", true}, {"2015-09-22 18:00:00", false},
      {"2015-09-23 8:50", false},     {"not a time", false},
  };
  // Text that does not fit the full date and time format, such as "2015-09-23 8:50", is answered
  // with false, just like a time that has passed.
  for (const MomentRow& row : rows) EXPECT_EQ(PublicMethods::isTiXing(row.dateTime), row.remind) << row.dateTime;

  // The one-off functions apply the same check, so a past time leaves the list empty, and the
  // later time below gets through.
  PublicMethods::localNotificatinSetOnceShangBan("2015-09-23 08:49:59");
  PublicMethods::localNotificatinSetOnceXiaBan("2015-09-22 18:00:00");
  EXPECT_TRUE(scheduled().empty());
  PublicMethods::localNotificatinSetOnceShangBan("2015-09-24 08:50:00");
  EXPECT_EQ(scheduled(), (std::vector<std::string>{"O 2015-09-24 08:50 start"}));
}

TEST(ClockInReminders, AnUnreadableWorkingTimeSchedulesNothingForItAndKeepsTheRest) {
  // This text cannot be read as hours and minutes. The five start reminders drop out, while the
  // ends are made from their own setting and keep the default 18:00.
  defaults().setObject_forKey("八点五十", "shagnbantimeStr");
  PublicMethods::localNotificatinSet();
  EXPECT_EQ(scheduled(),
            (std::vector<std::string>{"W 2015-10-08 18:00 end", "W 2015-10-09 18:00 end", "W 2015-10-12 18:00 end",
                                      "W 2015-10-13 18:00 end", "W 2015-10-14 18:00 end"}));
}

}  // namespace
