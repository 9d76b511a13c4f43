// The attendance-exception and overtime applications and the add-record
// form: what save and submit send, the unsaved-changes question, swipe
// delete, the pickers (also with no exception types), and adding a day
// from the overtime calendar.
#include <gtest/gtest.h>

#include "attendance/KLOASAddRecordViewController.h"
#include "attendance/KLOAttendanceAddRecordCell.h"
#include "attendance/KLOAttendanceOtherCell.h"
#include "attendance/KLOAttendanceStateCell.h"
#include "attendance/KLOAttendanceStateViewController.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/PickerView.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {

using atttest::harness;
using atttest::hasToast;
using atttest::ok;
using kit::testing::UiDriver;
using Screen = KLOAttendanceStateViewController;
using Value = kit::Value;

// Plays the server with scripted replies, opens an application screen on the home tab, and drives
// it as a user would through picker, alerts, swipe and remark. The outcome is read in two places:
// the screen's cells and flags, and the JSON text of the last request sent. Replies have to be
// queued before the action that asks for them, and a request must be waited for before its body is
// read. The fixture's helpers advance or pump the harness after an action so that transitions and
// queued work are done when a test looks.
Value exceptionDay(const char* date, const char* type, const char* status) {
  return Value::dictionary({{"applyType", type},
                            {"baseDate", date},
                            {"startTime", ""},
                            {"endTime", "18:00:01"},
                            {"applyHours", "4.0"},
                            {"attendanceStatus", status},
                            {"approver", "李四"}});
}

// The hours are passed on as given, with or without a trailing h, since the tests need both forms.
Value overtimeDay(const char* date, const char* hours) {
  return Value::dictionary({{"workOvertimeType", "工作日加班"}, {"returnType", "调休"}, {"baseDate", date},
                            {"startTime", "08:50:00"}, {"endTime", "21:30:00"}, {"applyHours", hours},
                            {"failureDate", "2026-04-02"}});
}

class ApplicationsTest : public atttest::AttendanceApp {
 protected:
  // The replies are queued before the screen is pushed, because it asks for its list as it opens.
  // The exception screen also needs its types, 忘记打卡 in row 0 and 出差 in row 1, which the later
  // picks refer to.
  std::shared_ptr<Screen> open(int type, const Value& list) {
    if (type == Screen::Exception) {
      server().script("getDictValueList", ok(Value::dictionary({{"dictValueList", Value::array({"忘记打卡", "出差"})}})));
      server().script("hr/getUnusualAtdList", ok(list));
    } else {
      server().script("hr/getOvertimeList", ok(list));
    }
    auto screen = Screen::initWithStateType(type);
    pushOnHomeTab(screen);
    // An expectation and not an assertion, because a fatal assertion cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(waitForSent(type == Screen::Exception ? "hr/getUnusualAtdList" : "hr/getOvertimeList", 1));
    return screen;
  }
  // Section 0 holds the recorded days. A missing cell or one of another class gives null, so the
  // row must exist before the result is used.
  std::shared_ptr<KLOAttendanceStateCell> row(const std::shared_ptr<Screen>& screen, long r) {
    return std::dynamic_pointer_cast<KLOAttendanceStateCell>(screen->tableView()->cellForRowAtIndexPath({0, r}));
  }
  // The user taps the row's picker field.
  // One day without an exception type, its type picker opened once the
  // first "getDictValueList" (scripted by the caller) has been answered.
  std::shared_ptr<Screen> openTypePickerOfOneDay() {
    server().script("hr/getUnusualAtdList",
                    ok(Value::dictionary({{"unusualAtdList", Value::array({exceptionDay("2026-01-02", "", "缺卡")})}})));
    auto screen = Screen::initWithStateType(Screen::Exception);
    pushOnHomeTab(screen);
    EXPECT_TRUE(waitForSent("hr/getUnusualAtdList", 1));
    // Waits for the list and the types, so that the tap below falls after the first try for the
    // types and an empty result leads to a second request.
    EXPECT_TRUE(waitForSent("getDictValueList", 1));
    tapPickerField(screen, 0);
    return screen;
  }
  void tapPickerField(const std::shared_ptr<Screen>& screen, long r) {
    auto cell = row(screen, r);
    ASSERT_TRUE(cell);
    // The two kinds of application open their picker from different fields: the exception type
    // sits in the description, the overtime duration in the state field.
    auto field = screen->type() == Screen::Exception ? cell->dataDescription() : cell->stateData();
    ASSERT_TRUE(field->clickView());
    // Calls the field's own click block, so the test does not depend on where the field lies on
    // the screen.
    field->clickView()(field);
    harness().pump();
  }
  // The user lets the wheel settle on a row, then taps beside the picker.
  void pick(const std::shared_ptr<Screen>& screen, std::optional<long> settleOn) {
    auto picker = screen->pickerView();
    ASSERT_TRUE(picker);
    // Reports the settled row as the wheel would. Without a row the wheel stays unmoved, and the
    // screen itself decides what closing means.
    if (settleOn) screen->pickerView_didSelectRow_inComponent(*picker, *settleOn, 0);
    // The point has to lie outside the wheel, since it is the tap beside it that closes the
    // overlay and takes the choice.
    ASSERT_TRUE(UiDriver::tapAt({160, 100}));
    harness().pump();
    EXPECT_FALSE(screen->pickerView()) << "the overlay is gone";
  }
  // The JSON body of the last request of the name, read back.
  Value body(const std::string& message, const char* key) {
    // The list travels as one text parameter holding JSON, so it is parsed again before its fields
    // can be compared.
    const std::string text = lastParams(message)[key].asString();
    EXPECT_NE(text.find('\n'), std::string::npos) << "pretty-printed";
    return Value::fromJSON(text);
  }
  void back(const std::shared_ptr<Screen>& screen) {
    screen->back();
    // Gives the pop or the question time to finish before a test looks at the top screen or the
    // alerts.
    harness().advance(1);
    harness().pump();
  }
};

// One day has no type and the other has one, which lets the test go through refusal, choice, save
// and submit on the same list.
TEST_F(ApplicationsTest, ExceptionSaveAndSubmitSendTheEditedListAsJson) {
  auto screen = open(Screen::Exception,
                     Value::dictionary({{"unusualAtdList", Value::array({exceptionDay("2026-01-02", "", "缺卡"),
                                                                          exceptionDay("2026-01-03", "出差", "迟到")})},
                                        {"remark", "上周"}}));
  EXPECT_EQ(screen->title(), "考勤异常申请");
  ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 2);
  auto first = row(screen, 0);
  // Each label is made from the record: 2026-01-02 becomes 2026年01月02日, and hours of 4.0 become
  // 缺勤4.0小时.
  EXPECT_EQ(first->attandanceDate()->text(), "2026年01月02日");
  EXPECT_EQ(first->dateDetail()->text(), "缺勤4.0小时");
  EXPECT_EQ(first->stateData()->titleLabel()->text(), "缺卡");
  EXPECT_EQ(first->dataDescription()->titleLabel()->text(), "异常类型选择");

  // Submitting with an untyped day is stopped before anything is sent.
  screen->clickCommitButton();
  harness().pump();
  ASSERT_FALSE(UiDriver::alerts().empty());
  EXPECT_EQ(UiDriver::alerts().back()->message(), "您有条目未选择异常类型，请确认");
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  harness().advance(1);
  EXPECT_EQ(sentCount("hr/submitUnusualAtdList"), 0u);

  tapPickerField(screen, 0);
  pick(screen, 0);
  EXPECT_EQ(row(screen, 0)->dataDescription()->titleLabel()->text(), "忘记打卡");
  // The flag marks unsaved changes. A choice sets it, and the successful save below clears it.
  EXPECT_TRUE(screen->showWarning());

  // The reply carries its own message, which is the text the toast is expected to show.
  server().script("hr/saveUnusualAtdList", loopback::Reply::json(Value::dictionary(
                                               {{"errorCode", "0"}, {"errorMsg", "保存成功"}, {"content", Value::dictionary()}})));
  screen->clickSaveButton();
  ASSERT_TRUE(waitForSent("hr/saveUnusualAtdList", 1));
  EXPECT_TRUE(hasToast("保存成功"));
  EXPECT_FALSE(screen->showWarning());
  const Value saved = body("hr/saveUnusualAtdList", "unusualAtdInfo");
  // The user never touched the remark, so the one loaded with the list goes back unchanged.
  EXPECT_EQ(saved["remark"], Value("上周"));
  ASSERT_EQ(saved["unusualAtdList"].count(), 2u);
  const Value& day = saved["unusualAtdList"][0];
  EXPECT_EQ(day["applyType"], Value("忘记打卡"));
  EXPECT_EQ(day["baseDate"], Value("2026-01-02"));
  EXPECT_EQ(day["startTime"], Value("")) << "an empty text is a value and is sent";
  EXPECT_EQ(day["attendanceStatus"], Value("缺卡"));
  EXPECT_FALSE(day.contains("approver")) << "keys that name no field are not kept";
  EXPECT_EQ(lastParams("hr/saveUnusualAtdList").count(), 1u) << "one key: the body";

  server().script("hr/submitUnusualAtdList", loopback::Reply::json(Value::dictionary(
                                                 {{"errorCode", "0"}, {"errorMsg", "提交成功"}, {"content", Value::dictionary()}})));
  screen->clickCommitButton();
  ASSERT_TRUE(waitForSent("hr/submitUnusualAtdList", 1));
  // Nothing was edited between the two requests, so submitting must send the same content as
  // saving.
  EXPECT_EQ(body("hr/submitUnusualAtdList", "unusualAtdInfo"), saved);
  EXPECT_EQ(home()->topViewController(), screen) << "the screen stays for 2 seconds";
  // Two seconds for the wait before closing, then one more for the transition, after which the
  // screen is no longer on top.
  harness().advance(2.0);
  harness().pump();
  harness().advance(1);
  EXPECT_NE(home()->topViewController(), screen) << "and then closes";
}

TEST_F(ApplicationsTest, OvertimeDurationsAndTheEditedRemarkGoIntoTheBody) {
  // One duration comes with its unit and one without, to show how each is displayed and sent.
  auto screen = open(Screen::OverTime, Value::dictionary({{"overTimeList", Value::array({overtimeDay("2026-01-02", "2.5h"),
                                                                                        overtimeDay("2026-01-03", "3.0")})}}));
  // Section 0 holds the days, section 1 the add row and section 2 the remark; the index paths used
  // in these tests follow that order.
  EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->tableView()), 3);
  EXPECT_EQ(row(screen, 0)->stateData()->titleLabel()->text(), "调休2.5hh") << "the server's own h is shown as sent";

  // Closing the picker without moving it takes the shortest duration.
  tapPickerField(screen, 1);
  pick(screen, std::nullopt);
  tapPickerField(screen, 0);
  // The wheel goes up in half hours from 0.5, so row 2 is 1.5; the unmoved wheel above stands on
  // row 0 and gives 0.5.
  pick(screen, 2);
  // The reload builds the text from the record again, which would show a unit stored along with
  // the number as a second h.
  screen->tableView()->reloadData();
  EXPECT_EQ(row(screen, 0)->stateData()->titleLabel()->text(), "调休1.5h") << "one h, also after a reload";

  auto remark = std::dynamic_pointer_cast<KLOAttendanceOtherCell>(screen->tableView()->cellForRowAtIndexPath({2, 0}));
  ASSERT_TRUE(remark);
  // Typed text goes to the first responder, so the remark field must take the focus before
  // anything is typed.
  ASSERT_TRUE(remark->textView()->becomeFirstResponder());
  ASSERT_TRUE(UiDriver::type("周末值班"));
  EXPECT_FALSE(UiDriver::type("\n")) << "return ends editing";
  EXPECT_EQ(screen->inputString(), "周末值班");

  // No reply is scripted for this save; the test reads the request and not what follows from its
  // answer.
  screen->clickSaveButton();
  ASSERT_TRUE(waitForSent("hr/saveOvertimeList", 1));
  const Value saved = body("hr/saveOvertimeList", "overtTimeInfo");
  EXPECT_EQ(saved["remark"], Value("周末值班"));
  ASSERT_EQ(saved["overTimeList"].count(), 2u);
  // The body holds the bare number without its unit, also for the day that was loaded as 2.5h.
  EXPECT_EQ(saved["overTimeList"][0]["applyHours"], Value("1.5"));
  EXPECT_EQ(saved["overTimeList"][1]["applyHours"], Value("0.5"));
  // Fields that the user cannot edit here are carried through from the loaded record.
  EXPECT_EQ(saved["overTimeList"][0]["failureDate"], Value("2026-04-02"));
  screen->tableView()->reloadData();
  // Looked up again after the reload, since the cell held before may no longer be the one shown.
  remark = std::dynamic_pointer_cast<KLOAttendanceOtherCell>(screen->tableView()->cellForRowAtIndexPath({2, 0}));
  EXPECT_EQ(remark->textView()->text(), "周末值班") << "the edited remark stays after a reload";
}

// The loaded list has no remark key and none is typed, so the key must be left out of the body and
// not sent as an empty text.
TEST_F(ApplicationsTest, ASaveWithoutAnyRemarkSendsNoRemarkAndServerHoursLoseTheirH) {
  auto screen = open(Screen::OverTime, Value::dictionary({{"overTimeList", Value::array({overtimeDay("2026-01-02", "2.5h")})}}));
  screen->clickSaveButton();
  ASSERT_TRUE(waitForSent("hr/saveOvertimeList", 1));
  const Value saved = body("hr/saveOvertimeList", "overtTimeInfo");
  EXPECT_FALSE(saved.contains("remark"));
  // The loaded 2.5h is sent as 2.5 although the user never opened the picker, so the unit is
  // dropped on the way in or out and not by a choice.
  EXPECT_EQ(saved["overTimeList"][0]["applyHours"], Value("2.5"));
}

TEST_F(ApplicationsTest, LeavingWithUnsavedChangesAsksFirst) {
  auto screen = open(Screen::Exception,
                     Value::dictionary({{"unusualAtdList", Value::array({exceptionDay("2026-01-02", "", "缺卡")})}}));
  // The screen was only opened, so leaving needs no answer.
  back(screen);
  EXPECT_NE(home()->topViewController(), screen) << "nothing changed: it goes at once";

  screen = open(Screen::Exception, Value::dictionary({{"unusualAtdList", Value::array({exceptionDay("2026-01-02", "", "缺卡")})}}));
  tapPickerField(screen, 0);
  // Row 1 is 出差; the day had no type before, so this is a real change.
  pick(screen, 1);
  back(screen);
  ASSERT_FALSE(UiDriver::alerts().empty());
  EXPECT_EQ(UiDriver::alerts().back()->message(), "您有未保存信息，是否放弃编辑?");
  // Cancelling keeps the screen and its edits, which is why the next attempt to leave asks again.
  ASSERT_TRUE(UiDriver::answerAlert("取消"));
  harness().advance(1);
  EXPECT_EQ(home()->topViewController(), screen);
  back(screen);
  // Giving up the edits is the one answer here that lets the screen close.
  ASSERT_TRUE(UiDriver::answerAlert("放弃"));
  harness().advance(1);
  harness().pump();
  EXPECT_NE(home()->topViewController(), screen);
}

// Deletion does not go through the picker, so this shows that a change in the number of records
// counts as unsaved too.
TEST_F(ApplicationsTest, SwipingARowAwayDeletesItsRecordAndMakesTheListUnsaved) {
  auto screen = open(Screen::Exception,
                     Value::dictionary({{"unusualAtdList", Value::array({exceptionDay("2026-01-02", "出差", "缺卡"),
                                                                          exceptionDay("2026-01-03", "出差", "迟到")})}}));
  auto cell = row(screen, 1);
  // The swipe only brings up the delete button; the record goes when that button is tapped.
  ASSERT_TRUE(UiDriver::swipe(*cell, kit::testing::SwipeDirection::Left));
  harness().pump();
  ASSERT_TRUE(UiDriver::tapText("删除"));
  harness().advance(1);
  harness().pump();
  ASSERT_EQ(screen->recordCount(), 1u);
  // The second row was swiped, so the remaining record must be the day of January 2nd. This would
  // catch a table row removed along with the wrong record.
  EXPECT_EQ(screen->exceptionList()->unusualAtdList().front()->baseDate(), "2026-01-02");
  EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 1);
  back(screen);
  ASSERT_FALSE(UiDriver::alerts().empty()) << "one record fewer than loaded is an unsaved change";
  // Staying on the screen is needed for the save below.
  ASSERT_TRUE(UiDriver::answerAlert("取消"));
  harness().advance(1);

  screen->clickSaveButton();
  ASSERT_TRUE(waitForSent("hr/saveUnusualAtdList", 1));
  // The deletion reaches the server as a shorter list in the normal save; this test expects no
  // request of its own for it.
  EXPECT_EQ(body("hr/saveUnusualAtdList", "unusualAtdInfo")["unusualAtdList"].count(), 1u);
}

TEST_F(ApplicationsTest, WithoutExceptionTypesThePickerOpensEmptyAndClosesSafely) {
  // Two failures are queued, one for the request made as the screen opens and one for the request
  // made when the picker finds no types.
  server().script("getDictValueList", loopback::Reply::error("字典服务不可用"));
  server().script("getDictValueList", loopback::Reply::error("字典服务不可用"));
  auto screen = openTypePickerOfOneDay();
  // The helper's assertions return from the helper and not from this test, so their failure has to
  // be checked here.
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(waitForSent("getDictValueList", 2)) << "an empty list is asked for again";
  EXPECT_EQ(screen->pickerView()->numberOfRowsInComponent(0), 0);
  // With no rows there is nothing at the unmoved position to take; the type stays empty and the
  // list stays unchanged.
  pick(screen, std::nullopt);
  EXPECT_EQ(screen->exceptionList()->unusualAtdList().front()->applyType(), "");
  EXPECT_FALSE(screen->showWarning());
}

TEST_F(ApplicationsTest, TypesArrivingBehindAnOpenEmptyPickerAreNotChosenForTheUser) {
  // The first request fails and the second succeeds, so the types arrive only after the wheel has
  // been opened without rows.
  server().script("getDictValueList", loopback::Reply::error("字典服务不可用"));
  server().script("getDictValueList", ok(Value::dictionary({{"dictValueList", Value::array({"忘记打卡", "出差"})}})));
  auto screen = openTypePickerOfOneDay();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(waitForSent("getDictValueList", 2)) << "the types arrive while the empty wheel is open";
  ASSERT_TRUE(screen->pickerView());
  EXPECT_EQ(screen->pickerView()->numberOfRowsInComponent(0), 0) << "the open wheel is not redrawn";
  // Two types are known by now, but the wheel in view never showed them, so closing it must not
  // take row 0.
  pick(screen, std::nullopt);
  EXPECT_EQ(row(screen, 0)->dataDescription()->titleLabel()->text(), "异常类型选择");
  EXPECT_EQ(screen->exceptionList()->unusualAtdList().front()->applyType(), "");
  EXPECT_FALSE(screen->showWarning());

  // Opened again, the wheel shows the types and the row in view is the one taken.
  tapPickerField(screen, 0);
  // The reopened wheel is built from the types that have since arrived, and closing it unmoved now
  // takes the first one.
  ASSERT_EQ(screen->pickerView()->numberOfRowsInComponent(0), 2);
  pick(screen, std::nullopt);
  EXPECT_EQ(row(screen, 0)->dataDescription()->titleLabel()->text(), "忘记打卡");
  EXPECT_EQ(screen->exceptionList()->unusualAtdList().front()->applyType(), "忘记打卡");
  EXPECT_TRUE(screen->showWarning());
}

TEST_F(ApplicationsTest, AnEmptyExceptionListShowsItsPlaceholder) {
  auto screen = open(Screen::Exception, Value::dictionary({{"unusualAtdList", Value::array()}}));
  EXPECT_TRUE(UiDriver::findText("暂无考勤异常"));
  // The reply has no list at all, which must count as no days, just as an empty list does.
  auto overtime = open(Screen::OverTime, Value::dictionary());
  EXPECT_FALSE(UiDriver::findText("暂无考勤异常")) << "the overtime list shows only its add row";
  EXPECT_EQ(overtime->tableView()->numberOfRowsInSection(0), 0);
}

TEST_F(ApplicationsTest, ADayFromTheOvertimeCalendarJoinsTheApplicationOnce) {
  auto screen = open(Screen::OverTime, Value::dictionary({{"overTimeList", Value::array()}, {"remark", ""}}));
  // The form asks for these as it opens, so all three replies are queued before the add button is
  // used.
  server().script("calendarDate", atttest::month("2026-01-05", 31, 5));
  server().script("attendanceCalendar", ok(Value::array()));
  // Only the hours differ between the two visits to the form; the date stays the same, which the
  // refusal further down depends on.
  auto info = [](const char* hours) {
    return ok(Value::dictionary({{"workOvertimeType", "工作日加班"}, {"returnType", "调休"}, {"baseDate", "2026-01-05"},
                                 {"applyHours", hours}, {"failureDate", "2026-04-05"}, {"kqYgsb", "08:49:00"},
                                 {"kqYgxb", "21:10:00"}, {"details", "正常"}}));
  };
  server().script("hr/getOvertimeInfo", info("0"));
  auto add = std::dynamic_pointer_cast<KLOAttendanceAddRecordCell>(screen->tableView()->cellForRowAtIndexPath({1, 0}));
  ASSERT_TRUE(add);
  EXPECT_EQ(add->button()->currentTitle(), "＋新建加班申请");
  // Calls the cell's own action with its button, which opens the form on top of the application.
  add->addNew(*add->button());
  auto form = std::dynamic_pointer_cast<KLOASAddRecordViewController>(top());
  ASSERT_TRUE(form);
  EXPECT_EQ(form->title(), "新建加班明细");
  ASSERT_TRUE(waitForSent("hr/getOvertimeInfo", 1));
  EXPECT_EQ(server().requests().last("hr/getOvertimeInfo")->listener, loopback::ListenerKind::Outer);
  ASSERT_TRUE(form->tableView());
  // The order is hours, expiry date, overtime kind and compensation, each taken from the reply
  // scripted above.
  EXPECT_EQ(form->contentArray(), (std::vector<std::string>{"0", "2026-04-05", "工作日加班", "调休"}));

  // The server suggested 0 hours, so the record is refused until a duration is chosen.
  form->confirmRecord();
  EXPECT_TRUE(hasToast("申请加班时长不能为0"));
  form->showPickView();
  ASSERT_TRUE(form->pickerView());
  // The wheel is left unmoved, so its first row, 0.5, replaces the 0 from the server.
  ASSERT_TRUE(UiDriver::tapAt({160, 100}));
  harness().pump();
  EXPECT_EQ(form->dateDataModel()->applyHours(), "0.5") << "closing unmoved takes half an hour";
  form->confirmRecord();
  EXPECT_TRUE(hasToast("新增加班记录成功"));
  // Lets the form close, since the application shows the new row once it is back on top.
  harness().advance(1);
  harness().pump();
  ASSERT_EQ(home()->topViewController(), screen);
  ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 1) << "shown when the application is back in view";
  auto day = row(screen, 0);
  EXPECT_EQ(day->attandanceDate()->text(), "2026年01月05日");
  // The start time comes from the reply's kqYgsb value and now stands in the new row.
  EXPECT_EQ(day->sbTime()->text(), "上班时间 08:49:00");
  EXPECT_EQ(day->stateData()->titleLabel()->text(), "调休0.5h");

  // The same day again is refused, whatever its duration.
  server().script("calendarDate", atttest::month("2026-01-05", 31, 5));
  server().script("attendanceCalendar", ok(Value::array()));
  // With 3.0 hours the check for zero cannot be what stops the record, which leaves the repeated
  // date as the reason.
  server().script("hr/getOvertimeInfo", info("3.0"));
  add = std::dynamic_pointer_cast<KLOAttendanceAddRecordCell>(screen->tableView()->cellForRowAtIndexPath({1, 0}));
  add->addNew(*add->button());
  form = std::dynamic_pointer_cast<KLOASAddRecordViewController>(top());
  ASSERT_TRUE(form);
  ASSERT_TRUE(waitForSent("hr/getOvertimeInfo", 2));
  form->confirmRecord();
  EXPECT_TRUE(hasToast("当前日期已在申请列表中，无需重复添加"));
  // A refusal keeps the form open, so the test has to leave it by hand before it can leave the
  // application.
  EXPECT_EQ(home()->topViewController(), form);
  form->back();
  harness().advance(1);
  harness().pump();
  back(screen);
  EXPECT_FALSE(UiDriver::alerts().empty()) << "the added day is not saved yet";
}

}  // namespace
