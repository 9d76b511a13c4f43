// The messages: one request split into the system and the personal group
// in the server's order, switching without a request, the empty group's
// tip, the inner-network gate, and where a row leads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "benefits/InformationViewController.h"
#include "benefits/NewsListTableViewController.h"
#include "foundation/ClassRegistry.h"
#include "foundation/NotificationCenter.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/SegmentedControl.h"
#include "ui/TabBarController.h"

namespace {

using msgtest::harness;
using msgtest::sent;
using msgtest::waitFor;
using kit::testing::UiDriver;

// A record without a title becomes an empty string instead of being skipped, so the result keeps
// the length and order of the group and a missing title shows up in the comparison.
std::vector<std::string> titlesOf(const Parameter::Array& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(r.information_title.value_or(""));
  return out;
}

// Builds one message as the server's list carries it. Only the title and the kind vary, because
// the kind decides the group: "1" lands in the system group.
kit::Value record(const char* title, const char* kind) {
  return kit::Value::dictionary({{"iconUrl", ""}, {"title", title}, {"type", "1"}, {"typeName", "新闻动态"},
                                 {"messageKind", kind}, {"date", "2026-01-04"}});
}

class Messages : public msgtest::SignedInApp {
 protected:
  // Opened as the home grid opens a native item: by class name.
  std::shared_ptr<InformationViewController> open() {
    auto screen = kit::ClassRegistry::shared().createAs<InformationViewController>("InformationViewController");
    EXPECT_TRUE(screen);
    // The failure above does not end the test by itself, so a null is passed on, and callers that
    // go on should check it.
    if (!screen) return nullptr;
    // Has to be set before the push, because that is when a navigation controller decides whether
    // the tab bar goes away.
    screen->setHidesBottomBarWhenPushed(true);
    pushOnMessagesTab(screen);
    EXPECT_TRUE(msgtest::settled());
    harness().pump();
    return screen;
  }
  // Asks the table's data source, so this is the row count of the group being shown, whether or
  // not its rows are on screen.
  long rows(InformationViewController& s) { return s.tableVC()->numberOfRowsInSection(0); }
};

TEST_F(Messages, OneRequestFillsBothGroupsInTheServersOrderAndSwitchingAsksForNothing) {
  auto screen = open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->title(), std::optional<std::string>("消息"));
  ASSERT_TRUE(waitFor([&] { return !screen->systemArray().empty(); }));
  // The one reply holds six messages: two go to the system group and four to the personal one,
  // each group keeping the order in which the server sent them.
  EXPECT_EQ(titlesOf(screen->systemArray()),
            (std::vector<std::string>{"公司荣获年度最佳雇主称号", "关于2027年元旦放假安排的通知"}));
  EXPECT_EQ(titlesOf(screen->personalArray()),
            (std::vector<std::string>{"考勤系统将于本周六凌晨升级维护", "您的年假申请已审批通过",
                                      "员工福利券已发放，请及时领取", "明早9:00 301会议室已为您预留"}));
  ASSERT_EQ(sent(server(), "getNewMbox").size(), 1u);
  EXPECT_TRUE(sent(server(), "getNewMbox")[0].userName == "zhangsan");
  EXPECT_EQ(rows(*screen), 2);
  EXPECT_TRUE(UiDriver::findText("公司荣获年度最佳雇主称号"));
  // The list begins exactly where the segmented control ends, so neither covers the other.
  EXPECT_EQ(screen->tableVC()->frame().y(), screen->informationIndex()->frame().maxY());

  // Empties the log after the first load, so any request found below can only come from switching.
  server().requests().clear();
  ASSERT_TRUE(UiDriver::tapSegmentTitled(InformationViewController::kPersonalTitle));
  harness().pump();
  EXPECT_FALSE(screen->showsSystem());
  EXPECT_EQ(rows(*screen), 4);
  EXPECT_TRUE(UiDriver::findText("您的年假申请已审批通过"));
  EXPECT_FALSE(UiDriver::findText("公司荣获年度最佳雇主称号"));
  ASSERT_TRUE(UiDriver::tapSegmentTitled(InformationViewController::kSystemTitle));
  EXPECT_EQ(rows(*screen), 2);
  // Gives a request that starts late the time to go out; without it the two absence checks could
  // pass too early.
  harness().advance(1);
  EXPECT_TRUE(sent(server(), "getRandomToken").empty()) << "switching sends nothing";
  EXPECT_TRUE(sent(server(), "getNewMbox").empty());
}

TEST_F(Messages, AnEmptyGroupSaysSoAndLeavesTheOtherGroupReachable) {
  // The single message is of the system kind, so the reply is good and yet leaves the personal
  // group empty.
  server().script("getNewMbox", loopback::Reply::success(kit::Value::array({record("只有新闻", "1")})));
  auto screen = open();
  ASSERT_TRUE(waitFor([&] { return screen->systemArray().size() == 1; }));
  EXPECT_TRUE(screen->personalArray().empty());
  EXPECT_FALSE(screen->view()->viewWithTag(InformationViewController::kEmptyTag));

  ASSERT_TRUE(UiDriver::tapSegmentTitled(InformationViewController::kPersonalTitle));
  EXPECT_EQ(rows(*screen), 0);
  EXPECT_TRUE(UiDriver::findText("亲，暂无个人消息~~"));
  // The tip lies under the segmented control, which still switches back.
  auto& subviews = screen->view()->subviews();
  // The last subview is drawn on top and gets touches first. If the tip were added above the
  // control, the user could not leave the empty group.
  EXPECT_EQ(subviews.back(), screen->informationIndex());
  ASSERT_TRUE(UiDriver::tapSegmentTitled(InformationViewController::kSystemTitle));
  EXPECT_TRUE(screen->showsSystem());
  EXPECT_FALSE(screen->view()->viewWithTag(InformationViewController::kEmptyTag));
  EXPECT_TRUE(UiDriver::findText("只有新闻"));
}

TEST_F(Messages, AnUnreadableListShowsTheRetryTipInBothGroupsAndARetryTakesANewToken) {
  // The scripted answer is used up by the first request, so the retry further down gets the
  // server's ordinary list.
  server().script("getNewMbox", loopback::Reply::text("<html>busy</html>", "text/html"));
  auto screen = open();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(waitFor([&] { return msgtest::hasToast("小LO开小差了，请稍后再试.\n（错误码：1000）"); }));
  harness().advance(3);  // the toast goes
  // A list that could not be read is not an empty one, so neither group may claim to have no
  // messages.
  EXPECT_FALSE(UiDriver::findText("亲，暂无系统消息~~"));
  ASSERT_TRUE(UiDriver::tapSegmentTitled(screen->informationIndex()->titleForSegmentAtIndex(1).value_or("")));
  EXPECT_FALSE(UiDriver::findText("亲，暂无个人消息~~"));
  ASSERT_TRUE(UiDriver::tapSegmentTitled(screen->informationIndex()->titleForSegmentAtIndex(0).value_or("")));
  // Taken right before the retry, so that the order check below looks only at the requests the
  // retry sends.
  const std::size_t before = server().requests().all().size();

  ASSERT_TRUE(UiDriver::findText("小LO开小差了，请点击重试"));
  ASSERT_TRUE(UiDriver::tap(UiDriver::findTag(13600)));  // the retry tip
  ASSERT_TRUE(waitFor([&] { return rows(*screen) > 0; }));
  // The retry has to run the whole exchange again, token first and then the list, instead of
  // sending the list request with the old token.
  msgtest::expectNewTokenBeforeTheList(server(), before);
  EXPECT_FALSE(UiDriver::findText("小LO开小差了，请点击重试"));
}

TEST_F(Messages, OutsideBothGroupsAreEmptyUntilTheDeviceIsInside) {
  // The two flags read in opposite ways: a 1 in this reply means the device is outside, while a
  // "1" in the notification below means it is inside.
  server().script("isInnerServer", loopback::Reply::success(kit::Value::dictionary({{"isInner", 1}})));
  auto screen = open();
  EXPECT_FALSE(screen->inner());
  EXPECT_TRUE(UiDriver::findText("亲,请在内网访问此功能哦！"));
  EXPECT_TRUE(sent(server(), "getNewMbox").empty());
  EXPECT_EQ(rows(*screen), 0);

  // The key is spelled with three n's, and the poster and the observer must agree on it. The open
  // screen then loads its list by itself, without being pushed again.
  kit::NotificationCenter::defaultCenter().post("currentNetIsInner", kit::Value::dictionary({{"isInnner", "1"}}));
  ASSERT_TRUE(waitFor([&] { return !screen->systemArray().empty(); }));
  EXPECT_FALSE(UiDriver::findText("亲,请在内网访问此功能哦！"));
  EXPECT_EQ(rows(*screen), 2);
  EXPECT_EQ(screen->personalArray().size(), 4u);
}

TEST_F(Messages, ASystemRowOpensItsNewsAndAPersonalRowGoesHome) {
  auto screen = open();
  ASSERT_TRUE(waitFor([&] { return !screen->personalArray().empty(); }));
  // This text is the type name on the second system row, and the row passes both that name and its
  // type "2" on to the list it opens.
  ASSERT_TRUE(UiDriver::tapText("通知公告"));
  harness().advance(1);
  auto list = std::dynamic_pointer_cast<NewsListTableViewController>(navAt(2)->topViewController());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title(), std::optional<std::string>("通知公告"));
  EXPECT_TRUE(list->hidesBottomBarWhenPushed());
  ASSERT_TRUE(waitFor([&] { return !list->datasArray().empty(); }));
  const auto asked = sent(server(), "getMboxList");
  ASSERT_FALSE(asked.empty());
  // Looks at the latest list request, since that is the one the opened screen made.
  EXPECT_EQ(asked.back().params["type"], kit::Value("2"));
  EXPECT_EQ(list->datasArray().front().newsList_title, std::optional<std::string>("关于2027年元旦放假安排的通知"));

  goBack();
  ASSERT_TRUE(UiDriver::tapSegmentTitled(InformationViewController::kPersonalTitle));
  ASSERT_TRUE(UiDriver::tapText("您的年假申请已审批通过"));
  harness().advance(1);
  // A personal row opens no screen of its own. It selects the first tab and leaves the messages
  // tab's stack untouched, so returning there finds this same screen.
  EXPECT_EQ(app->tabVC()->selectedIndex(), 0u);
  EXPECT_EQ(navAt(2)->topViewController(), screen) << "the messages stay where they were";
}

}  // namespace
