// The overtime rules and the exception reasons form (fixed screens), and
// the attendance records: their dictionary forms and factories.
#include <gtest/gtest.h>

#include "attendance/AttenceListViewController.h"
#include "attendance/ExtraRuleCell.h"
#include "attendance/ExtraWorkRuleViewController.h"
#include "attendance/KLOAttendanceExceptionListDataModel.h"
#include "attendance/KLOAttendanceOverTimeByDateDataModel.h"
#include "attendance/KLOAttendanceOverTimeListDataModel.h"
#include "foundation/ClassRegistry.h"
#include "leave/AttenceCell.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Switch.h"

namespace {

using atttest::harness;
using kit::testing::UiDriver;
using Value = kit::Value;

// Adds nothing to the shared fixture. It gives these tests a suite name of their own.
class FormsTest : public atttest::AttendanceApp {};

// The two sections share one state: turning on the holiday switch turns on the weekday rule as
// well. Each section then grows from one row to two, the switch row and a start point row.
TEST_F(FormsTest, EitherRuleSwitchTurnsBothOnWithTheirStartPoints) {
  auto rules = std::dynamic_pointer_cast<ExtraWorkRuleViewController>(kit::ClassRegistry::shared().create(
      "ExtraWorkRuleViewController", "initWithNibName:bundle:", {Value("ExtraWorkRuleViewController"), Value()}));
  ASSERT_TRUE(rules);
  pushOnHomeTab(rules);
  auto& table = *rules->extraRuleTab();
  EXPECT_EQ(rules->title(), "规则");
  // While the rules are off a section has its switch row alone.
  EXPECT_EQ(table.numberOfRowsInSection(0), 1);
  EXPECT_EQ(rules->tableView_titleForFooterInSection(table, 1), std::string("   加班列表中将以19:00为默认加班时间起点计算,如有需要,请手动选择日期并添加"));

  // Index paths are written as section, then row, so this is the switch row of the second section.
  auto holiday = std::dynamic_pointer_cast<ExtraRuleCell>(table.cellForRowAtIndexPath({1, 0}));
  ASSERT_TRUE(holiday);
  EXPECT_EQ(holiday->ruleTitleLab()->text(), "节假日加班");
  ASSERT_TRUE(UiDriver::tap(holiday->ruleSitch()));
  EXPECT_TRUE(rules->weekday_contain());
  for (long section : {0L, 1L}) {
    ASSERT_EQ(table.numberOfRowsInSection(section), 2);
    auto start = std::dynamic_pointer_cast<ExtraRuleCell>(table.cellForRowAtIndexPath({section, 1}));
    // Both kinds of row use the same cell class. The start point row has to hide the switch, and
    // the switch row has to show it.
    EXPECT_EQ(start->reuleDetailLab()->text(), "22:00后");
    EXPECT_TRUE(start->ruleSitch()->isHidden());
    auto toggle = std::dynamic_pointer_cast<ExtraRuleCell>(table.cellForRowAtIndexPath({section, 0}));
    EXPECT_TRUE(toggle->ruleSitch()->isOn());
    EXPECT_FALSE(toggle->ruleSitch()->isHidden());
  }
  // The footer text is there only while the rules are off.
  EXPECT_FALSE(rules->tableView_titleForFooterInSection(table, 1));

  rules->tableView_didSelectRowAtIndexPath(table, {1, 1});
  ASSERT_TRUE(rules->ruleSheet());
  EXPECT_EQ(UiDriver::actionSheets().size(), 1u);
  ASSERT_TRUE(UiDriver::answerAlert("21点以后"));
  harness().advance(1);
  // The cell is fetched again so that the check reads what the table shows after the choice.
  auto start = std::dynamic_pointer_cast<ExtraRuleCell>(table.cellForRowAtIndexPath({1, 1}));
  EXPECT_EQ(start->reuleDetailLab()->text(), "22:00后") << "whatever is chosen";
}

// The form's sections, dates and reasons do not depend on a server reply, so the test scripts
// none.
TEST_F(FormsTest, TheReasonsFormIsAFixedSampleOfThreeDays) {
  auto form = std::dynamic_pointer_cast<AttenceListViewController>(
      kit::ClassRegistry::shared().create("AttenceListViewController", "init"));
  ASSERT_TRUE(form);
  pushOnHomeTab(form);
  auto& table = *form->attenceTab();
  EXPECT_EQ(form->title(), "考勤异常");
  ASSERT_EQ(table.numberOfSections(), 3);
  for (long s = 0; s < 3; ++s) EXPECT_EQ(table.numberOfRowsInSection(s), 2);
  EXPECT_EQ(form->tableView_titleForHeaderInSection(table, 1), std::string("10月24日-星期三"));
  EXPECT_EQ(form->tableView_heightForFooterInSection(table, 2), 105);
  // The last section alone has a footer view, 105 points high, which holds the submit button.
  auto footer = form->tableView_viewForFooterInSection(table, 2);
  ASSERT_TRUE(footer);
  // Must stop the test on failure, because front() on an empty list is undefined.
  ASSERT_EQ(footer->subviews().size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<kit::Button>(footer->subviews().front())->currentTitle(), "提交");
  EXPECT_FALSE(form->tableView_viewForFooterInSection(table, 0));

  auto row = std::dynamic_pointer_cast<AttenceCell>(table.cellForRowAtIndexPath({0, 1}));
  ASSERT_TRUE(row);
  ASSERT_TRUE(UiDriver::tap(row->filterBtn()));
  ASSERT_EQ(UiDriver::actionSheets().size(), 1u);
  EXPECT_EQ(UiDriver::actionSheets().front()->title(), "异常原因");
  ASSERT_TRUE(UiDriver::answerAlert("任性"));
  harness().advance(1);
  // The list covers requests of every name, so neither opening the form nor choosing a reason may
  // contact the server.
  EXPECT_TRUE(server().requests().all().empty()) << "nothing is sent";
}

// Filling a record and turning it back into a dictionary are not symmetrical. Filling also sets
// inherited fields, while the dictionary form holds just the class's own fields that have a value.
TEST(AttendanceRecords, DictionaryFormsHoldOnlyTheClassesOwnFieldsWithValues) {
  // The input mixes the cases: own fields, one of them a number, inherited fields, a null and an
  // unknown key. Of the six keys only workOvertimeType and applyHours come back, and 2.5 returns
  // as the text "2.5".
  auto byDate = KLOAttendanceOverTimeByDateDataModel::paraExceptionListDataModelFromDict(
      Value::dictionary({{"workOvertimeType", "工作日加班"}, {"applyHours", 2.5}, {"kqYgsb", "08:50:00"},
                         {"details", "正常"}, {"returnType", kit::Value(kit::Value::NullTag{})}, {"unknown", "x"}}));
  EXPECT_EQ(byDate->kqYgsb(), "08:50:00") << "inherited fields are filled";
  EXPECT_EQ(byDate->applyHours(), "2.5") << "a number is kept in its text form";
  EXPECT_EQ(byDate->returnType(), std::nullopt) << "null counts as missing";
  EXPECT_EQ(byDate->properties_aps(), Value::dictionary({{"workOvertimeType", "工作日加班"}, {"applyHours", "2.5"}}));

  // A missing array must give an empty list and not a failure, and the other fields are still
  // read.
  auto list = KLOAttendanceOverTimeListDataModel::paraExceptionListDataModelFromDict(Value::dictionary({{"remark", "r"}}));
  EXPECT_TRUE(list->overTimeList().empty()) << "no record array, an empty list";
  EXPECT_EQ(list->remark(), "r");
  // The entries of the array become records and are turned back into dictionaries in their turn.
  // An empty text survives the round trip, unlike a null, and the missing remark leaves no key.
  auto exceptions = KLOAttendanceExceptionListDataModel::paraExceptionListDataModelFromDict(Value::dictionary(
      {{"unusualAtdList", Value::array({Value::dictionary({{"applyType", ""}, {"baseDate", "2026-01-02"}})})}}));
  EXPECT_EQ(exceptions->properties_aps(),
            Value::dictionary({{"unusualAtdList", Value::array({Value::dictionary({{"applyType", ""}, {"baseDate", "2026-01-02"}})})}}))
      << "no remark key without a remark; an empty text is a value";
}

}  // namespace
