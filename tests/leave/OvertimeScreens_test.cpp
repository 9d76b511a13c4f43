// "我的加班" and its new-record form: fixed samples, the rules and the form
// they open, a swipe delete that changes nothing, and nothing sent.
#include <gtest/gtest.h>

#include "attendance/ExtraWorkRuleViewController.h"
#include "foundation/ClassRegistry.h"
#include "leave/AddExtraWorkViewController.h"
#include "leave/ExtraWorkCell.h"
#include "leave/ExtraWorkListViewController.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"

namespace {

using atttest::harness;
using kit::testing::UiDriver;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class OvertimeScreensTest : public atttest::AttendanceApp {};

// Follows the list through a delete, the rules page and the new-record form, and checks that none
// of them alters the sample or reaches the server.
TEST_F(OvertimeScreensTest, TheListIsAFixedSampleThatOpensTheRulesAndTheForm) {
  auto list = std::dynamic_pointer_cast<ExtraWorkListViewController>(
      kit::ClassRegistry::shared().create("ExtraWorkListViewController", "init"));
  ASSERT_TRUE(list);
  pushOnHomeTab(list);
  auto& table = *list->mineExtraWorkTab();
  EXPECT_EQ(list->title(), "我的加班");
  ASSERT_EQ(table.numberOfSections(), 3);
  EXPECT_EQ(list->tableView_titleForHeaderInSection(table, 2), std::string("10月24日"));
  EXPECT_EQ(list->tableView_heightForFooterInSection(table, 2), 160);
  // The last section has a footer 160 high, while the first has no footer view at all.
  EXPECT_FALSE(list->tableView_viewForFooterInSection(table, 0));

  auto cell = table.cellForRowAtIndexPath({1, 0});
  ASSERT_TRUE(std::dynamic_pointer_cast<ExtraWorkCell>(cell));
  // Reveals the delete button as a swipe would. The tap below then goes through the button's text,
  // so the row's real delete path runs.
  ASSERT_TRUE(table.showDeleteConfirmationForRowAtIndexPath({1, 0}));
  ASSERT_TRUE(UiDriver::tapText("删除"));
  harness().pump();
  // The section count and the row count are both checked, as a delete could remove either the row
  // or its whole section.
  EXPECT_EQ(table.numberOfSections(), 3) << "deleting changes nothing";
  EXPECT_EQ(table.numberOfRowsInSection(1), 1);

  list->tableView_didSelectRowAtIndexPath(table, {0, 0});
  EXPECT_TRUE(std::dynamic_pointer_cast<ExtraWorkRuleViewController>(top()));
  // Without animation the list is on top again at once, ready for its bar button to open the form
  // from there.
  home()->popViewControllerAnimated(false);
  harness().pump();

  list->navigationItem()->rightBarButtonItem()->performAction();
  auto form = std::dynamic_pointer_cast<AddExtraWorkViewController>(top());
  ASSERT_TRUE(form);
  EXPECT_EQ(form->title(), "详情");
  auto& rows = *form->addExtraWorkTab();
  ASSERT_EQ(rows.numberOfRowsInSection(0), 6);
  auto applyHours = rows.cellForRowAtIndexPath({0, 4});
  EXPECT_EQ(applyHours->textLabel()->text(), "申请时长");
  // The hours are part of the fixed sample and show without any input.
  EXPECT_EQ(applyHours->detailTextLabel()->text(), "4");
  EXPECT_EQ(applyHours->accessoryType(), kit::TableViewCellAccessoryType::DisclosureIndicator);
  EXPECT_EQ(rows.cellForRowAtIndexPath({0, 1})->detailTextLabel()->text(), "发妹纸");
  form->navigationItem()->rightBarButtonItem()->performAction();
  EXPECT_EQ(top(), form) << "saving does nothing";
  // The whole log is inspected instead of one path, so a request from the list, the rules page or
  // the form would be noticed.
  EXPECT_TRUE(server().requests().all().empty()) << "nothing is sent";
}

}  // namespace
