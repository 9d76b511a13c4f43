// The news overview on and off the inner network: the gate, the types of
// news only, and the opening of the inside once the device is inside.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "benefits/NewsTableViewController.h"
#include "foundation/NotificationCenter.h"
#include "foundation/UserDefaults.h"
#include "tests/home/MessageBoxTestSupport.h"

namespace {

using msgtest::harness;
using msgtest::sent;
using msgtest::waitFor;

class NewsOverview : public msgtest::SignedInApp {
 protected:
  std::shared_ptr<NewsTableViewController> open() {
    auto screen = kit::ViewController::make<NewsTableViewController>();
    pushOnMessagesTab(screen);
    EXPECT_TRUE(waitFor([&] { return !sent(server(), "isInnerServer").empty(); }));
    EXPECT_TRUE(msgtest::settled());
    harness().pump();
    return screen;
  }
  static std::string isInnner() {
    return kit::UserDefaults::standardUserDefaults().stringForKey("isInnner").value_or("");
  }
};

TEST_F(NewsOverview, InsideListsOnlyTheNewsTypesInTheServersOrder) {
  auto screen = open();
  ASSERT_TRUE(waitFor([&] { return !screen->systemArray().empty(); }));
  EXPECT_TRUE(screen->inner());
  EXPECT_EQ(isInnner(), "1");
  ASSERT_EQ(screen->systemArray().size(), 2u) << "the kind-2 record stays out";
  EXPECT_EQ(screen->systemArray()[0].information_typeName, std::optional<std::string>("新闻动态"));
  EXPECT_EQ(screen->systemArray()[1].information_typeName, std::optional<std::string>("通知公告"));
  EXPECT_EQ(screen->tableView()->numberOfSections(), 2);
  ASSERT_EQ(sent(server(), "getNewMbox").size(), 1u);
  EXPECT_TRUE(sent(server(), "getNewMbox")[0].userName == "zhangsan");
}

TEST_F(NewsOverview, OutsideShowsOnlyTheTipUntilTheDeviceIsInside) {
  server().script("isInnerServer", loopback::Reply::success(kit::Value::dictionary({{"isInner", 1}})));
  auto screen = open();
  EXPECT_FALSE(screen->inner());
  EXPECT_EQ(isInnner(), "0");
  EXPECT_TRUE(kit::testing::UiDriver::findText("亲,请在内网访问此功能哦！"));
  EXPECT_EQ(screen->tableView()->numberOfSections(), 0);
  EXPECT_TRUE(sent(server(), "getNewMbox").empty());

  kit::NotificationCenter::defaultCenter().post("currentNetIsInner", kit::Value::dictionary({{"isInnner", "1"}}));
  ASSERT_TRUE(waitFor([&] { return !screen->systemArray().empty(); }));
  EXPECT_FALSE(kit::testing::UiDriver::findText("亲,请在内网访问此功能哦！"));
  EXPECT_EQ(screen->tableView()->numberOfSections(), 2);
}

TEST_F(NewsOverview, AnUnreadableListShowsTheRetryTipAndARetryTakesANewToken) {
  server().script("getNewMbox", loopback::Reply::text("<html>busy</html>", "text/html"));
  auto screen = open();
  ASSERT_TRUE(waitFor([&] { return msgtest::hasToast("小LO开小差了，请稍后再试.\n（错误码：1000）"); }));
  EXPECT_FALSE(kit::testing::UiDriver::findText("亲，暂无消息~~"));
  harness().advance(3);  // the toast goes
  ASSERT_TRUE(kit::testing::UiDriver::findText("小LO开小差了，请点击重试"));
  const std::size_t before = server().requests().all().size();
  ASSERT_TRUE(kit::testing::UiDriver::tap(kit::testing::UiDriver::findTag(13600)));  // the retry tip
  ASSERT_TRUE(waitFor([&] { return !screen->systemArray().empty(); }));
  msgtest::expectNewTokenBeforeTheList(server(), before);
  EXPECT_FALSE(kit::testing::UiDriver::findText("小LO开小差了，请点击重试"));
  EXPECT_EQ(screen->tableView()->numberOfSections(), 2);
}

TEST_F(NewsOverview, ARefusalLeavesTheListEmptyWithTheServersMessage) {
  server().script("getNewMbox", loopback::Reply::error("暂时无法获取"));
  auto screen = open();
  ASSERT_TRUE(waitFor([&] { return msgtest::hasToast("暂时无法获取"); }));
  EXPECT_TRUE(screen->systemArray().empty());
  EXPECT_TRUE(kit::testing::UiDriver::findText("亲，暂无消息~~"));
}

}  // namespace
