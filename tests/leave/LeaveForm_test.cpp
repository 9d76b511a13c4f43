// The leave request form and its tabs: hours and days, the leave-type
// switch to the family and nursing tabs, the application each sends, the
// day count (only the newest answer counts), the pictures, and the reduced
// hosts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/AssetsPickerController.h"
#include "device/PhotoLibrary.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Sandbox.h"
#include "leave/BabyHolidayTab.h"
#include "leave/BasicHolidayTab.h"
#include "leave/FamliyHolidayTab.h"
#include "leave/HolidayTipsViewController.h"
#include "leave/HolidayViewController.h"
#include "leave/LUploadingImageView.h"
#include "leave/NewHolidayViewController.h"
#include "leave/TestUploadingImageViewController.h"
#include "leave/TestView.h"
#include "leave/UserCenterCell.h"
#include "server/ReplyGate.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/PublicPicker.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "ui/ActionSheet.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/NavigationBar.h"
#include "server/leave/LeaveService.h"
#include "shell/LShowImageView.h"

namespace {

using atttest::harness;
using atttest::hasToast;
using atttest::ok;
using kit::testing::UiDriver;
using Value = kit::Value;

// Builds the answer body of the day count. The number travels as text, so days(3) answers {"days":
// "3"}.
Value days(int n) { return Value::dictionary({{"days", std::to_string(n)}}); }

class LeaveFormTest : public atttest::AttendanceApp {
 protected:
  // Base set-up runs first, then the photo library is pointed at a folder holding one 40 by 30 red
  // PNG. addPhoto relies on this picture being entry 0 of the library.
  void SetUp() override {
    AttendanceApp::SetUp();
    const auto folder = kit::Sandbox::tmp() / "album";
    std::filesystem::create_directories(folder);
    const kit::Bytes png = kit::Image::imageWithColor(kit::Color::redColor(), {40, 30})->pngData();
    std::ofstream(folder / "photo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    kit::PhotoLibrary::setFolder(folder);
  }
  // Pushes a new form and returns once its two opening requests, the dictionary values and
  // psQuery, have gone out. Tests that need a second form in one run call this again, because an
  // accepted application closes the first.
  std::shared_ptr<HolidayViewController> openForm() {
    auto form = kit::ClassRegistry::shared().createAs<HolidayViewController>("HolidayViewController", "init");
    EXPECT_TRUE(form);
    pushOnHomeTab(form);
    EXPECT_TRUE(waitForSent("getDictValueList", 1));
    EXPECT_TRUE(waitForSent("psQuery", 1));
    return form;
  }
  // Reads the cell through the table, so a test sees what the form shows at this moment. The
  // result is null if the row is not a UserCenterCell, and value() dereferences it unchecked, so
  // pass only rows the current layout has.
  std::shared_ptr<UserCenterCell> row(HolidayViewController& form, long r) {
    return std::dynamic_pointer_cast<UserCenterCell>(form.holidayTab()->cellForRowAtIndexPath({0, r}));
  }
  std::string value(HolidayViewController& form, long r) { return row(form, r)->conTF()->text(); }
  std::string title(kit::TableView& table, long r) { return table.cellForRowAtIndexPath({0, r})->textLabel()->text(); }
  // The family, nursing and basic tabs show their values in the plain detail label, unlike the
  // form's own rows, whose text sits in a field read by value().
  std::string detail(kit::TableView& table, long r) {
    return table.cellForRowAtIndexPath({0, r})->detailTextLabel()->text();
  }
  // The shown one-wheel picker on the key window (type, duration, week).
  std::shared_ptr<PublicPicker> shownPicker() {
    // The picker is looked up among the direct subviews of the key window, not in the form's view.
    // Null means that none is up, which callers check before using it.
    for (const auto& view : kit::Application::shared().keyWindow()->subviews())
      if (auto picker = std::dynamic_pointer_cast<PublicPicker>(view)) return picker;
    return nullptr;
  }
  // Reports the choice straight to the picker's delegate and then dismisses the picker through its
  // background tap. The wheel itself is not turned, so the text is not compared with the picker's
  // rows; a test that cares about the rows checks them separately.
  void choose(const std::string& text) {
    auto picker = shownPicker();
    // A failed ASSERT inside a helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(picker);
    picker->delegate()->pickerSeleted_seletedStr(*picker, text);
    picker->tpBg();
  }
  // Row 0 of the form's table opens the type picker. It is called directly on the form, so it also
  // works while the table is hidden behind the family or nursing tab.
  void chooseType(HolidayViewController& form, const std::string& type) {
    form.tableView_didSelectRowAtIndexPath(*form.holidayTab(), {0, 0});
    choose(type);
  }
  // Turns the date wheel of the field (2 start, 3 end, ...) to a day.
  void pickDate(kit::Date day) {
    auto wheel = leaveform::shownDatePicker();
    ASSERT_TRUE(wheel);
    wheel->setDate(day);
    // The change event is sent by hand so that the form handles the new date as it would a turned
    // wheel. This event is what triggers the day count, not the closing of the wheel:
    // OnlyTheNewestDayCountIsShown sees the request go out before it calls closeWheel.
    wheel->sendActionsForControlEvents(kit::ControlEventValueChanged);
  }
  void closeWheel() { leaveform::tpBg(); }
  // Answers the question raised by showConfirm; button 1 is the one that submits. Tests that call
  // getUserHoliday directly skip this question and go straight to the checks and the sending.
  void confirmSubmit() {
    // Lets pending work run first, so the alert is on screen before the list is read.
    harness().pump();
    auto alerts = kit::AlertView::shownAlerts();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back()->title(), "是否提交");
    alerts.back()->clickButtonAtIndex(1);
    harness().advance(1);
  }
  // Picks the album photo into the strip of a host that presents pickers.
  void addPhoto(LUploadingImageView& strip, kit::ViewController& presenter) {
    // The presenter must be the controller that shows the strip's picker. For a strip inside a tab
    // that is the form, since the tab is only a view.
    strip.addImagesAction();
    harness().advance(1);
    auto picker = std::dynamic_pointer_cast<kit::AssetsPickerController>(presenter.presentedViewController());
    ASSERT_TRUE(picker);
    // Entry 0 is the single picture written by SetUp.
    picker->toggleAt(0);
    picker->finish();
    harness().advance(1);
    // Waits until the newest entry carries its upload result, so a test that submits next has a
    // finished picture in the strip.
    ASSERT_TRUE(atttest::waitFor([&] { return strip.modeArray().back()->successRequestIndex().has_value(); }));
    harness().advance(1);
  }
  // Moves from the present moment by whole spans of 86400 seconds: day(4) is 345600 seconds ahead
  // and day(-30) lies thirty days back. Each call reads the clock again, so two calls with one
  // offset differ slightly, which is why tests compare formatted dates instead of Date values.
  static kit::Date day(int offset) { return kit::Date::now().addingTimeInterval(offset * 86400.0); }
};

// Runs one application per unit from opening the form to the stored record. The row layout matters
// throughout: in hours the duration is row 3 and the reason row 4, while in days row 3 is the end
// date and the duration moves to row 4.
TEST_F(LeaveFormTest, HoursAndDaysShowTheirRowsAndSendTheirUnit) {
  auto form = openForm();
  EXPECT_EQ(form->title(), "休假申请");
  ASSERT_EQ(form->holidayTab()->numberOfRowsInSection(0), 5);
  EXPECT_EQ(value(*form, 0), "调休");
  EXPECT_EQ(value(*form, 2), leaveform::getDateStrWithNsdate(kit::Date::now()));
  EXPECT_EQ(value(*form, 3), "0小时");
  EXPECT_EQ(value(*form, 4), "选填");
  EXPECT_EQ(form->holidayTypeArry().size(), 11u) << "the server's leave types";

  // The expected values come in two spellings: shown carries the unit, as in "3天", while vatTime
  // is the bare number that is sent, "3".
  struct Case {
    int tag;
    const char* chosen;  // the duration row picked (hours), or the days answered
    long rows;
    const char* shown;
    const char* unit;
    const char* vatTime;
  } cases[] = {{HolidayViewController::kDaysButtonTag, "3", 6, "3天", "02", "3"},
               {HolidayViewController::kHoursButtonTag, "1.5", 5, "1.5小时", "01", "1.5"}};
  // Counts over both cases, because the server's request log is not restarted when a new form
  // opens: the first case waits for request 1, the second for request 2.
  int applied = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    // Switching to days adds the end date row, taking the table from 5 rows to 6.
    form->holidayUnitChanged(c.tag);
    ASSERT_EQ(form->holidayTab()->numberOfRowsInSection(0), c.rows);
    if (c.tag == HolidayViewController::kDaysButtonTag) {
      EXPECT_EQ(value(*form, 4), "1天") << "days start at one day, without asking";
      // The initial one day comes from the form itself. The server is asked only when a date
      // changes.
      EXPECT_EQ(sentCount("hr/getVatDay"), 0u);
      // The answer has to be scripted before the wheel turns, since turning it sends the request
      // at once.
      server().script("hr/getVatDay", ok(days(3)));
      form->tableView_didSelectRowAtIndexPath(*form->holidayTab(), {0, 3});
      pickDate(day(4));
      closeWheel();
      ASSERT_TRUE(waitForSent("hr/getVatDay", 1));
      EXPECT_EQ(value(*form, 4), c.shown);
    } else {
      EXPECT_EQ(value(*form, 3), "0小时") << "a unit change resets the hours";
      form->tableView_didSelectRowAtIndexPath(*form->holidayTab(), {0, 3});
      ASSERT_TRUE(shownPicker());
      // Opening row 3 in hours brings the one-wheel picker with the fixed duration rows, where the
      // same row in days brings a date wheel.
      EXPECT_EQ(shownPicker()->configDataArry(), HolidayViewController::durationRows());
      choose(c.chosen);
      EXPECT_EQ(value(*form, 3), c.shown);
    }
    form->showConfirm();
    confirmSubmit();
    ASSERT_TRUE(waitForSent("hr/submitVatApply", ++applied));
    const Value sent = lastParams("hr/submitVatApply");
    EXPECT_EQ(sent["holidayUnit"].asString(), c.unit);
    EXPECT_EQ(sent["vatTime"].asString(), c.vatTime);
    EXPECT_EQ(sent["vatType"].asString(), "调休");
    EXPECT_EQ(sent["vatReason"].asString(), "") << "the placeholder goes as no reason";
    // Without pictures the key is left out altogether instead of being sent empty.
    EXPECT_FALSE(sent.asDictionary().contains("attachments"));
    // Hours lie within one day, so the end date repeats the start date. In days it must be the day
    // picked above, four days ahead.
    if (c.tag == HolidayViewController::kHoursButtonTag)
      EXPECT_EQ(sent["endDate"], sent["startDate"]);
    else
      EXPECT_EQ(sent["endDate"].asString(), leaveform::getDateStrWithNsdate(day(4)));
    EXPECT_TRUE(hasToast("申请成功"));
    // The accepted form closed; open it again for the next case.
    EXPECT_NE(top(), form);
    // The loop variable is a reference into the array, so comparing addresses tells the last case
    // apart, and no form is opened after it.
    if (&c != &cases[1]) {
      form = openForm();
    }
  }
  // Looks at the records the service keeps for this user, which proves that both applications were
  // accepted and stored as well as sent.
  EXPECT_EQ(loopback::LeaveService::applicationsOf(server(), "zhangsan").count(), 2u);
}

// The badge follows both the type and the unit. Annual leave shows 56.0 in hours and 7.0 in days,
// which is the same balance at 8 hours a day.
TEST_F(LeaveFormTest, TheBalanceShowsBesideTheDurationForTypesThatHaveOne) {
  auto form = openForm();
  struct Case {
    const char* type;
    int unit;
    const char* badge;  // none: hidden
  } cases[] = {{"年假", HolidayViewController::kHoursButtonTag, "剩余时长56.0"},
               {"年假", HolidayViewController::kDaysButtonTag, "剩余天数7.0"},
               {"调休", HolidayViewController::kHoursButtonTag, "剩余时长12.5"},
               {"事假", HolidayViewController::kHoursButtonTag, nullptr}};
  // All cases share one form, so each also checks the change from the one before: the third goes
  // from days back to hours, and the fourth must hide a badge that was showing.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + std::to_string(c.unit));
    chooseType(*form, c.type);
    form->holidayUnitChanged(c.unit);
    // The badge sits in the duration cell, which is row 3 in hours and row 4 in days.
    auto cell = row(*form, c.unit == HolidayViewController::kHoursButtonTag ? 3 : 4);
    EXPECT_EQ(cell->remainLab()->isHidden(), c.badge == nullptr);
    if (c.badge) {
      EXPECT_EQ(cell->remainLab()->text(), c.badge);
    }
  }
}

// Just one of the three pages may be visible after each choice. Types handled by a tab do not
// replace the form's own type, which stays "调休" through the first three cases, while "公假" and "年假"
// do replace it.
TEST_F(LeaveFormTest, TheLeaveTypeDecidesWhichFormIsShown) {
  auto form = openForm();
  struct Case {
    const char* type;
    bool table, family, nursing;
    const char* formType;  // the form's own type afterwards
    const char* reason;    // the form's reason afterwards
  } cases[] = {{"婚假", false, true, false, "调休", "选填"},
               {"哺乳假", false, false, true, "调休", "必填"},
               {"产检假", false, true, false, "调休", "选填"},
               {"公假", true, false, false, "公假", "必填"},
               {"年假", true, false, false, "年假", "选填"}};
  // The order of cases counts, as they run on one form. The reason placeholder turns to required
  // for nursing leave, must return to optional for "产检假", becomes required again for "公假" and ends
  // optional with "年假".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    chooseType(*form, c.type);
    EXPECT_EQ(!form->holidayTab()->isHidden(), c.table);
    EXPECT_EQ(!form->familyHPage()->isHidden(), c.family);
    EXPECT_EQ(!form->babyHPage()->isHidden(), c.nursing);
    EXPECT_EQ(form->holidayTypeStr(), c.formType);
    EXPECT_EQ(form->descrTips(), c.reason);
    if (c.family) {
      // The form keeps its old type, but the family tab has to learn the chosen one, because it
      // serves several types and sends the name itself.
      EXPECT_EQ(form->familyHPage()->holidayTypeStr(), c.type);
    }
    if (c.nursing) {
      EXPECT_EQ(form->babyHPage()->holidayReasonStr(), "必填");
    }
  }
  // The tabs' type rows open the form's type picker at their own type.
  chooseType(*form, "婚假");
  form->familyHPage()->tableView_didSelectRowAtIndexPath(*form->familyHPage()->table(), {0, 0});
  ASSERT_TRUE(shownPicker());
  // The wheel opens with "婚假", index 5 of the type list, already selected, although the form's own
  // type is still "调休".
  EXPECT_EQ(shownPicker()->picker()->selectedRowInComponent(0), 5);
  // A choice made in the picker opened from the tab takes the same path as one made from the form,
  // so an ordinary type brings the table back.
  choose("调休");
  EXPECT_FALSE(form->holidayTab()->isHidden());
}

TEST_F(LeaveFormTest, PublicLeaveNeedsAReasonAndAGivenReasonIsSent) {
  auto form = openForm();
  chooseType(*form, "公假");
  // The untouched "必填" placeholder counts as no reason, so the form stops with a toast and sends
  // nothing.
  form->getUserHoliday();
  EXPECT_TRUE(hasToast("申请原因不能为空"));
  EXPECT_EQ(sentCount("hr/submitVatApply"), 0u);
  // Key "descrTips" is the channel through which the reason editor hands its text to the screen
  // beneath, so this stands for a return from the editor.
  form->setValue_forKey(Value("家中有事"), "descrTips");
  form->getUserHoliday();
  ASSERT_TRUE(waitForSent("hr/submitVatApply", 1));
  EXPECT_EQ(lastParams("hr/submitVatApply")["vatReason"].asString(), "家中有事");
}

// Holds the first answer behind a gate so that the two replies arrive in reverse order, then
// checks that the late one changes nothing.
TEST_F(LeaveFormTest, OnlyTheNewestDayCountIsShown) {
  auto form = openForm();
  form->holidayUnitChanged(HolidayViewController::kDaysButtonTag);
  auto gate = std::make_shared<loopback::ReplyGate>();
  // The held answer says 5 days, a value that differs from the later 2, so a wrong overwrite would
  // be visible in the row.
  server().script("hr/getVatDay", ok(days(5)).heldBy(gate));
  // Opens the wheel of the end date directly by its field number, without a tap on the row.
  form->createDatePicker(3);
  pickDate(day(6));
  // The first request must be out before the next answer is scripted, so that the held answer
  // belongs to it.
  ASSERT_TRUE(atttest::waitFor([&] { return sentCount("hr/getVatDay") == 1; }));
  // The user corrects the end date before the first answer came.
  server().script("hr/getVatDay", ok(days(2)));
  pickDate(day(2));
  closeWheel();
  // The newer answer comes first, while the older one is still held.
  ASSERT_TRUE(atttest::waitFor([&] { return sentCount("hr/getVatDay") == 2 && value(*form, 4) == "2天"; }));
  // Confirms that "2天" appeared while the older reply was still waiting; otherwise the order under
  // test would not have occurred.
  ASSERT_FALSE(gate->isOpen());
  gate->open();
  // After the gate opens, the older reply needs time to arrive and be handled. Checking at once
  // would pass even if it were about to overwrite the row.
  ASSERT_TRUE(atttest::settled());
  harness().pump();
  EXPECT_EQ(value(*form, 4), "2天") << "the older answer came last and is dropped";
  // The duration is also kept in hours: 2 days at 8 hours make 16. The dropped answer of 5 would
  // have left 40.
  EXPECT_EQ(form->durntimeStr(), "16");

  // A start after the end is set back, and the one day left is counted.
  server().script("hr/getVatDay", ok(days(0)));
  form->createDatePicker(2);
  // The end stands at day 2, so a start on day 5 is refused with an alert and moved back to day 2.
  pickDate(day(5));
  closeWheel();
  EXPECT_FALSE(kit::AlertView::shownAlerts().empty());
  EXPECT_EQ(kit::AlertView::shownAlerts().back()->message(), "开始日期不能大于结束日期");
  EXPECT_EQ(leaveform::getDateStrWithNsdate(form->startDate()), leaveform::getDateStrWithNsdate(day(2)));
  ASSERT_TRUE(waitForSent("hr/getVatDay", 3));
  // The count is asked for with the corrected start, not the refused one, so both dates in the
  // third request are the same day.
  EXPECT_EQ(lastParams("hr/getVatDay")["startDate"], lastParams("hr/getVatDay")["endDate"]);
  // The answer of 0 is shown as it came; the form does not raise it to its starting value of one
  // day.
  EXPECT_EQ(value(*form, 4), "0天");
}

// Submits twice from one form, with the picture and then without it. The second application must
// be built from the strip as it is now, not from what the first attempt gathered.
TEST_F(LeaveFormTest, PicturesOfARefusedAttemptAreNotSentOnceRemoved) {
  auto form = openForm();
  addPhoto(*form->backView(), *form);
  ASSERT_EQ(form->backView()->modeArray().size(), 1u);
  // An uploaded picture is represented by its URL, and with a single picture the attachments field
  // equals this text exactly.
  const std::string url = form->backView()->isSuceessGetURL();
  ASSERT_FALSE(url.empty());
  server().script("hr/submitVatApply", loopback::Reply::error("余额不足"));
  form->getUserHoliday();
  ASSERT_TRUE(waitForSent("hr/submitVatApply", 1));
  EXPECT_EQ(lastParams("hr/submitVatApply")["attachments"].asString(), url);
  // The refusal text comes from the server and is waited for. The function after it lists the
  // toasts on screen and runs only if the check fails, to explain the failure.
  EXPECT_TRUE(atttest::waitFor([] { return hasToast("余额不足"); })) << [] {
    std::string shown;
    for (const auto& t : kit::testing::UiDriver::toasts()) shown += "[" + t.label + "|" + t.details + "]";
    return shown;
  }();
  EXPECT_EQ(top(), form) << "a refused application keeps the form";

  // Calls the strip's delete handler with the first image view, as the delete control on that
  // picture would.
  form->backView()->delImageDelegate(form->backView()->imageViewArray()[0]);
  form->getUserHoliday();
  ASSERT_TRUE(waitForSent("hr/submitVatApply", 2));
  EXPECT_FALSE(lastParams("hr/submitVatApply").asDictionary().contains("attachments"));
}

// Row 5 of the family tab changes its meaning with the type: a wedding date for "婚假", a week
// number for "产检假". Each application carries just the fact that belongs to its type.
TEST_F(LeaveFormTest, TheFamilyTabSendsTheFactsOfItsType) {
  auto form = openForm();
  chooseType(*form, "婚假");
  auto tab = form->familyHPage();
  EXPECT_EQ(detail(*tab->table(), 5), "必填");
  // The missing date is caught before anything is sent, so the request count stays at zero.
  tab->getUserHoliday();
  EXPECT_TRUE(hasToast("结婚日期不能为空"));
  EXPECT_EQ(sentCount("hr/submitVatApply"), 0u);

  tab->tableView_didSelectRowAtIndexPath(*tab->table(), {0, 5});
  pickDate(day(-30));
  closeWheel();
  tab->getUserHoliday();
  ASSERT_TRUE(waitForSent("hr/submitVatApply", 1));
  Value sent = lastParams("hr/submitVatApply");
  EXPECT_EQ(sent["vatType"].asString(), "婚假");
  EXPECT_EQ(sent["holidayUnit"].asString(), "02");
  // No dates were touched, so the starting value of one day is sent, with unit "02" for days.
  EXPECT_EQ(sent["vatTime"].asString(), "1");
  EXPECT_EQ(sent["vatReason"].asString(), "");
  EXPECT_EQ(sent["marryDate"].asString(), leaveform::getDateStrWithNsdate(day(-30)));
  EXPECT_FALSE(sent.asDictionary().contains("conceiveWeek"));
  EXPECT_NE(top(), form) << "an accepted application closes the form";

  // The first form closed on acceptance, so the second type starts on a new one and tab has to be
  // fetched again from it.
  form = openForm();
  chooseType(*form, "产检假");
  tab = form->familyHPage();
  tab->tableView_didSelectRowAtIndexPath(*tab->table(), {0, 5});
  // For this type row 5 opens the one-wheel picker instead of a date wheel. The row then shows
  // "12周", but the number alone is sent.
  choose("12");
  EXPECT_EQ(detail(*tab->table(), 5), "12周");
  tab->getUserHoliday();
  ASSERT_TRUE(waitForSent("hr/submitVatApply", 2));
  sent = lastParams("hr/submitVatApply");
  EXPECT_EQ(sent["conceiveWeek"].asString(), "12");
  EXPECT_FALSE(sent.asDictionary().contains("marryDate"));
}

// Walks through the checks in their order: pictures first, then the reason. With both missing only
// the picture is asked for, so the second toast can be reached only after a photo has been added.
TEST_F(LeaveFormTest, TheNursingTabNeedsPicturesThenAReason) {
  auto form = openForm();
  chooseType(*form, "哺乳假");
  auto tab = form->babyHPage();
  EXPECT_EQ(tab->backView()->detailLabel()->text(), "(必填，最多上传三张)");
  tab->getUserHoliday();
  EXPECT_TRUE(hasToast("附件不能为空"));
  addPhoto(*tab->backView(), *form);
  // The form hands its own placeholder to the tab when shown again.
  form->viewWillAppear(false);
  // The placeholder handed over must still be recognised as no reason; if it passed as text, "必填"
  // would be sent as the applicant's reason.
  EXPECT_EQ(tab->holidayReasonStr(), "必填");
  tab->getUserHoliday();
  EXPECT_TRUE(hasToast("申请原因不能为空"));
  EXPECT_EQ(sentCount("hr/submitVatApply"), 0u);

  // Gives a reason alone, leaving the other argument unset.
  tab->reloadTab_reason(std::nullopt, std::string("喂奶"));
  tab->tableView_didSelectRowAtIndexPath(*tab->table(), {0, 2});
  auto sheet = kit::ActionSheet::shownSheets().back();
  // Looks the button up by its title, so the test does not depend on where the cancel button
  // stands in the sheet.
  sheet->clickButtonAtIndex(sheet->indexOfButtonWithTitle("2"));
  harness().advance(1);
  tab->getUserHoliday();
  ASSERT_TRUE(waitForSent("hr/submitVatApply", 1));
  const Value sent = lastParams("hr/submitVatApply");
  EXPECT_EQ(sent["vatType"].asString(), "哺乳假");
  EXPECT_EQ(sent["babyNumber"].asString(), "2");
  // The test never picks an area; this is the value the tab sends when it is left alone.
  EXPECT_EQ(sent["area"].asString(), "总部");
  EXPECT_EQ(sent["vatReason"].asString(), "喂奶");
  EXPECT_FALSE(sent["attachments"].asString().empty());
  // Nursing applications carry no start date, unlike those of the form's own table.
  EXPECT_FALSE(sent.asDictionary().contains("startDate"));
}

// Closing the tips page makes the form appear again, and the placeholder in the nursing tab has to
// survive that round trip in both the stored text and the row.
TEST_F(LeaveFormTest, TheNursingReasonStillReadsRequiredAfterTheTipsPage) {
  auto form = openForm();
  chooseType(*form, "哺乳假");
  auto tab = form->babyHPage();
  ASSERT_EQ(detail(*tab->table(), 4), "必填");
  ASSERT_TRUE(UiDriver::tap(*tab->hinfoBtn()));
  harness().advance(1);
  // The tips page is presented inside a navigation controller of its own, so the test unwraps that
  // before reaching the page.
  auto shown = std::dynamic_pointer_cast<kit::NavigationController>(form->presentedViewController());
  ASSERT_TRUE(shown) << "the tips page is up";
  auto tips = std::dynamic_pointer_cast<HolidayTipsViewController>(shown->topViewController());
  ASSERT_TRUE(tips);
  tips->canclePage();
  harness().advance(1);
  // The page must be gone before the placeholder is read, since the form's return is what could
  // change it.
  ASSERT_FALSE(form->presentedViewController());
  EXPECT_EQ(tab->holidayReasonStr(), "必填");
  EXPECT_EQ(detail(*tab->table(), 4), "必填");
  tab->getUserHoliday();
  EXPECT_TRUE(hasToast("附件不能为空"));

  // Back on another type, the form's own reason is optional again.
  chooseType(*form, "年假");
  EXPECT_EQ(form->descrTips(), "选填");
}

// This host has no type picker: row 0 of the nursing tab switches straight to the family tab, and
// basicTypeChange switches back.
TEST_F(LeaveFormTest, TheTabbedFormSwitchesOnlyOnTypeChanges) {
  auto screen = kit::ClassRegistry::shared().createAs<NewHolidayViewController>("NewHolidayViewController", "init");
  ASSERT_TRUE(screen);
  pushOnHomeTab(screen);
  EXPECT_EQ(screen->navigationItem()->title(), "假期申请");
  EXPECT_FALSE(screen->babyHPage()->isHidden());
  EXPECT_TRUE(screen->familyHPage()->isHidden());
  screen->babyHPage()->tableView_didSelectRowAtIndexPath(*screen->babyHPage()->table(), {0, 0});
  EXPECT_TRUE(screen->babyHPage()->isHidden());
  EXPECT_FALSE(screen->familyHPage()->isHidden());
  // The family type row opens the reason editor; nothing comes back.
  screen->familyHPage()->tableView_didSelectRowAtIndexPath(*screen->familyHPage()->table(), {0, 0});
  EXPECT_EQ(top()->title(), "申请原因");
  // The strip's picker has no host here.
  home()->popViewControllerAnimated(false);
  // Asking for a picture must do nothing here, as no controller presents the picker for this
  // strip. The same call on the main form brings the picker up.
  screen->familyHPage()->backView()->addImagesAction();
  harness().advance(1);
  EXPECT_FALSE(screen->presentedViewController());
  EXPECT_EQ(screen->familyHPage()->holidayReasonStr(), "选填");
  screen->basicTypeChange();
  EXPECT_FALSE(screen->babyHPage()->isHidden());
}

// The tab changes its own rows when the unit changes, but leaves a type choice to its delegate, so
// the host is the one to act on it.
TEST_F(LeaveFormTest, TheBasicTabOnlySwitchesUnitAndTellsItsHost) {
  // Counts the notices, so the test can tell one from none or two.
  struct Host : basicTabActionsheetTypeChangeDelegate {
    int told = 0;
    void basicTypeChange() override { ++told; }
  };
  auto host = std::make_shared<Host>();
  auto page = kit::ViewController::make<kit::ViewController>();
  pushOnHomeTab(page);
  auto tab = BasicHolidayTab::initWithFrame({0, 0, 320, 500});
  tab->setDelegate(host);
  page->view()->addSubview(tab);
  // The tab starts in its six-row layout, whereas the full form starts with five rows.
  EXPECT_EQ(tab->holidayTab()->numberOfRowsInSection(0), 6);
  tab->holidayUnitChanged(2278);
  EXPECT_EQ(tab->holidayTab()->numberOfRowsInSection(0), 5);
  EXPECT_EQ(title(*tab->holidayTab(), 3), "休假时长");
  EXPECT_EQ(detail(*tab->holidayTab(), 3), "2");
  // Cancel runs first and a real type second. A total of one notice therefore means that the
  // choice was reported and the cancel was not.
  for (const char* choice : {"取消", "产假"}) {
    tab->typeChanged();
    auto sheet = kit::ActionSheet::shownSheets().back();
    sheet->clickButtonAtIndex(sheet->indexOfButtonWithTitle(choice));
    harness().advance(1);
  }
  EXPECT_EQ(host->told, 1) << "cancel tells nothing";
  // The type row keeps its old text even after "产假" was picked, since the tab passes on the change
  // without storing it.
  EXPECT_EQ(detail(*tab->holidayTab(), 0), "调休");
}

// Checks two small screens on their own: an overlay that hands itself to its callback when tapped,
// and a bare page holding an upload strip.
TEST_F(LeaveFormTest, TheTestViewAndTheUploadTestScreen) {
  auto overlay = TestView::initWithFrame({0, 0, 320, 568});
  std::shared_ptr<kit::View> tapped;
  overlay->showMessage_action("出错了", [&](const std::shared_ptr<kit::View>& view) { tapped = view; });
  EXPECT_DOUBLE_EQ(overlay->alpha(), 0.4);
  ASSERT_EQ(overlay->gestureRecognizers().size(), 1u);
  // Calls the handler with the overlay's only recognizer, which stands for a tap on it.
  overlay->tap(*overlay->gestureRecognizers()[0]);
  EXPECT_EQ(tapped, overlay);

  auto screen = kit::ClassRegistry::shared().createAs<TestUploadingImageViewController>(
      "TestUploadingImageViewController", "initWithNibName:bundle:");
  ASSERT_TRUE(screen);
  pushOnHomeTab(screen);
  EXPECT_EQ(screen->backView()->detailLabel()->text(), "(必填，最多上传三张)");
  EXPECT_EQ(screen->backView()->frame().origin.y, 200);
  // Here the screen itself presents the picker, so it is passed as the presenter.
  addPhoto(*screen->backView(), *screen);
  EXPECT_EQ(screen->backView()->modeArray().front()->successRequestIndex(), "1");
}

}  // namespace
