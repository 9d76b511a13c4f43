// The messages tab: the types from the server with their unread marks, the
// tab bar's red dot kept in step with them, the placeholder for an empty
// reply, the failure toasts, the rows that open lists, and the "去打卡"
// button that sends the user to the home tab.
#include <gtest/gtest.h>

#include "core/KTLOBaseUtilityHelper.h"
#include "home/MesgCenterCell.h"
#include "home/MesgCenterOfLosViewController.h"
#include "home/MesgCenterOfSystemViewController.h"
#include "home/MessageCenterViewController.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

using msgtest::harness;
using msgtest::hasToast;
using msgtest::waitFor;

// Builds one entry of the type reply's content. The unread mark comes in as a kit::Value, not as
// text, because the dot test sends it both ways: "0" and 0, "1" and 1, and also the number 2.
kit::Value type(const char* code, const char* name, kit::Value unread) {
  return kit::Value::dictionary({{"typeCode", code},
                                 {"typeName", name},
                                 {"content", std::string(name) + "的最新消息"},
                                 {"time", "2026-01-05 08:30"},
                                 {"imgUrl", ""},
                                 {"hasUnread", unread}});
}

// Wraps content in the server's reply form. A nil content leaves the key out altogether instead of
// sending a null. errorMsg is filled even for a success code, so the code alone has to decide
// whether "服务器忙" is shown.
kit::Value envelope(kit::Value errorCode, kit::Value content) {
  kit::Value reply = kit::Value::dictionary({{"errorCode", errorCode}, {"errorMsg", "服务器忙"}});
  if (!content.isNil()) reply.set("content", content);
  return reply;
}

// Drives the message centre through the tab bar, as a user would. The screen is messages tab index
// 2 and the red dot belongs to the app delegate, so the tests look at both to see that they agree.
class MessageCentre : public msgtest::SignedInApp {
 protected:
  // The cast gives null when the tab holds some other screen, which the first test asserts before
  // anything else uses the pointer.
  std::shared_ptr<MessageCenterViewController> centre() {
    return std::dynamic_pointer_cast<MessageCenterViewController>(app->informationVC());
  }
  // The user opens the messages tab (from another tab) and its reply is in.
  void openTab() {
    // Counted before the tab changes: the record is cleared once in SetUp and may hold earlier
    // type requests, so only a growing count proves that this visit asked again.
    const auto before = server().requests().named("msgBox/getMsgType").size();
    // Going by way of tab 0 makes the choice of tab 2 a real change even when it was already
    // selected. Without it the screen would not appear anew and the wait below could time out.
    app->tabVC()->setSelectedIndex(0);
    harness().pump();
    app->tabVC()->setSelectedIndex(2);
    ASSERT_TRUE(waitFor([&] { return server().requests().named("msgBox/getMsgType").size() > before; }));
    ASSERT_TRUE(msgtest::settled());
  }
  // Each type is a section of its own with a single row, so the section number picks the type and
  // the row is 0.
  std::shared_ptr<MesgCenterCell> rowCell(long section) {
    return std::dynamic_pointer_cast<MesgCenterCell>(centre()->messageCenterTab()->cellForRowAtIndexPath({section, 0}));
  }
  bool dotShown() { return !app->dotImage()->isHidden(); }
};

// Runs on the server's own demo data, with nothing scripted. The four sections, their order and
// their marks found here are what the later tests build on.
TEST_F(MessageCentre, TheRealScreenIsTheThirdTabAndListsTheDemoTypes) {
  ASSERT_TRUE(centre()) << "the messages tab holds the real message centre";
  openTab();
  EXPECT_EQ(centre()->title(), "消息中心");
  ASSERT_EQ(centre()->messageCenterTab()->numberOfSections(), 4);
  const std::vector<std::string> names = {"系统消息", "待办消息", "打卡消息", "移动学习"};
  for (long s = 0; s < 4; ++s) {
    auto cell = rowCell(s);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->mesgCenterTypaNameLab()->text(), names[static_cast<std::size_t>(s)]);
  }
  EXPECT_FALSE(rowCell(0)->unReadImg()->isHidden()) << "the demo system messages are unread";
  EXPECT_TRUE(rowCell(2)->unReadImg()->isHidden()) << "the demo clock-in messages are read";
  EXPECT_TRUE(dotShown());
  // The dot and the rows show that a reply was used; this checks the request behind them, that the
  // server accepted it and that it named the signed-in user.
  const auto request = server().requests().last("msgBox/getMsgType");
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->refused) << request->reason;
  EXPECT_EQ(request->params["userName"], kit::Value("zhangsan"));
}

// The cases share one screen and run in order, each starting from what the one before left. The
// error case follows the empty reply on purpose: it finds the placeholder already up and must
// leave it, and the last case must take it away.
TEST_F(MessageCentre, TheRedDotFollowsTheUnreadMarksOfEachNonEmptyReply) {
  struct Case {
    const char* what;
    kit::Value reply;
    bool dotBefore;
    bool dotAfter;
    long rowsAfter;  // -1: unchanged
    bool placeholder;
    const char* toast;
  };
  // Both entries are read, one marked with the text "0" and one with the number 0, so a single
  // reply covers both forms.
  const kit::Value twoTypes = kit::Value::array({type("01", "系统消息", "0"), type("03", "打卡消息", 0)});
  const std::vector<Case> cases = {
      {"all read hides a dot a push showed", envelope("0", twoTypes), true, false, 2, false, nullptr},
      {"\"1\" as text is unread", envelope(0, kit::Value::array({type("01", "系统消息", "1")})), false, true, 1, false,
       nullptr},
      {"2 counts as read", envelope(0, kit::Value::array({type("02", "待办消息", 2)})), true, false, 1, false, nullptr},
      {"an empty content keeps rows and dot under the placeholder", envelope(0, kit::Value::array()), true, true, -1,
       true, nullptr},
      {"errorCode \"1\" is an error and leaves the placeholder", envelope("1", twoTypes), true, true, -1, true,
       "服务器忙"},
      {"errorCode 2 is shown like success", envelope(2, kit::Value::array({type("01", "系统消息", 1)})), false, true, 1,
       false, nullptr},
  };
  // Loads the four demo types first, so the first case replaces a filled table.
  openTab();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Where the reply should change the dot, it starts in the opposite state; where it should not,
    // it starts shown. A reply that is ignored therefore cannot pass for one that set the dot.
    app->dotImage()->setHidden(!c.dotBefore);
    // Must be read before the reply arrives. After the case with the "2" mark the table has 1
    // section, so the two -1 cases after it expect 1 again.
    const long rowsBefore = centre()->messageCenterTab()->numberOfSections();
    server().script("msgBox/getMsgType", loopback::Reply::json(c.reply));
    openTab();
    EXPECT_EQ(dotShown(), c.dotAfter);
    EXPECT_EQ(centre()->messageCenterTab()->numberOfSections(), c.rowsAfter < 0 ? rowsBefore : c.rowsAfter);
    EXPECT_EQ(centre()->view()->viewWithTag(MessageCenterViewController::kPlaceholderTag) != nullptr, c.placeholder);
    // A null toast means that none is looked for; it does not check that the screen is free of
    // toasts.
    if (c.toast) {
      EXPECT_TRUE(hasToast(c.toast));
    }
  }
}

// Neither reply can be read as a type list, but the codes differ: a body that is no JSON gives
// 1703, an HTTP status of 503 gives 1702.
TEST_F(MessageCentre, FailedOrMalformedRepliesShowTheirCodesAndChangeNothing) {
  openTab();
  const struct {
    loopback::Reply reply;
    const char* toast;
  } cases[] = {
      {loopback::Reply::text("not json"), "请求失败，服务器响应超时,错误码:1703"},
      {loopback::Reply::text("busy", "text/plain", 503), "请求失败，服务器响应超时,错误码:1702"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    server().script("msgBox/getMsgType", c.reply);
    openTab();
    EXPECT_TRUE(hasToast(c.toast));
    // The four sections and the shown dot come from the good load at the top, so both failures
    // must leave that state alone.
    EXPECT_EQ(centre()->messageCenterTab()->numberOfSections(), 4);
    EXPECT_TRUE(dotShown());
    EXPECT_FALSE(centre()->view()->viewWithTag(KTLOBaseUtilityHelper::kGifLoadingTag)) << "the loading page went away";
  }
}

TEST_F(MessageCentre, OnlyTheClockInRowCarriesTheButtonWhichSelectsTheHomeTab) {
  openTab();
  for (long s = 0; s < 4; ++s) {
    auto cell = rowCell(s);
    // The clock-in type is the third demo entry, section 2.
    const bool clockIn = s == 2;
    EXPECT_EQ(cell->contentView()->viewWithTag(MessageCenterViewController::kDaKaButtonTag) != nullptr, clockIn) << s;
  }
  // Scrolled out and back (cells are reused), the row still has exactly one.
  centre()->messageCenterTab()->reloadData();
  // Two reloads in a row give a reused cell more than one chance to collect a second button.
  centre()->messageCenterTab()->reloadData();
  auto clockInCell = rowCell(2);
  // viewWithTag hands back a single view and would hide a duplicate, so the subviews are counted
  // one by one.
  long buttons = 0;
  for (auto& v : clockInCell->contentView()->subviews())
    buttons += v->tag() == MessageCenterViewController::kDaKaButtonTag ? 1 : 0;
  EXPECT_EQ(buttons, 1);

  auto button = std::dynamic_pointer_cast<kit::Button>(
      clockInCell->contentView()->viewWithTag(MessageCenterViewController::kDaKaButtonTag));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->titleForState(kit::ControlStateNormal), "去打卡");
  // Taken before the tap, so the wait below sees the request which the tap itself causes.
  const auto lists = server().requests().named("msgBox/getMsgListByType").size();
  ASSERT_TRUE(kit::testing::UiDriver::tap(button));
  EXPECT_EQ(app->tabVC()->selectedIndex(), 0u);
  // This flag is what holds the unread marks back further down, until the next type reply clears
  // it.
  EXPECT_TRUE(kit::UserDefaults::standardUserDefaults().boolForKey("dakaClicked"));
  ASSERT_TRUE(waitFor([&] { return server().requests().named("msgBox/getMsgListByType").size() > lists; }));
  const auto asked = server().requests().last("msgBox/getMsgListByType");
  EXPECT_EQ(asked->params["typeCode"], kit::Value("03"));
  EXPECT_EQ(asked->params["pageNo"], kit::Value("1"));
  ASSERT_TRUE(msgtest::settled());
  EXPECT_EQ(app->tabVC()->selectedIndex(), 0u) << "the list's reply is not shown";

  // Until the next type reply, a row filled anew shows no unread mark.
  auto refilled = std::dynamic_pointer_cast<MesgCenterCell>(
      centre()->tableView_cellForRowAtIndexPath(*centre()->messageCenterTab(), {0, 0}));
  // The cell is asked of the data source directly, so it is filled now, while the flag is set.
  // Section 0 is unread in the demo data, so a hidden mark here can only come from the flag.
  EXPECT_TRUE(refilled->unReadImg()->isHidden());
  openTab();
  EXPECT_FALSE(kit::UserDefaults::standardUserDefaults().boolForKey("dakaClicked"));
  EXPECT_FALSE(rowCell(0)->unReadImg()->isHidden()) << "the reload after the reply shows the marks again";
}

TEST_F(MessageCentre, RowsOpenTheirTypeListsAndTheClockInRowOpensNothing) {
  openTab();
  auto table = centre()->messageCenterTab();
  ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*table, {2, 0}));
  harness().advance(1);
  // One controller on the stack is the message centre itself, so nothing was pushed.
  EXPECT_EQ(navAt(2)->viewControllers().size(), 1u) << "the clock-in row itself opens nothing";

  ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*table, {0, 0})) << kit::testing::UiDriver::dumpScreen();
  harness().advance(1);
  auto system = std::dynamic_pointer_cast<MesgCenterOfSystemViewController>(navAt(2)->topViewController());
  ASSERT_TRUE(system);
  EXPECT_EQ(system->chancleID(), "01");
  EXPECT_EQ(system->title(), "系统消息");
  EXPECT_TRUE(system->hidesBottomBarWhenPushed());
  // The messages must have arrived before going back, since it is the served list that marks the
  // type as read on the server.
  ASSERT_TRUE(waitFor([&] { return system->sysMesArry().count() > 0; }));

  // Back on the centre the types are asked for again; reading the list
  // cleared the system type's mark on the server.
  const auto before = server().requests().named("msgBox/getMsgType").size();
  // Going back makes the centre appear again, and that alone sends the type request; no tab is
  // changed here.
  goBack();
  ASSERT_TRUE(waitFor([&] { return server().requests().named("msgBox/getMsgType").size() > before; }));
  ASSERT_TRUE(msgtest::settled());
  EXPECT_TRUE(rowCell(0)->unReadImg()->isHidden());

  ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*table, {3, 0}));
  harness().advance(1);
  auto web = std::dynamic_pointer_cast<MesgCenterOfLosViewController>(navAt(2)->topViewController());
  ASSERT_TRUE(web);
  // The row hands over both its type code and the application's id, which the list needs for its
  // own requests.
  EXPECT_EQ(web->chancleID(), "99");
  EXPECT_EQ(web->appIDOfH5(), "mlearn");
  EXPECT_EQ(web->title(), "移动学习");
}

}  // namespace
