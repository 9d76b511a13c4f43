// The notification settings against the loopback server's message box:
// the record loaded and its rows, each outside source's switch saved as
// shown, the to-do reminder screen's switch and mode saved as shown and
// reported back, and, when the record could not be loaded, reminder screens
// that save only what the user changed.
#include <gtest/gtest.h>

#include "attendance/DaKaNotificationTableViewController.h"
#include "attendance/DaKaTimeSetTableViewCell.h"
#include "attendance/switchTableViewCell.h"
#include "home/DaiBanNotificationTableViewController.h"
#include "home/NotificationMainTableViewController.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/ActionSheet.h"
#include "ui/Label.h"
#include "ui/Switch.h"

namespace {

using kit::testing::ScrollDriver;
using kit::testing::UiDriver;
using msgtest::harness;
using msgtest::hasToast;
using msgtest::waitFor;

// A full record with one source on and one off. Here outerMsgConfig is a real array, while a save
// sends the same key as JSON text, so the tests parse it before comparing.
const char* kRecord = R"({"errorCode":"0","errorMsg":"","content":{
  "backlogMsgEnable":"1","backlogMsgType":"02","dakaMsgEnable":"1","dakaMsgStep":"02",
  "startWorkTime":"09:00","endWorkTime":"18:30",
  "outerMsgConfig":[{"code":"mlearn","name":"移动学习","isEnable":"1"},{"code":"ehr","name":"人力资源","isEnable":"0"}]}})";

// The screens save when the user leaves them, not when a switch is flipped, so the tests change
// something, go back and then read the saves that the server recorded.
class NotificationSettings : public msgtest::SignedInApp {
 protected:
  // Opens the settings screen with the given reply to its load (none: the
  // server's own record) and waits for the load.
  std::shared_ptr<NotificationMainTableViewController> openSettings(std::optional<loopback::Reply> reply = {}) {
    // The reply must be scripted before the push, which sends the load request.
    if (reply) server().script("msgBox/getSetting", *reply);
    auto screen = kit::ViewController::make<NotificationMainTableViewController>();
    screen->setHidesBottomBarWhenPushed(true);
    pushOnMessagesTab(screen);
    // Satisfied by any load in the record, an earlier one included. A test that opens the settings
    // twice therefore clears the record in between. EXPECT is used because ASSERT cannot leave a
    // function that returns a value.
    EXPECT_TRUE(waitFor([&] { return !server().requests().named("msgBox/getSetting").empty(); }));
    EXPECT_TRUE(msgtest::settled());
    return screen;
  }
  // The saves sent so far, their parameters.
  std::vector<kit::Value> saves() {
    // In the order sent, so back() is the latest save.
    std::vector<kit::Value> out;
    for (const auto& r : server().requests().named("msgBox/saveSetting")) out.push_back(r.params);
    return out;
  }
  void waitForSaves(std::size_t count) {
    // The count is a total since the record was last cleared, as saves() returns all of them.
    ASSERT_TRUE(waitFor([&] { return saves().size() >= count; }));
    ASSERT_TRUE(msgtest::settled());
  }
  // Learns what the server has stored by opening a second settings screen and reading the raw
  // reply to its load. Nothing is changed on it, so leaving it sends no save that would disturb
  // the test.
  kit::Value serverRecord() {
    // Counted first, because the test's own screen has usually loaded already and its reply would
    // be the old one.
    const auto before = server().requests().named("msgBox/getSetting").size();
    auto probe = kit::ViewController::make<NotificationMainTableViewController>();
    pushOnMessagesTab(probe);
    EXPECT_TRUE(waitFor([&] { return server().requests().named("msgBox/getSetting").size() > before; }));
    EXPECT_TRUE(msgtest::settled());
    goBack();
    return kit::Value::fromJSON(server().requests().last("msgBox/getSetting")->replyBody)["content"];
  }
  // The settings tables have one section, so a row number is enough. The cast gives null when the
  // row holds another kind of cell, and callers assert on that.
  template <class Cell>
  std::shared_ptr<Cell> cellAt(kit::TableView& table, long row) {
    return std::dynamic_pointer_cast<Cell>(table.cellForRowAtIndexPath({0, row}));
  }
  // The user flips a switch of a row.
  void flip(kit::TableView& table, long row) {
    auto cell = cellAt<switchTableViewCell>(table, row);
    ASSERT_TRUE(cell);
    // Taps the control instead of setting its value, so the screen's own change handler runs;
    // setting it would leave the screen unaware of the change.
    ASSERT_TRUE(UiDriver::tap(cell->theSwitch()));
    harness().pump();
  }
};

TEST_F(NotificationSettings, TheLoadedRecordGivesTheFixedRowsAndOneSwitchPerSource) {
  auto screen = openSettings(loopback::Reply::text(kRecord, "application/json"));
  EXPECT_EQ(screen->title(), "消息提醒设置");
  EXPECT_TRUE(screen->settingsLoaded());
  auto& table = *screen->tableView();
  // Two fixed rows and the record's two sources make 4.
  ASSERT_EQ(table.numberOfRowsInSection(0), 4);
  EXPECT_EQ(table.cellForRowAtIndexPath({0, 0})->textLabel()->text(), "待办通知");
  EXPECT_EQ(table.cellForRowAtIndexPath({0, 1})->textLabel()->text(), "打卡提醒");
  auto learning = cellAt<switchTableViewCell>(table, 2);
  auto hr = cellAt<switchTableViewCell>(table, 3);
  ASSERT_TRUE(learning && hr);
  EXPECT_EQ(learning->nameLabel()->text(), "移动学习");
  EXPECT_TRUE(learning->theSwitch()->isOn());
  // The tag is 10000 plus the source's place in the record, not its row: row 2 is source 0 and row
  // 3 is source 1, giving 10000 and 10001.
  EXPECT_EQ(learning->theSwitch()->tag(), 10000);
  EXPECT_FALSE(hr->theSwitch()->isOn());
  EXPECT_EQ(hr->theSwitch()->tag(), 10001);
  EXPECT_EQ(screen->startWorkTime(), "09:00");
  EXPECT_EQ(screen->backlogMsgType(), "02");

  // Leaving this screen saves only after a source switch was used, unlike the to-do screen, which
  // saves on leaving a loaded record even when unchanged.
  goBack();
  EXPECT_TRUE(saves().empty()) << "no switch was changed, nothing is saved";
}

// Flips both sources in opposite directions, so a save that sent the loaded values, or gave every
// source the same one, would be noticed.
TEST_F(NotificationSettings, EachSourceSwitchSavesWhatItShows) {
  // The server's own record, seeded the way the home page seeds it.
  auto screen = openSettings();
  ASSERT_EQ(screen->thirdNotificationDataArray().size(), 0u) << "no record yet: only the fixed rows";
  goBack();
  // Without this the second openSettings would find the first load in the record and return before
  // its own request was answered.
  server().requests().clear();
  // A record with two sources.
  server().script("msgBox/getSetting", loopback::Reply::text(kRecord, "application/json"));
  screen = openSettings();
  auto& table = *screen->tableView();
  flip(table, 2);  // 移动学习 off
  flip(table, 3);  // 人力资源 on
  EXPECT_EQ(screen->switchOpen(), "1");
  EXPECT_FALSE(cellAt<switchTableViewCell>(table, 2)->theSwitch()->isOn());
  goBack();
  waitForSaves(1);
  const auto sent = saves().back();
  // The reminder keys must stay out of this save, so that changing a source cannot overwrite the
  // to-do or clock-in settings.
  EXPECT_EQ(sent.count(), 1u) << "only the sources";
  // The sources travel as one text parameter holding a JSON array, hence the parsing.
  const kit::Value sources = kit::Value::fromJSON(sent["outerMsgConfig"].asString());
  ASSERT_EQ(sources.count(), 2u);
  // The whole entry goes back, code and name included, with only isEnable turned from "1" to "0";
  // the second goes from "0" to "1".
  EXPECT_EQ(sources[0], kit::Value::dictionary({{"code", "mlearn"}, {"name", "移动学习"}, {"isEnable", "0"}}));
  EXPECT_EQ(sources[1], kit::Value::dictionary({{"code", "ehr"}, {"name", "人力资源"}, {"isEnable", "1"}}));
  // The scripted record answered one load only, so this one comes from what the server stored.
  EXPECT_EQ(serverRecord()["outerMsgConfig"], sources) << "the server keeps what was saved";
}

TEST_F(NotificationSettings, AUserWhoDoesNotClockInSeesOnlyTheToDoRow) {
  // SetUp signed in as type "1"; the type is changed here before the screen is made, so its rows
  // are laid out for "0".
  signInAs("0");
  auto screen = openSettings(loopback::Reply::text(kRecord, "application/json"));
  auto& table = *screen->tableView();
  // The clock-in row is left out, which leaves 1 fixed row and 2 sources.
  ASSERT_EQ(table.numberOfRowsInSection(0), 3);
  EXPECT_EQ(table.cellForRowAtIndexPath({0, 0})->textLabel()->text(), "待办通知");
  // Row 1 is now the first source. For a user who clocks in the same row opens the clock-in
  // reminder, so this shows that selection follows the shifted rows.
  ASSERT_TRUE(ScrollDriver::selectRow(table, {0, 1}));
  harness().advance(1);
  EXPECT_EQ(navAt(2)->topViewController(), screen) << "a switch row opens nothing";
}

TEST_F(NotificationSettings, TheToDoScreenSavesItsSwitchAndModeAsShownAndReportsBack) {
  auto screen = openSettings(loopback::Reply::text(kRecord, "application/json"));
  ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 0}));
  harness().advance(1);
  auto todo = std::dynamic_pointer_cast<DaiBanNotificationTableViewController>(navAt(2)->topViewController());
  ASSERT_TRUE(todo);
  EXPECT_EQ(todo->title(), "待办通知");
  auto& table = *todo->tableView();
  ASSERT_EQ(table.numberOfRowsInSection(0), 2);
  // The record's mode "02" is shown as the timed one.
  EXPECT_EQ(cellAt<DaKaTimeSetTableViewCell>(table, 1)->detailLabel()->text(), "定时通知");
  EXPECT_FALSE(todo->dingShiTiShi()->isHidden()) << "timed mode shows the tip";
  // The red part of the tip begins at character 18: 17 is still plain, while 18 and 26 are red.
  // Changing the tip's wording moves these positions.
  const auto& tip = *todo->dingShiTiShi()->attributedText();
  EXPECT_EQ(tip.attributesAtIndex(18).foregroundColor, kit::Color::redColor());
  EXPECT_EQ(tip.attributesAtIndex(26).foregroundColor, kit::Color::redColor());
  EXPECT_NE(tip.attributesAtIndex(17).foregroundColor, kit::Color::redColor());

  // Real time: the tip goes.
  ASSERT_TRUE(ScrollDriver::selectRow(table, {0, 1}));
  ASSERT_EQ(UiDriver::actionSheets().size(), 1u);
  EXPECT_EQ(UiDriver::actionSheets()[0]->title(), "通知方式设置");
  // answerAlert serves action sheets as well as alerts.
  ASSERT_TRUE(UiDriver::answerAlert("实时通知"));
  harness().advance(1);
  EXPECT_EQ(cellAt<DaKaTimeSetTableViewCell>(table, 1)->detailLabel()->text(), "实时通知");
  EXPECT_TRUE(todo->dingShiTiShi()->isHidden());

  // Off: the mode row and the tip go.
  flip(table, 0);
  // With the reminder off there is no mode to choose, so only the switch row remains.
  EXPECT_EQ(table.numberOfRowsInSection(0), 1);
  EXPECT_TRUE(todo->dingShiTiShi()->isHidden());

  goBack();
  waitForSaves(1);
  // The mode is saved although its row is hidden: "01" is the real-time choice made before the
  // switch went off, so it is kept for when the reminder is turned on again.
  EXPECT_EQ(saves().back(), kit::Value::dictionary({{"backlogMsgEnable", "0"}, {"backlogMsgType", "01"}}));
  // The settings screen below was not loaded again; the to-do screen handed it the values after
  // the save succeeded.
  EXPECT_EQ(screen->backlogMsgEnable(), "0") << "the settings screen took the saved values";
  EXPECT_EQ(screen->backlogMsgType(), "01");
  const kit::Value record = serverRecord();
  EXPECT_EQ(record["backlogMsgEnable"], kit::Value("0"));
  EXPECT_EQ(record["backlogMsgType"], kit::Value("01"));
}

// Both keys go out with the values that were loaded, "1" and "02", so saving without a change
// leaves the server's record as it was.
TEST_F(NotificationSettings, GoingBackUnchangedFromALoadedRecordStillSavesBothToDoKeys) {
  auto screen = openSettings(loopback::Reply::text(kRecord, "application/json"));
  ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 0}));
  harness().advance(1);
  goBack();
  waitForSaves(1);
  EXPECT_EQ(saves().back(), kit::Value::dictionary({{"backlogMsgEnable", "1"}, {"backlogMsgType", "02"}}));
}

// Only "01" is real time; a missing mode reads as it is saved (real time),
// and any other mode reads as timed and goes back unchanged.
TEST_F(NotificationSettings, TheToDoModeRowReadsRealTimeOnlyForRealTimeOrNoMode) {
  // An empty optional stands for a record without the mode key, which is kept apart from an empty
  // text; both read and save as "01", while "03" is shown as timed yet goes back as "03".
  const struct {
    std::optional<std::string> type;
    const char* shown;
    bool tipShown;
    const char* saved;
  } cases[] = {
      {std::string("01"), "实时通知", false, "01"}, {std::string("02"), "定时通知", true, "02"},
      {std::string("03"), "定时通知", true, "03"},  {std::nullopt, "实时通知", false, "01"},
      {std::string(""), "实时通知", false, "01"},
  };
  std::size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type.value_or("(none)"));
    // Made without the settings screen, so a mode can be given that no record here contains. Both
    // values are set before the push, as the screen reads them when it loads.
    auto todo = kit::ViewController::make<DaiBanNotificationTableViewController>();
    todo->setBacklogMsgEnable(std::string("1"));
    todo->setBacklogMsgType(c.type);
    pushOnMessagesTab(todo);
    EXPECT_EQ(todo->dingShiTiShi()->isHidden(), !c.tipShown) << "as loaded";
    auto row = cellAt<DaKaTimeSetTableViewCell>(*todo->tableView(), 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->detailLabel()->text(), c.shown);
    // Checked a second time because filling the mode row also decides on the tip, and the two must
    // agree.
    EXPECT_EQ(todo->dingShiTiShi()->isHidden(), !c.tipShown) << "as the row is filled";
    goBack();
    // Each case leaves one save, so the total grows by one per round.
    waitForSaves(++sent);
    EXPECT_EQ(saves().back()["backlogMsgType"], kit::Value(c.saved));
  }
}

TEST_F(NotificationSettings, AFailedSaveShowsTheToastAndTheOpenerKeepsItsValues) {
  auto screen = openSettings(loopback::Reply::text(kRecord, "application/json"));
  // A refusal, and replies that are no JSON object: none of them saved.
  const loopback::Reply failures[] = {loopback::Reply::error("保存失败"),
                                      loopback::Reply::text("[1,2]", "application/json"),
                                      loopback::Reply::text("<html>busy</html>", "text/html")};
  std::size_t sent = 0;
  for (const auto& failure : failures) {
    // The to-do screen is opened afresh in each round. As the opener still holds "1" after a
    // failure, every flip goes from on to off and the next round starts alike.
    ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 0}));
    harness().advance(1);
    auto todo = std::dynamic_pointer_cast<DaiBanNotificationTableViewController>(navAt(2)->topViewController());
    ASSERT_TRUE(todo);
    flip(*todo->tableView(), 0);
    // Scripted before going back, because leaving the screen is what sends the save.
    server().script("msgBox/saveSetting", failure);
    goBack();
    waitForSaves(++sent);
    EXPECT_TRUE(waitFor([] { return hasToast("保存设置失败"); })) << failure.body;
    // The opener takes over new values only from a save that succeeded; here it must still show
    // the loaded "1", not the "0" that was refused.
    EXPECT_EQ(screen->backlogMsgEnable(), "1") << failure.body;
    // Lets the toast go, so the next round has to produce its own and cannot pass on this one.
    harness().advance(3);
  }
}

TEST_F(NotificationSettings, ASourceSwitchSavedWithAReplyThatIsNoObjectShowsTheFailure) {
  auto screen = openSettings(loopback::Reply::text(kRecord, "application/json"));
  flip(*screen->tableView(), 2);
  // The HTTP status is fine and only the body is not an object, so success has to be judged by the
  // body.
  server().script("msgBox/saveSetting", loopback::Reply::text("ok", "text/plain"));
  goBack();
  waitForSaves(1);
  EXPECT_TRUE(waitFor([] { return hasToast("保存设置失败"); }));
}

// When the record did not load, the reminder screens were given stand-ins:
// leaving them must not write those over the server's real settings.
TEST_F(NotificationSettings, WithoutALoadedRecordTheReminderScreensSaveOnlyWhatChanged) {
  // The server's real record, seeded first.
  server().script("msgBox/getSetting", loopback::Reply::success(kit::Value::dictionary()));
  {
    auto seed = openSettings();
    ASSERT_TRUE(ScrollDriver::selectRow(*seed->tableView(), {0, 0}));
    harness().advance(1);
    auto todo = std::dynamic_pointer_cast<DaiBanNotificationTableViewController>(navAt(2)->topViewController());
    // Stores mode "02" on the server. It differs from the "01" that a missing mode is saved as, so
    // a wrongly written default would be seen at the end.
    ASSERT_TRUE(ScrollDriver::selectRow(*todo->tableView(), {0, 1}));
    ASSERT_TRUE(UiDriver::answerAlert("定时通知"));
    goBack();
    waitForSaves(1);
    EXPECT_EQ(saves().back(), kit::Value::dictionary({{"backlogMsgEnable", "1"}, {"backlogMsgType", "02"}}))
        << "an empty record that loaded is not a failure: the screen saves as usual";
    // Takes the settings screen off too, so the rounds below start from the message centre.
    goBack();
  }
  // Four ways in which a load counts as failed: the request itself, an error code, a success
  // without content, and content that is an array. An empty dictionary, as used above, is not
  // among them.
  const struct {
    const char* what;
    loopback::Reply reply;
  } failures[] = {
      {"request failed", loopback::Reply::text("busy", "text/plain", 503)},
      {"errorCode 1", loopback::Reply::error("系统繁忙")},
      {"no content", loopback::Reply::json(kit::Value::dictionary({{"errorCode", "0"}, {"errorMsg", ""}}))},
      {"content not a dictionary", loopback::Reply::success(kit::Value::array())},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.what);
    // Each round needs an empty record, both for openSettings to wait for its own load and for the
    // saves to be counted from zero.
    server().requests().clear();
    auto screen = openSettings(failure.reply);
    EXPECT_FALSE(screen->settingsLoaded());
    harness().advance(4);  // an error toast over the list goes

    // Opened and left unchanged: nothing is sent.
    ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 0}));
    harness().advance(1);
    goBack();
    ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 1}));
    harness().advance(1);
    auto clockIn = std::dynamic_pointer_cast<DaKaNotificationTableViewController>(navAt(2)->topViewController());
    ASSERT_TRUE(clockIn);
    // These come from the application, not from the server, which is why they must not be sent
    // back as if the user had chosen them.
    EXPECT_EQ(clockIn->startWorkTime(), "08:50");
    EXPECT_EQ(clockIn->networkIndex(), "11");
    EXPECT_TRUE(hasToast("请检查网络 "));
    goBack();
    // A save sent on leaving would still be under way here; waiting for it first makes the empty
    // check below count.
    ASSERT_TRUE(msgtest::settled());
    EXPECT_TRUE(saves().empty());

    // Changing the repeat choice sends that key alone.
    ASSERT_TRUE(ScrollDriver::selectRow(*screen->tableView(), {0, 1}));
    harness().advance(1);
    clockIn = std::dynamic_pointer_cast<DaKaNotificationTableViewController>(navAt(2)->topViewController());
    // The toast was raised again by reopening the screen, and the next step needs the row under
    // it.
    harness().advance(3);  // its no-network toast goes
    ASSERT_TRUE(ScrollDriver::selectRow(*clockIn->tableView(), {0, 3}));
    ASSERT_TRUE(UiDriver::answerAlert("工作日"));
    goBack();
    waitForSaves(1);
    // The times, the switch and the to-do keys are all left out, since the user touched none of
    // them.
    EXPECT_EQ(saves().back(), kit::Value::dictionary({{"dakaMsgStep", "01"}}));
    goBack();
  }
  const kit::Value record = serverRecord();
  // Read after all four rounds, so none of them may have replaced the "02" stored at the start.
  EXPECT_EQ(record["backlogMsgType"], kit::Value("02")) << "the real to-do mode survived";
  EXPECT_FALSE(record.contains("startWorkTime")) << "no stand-in time was written";
  EXPECT_EQ(record["dakaMsgStep"], kit::Value("01"));
}

}  // namespace
