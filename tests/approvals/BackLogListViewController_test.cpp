// The to-do screen against the loopback server: its entry from the home
// page, the three views of the to-do tab (the paged list, the groups by
// time in their fixed order and by category), group selection and batch
// approval over groups, the reload on return from the detail, the second
// tab, and the rule that only the newest grouped load fills the groups.
#include <gtest/gtest.h>

#include "approvals/BLDetailViewController.h"
#include "approvals/BackLogListViewController.h"
#include "approvals/BasicReferView.h"
#include "approvals/CheckControlBoard.h"
#include "approvals/WbMultistageTableView.h"
#include "core/PublicMethods.h"
#include "home/KTLONewHomeViewController.h"
#include "server/ReplyGate.h"
#include "tests/approvals/ApprovalsTestSupport.h"
#include "tests/shell/StartUpSupport.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/SegmentedControl.h"

namespace {

using bltest::harness;
using bltest::hasToast;
using kit::testing::UiDriver;

// Opens the to-do screen from the home page's button and checks its views through the requests
// they send and the state the screen exposes. A filter button or a refresh asks for grouped items,
// and the reply fills the titles and the items by group, on which headers, open group and
// selection rest. Some tests use the demo data; others script the reply with this function, whose
// ids join the prefix and a running number, so group(2, "E") yields E0 and E1. Scripts are set
// before the step that sends the request.
kit::Value group(int count, const std::string& prefix) {
  kit::Value list = kit::Value::array();
  for (int i = 0; i < count; ++i)
    list.append(kit::Value::dictionary({{"reqId", prefix + std::to_string(i)},
                                        {"reqName", prefix + "申请"},
                                        {"reqUserName", "李四"},
                                        {"taskTime", "2026-01-05 09:00:00"}}));
  return list;
}

class ToDoScreen : public bltest::ApprovalsApp {
 protected:
  // Set in the constructor because googletest calls SetUp after it, so the value is in place
  // before the app is set up.
  ToDoScreen() { userType_ = "0"; }  // an approver: the home page shows the pending count

  // Googletest's ASSERT macros work only in functions returning void, so a failure here is
  // recorded with EXPECT and null is returned; callers assert the result before using it.
  std::shared_ptr<BackLogListViewController> openFromHome() {
    auto home = std::dynamic_pointer_cast<KTLONewHomeViewController>(homeNav()->topViewController());
    EXPECT_TRUE(home);
    if (!home) return nullptr;
    home->barButton()->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
    harness().advance(1);
    auto screen = std::dynamic_pointer_cast<BackLogListViewController>(homeNav()->topViewController());
    EXPECT_TRUE(screen);
    if (screen) waitForReplies("myTaskListSaf", 1);
    harness().advance(1);
    return screen;
  }
  // Counting the message before the tap ties the wait to this tap, even when the same message was
  // sent earlier.
  void pick(BackLogListViewController& screen, const char* title, const char* message) {
    const auto before = server().requests().named(message).size();
    auto button = UiDriver::findText(title);
    ASSERT_TRUE(button);
    ASSERT_TRUE(UiDriver::tap(button));
    waitForReplies(message, before + 1);
    harness().advance(1);
  }
  // Builds the headers through the table's delegate method, so sections out of view are included.
  // The title is read as the second subview, which ties this helper to the header's subview order.
  std::vector<std::string> headerTexts(BackLogListViewController& screen) {
    std::vector<std::string> out;
    auto& table = *screen.mTableView();
    for (long s = 0; s < static_cast<long>(screen.sectionTitleArry().size()); ++s) {
      auto header = screen.mTableView_viewForHeaderInSection(table, s);
      out.push_back(UiDriver::textOf(*header->subviews()[1]));
    }
    return out;
  }
  // The open group is the section of the table's selected index path; -1 stands for no open group.
  long openGroup(BackLogListViewController& screen) { return screen.mTableView()->selectIndexPath().section; }
};

TEST_F(ToDoScreen, ThePendingButtonOpensTheScreenOnTheWholeList) {
  auto screen = openFromHome();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->hidesBottomBarWhenPushed());
  EXPECT_EQ(screen->typeControl()->selectedSegmentIndex(), 0);
  EXPECT_EQ(screen->blSubType(), 0);
  EXPECT_EQ(screen->allInfoListPage()->allBLDataInfo().count(), 10u);
  EXPECT_FALSE(screen->allInfoListPage()->isHidden());
  EXPECT_EQ(screen->allInfoListPage()->frame().y(), 40);
  EXPECT_EQ(screen->allInfoListPage()->frame().maxY(), screen->view()->bounds().height());
  EXPECT_EQ(screen->allInfoListPage()->controlBoard()->frame().maxY(), screen->allInfoListPage()->bounds().height())
      << "the batch bar sits on the bottom edge";
  // Filter buttons are found by tag: 1007 is the whole list, 2007 the time view and, in a later
  // test, 3007 the categories.
  auto all = std::dynamic_pointer_cast<kit::Button>(screen->filterBoard()->viewWithTag(1007));
  auto time = std::dynamic_pointer_cast<kit::Button>(screen->filterBoard()->viewWithTag(2007));
  ASSERT_TRUE(all && time);
  EXPECT_EQ(all->titleColorForState(kit::ControlStateNormal), PublicMethods::getSkinColor());
  EXPECT_EQ(time->titleColorForState(kit::ControlStateNormal), PublicMethods::hexStringToColor("#555555"));
  EXPECT_TRUE(screen->navigationItem()->rightBarButtonItem());
}

TEST_F(ToDoScreen, TheTimeViewKeepsItsThreeFixedGroupsFirstAndOpensTheFirstWithItems) {
  auto screen = openFromHome();
  ASSERT_TRUE(screen);
  struct Case {
    kit::Value content;
    std::vector<std::string> titles;
    std::vector<std::string> headers;
    long opened;
  };
  // Positions 0 to 2 belong to 今天, 最近一周 and 更早, with an empty title where the reply lacks the
  // group. Others follow, so 加急 lands at 3 although it is listed first. A group sent without items
  // keeps its title and shows (0). The group opened is the first one holding items: 2 in the first
  // case, 0 in the second, and -1 in the third, where both groups are empty.
  const std::vector<Case> cases = {
      {kit::Value::dictionary({{"更早", group(2, "E")}}), {"", "", "更早"}, {"", "", "更早 (2)"}, 2},
      {kit::Value::dictionary({{"加急", group(1, "U")}, {"更早", group(1, "E")}, {"今天", group(3, "T")}}),
       {"今天", "", "更早", "加急"},
       {"今天 (3)", "", "更早 (1)", "加急 (1)"},
       0},
      {kit::Value::dictionary({{"今天", kit::Value::array()}, {"最近一周", kit::Value::array()}}),
       {"今天", "最近一周", ""},
       {"今天 (0)", "最近一周 (0)", ""},
       -1},
  };
  bool first = true;
  for (const Case& c : cases) {
    server().script("myTaskListByConditionSaf", loopback::Reply::success(c.content));
    // The first case enters the view by its button and the others reload it in place. The open
    // group then moves from 2 to 0, although 更早 still has an item.
    if (first) {
      pick(*screen, "时间", "myTaskListByConditionSaf");
      first = false;
    } else {
      const auto before = server().requests().named("myTaskListByConditionSaf").size();
      screen->refreshDataForType();
      waitForReplies("myTaskListByConditionSaf", before + 1);
    }
    EXPECT_EQ(lastParams("myTaskListByConditionSaf")["type"], kit::Value("1"));
    EXPECT_EQ(screen->sectionTitleArry(), c.titles);
    EXPECT_EQ(headerTexts(*screen), c.headers);
    EXPECT_EQ(openGroup(*screen), c.opened);
    if (c.opened >= 0) {
      EXPECT_EQ(screen->openSetionIndex(), c.opened);  // a load alone never resets it
    }
  }
  EXPECT_TRUE(screen->allInfoListPage()->isHidden());
  EXPECT_FALSE(screen->controlBoard()->isHidden());
  EXPECT_EQ(screen->controlBoard()->frame().maxY(), screen->view()->bounds().height());
}

TEST_F(ToDoScreen, TheCategoryViewGroupsAsTheServerSaysAndSelectsAndApprovesAcrossGroups) {
  auto screen = openFromHome();
  ASSERT_TRUE(screen);
  pick(*screen, "类别", "myTaskListByConditionSaf");
  EXPECT_EQ(lastParams("myTaskListByConditionSaf")["type"], kit::Value("2"));
  const auto titles = screen->sectionTitleArry();
  ASSERT_GE(titles.size(), 4u) << "leave, overtime, expenses, exceptions, trips";
  EXPECT_EQ(openGroup(*screen), 0);
  const long first = static_cast<long>(screen->allData_timeDic()[titles[0]].count());
  const long second = static_cast<long>(screen->allData_timeDic()[titles[1]].count());

  // The group's box ticks every row; again empties them.
  screen->selectSectionOrDeselectInSection(0);
  // selectedDic is keyed by group title, and the second part of an entry holds the ticked rows.
  // Unticking them empties that part but leaves the entry, so at() still finds it below.
  EXPECT_EQ(screen->selectedDic().at(titles[0]).second.size(), static_cast<std::size_t>(first));
  EXPECT_EQ(screen->controlBoard()->passBtn()->titleForState(kit::ControlStateNormal),
            std::optional<std::string>("批量通过 (" + std::to_string(first) + ")"));
  screen->selectSectionOrDeselectInSection(0);
  EXPECT_TRUE(screen->selectedDic().at(titles[0]).second.empty());
  // One row of the first group and all of the second, then a batch approval.
  screen->checkBtnClick(0);
  // The second group becomes the open one, yet the row ticked in the first must stay selected: the
  // batch is 1 + second ids.
  screen->mTableView()->openOrCloseHeaderWithSection(1);
  screen->selectSectionOrDeselectInSection(1);
  ASSERT_EQ(screen->getcheckedReqIDSArryWith(screen->selectedDic()).size(), static_cast<std::size_t>(1 + second));
  harness().advance(1);
  ASSERT_TRUE(UiDriver::tap(screen->controlBoard()->passBtn()));
  waitForReplies("submitApplication", 1);
  EXPECT_EQ(std::count(lastParams("submitApplication")["reqIds"].asString().begin(),
                       lastParams("submitApplication")["reqIds"].asString().end(), ','),
            second);
  EXPECT_TRUE(hasToast("审批成功"));
  EXPECT_EQ(screen->allData_timeDic()[titles[1]].count(), 0u);
  EXPECT_EQ(static_cast<long>(screen->allData_timeDic()[titles[0]].count()), first - 1);
  EXPECT_TRUE(screen->selectedDic().empty());
  EXPECT_EQ(openGroup(*screen), 1) << "the open group stays open";
}

TEST_F(ToDoScreen, ABatchOfOneHundredIsSentAndOneMoreIsRefusedWithTheLimitToast) {
  auto screen = openFromHome();
  ASSERT_TRUE(screen);
  // 60 + 41 = 101 items, one over the limit of 100; neither group exceeds it alone, so the limit
  // has to count across groups.
  server().script("myTaskListByConditionSaf",
                  loopback::Reply::success(kit::Value::dictionary({{"请假", group(60, "L")}, {"加班", group(41, "O")}})));
  pick(*screen, "类别", "myTaskListByConditionSaf");
  ASSERT_EQ(screen->sectionTitleArry().size(), 2u);
  screen->selectSectionOrDeselectInSection(0);
  screen->mTableView()->openOrCloseHeaderWithSection(1);
  screen->selectSectionOrDeselectInSection(1);
  ASSERT_EQ(screen->getcheckedReqIDSArryWith(screen->selectedDic()).size(), 101u);
  // Crossing the limit shows the toast but keeps all 101 rows ticked; the batch itself is refused
  // at the approval.
  EXPECT_TRUE(hasToast("最多100条,别贪多哦"));
  // The first toast has to be gone before the tap, or the next check would find the old one.
  harness().advance(3);
  ASSERT_TRUE(UiDriver::tap(screen->controlBoard()->passBtn()));
  EXPECT_TRUE(hasToast("最多100条,别贪多哦"));
  harness().advance(1);
  EXPECT_TRUE(server().requests().named("submitApplication").empty()) << "nothing is sent";
  harness().advance(3);

  // The number counts 1000 per group: 1000 + 40 is row 40 of group 1, while a plain 0 is the first
  // row of group 0. The row is already ticked, so the click removes it and leaves 100.
  screen->checkBtnClick(1000 + 40);  // the last row of the second group
  ASSERT_EQ(screen->getcheckedReqIDSArryWith(screen->selectedDic()).size(), 100u);
  EXPECT_FALSE(hasToast("最多100条,别贪多哦"));
  ASSERT_TRUE(UiDriver::tap(screen->controlBoard()->passBtn()));
  EXPECT_FALSE(hasToast("最多100条,别贪多哦"));
  waitForReplies("submitApplication", 1);
  // lastParams dereferences the last request, so its presence is asserted first.
  ASSERT_TRUE(server().requests().last("submitApplication"));
  const std::string sent = lastParams("submitApplication")["reqIds"].asString();
  // The ids are joined by commas, so 100 of them hold 99.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), ','), 99);
}

TEST_F(ToDoScreen, ReturningFromTheDetailReloadsTheViewAndEmptiesTheSelection) {
  auto screen = openFromHome();
  ASSERT_TRUE(screen);
  // Ticks a row so that the empty selection at the end proves something; another row, 2, is then
  // opened and becomes the detail's index.
  screen->allInfoListPage()->checkBtnClick(1);
  ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*screen->allInfoListPage()->allblPageTab(), {0, 2}));
  harness().advance(1);
  auto detail = std::dynamic_pointer_cast<BLDetailViewController>(homeNav()->topViewController());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->index(), 2);
  EXPECT_EQ(detail->tempBLArry().count(), 10u);
  waitForReplies("getApplicationDetail", 1);
  homeNav()->popViewControllerAnimated(false);
  // The test asks for no reload itself: the second list request must come from the screen's return
  // to the top after the pop.
  waitForReplies("myTaskListSaf", 2);
  EXPECT_TRUE(screen->allInfoListPage()->checkIndexArry().empty());
}

TEST_F(ToDoScreen, TheSecondTabListsTheUsersApplicationsOnceAndOpensTheirTimeLine) {
  auto screen = openFromHome();
  ASSERT_TRUE(screen);
  screen->typeControl()->setSelectedSegmentIndex(1);
  screen->typeChoose(*screen->typeControl());
  waitForReplies("myApplyListSaf", 1);
  ASSERT_TRUE(screen->myBLListPage());
  EXPECT_FALSE(screen->navigationItem()->rightBarButtonItem()) << "no search on this tab";
  EXPECT_EQ(screen->myBLListPage()->mineListDataArry().count(), 4u);
  EXPECT_TRUE(UiDriver::findText("年假申请（1月19日至23日）"));
  EXPECT_TRUE(UiDriver::findText("部门经理 王强"));
  ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*screen->myBLListPage()->mTableView(), {0, 1}));
  harness().advance(1);
  auto top = homeNav()->topViewController();
  EXPECT_EQ(top->className(), "BLTimeLineViewController");
  EXPECT_EQ(top->title(), std::optional<std::string>("费用报销（客户拜访差旅）"));
  // The setter checks apply only when a record exists for the screen; the first value it was given
  // must then be the id of the selected row.
  const auto* record = startup::recordOf(top.get());
  if (record) {
    ASSERT_FALSE(record->setters.empty());
    EXPECT_EQ(record->setters[0].first, "reqID");
    EXPECT_EQ(record->setters[0].second, kit::Value("APP20260104011"));
  }
  homeNav()->popViewControllerAnimated(false);
  harness().advance(1);
  screen->typeControl()->setSelectedSegmentIndex(0);
  screen->typeChoose(*screen->typeControl());
  EXPECT_TRUE(screen->navigationItem()->rightBarButtonItem());
  // By now the tab has been opened, left for the time line, returned to and switched away from,
  // and still just one request was made.
  EXPECT_EQ(server().requests().named("myApplyListSaf").size(), 1u) << "switching tabs loads nothing again";
}

TEST_F(ToDoScreen, OnlyTheNewestGroupedLoadFillsTheGroupsAndAGroupClosedMeanwhileStaysClosed) {
  auto screen = openFromHome();
  ASSERT_TRUE(screen);
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().holdNext("myTaskListByConditionSaf", gate);
  server().script("myTaskListByConditionSaf", loopback::Reply::success(
                                                  kit::Value::dictionary({{"更早", group(2, "E")}})));
  auto time = UiDriver::findText("时间");
  ASSERT_TRUE(UiDriver::tap(time));  // held
  // The request has to reach the server before the next script is set, or the time view could be
  // answered with the category groups.
  ASSERT_TRUE(bltest::waitFor([&] { return server().requests().named("myTaskListByConditionSaf").size() == 1; }));
  server().script("myTaskListByConditionSaf", loopback::Reply::success(
                                                  kit::Value::dictionary({{"请假申请", group(3, "L")}})));
  harness().advance(1);
  // The view changes to "类别" while the time groups are on their way.
  auto category = std::dynamic_pointer_cast<kit::Control>(screen->filterBoard()->viewWithTag(3007));
  ASSERT_TRUE(category);
  screen->filterType(*category);
  waitForReplies("myTaskListByConditionSaf", 2);
  // Opened when the category groups are already in, so that the time groups arrive last, the order
  // in which they could overwrite the newer ones.
  gate->open();
  ASSERT_TRUE(bltest::settled());
  harness().pump();
  EXPECT_EQ(screen->sectionTitleArry(), std::vector<std::string>{"请假申请"}) << "the late time groups are dropped";
  EXPECT_EQ(openGroup(*screen), 0);

  // The user closes the open group while a reload runs: its reply leaves it closed.
  auto again = std::make_shared<loopback::ReplyGate>();
  server().holdNext("myTaskListByConditionSaf", again);
  screen->refreshDataForType();
  ASSERT_TRUE(bltest::waitFor([&] { return server().requests().named("myTaskListByConditionSaf").size() == 3; }));
  // A load can open the first group with items by itself; closing group 0 between the request and
  // its reply must override that.
  screen->mTableView()->openOrCloseHeaderWithSection(0);
  EXPECT_EQ(openGroup(*screen), -1);
  again->open();
  ASSERT_TRUE(bltest::settled());
  harness().pump();
  EXPECT_EQ(openGroup(*screen), -1);
}

}  // namespace
