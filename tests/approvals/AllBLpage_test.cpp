// The paged to-do list against the loopback server's demo requests (25 for
// the demo employee, pages of 10): paging and pull-to-refresh, the empty
// and error placeholders, single approval and rejection from a row's menu,
// batch approval with partial failures and the limit of 100, and the rules
// that keep a stale page or a refused submission from changing the rows.
#include <gtest/gtest.h>

#include "approvals/AlertviewWithInputTF.h"
#include "approvals/BLApprovalSubmission.h"
#include "approvals/CheckControlBoard.h"
#include "home/KTLONewHomeViewController.h"
#include "shell/CheckBtn.h"
#include "server/ReplyGate.h"
#include "tests/approvals/ApprovalsTestSupport.h"
#include "ui/Button.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"

namespace {

using bltest::harness;
using bltest::hasToast;
using kit::testing::ScrollDriver;
using kit::testing::UiDriver;

kit::Value items(int count, const char* prefix = "T") {
  kit::Value list = kit::Value::array();
  for (int i = 0; i < count; ++i)
    list.append(kit::Value::dictionary({{"reqId", std::string(prefix) + std::to_string(i)},
                                        {"reqName", "申请" + std::to_string(i)},
                                        {"reqUserName", "李四"},
                                        {"taskTime", "2026-01-05 09:00:00"},
                                        {"keywords", kit::Value::array()}}));
  return list;
}

loopback::Reply submitted(const char* msg, const char* failed) {
  return loopback::Reply::success(kit::Value::dictionary({{"msg", msg}, {"reqIds", failed}}));
}

class PagedList : public bltest::ApprovalsApp {
 protected:
  // The loading toast fades and the refresh views glide back after a reply.
  void letLoadingFade() { harness().advance(1); }
  // A row rebuilds its card when the table reuses it, so the card the finger
  // went down on may have left the table by the time it lifts: the drags
  // are judged by where the content went, not by the driver's answer.
  void pullUp() {
    letLoadingFade();
    auto& table = *host->list->allblPageTab();
    for (int i = 0; i < 30 && table.maximumContentOffset().y - table.contentOffset().y > 1; ++i) {
      ScrollDriver::scrollBy(table, {0, 200});
      ScrollDriver::settle(table);
    }
    ScrollDriver::pullUp(table, 80);
  }
  void pullDown() {
    letLoadingFade();
    auto& table = *host->list->allblPageTab();
    for (int i = 0; i < 30 && table.contentOffset().y - table.minimumContentOffset().y > 1; ++i) {
      ScrollDriver::scrollBy(table, {0, -200});
      ScrollDriver::settle(table);
    }
    ScrollDriver::pullDown(table, 80);
  }
  std::size_t pagesAsked() { return server().requests().named("myTaskListSaf").size(); }
  std::string lastPage() { return lastParams("myTaskListSaf")["page"].asString(); }
  std::shared_ptr<TableMenuCell> row(long r) {
    return std::dynamic_pointer_cast<TableMenuCell>(host->list->allblPageTab()->cellForRowAtIndexPath({0, r}));
  }
  std::string barTitle() {
    return host->list->controlBoard()->passBtn()->titleForState(kit::ControlStateNormal).value_or("");
  }
  // Ticks rows through their check boxes, as the user does.
  void tick(std::initializer_list<long> rows) {
    letLoadingFade();
    for (long r : rows) {
      auto cell = row(r);
      ASSERT_TRUE(cell) << "row " << r << " is not on screen";
      ASSERT_TRUE(UiDriver::tap(cell->checkBtn()));
    }
  }
  void approveSelection() {
    const auto sent = server().requests().named("submitApplication").size();
    ASSERT_TRUE(UiDriver::tap(host->list->controlBoard()->passBtn()));
    waitForReplies("submitApplication", sent + 1);
  }
  void openMenu(long r) {
    letLoadingFade();
    auto cell = row(r);
    ASSERT_TRUE(cell);
    bltest::dragRow(*cell, -40, 4, 0.02);
    harness().advance(1);
    ASSERT_FALSE(cell->menuViewHidden());
  }

  std::shared_ptr<bltest::ListHost> host;
};

TEST_F(PagedList, PagesOfTenAppendUntilNoMoreAndAPullDownStartsAgainFromPageOne) {
  host = openList();
  auto& list = *host->list;
  EXPECT_EQ(lastPage(), "1");
  EXPECT_EQ(lastParams("myTaskListSaf")["userName"], kit::Value("zhangsan"));
  ASSERT_EQ(list.allBLDataInfo().count(), 10u);
  EXPECT_EQ(list.allblPageTab()->numberOfRowsInSection(0), 10);
  EXPECT_FALSE(list.isHidden());
  EXPECT_EQ(reqIds(list).front(), "REQ20260105001") << "newest first";
  EXPECT_EQ(list.controlBoard()->frame().maxY(), list.bounds().height()) << "the batch bar ends the page";
  EXPECT_EQ(list.controlBoard()->frame().y(), list.allblPageTab()->frame().maxY());
  EXPECT_EQ(barTitle(), "通 过");

  for (auto [page, rows] : {std::pair{"2", 20u}, std::pair{"3", 25u}}) {
    pullUp();
    waitForReplies("myTaskListSaf", pagesAsked());
    EXPECT_EQ(lastPage(), page);
    EXPECT_EQ(list.allBLDataInfo().count(), rows);
  }
  pullUp();
  waitForReplies("myTaskListSaf", 4);
  EXPECT_EQ(lastPage(), "4");
  EXPECT_TRUE(hasToast("暂时没有更多待办啦"));
  EXPECT_EQ(list.allBLDataInfo().count(), 25u) << "the rows stay";
  letToastsGo();
  pullUp();
  waitForReplies("myTaskListSaf", 5);
  EXPECT_EQ(lastPage(), "5") << "the counter stayed at the empty page";
  letToastsGo();

  list.checkBtnClick(0);
  EXPECT_EQ(barTitle(), "批量通过 (1)");
  pullDown();
  waitForReplies("myTaskListSaf", 6);
  EXPECT_EQ(lastPage(), "1");
  EXPECT_EQ(list.allBLDataInfo().count(), 10u) << "page 1 replaces the rows";
  EXPECT_TRUE(list.checkIndexArry().empty());
  EXPECT_EQ(list.page(), 1);
}

TEST_F(PagedList, AnEmptyFirstPageAndAFailedOneShowTheirPlaceholdersOverTheOwner) {
  server().script("myTaskListSaf", loopback::Reply::success(kit::Value::array()));
  host = openList();
  auto empty = host->view()->viewWithTag(AllBLpage::kEmptyPlaceholderTag);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(UiDriver::findText("亲,暂无待办"));
  ASSERT_TRUE(UiDriver::tap(empty));
  harness().advance(1);
  EXPECT_EQ(pagesAsked(), 1u) << "tapping the empty placeholder asks for nothing";

  server().script("myTaskListSaf", loopback::Reply::text("busy", "text/plain", 503));
  host->list->reloadTabWithstartPage(1);
  waitForReplies("myTaskListSaf", 2);
  EXPECT_TRUE(hasToast("请求失败，服务器响应超时,错误码:1404"));
  auto error = host->view()->viewWithTag(AllBLpage::kErrorPlaceholderTag);
  ASSERT_TRUE(error);
  EXPECT_TRUE(UiDriver::findText("小LO开小差了，请点击重试"));
  letToastsGo();
  ASSERT_TRUE(UiDriver::tap(error));
  waitForReplies("myTaskListSaf", 3);
  EXPECT_EQ(lastPage(), "1");
  EXPECT_EQ(host->list->allBLDataInfo().count(), 10u);
  EXPECT_FALSE(host->view()->viewWithTag(AllBLpage::kErrorPlaceholderTag));
  EXPECT_FALSE(host->list->isHidden());

  // A failed later page: the toast, no placeholder, and the same page again next time.
  server().script("myTaskListSaf", loopback::Reply::text("busy", "text/plain", 503));
  pullUp();
  waitForReplies("myTaskListSaf", 4);
  EXPECT_EQ(lastPage(), "2");
  EXPECT_TRUE(hasToast("请求失败，服务器响应超时,错误码:1404"));
  EXPECT_FALSE(host->view()->viewWithTag(AllBLpage::kErrorPlaceholderTag));
  letToastsGo();
  pullUp();
  waitForReplies("myTaskListSaf", 5);
  EXPECT_EQ(lastPage(), "2");
  EXPECT_EQ(host->list->allBLDataInfo().count(), 20u);

  // A refused first page names the server's reason.
  server().script("myTaskListSaf", loopback::Reply::error("流程服务维护中"));
  pullDown();
  waitForReplies("myTaskListSaf", 6);
  EXPECT_TRUE(hasToast("流程服务维护中"));
  EXPECT_TRUE(host->view()->viewWithTag(AllBLpage::kErrorPlaceholderTag));
}

TEST_F(PagedList, APageThatArrivesAfterANewerLoadNeverChangesTheNewerRows) {
  host = openList();
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().holdNext("myTaskListSaf", gate);
  pullUp();  // page 2, held
  ASSERT_TRUE(bltest::waitFor([&] { return pagesAsked() == 2; }));
  EXPECT_TRUE(hasToast("加载中..."));
  // The owner loads afresh meanwhile (the to-do screen does on every appearance).
  host->list->reloadTabWithstartPage(1);
  ASSERT_TRUE(bltest::waitFor([&] { return pagesAsked() == 3; }));
  ASSERT_TRUE(bltest::waitFor([&] { return host->list->allBLDataInfo().count() == 10u && !host->list->isHidden(); }));
  gate->open();
  ASSERT_TRUE(bltest::settled());
  harness().pump();
  EXPECT_EQ(host->list->allBLDataInfo().count(), 10u) << "the late page 2 is not appended";
  EXPECT_EQ(host->list->page(), 1);
  EXPECT_EQ(reqIds(*host->list).front(), "REQ20260105001");
  harness().advance(1);
  EXPECT_FALSE(hasToast("加载中...")) << "each reply took its loading toast away";
}

TEST_F(PagedList, BatchApprovalRemovesOnlyTheRowsTheServerDidNotReportAsFailed) {
  host = openList();
  const auto ids = reqIds(*host->list);
  struct Case {
    const char* failed;
    std::vector<std::string> removed;
  };
  const std::vector<Case> cases = {
      {"", {ids[0], ids[1], ids[2]}},
      {"-", {ids[0], ids[1], ids[2]}},
      {"__B__", {ids[0], ids[2]}},
      {"__A__||__B__||__C__", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failed);
    host->list->reloadTabWithstartPage(1);
    waitForReplies("myTaskListSaf", pagesAsked());
    tick({0, 1, 2});
    EXPECT_EQ(barTitle(), "批量通过 (3)");
    std::string failed = c.failed;
    for (auto [mark, id] : {std::pair{"__A__", ids[0]}, std::pair{"__B__", ids[1]}, std::pair{"__C__", ids[2]}})
      if (auto at = failed.find(mark); at != std::string::npos) failed.replace(at, 5, id);
    server().script("submitApplication", submitted("已处理", failed.c_str()));
    approveSelection();
    const auto sent = lastParams("submitApplication");
    EXPECT_EQ(sent["reqIds"].asString(), ids[0] + "," + ids[1] + "," + ids[2]);
    EXPECT_EQ(sent["submitResult"], kit::Value("1"));
    EXPECT_EQ(sent["submitComments"], kit::Value(""));
    EXPECT_TRUE(hasToast("已处理"));
    const auto left = reqIds(*host->list);
    EXPECT_EQ(left.size(), 10 - c.removed.size());
    for (const auto& id : c.removed) EXPECT_EQ(std::count(left.begin(), left.end(), id), 0) << id;
    if (c.removed.empty()) {
      EXPECT_EQ(host->list->checkIndexArry().size(), 3u) << "nothing removed: the selection stays";
    } else {
      EXPECT_TRUE(host->list->checkIndexArry().empty());
      EXPECT_EQ(barTitle(), "通 过");
    }
    letToastsGo();
  }
}

// An approver without clock-in, whose home page shows the pending count.
class ApproverList : public PagedList {
 protected:
  ApproverList() { userType_ = "0"; }
};

TEST_F(ApproverList, ARequestAlreadyProcessedElsewhereFailsAndStaysWhileTheOtherGoes) {
  host = openList();
  const auto ids = reqIds(*host->list);
  // The same request approved from another device first.
  bool answered = false;
  BLApprovalSubmission::send(BLApprovalSubmission::requestDict({ids[0]}, "1", ""),
                             [&](const kit::Value&) { answered = true; }, [] {});
  ASSERT_TRUE(bltest::waitFor([&] { return answered; }));
  tick({0, 1});
  approveSelection();
  EXPECT_EQ(server().requests().last("submitApplication")->replyBody.find("\"reqIds\":\"" + ids[0] + "\"") !=
                std::string::npos,
            true)
      << server().requests().last("submitApplication")->replyBody;
  EXPECT_TRUE(hasToast("成功1条,失败1条"));
  const auto left = reqIds(*host->list);
  EXPECT_EQ(left.size(), 9u);
  EXPECT_EQ(left.front(), ids[0]) << "the failed request stays";
  letToastsGo();

  // The home page counts what is left.
  homeNav()->popViewControllerAnimated(false);
  const auto before = server().requests().named("getIndexApplicationList").size();
  harness().advance(1);
  waitForReplies("getIndexApplicationList", before + 1);
  auto home = std::dynamic_pointer_cast<KTLONewHomeViewController>(homeNav()->topViewController());
  ASSERT_TRUE(home);
  EXPECT_EQ(home->barButton()->titleForState(kit::ControlStateNormal), std::optional<std::string>("23条待审批"));
}

TEST_F(PagedList, MoreThanOneHundredTickedRowsAreRefusedWithTheLimitToast) {
  server().script("myTaskListSaf", loopback::Reply::success(items(101)));
  host = openList();
  auto& list = *host->list;
  ASSERT_EQ(list.allBLDataInfo().count(), 101u);
  for (int r = 0; r < 100; ++r) list.checkBtnClick(r);
  EXPECT_FALSE(hasToast("最多100条,别贪多哦"));
  list.checkBtnClick(100);
  EXPECT_TRUE(hasToast("最多100条,别贪多哦"));
  EXPECT_EQ(list.checkIndexArry().size(), 101u) << "the 101st stays ticked";
  EXPECT_EQ(barTitle(), "批量通过 (全部)");
  letToastsGo();
  ASSERT_TRUE(UiDriver::tap(list.controlBoard()->passBtn()));
  EXPECT_TRUE(hasToast("最多100条,别贪多哦"));
  harness().advance(1);
  EXPECT_TRUE(server().requests().named("submitApplication").empty()) << "nothing is sent";
  letToastsGo();

  // Select-all: everything ticked empties the selection, else all rows.
  ASSERT_TRUE(UiDriver::tap(list.controlBoard()->checkBtn()));
  EXPECT_TRUE(list.checkIndexArry().empty());
  EXPECT_EQ(barTitle(), "通 过");
  EXPECT_FALSE(hasToast("最多100条,别贪多哦"));
  list.checkBtnClick(3);
  ASSERT_TRUE(UiDriver::tap(list.controlBoard()->checkBtn()));
  EXPECT_EQ(list.checkIndexArry().size(), 101u);
  EXPECT_TRUE(hasToast("最多100条,别贪多哦"));
  EXPECT_NE(row(0)->checkBtn()->imageForState(kit::ControlStateNormal)->source(), "uncheck.png")
      << "the rows follow";
}

TEST_F(PagedList, ARowsMenuApprovesItAloneAndARejectionNeedsItsOwnOpinion) {
  host = openList();
  const auto ids = reqIds(*host->list);

  openMenu(0);
  ASSERT_TRUE(UiDriver::tapText("批准"));
  waitForReplies("submitApplication", 1);
  EXPECT_EQ(lastParams("submitApplication")["reqIds"].asString(), ids[0]) << "one id, no comma";
  EXPECT_EQ(lastParams("submitApplication")["submitResult"], kit::Value("1"));
  EXPECT_TRUE(hasToast("审批成功"));
  EXPECT_EQ(reqIds(*host->list).front(), ids[1]);
  letToastsGo();

  // Too short, then the prompt untouched: refused, nothing sent.
  for (const char* typed : {"不同意", ""}) {
    openMenu(0);
    ASSERT_TRUE(UiDriver::tapText("拒绝"));
    auto popups = UiDriver::findAll<AlertviewWithInputTF>();
    ASSERT_EQ(popups.size(), 1u);
    if (*typed) {
      ASSERT_TRUE(UiDriver::typeInto(*popups[0]->contentView(), typed));
    }
    ASSERT_TRUE(UiDriver::tap(popups[0]->confirmBtn()));
    EXPECT_TRUE(hasToast("审批意见不能少于5个字符"));
    EXPECT_TRUE(UiDriver::findAll<AlertviewWithInputTF>().empty()) << "the popup closes all the same";
    harness().advance(1);
    EXPECT_EQ(server().requests().named("submitApplication").size(), 1u);
    letToastsGo();
    host->list->tableView_didSelectRowAtIndexPath(*host->list->allblPageTab(), {0, 0});  // closes the open menu
    harness().advance(1);
  }

  openMenu(0);
  ASSERT_TRUE(UiDriver::tapText("拒绝"));
  auto popup = UiDriver::findAll<AlertviewWithInputTF>().at(0);
  ASSERT_TRUE(UiDriver::typeInto(*popup->contentView(), "  请补充发票原件  "));
  // The rows change while the opinion is typed: the swiped request is still the one rejected.
  host->list->reloadTabWithDeleteRqId({ids[1]});
  ASSERT_TRUE(UiDriver::tap(popup->confirmBtn()));
  waitForReplies("submitApplication", 2);
  EXPECT_EQ(lastParams("submitApplication")["reqIds"].asString(), ids[1]);
  EXPECT_EQ(lastParams("submitApplication")["submitResult"], kit::Value("2"));
  EXPECT_EQ(lastParams("submitApplication")["submitComments"], kit::Value("  请补充发票原件  ")) << "sent untrimmed";
  letToastsGo();

  // The opinion went with its rejection only.
  openMenu(0);
  ASSERT_TRUE(UiDriver::tapText("批准"));
  waitForReplies("submitApplication", 3);
  EXPECT_EQ(lastParams("submitApplication")["submitResult"], kit::Value("1"));
  EXPECT_EQ(lastParams("submitApplication")["submitComments"], kit::Value(""));
}

TEST_F(PagedList, OnlyASubmissionTheServerTookRemovesRows) {
  host = openList();
  struct Case {
    loopback::Reply reply;
    const char* toast;
  };
  const Case cases[] = {
      {loopback::Reply::json(kit::Value::dictionary(
           {{"errorCode", "2"}, {"errorMsg", "审批服务繁忙"}, {"content", kit::Value::dictionary({{"msg", "ok"}, {"reqIds", ""}})}})),
       "审批服务繁忙"},
      {loopback::Reply::error("无审批权限"), "无审批权限"},
      {loopback::Reply::json(kit::Value::dictionary()), "请求失败，服务器响应超时,错误码:1403"},
      {loopback::Reply::text("busy", "text/plain", 503), "请求失败，服务器响应超时,错误码:1402"},
  };
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    server().script("submitApplication", c.reply);
    tick({0});
    approveSelection();
    ++sent;
    EXPECT_TRUE(hasToast(c.toast));
    EXPECT_EQ(host->list->allBLDataInfo().count(), 10u);
    EXPECT_EQ(host->list->checkIndexArry().size(), 1u) << "the selection stays";
    letToastsGo();
    tick({0});  // untick for the next case
  }
  EXPECT_EQ(server().requests().named("submitApplication").size(), sent);
}

TEST_F(PagedList, ATapOnARowClosesAnOpenMenuFirstThenHandsTheRowsToTheOwner) {
  host = openList();
  openMenu(2);
  ASSERT_TRUE(ScrollDriver::selectRow(*host->list->allblPageTab(), {0, 4}));
  harness().advance(1);
  EXPECT_TRUE(host->clicks.empty());
  EXPECT_FALSE(host->list->activeCell());
  EXPECT_TRUE(row(2)->menuViewHidden());
  ASSERT_TRUE(ScrollDriver::selectRow(*host->list->allblPageTab(), {0, 4}));
  ASSERT_EQ(host->clicks.size(), 1u);
  EXPECT_EQ(host->clicks[0].row, 4);
  EXPECT_EQ(host->clicks[0].items, host->list->allBLDataInfo());

  // Opening a second row's menu closes the first one's.
  openMenu(1);
  openMenu(3);
  EXPECT_TRUE(row(1)->menuViewHidden());
  EXPECT_EQ(row(1)->cellView()->frame().x(), 0);
  EXPECT_EQ(host->list->activeCell(), row(3));
}

}  // namespace
