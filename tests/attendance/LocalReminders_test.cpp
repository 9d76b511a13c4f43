// The device-only clock-in reminders: what is scheduled for each switch
// and repeat setting when the screen is left, the switch cancelling and
// rescheduling at once, the repeat sheet, a picked time, and the user who
// does not clock in.
#include <gtest/gtest.h>

#include "attendance/DaKaTimeSetTableViewCell.h"
#include "attendance/DakaLocalNotificationViewController.h"
#include "attendance/switchTableViewCell.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DateFormatter.h"
#include "foundation/UserDefaults.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "ui/Application.h"
#include "ui/DatePicker.h"
#include "ui/Label.h"
#include "ui/Switch.h"

namespace {

using atttest::harness;
using kit::testing::UiDriver;
using Repeat = kit::LocalNotification::RepeatInterval;
using Screen = DakaLocalNotificationViewController;

// Checks how the reminder screen turns stored settings into scheduled local notifications. Tests
// write the defaults directly, open the screen by class name, and act through its switch, its
// repeat sheet or its date picker. They then read back the stored keys, the table's rows and the
// application's scheduled notifications. Scheduling happens when the screen is popped or the
// switch is flipped, so settings have to be stored before that step.
kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// No value removes the key, so a setting that was never made can be told from any stored text.
void store(const char* key, std::optional<std::string> value) {
  if (value)
    defaults().setObject_forKey(kit::Value(*value), key);
  else
    defaults().removeObjectForKey(key);
}

// Cut to the minute for comparison with the table of expected times; a notification without a fire
// date reads as "now".
std::string at(const kit::LocalNotification& n) {
  return n.fireDate ? kit::DateFormatter("yyyy-MM-dd HH:mm").stringFromDate(*n.fireDate) : std::string("now");
}

class LocalRemindersTest : public atttest::AttendanceApp {
 protected:
  std::shared_ptr<Screen> open() {
    auto screen = std::dynamic_pointer_cast<Screen>(
        kit::ClassRegistry::shared().create("DakaLocalNotificationViewController", "init"));
    EXPECT_TRUE(screen);
    pushOnHomeTab(screen);
    return screen;
  }
  // The pop is what makes the screen schedule, so scheduled() is read only after this.
  void leave() {
    home()->popViewControllerAnimated(false);
    harness().pump();
  }
  std::vector<kit::LocalNotification> scheduled() { return kit::Application::shared().scheduledLocalNotifications(); }
  // A missing row gives an empty text, so the comparison fails with a message instead of the test
  // crashing.
  std::string detail(const std::shared_ptr<Screen>& screen, long r) {
    auto cell = std::dynamic_pointer_cast<DaKaTimeSetTableViewCell>(screen->theTableView()->cellForRowAtIndexPath({0, r}));
    return cell ? cell->detailLabel()->text() : std::string();
  }
  // Row 0 has to be the switch's cell, as it is used without a check.
  std::shared_ptr<kit::Switch> toggle(const std::shared_ptr<Screen>& screen) {
    return std::dynamic_pointer_cast<switchTableViewCell>(screen->theTableView()->cellForRowAtIndexPath({0, 0}))->theSwitch();
  }
  // The user flips the switch.
  void flip(const std::shared_ptr<Screen>& screen) {
    auto s = toggle(screen);
    // The new position is set before the event goes out, so a handler reading the switch sees the
    // flipped state.
    s->setOn(!s->isOn());
    s->sendActionsForControlEvents(kit::ControlEventValueChanged);
    harness().pump();
  }
};

TEST_F(LocalRemindersTest, LeavingSchedulesWhatTheSwitchAndRepeatSay) {
  // The test clock reads Monday 2026-01-05, long after the fixed working-day
  // dates, so only their weekly reminders are still to come.
  const struct {
    // A missing onOff counts as opened. For repeat, "1" gives daily reminders, "2" one-off ones,
    // and "0" or nothing the weekly working-day set.
    std::optional<std::string> onOff, repeat;
    std::size_t count;
    // Not looked at in the closed case, where there are no reminders to compare.
    Repeat interval;
    // The weekly cases expect 08:50 and 18:00 on 2015-10-08, although 18:30 and 21:15 are stored
    // below: the two timestamp keys do not steer the weekly set.
    std::vector<std::string> firstTimes;
  } cases[] = {
      {std::string("closed"), std::string("1"), 0, Repeat::Never, {}},
      {std::nullopt, std::string("1"), 2, Repeat::Day, {"2026-01-05 18:30", "2026-01-05 21:15"}},
      {std::string("opened"), std::string("2"), 2, Repeat::Never, {"2026-01-05 18:30", "2026-01-05 21:15"}},
      {std::string("opened"), std::nullopt, 10, Repeat::Week, {"2015-10-08 08:50", "2015-10-08 18:00"}},
      {std::string("opened"), std::string("0"), 10, Repeat::Week, {"2015-10-08 08:50", "2015-10-08 18:00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.onOff.value_or("nil") + " / " + c.repeat.value_or("nil"));
    store("swithOfDakaLocalNotifacation", c.onOff);
    store("repeatStr", c.repeat);
    // Later than the clock's 17:00 in Shanghai, so one-off reminders are still to come.
    store("localNotifivcationTimeOfShangban", std::string("2026-01-05 18:30:00"));
    store("localNotifivcationTimeOfxiaban", std::string("2026-01-05 21:15:00"));
    // The schedule belongs to the whole application, so the previous case's reminders would
    // otherwise be counted in this one.
    kit::Application::shared().cancelAllLocalNotifications();
    open();
    leave();
    const auto reminders = scheduled();
    ASSERT_EQ(reminders.size(), c.count);
    for (const auto& r : reminders) EXPECT_EQ(r.repeatInterval, c.interval) << at(r);
    std::vector<std::string> firstTimes;
    // The lower of two and the size keeps the closed case, with no reminders, from reading past
    // the end.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, reminders.size()); ++i) firstTimes.push_back(at(reminders[i]));
    // Makes the check independent of scheduling order. Year-first texts sort in time order, and
    // only this copy is sorted, so reminders keeps its own order for the checks below.
    std::sort(firstTimes.begin(), firstTimes.end());
    EXPECT_EQ(firstTimes, c.firstTimes);
    // With two reminders the order does matter: the first carries the on-duty text, the second the
    // off-duty key.
    if (c.count == 2) {
      EXPECT_EQ(reminders[0].alertBody, "亲,早上好,上班记得打卡哦~😄");
      EXPECT_EQ(reminders[1].userInfo, kit::Value::dictionary({{"key", "下班"}}));
    }
  }
}

TEST_F(LocalRemindersTest, TheSwitchCancelsAndReschedulesAtOnce) {
  auto screen = open();
  EXPECT_EQ(screen->title(), "打卡提醒");
  // The switch, the two times and the repeat choice. Switched off, only the switch's row remains.
  ASSERT_EQ(screen->theTableView()->numberOfRowsInSection(0), 4);
  EXPECT_EQ(detail(screen, 1), "上班08:50");
  EXPECT_EQ(detail(screen, 2), "下班18:00");
  EXPECT_EQ(detail(screen, 3), "工作日");
  ASSERT_TRUE(toggle(screen)->isOn()) << "on from the first start";

  flip(screen);
  EXPECT_EQ(defaults().stringForKey("swithOfDakaLocalNotifacation"), "closed");
  // The screen is still open here, so the cancelling cannot have come from leaving it.
  EXPECT_TRUE(scheduled().empty());
  EXPECT_EQ(screen->theTableView()->numberOfRowsInSection(0), 1);
  flip(screen);
  EXPECT_EQ(defaults().stringForKey("swithOfDakaLocalNotifacation"), "opened");
  // Ten is the weekly working-day set, which fits the 工作日 shown in row 3.
  EXPECT_EQ(scheduled().size(), 10u) << "rescheduled from the stored keys";
}

TEST_F(LocalRemindersTest, TheRepeatSheetAndAPickedTimeAreStored) {
  auto screen = open();
  // The table's selection method is called directly; row 3 is the repeat choice.
  screen->tableView_didSelectRowAtIndexPath(*screen->theTableView(), {0, 3});
  ASSERT_TRUE(UiDriver::answerAlert("取消"));
  harness().advance(1);
  EXPECT_EQ(defaults().stringForKey("repeatStr"), std::nullopt) << "cancelling keeps the choice";
  screen->tableView_didSelectRowAtIndexPath(*screen->theTableView(), {0, 3});
  ASSERT_TRUE(UiDriver::answerAlert("每天"));
  harness().advance(1);
  EXPECT_EQ(defaults().stringForKey("repeatStr"), "1");
  EXPECT_EQ(detail(screen, 3), "每天");

  // An off-duty time of 18:30 is stored so that the 19:05 picked below falls after it and draws
  // the warning.
  store("xiabanTimeStr", std::string("18:30"));
  // The tag tells the screen which of the two reminders the picker is for.
  screen->createDatePicker(Screen::kOnDutyPickerTag);
  auto picker = screen->myDatePiker();
  ASSERT_TRUE(picker);
  picker->setDate(*kit::DateFormatter("yyyy-MM-dd HH:mm").dateFromString("2026-01-05 19:05"));
  // The change handler is called by hand, as setDate alone is not relied on to report the new
  // time.
  screen->datePicke(*picker);
  EXPECT_EQ(defaults().stringForKey("shagnbantimeStr"), "19:05");
  // Two forms are kept: the bare 19:05 for the row and a full timestamp with the picker's date and
  // zero seconds.
  EXPECT_EQ(defaults().stringForKey("localNotifivcationTimeOfShangban"), "2026-01-05 19:05:00");
  EXPECT_EQ(defaults().stringForKey("xiabanTimeStr"), "18:30") << "the other reminder's keys stay";
  EXPECT_FALSE(defaults().objectForKey("localNotifivcationTimeOfxiaban").isString());
  EXPECT_EQ(detail(screen, 1), "上班19:05");
  ASSERT_FALSE(UiDriver::alerts().empty());
  // 19:05 is later than 18:30, so the user is warned, yet the checks above show that the time was
  // stored all the same.
  EXPECT_EQ(UiDriver::alerts().back()->message(), "上班时间不能大于下班时间");
}

TEST_F(LocalRemindersTest, AUserWhoDoesNotClockInSeesOneFixedSwitch) {
  // The user is changed before the screen is built, since the single locked row has to be there
  // from the start.
  signInAs("0");
  auto screen = open();
  ASSERT_EQ(screen->theTableView()->numberOfRowsInSection(0), 1);
  EXPECT_FALSE(toggle(screen)->isOn());
  EXPECT_FALSE(toggle(screen)->isUserInteractionEnabled());
}

}  // namespace
