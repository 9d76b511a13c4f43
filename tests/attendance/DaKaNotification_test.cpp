// The clock-in reminder screen: strict "HH:mm" reading, the rows by the
// switch and the user type, the hour and minute wheels (00 to 23), the
// order warning, and the save on leaving with what the screen shows.
#include <gtest/gtest.h>

#include "attendance/DaKaNotificationTableViewController.h"
#include "attendance/DaKaTimeSetTableViewCell.h"
#include "attendance/switchTableViewCell.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/AlertView.h"
#include "ui/Label.h"
#include "ui/PickerView.h"
#include "ui/Switch.h"
#include "ui/Window.h"

namespace {

using kit::testing::ScrollDriver;
using kit::testing::UiDriver;
using msgtest::harness;
using msgtest::waitFor;
using Screen = DaKaNotificationTableViewController;

// The text must be exactly two ASCII digits, a colon and two ASCII digits, with hours up to 23 and
// minutes up to 59. The result counts minutes from midnight: "08:50" gives 8 * 60 + 50 = 530 and
// "23:59" gives 1439. A missing text, full-width digits or a leading space give no value.
TEST(ClockTimes, OnlyStrictHoursAndMinutesRead) {
  const struct {
    std::optional<std::string> text;
    std::optional<int> minutes;
  } cases[] = {
      {"00:00", 0},          {"08:50", 530},        {"23:59", 1439},       {"24:00", std::nullopt},
      {"24:10", std::nullopt}, {"8:50", std::nullopt}, {"08:5", std::nullopt}, {"08:60", std::nullopt},
      {"08-50", std::nullopt}, {" 08:50", std::nullopt}, {"０８:50", std::nullopt}, {"ab:cd", std::nullopt},
      {"", std::nullopt},    {"(null):(null)", std::nullopt}, {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Screen::minutesOfClockTime(c.text), c.minutes) << c.text.value_or("nil");
}

// Opens the reminder screen with given values, works its rows and wheels, and reads the save
// request that leaving the screen sends.
class ClockInReminders : public msgtest::SignedInApp {
 protected:
  // Sets the values and the delegate before the push, so that the screen has them when it loads.
  // The switch and repeat values may be missing, the two times default to 08:50 and 18:00.
  std::shared_ptr<Screen> open(std::optional<std::string> enable, std::optional<std::string> step,
                               std::string start = "08:50", std::string end = "18:00") {
    auto screen = kit::ViewController::make<Screen>();
    screen->setDakaMsgEnable(enable);
    screen->setDakaMsgStep(step);
    screen->setStartWorkTime(start);
    screen->setEndWorkTime(end);
    screen->setDelegate(opener);
    pushOnMessagesTab(screen);
    return screen;
  }
  std::shared_ptr<kit::TableViewCell> row(const std::shared_ptr<Screen>& screen, long r) {
    return screen->tableView()->cellForRowAtIndexPath({0, r});
  }
  // Gives an empty text when the row does not exist or is not a time row, so a wrong table fails
  // the comparison instead of crashing the test.
  std::string detail(const std::shared_ptr<Screen>& screen, long r) {
    auto cell = std::dynamic_pointer_cast<DaKaTimeSetTableViewCell>(row(screen, r));
    return cell ? cell->detailLabel()->text() : std::string();
  }
  // The picker lies in an overlay on the key window, not in the screen's own view. The result is
  // null when there is no window, no overlay or no picker with this tag, which is also how a test
  // sees that the wheels are closed.
  std::shared_ptr<kit::PickerView> shownPicker(int tag) {
    auto window = kit::Application::shared().keyWindow();
    auto overlay = window ? window->viewWithTag(Screen::kOverlayTag) : nullptr;
    return overlay ? std::dynamic_pointer_cast<kit::PickerView>(overlay->viewWithTag(tag)) : nullptr;
  }
  // Going back is what triggers the save. The count is taken first because one test can save
  // several times, and an earlier request must not be mistaken for this one. The request counts
  // even if the server answers with an error.
  kit::Value leaveAndReadSave() {
    const auto before = server().requests().named("msgBox/saveSetting").size();
    goBack();
    EXPECT_TRUE(waitFor([&] { return server().requests().named("msgBox/saveSetting").size() > before; }));
    EXPECT_TRUE(msgtest::settled());
    return server().requests().last("msgBox/saveSetting")->params;
  }

  // The opener, told of every successful save.
  struct Opener : refreshMainDelegate {
    // Points at the fixture's list, so it must be set before the opener is told of a save.
    std::vector<kit::Value>* reports;
    void refreshMainMode(const kit::Value& d) override { reports->push_back(d); }
  };
  // Declared before the opener that points to it, so it is also destroyed after the fixture has
  // let go of the opener.
  std::vector<kit::Value> reports;
  std::shared_ptr<Opener> opener = [this] {
    auto o = std::make_shared<Opener>();
    o->reports = &reports;
    return o;
  }();
};

// Follows the switch from on to off: four rows shrink to one, and the values of the hidden rows
// are still sent with the save.
TEST_F(ClockInReminders, RowsFollowTheSwitchAndShowTheValues) {
  auto screen = open(std::string("1"), std::string("01"));
  EXPECT_EQ(screen->title(), "打卡提醒");
  ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 4);
  EXPECT_EQ(detail(screen, 1), "08:50");
  EXPECT_EQ(detail(screen, 2), "18:00");
  EXPECT_EQ(detail(screen, 3), "工作日");
  EXPECT_EQ(std::dynamic_pointer_cast<DaKaTimeSetTableViewCell>(row(screen, 3))->detailLabel()->tag(),
            Screen::kRepeatLabelTag);

  auto toggle = std::dynamic_pointer_cast<switchTableViewCell>(row(screen, 0))->theSwitch();
  EXPECT_TRUE(toggle->isOn());
  ASSERT_TRUE(UiDriver::tap(toggle));
  EXPECT_EQ(screen->dakaMsgEnable(), "0");
  EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 1) << "off: the switch row alone";

  const kit::Value saved = leaveAndReadSave();
  // Switching off changes dakaMsgEnable alone. The step and both times go out as they were set.
  EXPECT_EQ(saved, kit::Value::dictionary({{"dakaMsgEnable", "0"}, {"dakaMsgStep", "01"},
                                           {"startWorkTime", "08:50"}, {"endWorkTime", "18:00"}}));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], saved) << "the opener is told what was sent";
}

// Covers values the server left out. The rows are shown as if the switch were on, since the repeat
// row can be read, and the save sends "1" and "01".
TEST_F(ClockInReminders, EmptyValuesAreSavedAsOnAndWorkdays) {
  auto screen = open(std::nullopt, std::string(""));
  EXPECT_EQ(detail(screen, 3), "每天");
  const kit::Value saved = leaveAndReadSave();
  EXPECT_EQ(saved["dakaMsgEnable"], kit::Value("1"));
  EXPECT_EQ(saved["dakaMsgStep"], kit::Value("01"));
  // The test still holds the screen after it was popped, so what the save wrote into it can be
  // read.
  EXPECT_EQ(screen->dakaMsgStep(), "01") << "the screen's own values change too";
}

// Rows and switch depend on different things here: the rows on the stored "1", the switch on the
// user type. The switch that looks off must not change the value that is saved.
TEST_F(ClockInReminders, AUserWhoDoesNotClockInSeesTheSwitchOffAndFixed) {
  // Comes before the screen is opened, so that the user type is in place when it loads.
  signInAs("0");
  auto screen = open(std::string("1"), std::string("02"));
  EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 4) << "the server's value still shows the rows";
  auto toggle = std::dynamic_pointer_cast<switchTableViewCell>(row(screen, 0))->theSwitch();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(UiDriver::tap(toggle)) << "the switch ignores touches";
  EXPECT_EQ(leaveAndReadSave()["dakaMsgEnable"], kit::Value("1")) << "sent unchanged";
}

// The step is "01" for workdays and "02" for daily. The sheet is opened twice, so the cancel is
// followed by a real choice on the same screen.
TEST_F(ClockInReminders, TheRepeatSheetSetsTheStepAndCancelKeepsIt) {
  auto screen = open(std::string("1"), std::string("01"));
  ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 3}));
  ASSERT_EQ(UiDriver::actionSheets().size(), 1u);
  EXPECT_EQ(UiDriver::actionSheets()[0]->title(), "重复设置");
  ASSERT_TRUE(UiDriver::answerAlert("取消"));
  // Lets the main loop run on after the answer, so that the step is read only once the sheet has
  // been dealt with.
  harness().advance(1);
  EXPECT_EQ(screen->dakaMsgStep(), "01");
  ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 3}));
  ASSERT_TRUE(UiDriver::answerAlert("每天"));
  harness().advance(1);
  EXPECT_EQ(detail(screen, 3), "每天");
  EXPECT_EQ(leaveAndReadSave()["dakaMsgStep"], kit::Value("02"));
}

// The wheels offer the hours in single steps and the minutes in tens. Each spin changes the value
// at once, without a confirming button.
TEST_F(ClockInReminders, TheWheelsRunFromZeroToTwentyThreeAndSaveWhatIsPicked) {
  auto screen = open(std::string("1"), std::string("01"), "08:50", "18:00");
  ASSERT_EQ(screen->hourArray().size(), 24u);
  EXPECT_EQ(screen->hourArray().front(), "00");
  EXPECT_EQ(screen->hourArray().back(), "23");
  EXPECT_EQ(screen->minuteArray(), (std::vector<std::string>{"00", "10", "20", "30", "40", "50"}));

  ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 1}));
  harness().advance(1);
  auto picker = shownPicker(Screen::kOnDutyPickerTag);
  ASSERT_TRUE(picker);
  // "08:50" opens at hour row 8 and minute row 50 / 10 = 5.
  EXPECT_EQ(picker->selectedRowInComponent(0), 8);
  EXPECT_EQ(picker->selectedRowInComponent(1), 5);
  // The arguments after the picker are the wheel and the row: wheel 1 is the minutes, and its row
  // 3 is "30".
  ASSERT_TRUE(ScrollDriver::spinPicker(*picker, 1, 3));
  EXPECT_EQ(screen->startWorkTime(), "08:30") << "the hour stays from the previous value";
  ASSERT_TRUE(ScrollDriver::spinPicker(*picker, 0, 0));
  EXPECT_EQ(screen->startWorkTime(), "00:30");
  EXPECT_EQ(detail(screen, 1), "00:30");
  // Called directly in place of a touch on the background. It closes the wheels, and the picked
  // time stays.
  screen->tpBg(nullptr);
  EXPECT_FALSE(shownPicker(Screen::kOnDutyPickerTag));

  const kit::Value saved = leaveAndReadSave();
  EXPECT_EQ(saved["startWorkTime"], kit::Value("00:30"));
  EXPECT_FALSE(saved["startWorkTime"].asString().starts_with("24")) << "no hour 24 exists";
  // The scripted server took the request, so the saved values have a form it accepts.
  EXPECT_FALSE(server().requests().last("msgBox/saveSetting")->refused);
}

// The order of the two times is checked when a wheel moves. 19:50 is minute 1190 of the day and
// 18:00 is minute 1080, so one alert appears, but the picked time is neither reset nor kept from
// being saved.
TEST_F(ClockInReminders, AnOnDutyTimeAfterTheOffDutyTimeIsWarnedAboutAndKept) {
  auto screen = open(std::string("1"), std::string("01"), "08:50", "18:00");
  ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 1}));
  harness().advance(1);
  auto picker = shownPicker(Screen::kOnDutyPickerTag);
  ASSERT_TRUE(picker);
  ASSERT_TRUE(ScrollDriver::spinPicker(*picker, 0, 19));
  EXPECT_EQ(screen->startWorkTime(), "19:50");
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(UiDriver::alerts()[0]->title(), " 时间提示");
  EXPECT_EQ(UiDriver::alerts()[0]->message(), "上班时间不能大于下班时间");
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  harness().advance(1);
  screen->tpBg(nullptr);
  EXPECT_EQ(leaveAndReadSave()["startWorkTime"], kit::Value("19:50"));
}

// The wheels open at the value's first two ":"-parts; moving one wheel
// keeps the other part as that wheel shows it.
TEST_F(ClockInReminders, TheWheelsOpenAtTheFirstTwoPartsOfTheValue) {
  // Each row gives the stored value, the wheel rows it opens at and the value after a spin of the
  // hour wheel. In "08:50:00" the seconds are ignored. "07:45" has no minute row, so the wheel
  // stands at "00" and the spin gives "09:00", not "09:45". "24:30" opens at hour row 0 and keeps
  // its minutes.
  const struct {
    const char* value;
    long hourRow, minuteRow;
    const char* afterHourSpin;  // the hour wheel moved to "09"
  } cases[] = {
      {"08:50", 8, 5, "09:50"},
      {"08:50:00", 8, 5, "09:50"},
      {"(null):30", 0, 0, "09:30"},
      {"07:45", 7, 0, "09:00"},  // the minute wheel shows "00"
      {"24:30", 0, 3, "09:30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto screen = open(std::string("1"), std::string("01"), c.value, "18:00");
    ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 1}));
    harness().advance(1);
    auto picker = shownPicker(Screen::kOnDutyPickerTag);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->selectedRowInComponent(0), c.hourRow);
    EXPECT_EQ(picker->selectedRowInComponent(1), c.minuteRow);
    ASSERT_TRUE(ScrollDriver::spinPicker(*picker, 0, 9));
    EXPECT_EQ(screen->startWorkTime(), c.afterHourSpin);
    screen->tpBg(nullptr);
    // Leaves the screen so that the next value opens on a fresh one. What was saved is not checked
    // here.
    leaveAndReadSave();
  }
}

// The wheel has no "24": a stored "24:30" shows and saves as "00:30", and
// moving only the minutes never gives "24:xx".
TEST_F(ClockInReminders, AStoredHourTwentyFourIsMidnightOnTheWheelAndInTheSave) {
  auto screen = open(std::string("1"), std::string("01"), "24:30", "24:00");
  // Both times are already converted when the rows are first shown, before a wheel has been
  // touched.
  EXPECT_EQ(detail(screen, 1), "00:30");
  EXPECT_EQ(detail(screen, 2), "00:00");
  ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 1}));
  harness().advance(1);
  auto picker = shownPicker(Screen::kOnDutyPickerTag);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->selectedRowInComponent(0), 0);
  ASSERT_TRUE(ScrollDriver::spinPicker(*picker, 1, 1));
  // The hour is taken from the wheel, which stands at "00", and not from the stored text. Row 1 of
  // the minutes is "10".
  EXPECT_EQ(screen->startWorkTime(), "00:10");
  screen->tpBg(nullptr);
  const kit::Value saved = leaveAndReadSave();
  EXPECT_EQ(saved["startWorkTime"], kit::Value("00:10"));
  // The off-duty time was never opened on a wheel and is still saved in its converted form.
  EXPECT_EQ(saved["endWorkTime"], kit::Value("00:00"));
}

// The wheels are opened and closed without a spin, then the save is answered with an error.
TEST_F(ClockInReminders, AMinuteOffTheWheelOpensAtZeroAndAFailedSaveIsToldWithoutReport) {
  auto screen = open(std::string("1"), std::string("01"), "07:45", "18:00");
  ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 1}));
  harness().advance(1);
  auto picker = shownPicker(Screen::kOnDutyPickerTag);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->selectedRowInComponent(0), 7);
  EXPECT_EQ(picker->selectedRowInComponent(1), 0);
  screen->tpBg(nullptr);
  // Scripted before leaving, since going back sends the request straight away.
  server().script("msgBox/saveSetting", loopback::Reply::error("保存失败"));
  leaveAndReadSave();
  // The toast is the screen's own text and not the server's message. The opener is told of
  // nothing, because reports are for successful saves.
  EXPECT_TRUE(waitFor([] { return msgtest::hasToast("保存设置失败"); }));
  EXPECT_TRUE(reports.empty());
}

}  // namespace
