// The three message lists against the loopback server's message box:
// paging with the pull-up footer, pull-to-refresh back to page 1,
// swipe-to-delete, "清空" after the confirmation, the detail buttons of the
// to-do and web-application lists, the failure toasts, and the system
// list a push opens.
#include <gtest/gtest.h>

#include "approvals/BLDetailViewController.h"
#include "approvals/BackLogListViewController.h"
#include "foundation/ClassRegistry.h"
#include "webapps/PlatformForH5ViewController.h"
#include "home/BLAngLosMesgTableViewCell.h"
#include "home/MesgCenterOfBackLogViewController.h"
#include "home/MesgCenterOfLosViewController.h"
#include "home/MesgCenterOfSystemViewController.h"
#include "server/ReplyGate.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/Button.h"
#include "ui/NavigationBar.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"

namespace {

using kit::testing::ScrollDriver;
using kit::testing::UiDriver;
using msgtest::harness;
using msgtest::hasToast;
using msgtest::waitFor;

// Pushes the list screens directly on the messages tab, without going through the message centre,
// so each test picks the type code and title itself. Requests are counted from the last time the
// server's record was cleared.
class MessageLists : public msgtest::SignedInApp {
 protected:
  template <class Screen>
  std::shared_ptr<Screen> open(const char* code, const char* title) {
    // Only builds the screen; the caller pushes it. The code must be set by then, because the list
    // asks for page 1 as soon as it loads and sends the code along.
    auto screen = Screen::initWithNibName_bundle(Screen::kNibName, std::nullopt);
    screen->setChancleID(std::string(code));
    screen->setTitle(std::string(title));
    screen->setHidesBottomBarWhenPushed(true);
    return screen;
  }
  // Waits until the list requests sent reach `count` and all are answered.
  void waitForLists(std::size_t count) {
    // The count is a total since the record was last cleared, not a number of new requests: the
    // first load is 1, the first pull after it 2.
    ASSERT_TRUE(waitFor([&] { return server().requests().named("msgBox/getMsgListByType").size() >= count; }));
    ASSERT_TRUE(msgtest::settled());
    harness().advance(1);  // the refresh views glide back
  }
  // Call it only after a list request has been sent, as the last one is read without a check.
  std::string lastPageAsked() {
    return server().requests().last("msgBox/getMsgListByType")->params["pageNo"].asString();
  }
  // Drags the list a screen at a time until it rests at its bottom (or top).
  static void scrollToEnd(kit::ScrollView& list, bool bottom) {
    // Each round reads the offset afresh and moves by at most 200, so 450 left to go takes steps
    // of 200, 200 and 50 before the rest falls under 1. The 50 rounds bound the loop at 10000
    // points.
    for (int i = 0; i < 50; ++i) {
      const double y = list.contentOffset().y;
      const double rest = bottom ? list.maximumContentOffset().y - y : y - list.minimumContentOffset().y;
      if (rest < 1) return;
      ASSERT_TRUE(ScrollDriver::scrollBy(list, {0, (bottom ? 1 : -1) * std::min(rest, 200.0)}));
    }
  }
  // Reads the titles from the screen's data, not from its cells, so rows scrolled out of sight
  // count as well.
  std::vector<std::string> titles(const MesgCenterListViewController& list) {
    std::vector<std::string> out;
    for (const auto& entry : list.messages().asArray()) out.push_back(entry["title"].asString());
    return out;
  }
};

// The type holds 13 messages in pages of 10, so page 1 brings 10, page 2 the other 3, and every
// later page nothing.
TEST_F(MessageLists, TheSystemListPagesUpAndRefreshesBackToThePageOne) {
  auto firstPage = std::make_shared<loopback::ReplyGate>();
  // The gate has to be in place before the push, since the push sends the request. Holding the
  // reply gives the test time to see the header refreshing.
  server().holdNext("msgBox/getMsgListByType", firstPage);
  auto list = open<MesgCenterOfSystemViewController>("01", "系统消息");
  pushOnMessagesTab(list);
  EXPECT_TRUE(list->header()->isRefreshing()) << "the header shows refreshing while page 1 loads";
  // Must come before the wait below, which needs every request answered and would otherwise run
  // into its time limit.
  firstPage->open();
  waitForLists(1);
  EXPECT_FALSE(list->header()->isRefreshing());
  ASSERT_EQ(list->sysMesArry().count(), 10u);
  EXPECT_EQ(list->systemMesgTab()->numberOfSections(), 10);
  const auto first = server().requests().last("msgBox/getMsgListByType");
  EXPECT_EQ(first->params["typeCode"], kit::Value("01"));
  EXPECT_EQ(first->params["pageNo"], kit::Value("1"));
  EXPECT_EQ(first->params["userName"], kit::Value("zhangsan"));
  // Only the web-application list names an application; here the key must be absent, not just
  // empty.
  EXPECT_FALSE(first->params.contains("appId"));
  EXPECT_EQ(titles(*list).front(), "系统升级通知");

  // The pull-up has to begin at the bottom edge to reach the footer, hence the scroll before each
  // one.
  scrollToEnd(*list->systemMesgTab(), true);
  ASSERT_TRUE(ScrollDriver::pullUp(*list->systemMesgTab(), 80));
  waitForLists(2);
  EXPECT_EQ(lastPageAsked(), "2");
  EXPECT_EQ(list->sysMesArry().count(), 13u) << "page 2 is appended";
  EXPECT_EQ(titles(*list).back(), "圣诞活动预告");
  EXPECT_FALSE(hasToast("没有更多数据啦"));

  // Past the last page: each pull-up asks for the next page all the same.
  for (const char* page : {"3", "4"}) {
    // Read in each round, so the wait asks for exactly one more request than there were before
    // this pull.
    const auto sent = server().requests().named("msgBox/getMsgListByType").size();
    scrollToEnd(*list->systemMesgTab(), true);
    ASSERT_TRUE(ScrollDriver::pullUp(*list->systemMesgTab(), 80));
    waitForLists(sent + 1);
    EXPECT_EQ(lastPageAsked(), page);
    EXPECT_TRUE(hasToast("没有更多数据啦"));
    harness().advance(3);  // the toast goes
    EXPECT_EQ(list->sysMesArry().count(), 13u);
    // The page number moves on even when the page came back empty: after asking for "3" it is 3,
    // after "4" it is 4.
    EXPECT_EQ(list->page(), std::stol(page));
  }

  // Pages 1, 2, 3 and 4 make four requests. A footer that fired twice in one pull would show up
  // here.
  EXPECT_EQ(server().requests().named("msgBox/getMsgListByType").size(), 4u) << "one request per load and pull";
  const auto sent = server().requests().named("msgBox/getMsgListByType").size();
  scrollToEnd(*list->systemMesgTab(), false);
  ASSERT_TRUE(ScrollDriver::pullDown(*list->systemMesgTab(), 80));
  waitForLists(sent + 1);
  // The page stood at 4, so asking for "1" proves that the refresh starts over and does not go on
  // counting.
  EXPECT_EQ(lastPageAsked(), "1");
  EXPECT_EQ(list->sysMesArry().count(), 10u) << "page 1 replaces the whole list";
}

// Takes the three screens through the same load, pull-up and pull-down by way of their common base
// class, so a difference in one of them shows under its type code.
TEST_F(MessageLists, EveryListPullsItsOwnTypePageByPage) {
  struct Case {
    std::shared_ptr<MesgCenterListViewController> list;
    const char* code;
    std::size_t rows;
    std::optional<std::string> appId;
  };
  // Made outside the table because the application id is set on the concrete class, and it must be
  // there before the push sends the first request.
  auto web = open<MesgCenterOfLosViewController>("99", "移动学习");
  web->setAppIDOfH5(std::string("mlearn"));
  const std::vector<Case> cases = {
      {open<MesgCenterOfSystemViewController>("01", "系统消息"), "01", 10, std::nullopt},
      {open<MesgCenterOfBackLogViewController>("02", "待办消息"), "02", 4, std::nullopt},
      {web, "99", 3, std::string("mlearn")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Starts the count anew for each list, so the waits below can use 1, 2 and 3 every time.
    server().requests().clear();
    pushOnMessagesTab(c.list);
    waitForLists(1);
    EXPECT_EQ(c.list->messages().count(), c.rows);
    scrollToEnd(*c.list->tableView(), true);
    ASSERT_TRUE(ScrollDriver::pullUp(*c.list->tableView(), 80));
    waitForLists(2);
    harness().advance(3);  // a "no more" toast goes
    scrollToEnd(*c.list->tableView(), false);
    ASSERT_TRUE(ScrollDriver::pullDown(*c.list->tableView(), 80));
    waitForLists(3);
    const auto asked = server().requests().named("msgBox/getMsgListByType");
    ASSERT_EQ(asked.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(asked[i].params["typeCode"], kit::Value(c.code));
      // The three requests are load, pull-up and refresh, so index 1 asks for page 2 and indexes 0
      // and 2 for page 1.
      EXPECT_EQ(asked[i].params["pageNo"], kit::Value(i == 1 ? "2" : "1"));
      // For the first two lists the optional is empty and is compared with the value read for a
      // key that was not sent.
      EXPECT_EQ(asked[i].params["appId"], kit::Value(c.appId));
    }
    EXPECT_EQ(c.list->messages().count(), c.rows) << "page 1 again";
    goBack();
  }
}

TEST_F(MessageLists, SwipeToDeleteRemovesTheMessageOnceTheServerConfirms) {
  auto list = open<MesgCenterOfSystemViewController>("01", "系统消息");
  pushOnMessagesTab(list);
  waitForLists(1);
  auto& table = *list->systemMesgTab();
  const auto title = ScrollDriver::swipeToDelete(table, {0, 0});
  // The swipe only uncovers the button and returns its title; nothing is sent until the delete is
  // confirmed.
  ASSERT_EQ(title, std::optional<std::string>("删除"));
  ASSERT_TRUE(ScrollDriver::confirmDelete(table));
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("msgBox/deleteMsgById").empty(); }));
  ASSERT_TRUE(msgtest::settled());
  const auto deleted = server().requests().last("msgBox/deleteMsgById");
  EXPECT_EQ(deleted->params["msgId"], kit::Value("S1001"));
  EXPECT_EQ(deleted->params["userName"], kit::Value("zhangsan"));
  // One row less, 10 - 1 = 9, before any new list request: the screen takes the row out of its own
  // data once the server has agreed.
  EXPECT_EQ(list->sysMesArry().count(), 9u);
  EXPECT_EQ(titles(*list).front(), "新版本发布");

  // The delete sticks on the server: page 1 now starts with the next one.
  ASSERT_TRUE(ScrollDriver::pullDown(table, 80));
  waitForLists(2);
  // The server has 13 - 1 = 12 messages left, so page 1 is full again with 10. The first title
  // shows that the deleted message did not return with it.
  EXPECT_EQ(list->sysMesArry().count(), 10u);
  EXPECT_EQ(titles(*list).front(), "新版本发布");

  // A refused delete keeps the row and shows the server's text.
  server().script("msgBox/deleteMsgById", loopback::Reply::error("消息不存在或已删除"));
  ASSERT_TRUE(ScrollDriver::swipeToDelete(table, {0, 0}));
  ASSERT_TRUE(ScrollDriver::confirmDelete(table));
  // The total of both deletes, the accepted one and this refused one.
  ASSERT_TRUE(waitFor([&] { return server().requests().named("msgBox/deleteMsgById").size() == 2; }));
  ASSERT_TRUE(msgtest::settled());
  EXPECT_TRUE(hasToast("消息不存在或已删除"));
  EXPECT_EQ(list->sysMesArry().count(), 10u);
}

// Goes through the dialog twice, first declined and then confirmed, because the request may only
// follow the second answer.
TEST_F(MessageLists, EmptyingTheTypeAsksFirstAndEmptiesOnTheServer) {
  auto list = open<MesgCenterOfBackLogViewController>("02", "待办消息");
  pushOnMessagesTab(list);
  waitForLists(1);
  ASSERT_EQ(list->mesBLArry().count(), 4u);
  auto clear = list->navigationItem()->rightBarButtonItem();
  ASSERT_TRUE(clear);
  EXPECT_EQ(clear->title(), "清空");

  ASSERT_TRUE(UiDriver::tapText("清空"));
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(UiDriver::alerts()[0]->title(), "提示");
  EXPECT_EQ(UiDriver::alerts()[0]->message(), "确定清空当前全部消息吗");
  ASSERT_TRUE(UiDriver::answerAlert("取消"));
  // Gives a request that was sent by mistake time to reach the server, so that the empty record
  // below means something.
  harness().advance(1);
  harness().pump();
  EXPECT_TRUE(server().requests().named("msgBox/emptyMsgByType").empty()) << "cancel sends nothing";

  ASSERT_TRUE(UiDriver::tapText("清空"));
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("msgBox/emptyMsgByType").empty(); }));
  ASSERT_TRUE(msgtest::settled());
  const auto emptied = server().requests().last("msgBox/emptyMsgByType");
  EXPECT_EQ(emptied->params["typeCode"], kit::Value("02"));
  // The rows go when the server has accepted, with no list request in between; the refresh below
  // then asks the server whether the type is really empty.
  EXPECT_EQ(list->mesBLArry().count(), 0u);
  EXPECT_EQ(list->blMesgCenterTab()->numberOfSections(), 0);

  ASSERT_TRUE(ScrollDriver::pullDown(*list->blMesgCenterTab(), 80));
  waitForLists(2);
  EXPECT_TRUE(hasToast("没有更多数据啦")) << "the type stays empty on the server";
}

TEST_F(MessageLists, ToDoDetailButtonsOpenTheListOrTheApprovalByTheLengthOfReqId) {
  // Three messages that differ in reqId: two characters, three characters, and no such key at all.
  server().script("msgBox/getMsgListByType",
                  loopback::Reply::success(kit::Value::array({
                      kit::Value::dictionary({{"id", "1"}, {"title", "短"}, {"time", "t"}, {"content", "c"}, {"reqId", "12"}}),
                      kit::Value::dictionary({{"id", "2"}, {"title", "长"}, {"time", "t"}, {"content", "c"}, {"reqId", "123"}}),
                      kit::Value::dictionary({{"id", "3"}, {"title", "无"}, {"time", "t"}, {"content", "c"}}),
                  })));
  auto list = open<MesgCenterOfBackLogViewController>("02", "待办消息");
  pushOnMessagesTab(list);
  waitForLists(1);
  struct Case {
    long section;
    const char* screen;
    std::optional<std::string> reqID;
  };
  // "12" has length 2 and leads to the to-do list, "123" has length 3 and leads to that approval,
  // and a message without reqId is treated like the short one.
  for (const Case& c : {Case{0, "BackLogListViewController", std::nullopt}, Case{1, "BLDetailViewController", "123"},
                        Case{2, "BackLogListViewController", std::nullopt}}) {
    SCOPED_TRACE(c.section);
    auto cell = std::dynamic_pointer_cast<BLAngLosMesgTableViewCell>(
        list->blMesgCenterTab()->cellForRowAtIndexPath({c.section, 0}));
    ASSERT_TRUE(cell);
    auto button = cell->mesCenterBLDetailBtn();
    // The tag carries the section to the tap handler: sections 0, 1 and 2 give 1000, 2000 and
    // 3000. Starting from 1000 keeps section 0 apart from a view with no tag.
    EXPECT_EQ(button->tag(), 1000 * (c.section + 1));
    ASSERT_TRUE(UiDriver::tap(button));
    harness().advance(1);
    auto top = navAt(2)->topViewController();
    // On failure the last list reply is printed, which tells a wrong message from a wrong choice
    // of screen.
    ASSERT_EQ(top->className(), c.screen) << msgtest::sent(server(), "msgBox/getMsgListByType").back().replyBody;
    if (c.reqID) {
      // The approval detail is the real screen: it shows the message's request.
      auto detail = std::dynamic_pointer_cast<BLDetailViewController>(top);
      ASSERT_TRUE(detail);
      EXPECT_EQ(detail->reqID(), c.reqID);
      EXPECT_EQ(detail->nibName(), std::optional<std::string>("BLDetailViewController"));
    } else {
      EXPECT_TRUE(std::dynamic_pointer_cast<BackLogListViewController>(top)) << "the real to-do screen";
    }
    navAt(2)->popViewControllerAnimated(false);
    harness().advance(1);
  }
}

TEST_F(MessageLists, TheWebApplicationListNamesItsApplicationAndOpensIt) {
  auto list = open<MesgCenterOfLosViewController>("99", "移动学习");
  // Set before the push, as the first list request already carries it.
  list->setAppIDOfH5(std::string("mlearn"));
  pushOnMessagesTab(list);
  waitForLists(1);
  const auto asked = server().requests().last("msgBox/getMsgListByType");
  EXPECT_EQ(asked->params["appId"], kit::Value("mlearn"));
  ASSERT_EQ(list->mesH5Arry().count(), 3u);
  auto cell = std::dynamic_pointer_cast<BLAngLosMesgTableViewCell>(list->losMesgCenterTab()->cellForRowAtIndexPath({1, 0}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->reuseIdentifier(), "losmesgcell");
  ASSERT_TRUE(UiDriver::tap(cell->mesCenterBLDetailBtn()));
  harness().advance(1);
  auto top = navAt(2)->topViewController();
  ASSERT_EQ(top->className(), "PlatformForH5ViewController");
  auto container = std::dynamic_pointer_cast<PlatformForH5ViewController>(top);
  ASSERT_TRUE(container);
  // The id handed to the container is the one given to the list above.
  EXPECT_EQ(container->appId(), "mlearn");
  navAt(2)->popViewControllerAnimated(false);
  harness().advance(1);

  // Its swipe deletes like its sisters'.
  ASSERT_TRUE(ScrollDriver::swipeToDelete(*list->losMesgCenterTab(), {0, 0}));
  ASSERT_TRUE(ScrollDriver::confirmDelete(*list->losMesgCenterTab()));
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("msgBox/deleteMsgById").empty(); }));
  ASSERT_TRUE(msgtest::settled());
  EXPECT_EQ(server().requests().last("msgBox/deleteMsgById")->params["msgId"], kit::Value("H9001"));
  // The delete was sent for the first row, so of three messages two remain.
  EXPECT_EQ(list->mesH5Arry().count(), 2u);
}

TEST_F(MessageLists, ListFailuresShowTheirToastAndKeepTheList) {
  auto list = open<MesgCenterOfSystemViewController>("01", "系统消息");
  pushOnMessagesTab(list);
  waitForLists(1);
  const struct {
    loopback::Reply reply;
    const char* toast;
  } cases[] = {
      {loopback::Reply::text("<html>"), "请求失败，服务器响应超时,错误码:1703"},
      {loopback::Reply::error("参数错误"), "参数错误"},
      {loopback::Reply::text("busy", "text/plain", 503), "请求失败，服务器响应超时,错误码:1702"},
  };
  // The first load counts as 1, so the three failing refreshes wait for totals of 2, 3 and 4.
  std::size_t sent = 1;
  // Three ways to fail: a body that is no JSON, a proper error reply whose own text is shown, and
  // an HTTP 503.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    server().script("msgBox/getMsgListByType", c.reply);
    ASSERT_TRUE(ScrollDriver::pullDown(*list->systemMesgTab(), 80));
    waitForLists(++sent);
    EXPECT_TRUE(waitFor([&] { return hasToast(c.toast); }));
    // The old toast must be gone before the next case, or it could still cover the screen while
    // that case pulls the list.
    harness().advance(3);  // the toast goes
    // A refresh replaces the list only when page 1 really arrives, so a failed one leaves all 10
    // rows. The header and footer must stop as well, or the user could not pull again.
    EXPECT_EQ(list->sysMesArry().count(), 10u);
    EXPECT_FALSE(list->header()->isRefreshing());
    EXPECT_FALSE(list->footer()->isRefreshing());
  }
}

TEST_F(MessageLists, APushOfTypeOneOpensTheRealSystemListWithoutATitle) {
  // No screen is built by the test here: the application itself makes the list from the type code
  // alone.
  app->gotoMessageBoxListWithType("01");
  harness().advance(1);
  // The list lands on the home tab's stack, index 0, and not on the messages tab as in the other
  // tests.
  auto top = std::dynamic_pointer_cast<MesgCenterOfSystemViewController>(navAt(0)->topViewController());
  ASSERT_TRUE(top);
  EXPECT_EQ(top->chancleID(), "01");
  // A push brings a type but no name, so the title stays unset, unlike a list opened from a row of
  // the message centre.
  EXPECT_FALSE(top->title());
  EXPECT_TRUE(top->hidesBottomBarWhenPushed());
  waitForLists(1);
  EXPECT_EQ(top->sysMesArry().count(), 10u);
}

}  // namespace
