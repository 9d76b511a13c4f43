// The home grid: edit mode, dragging, deleting, the order upload, badge
// numbers and opening items by type.
#include <gtest/gtest.h>

#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "game/StaticMethodRegistry.h"
#include "tests/home/HomePageSupport.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "server/Server.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/TouchDelivery.h"

namespace home {
namespace {

// Opens the home page on a grid of three apps plus the more item, and gives the tests touch
// helpers that work in window coordinates. SetUp returns only after the grid has been built from
// the server's list.
class GridTest : public HomePageTest {
 protected:
  void SetUp() override {
    HomePageTest::SetUp();
    if (HasFatalFailure()) return;
    // Entry 102 is the only one here that asks for a badge number, so it alone ends up in the
    // page's detail list.
    kit::Value list = kit::Value::array({appEntry("101", "我的考勤"), appEntry("102", "待办审批", "1", "", "0"),
                                         appEntry("103", "会议室预订"), moreEntry()});
    server->script("getIndexApplicationList",
                   envelope(kit::Value::dictionary({{"realName", kit::Value("张三")}, {"appList", list}})));
    // Sticky, because the counts may be fetched more than once and should get the same answer each
    // time. A test that wants other counts has to clear this script first.
    server->script("getMyHomeManyDetails",
                   envelope(kit::Value::array({kit::Value::dictionary({{"appId", kit::Value("102")}, {"count", kit::Value("120")}})})),
                   loopback::ScriptMode::Sticky);
    showPage("1");
    harness().pump();
    ASSERT_EQ(gridTitles(), (std::vector<std::string>{"我的考勤", "待办审批", "会议室预订", "更多"}));
    // Forgets the requests made while the page was opening, so that waiting for one reply in a
    // test means one the test itself caused.
    server->requests().clear();
  }
  // Looks the button up afresh by title, as the page may rebuild or reorder its list. Gives null
  // when no item has that title.
  std::shared_ptr<CustomGrid> grid(const std::string& title) const {
    for (const auto& g : page->gridListArray())
      if (g->gridTitle == title) return g;
    return nullptr;
  }
  // A null target view means window coordinates, which is what the touch calls expect.
  kit::Point windowCentre(const kit::View& view) const {
    return view.convertPoint_toView({view.bounds().width() / 2, view.bounds().height() / 2}, nullptr);
  }
  // Presses the button long enough for edit mode, drags it to the point
  // and lets go there.
  void drag(const std::string& title, kit::Point to) {
    auto& window = *app->window();
    const kit::Point from = windowCentre(*grid(title));
    ASSERT_TRUE(kit::TouchDelivery::begin(window, from));
    // The finger has to rest before it moves: the long press must be recognised first, or the
    // movement would not drag the button.
    harness().advance(0.6);
    kit::TouchDelivery::move(window, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    kit::TouchDelivery::move(window, to);
    kit::TouchDelivery::end(window, to);
    harness().pump();
  }
  void longPress(const std::string& title) { ASSERT_TRUE(Ui::longPress(*grid(title))); }
  // The order travels as JSON text inside one parameter. Each entry becomes "id@position", so an
  // upload led by app 103 starts with "103@0".
  std::vector<std::string> uploadedOrder(const loopback::RecordedRequest& upload) const {
    std::vector<std::string> ids;
    const kit::Value list = kit::Value::fromJSON(upload.params["installedAppStr"].asString());
    for (const auto& entry : list.asArray()) ids.push_back(entry["appId"].asString() + "@" + entry["appOrder"].asString());
    return ids;
  }
};

using GridNotificationTest = HomePageTest;

// Builds the page by hand on the plain fixture, because the grid fixture has already loaded the
// view. The same two notifications are posted before and after loading, and only the second round
// may have an effect.
TEST_F(GridNotificationTest, TheGridListensFromViewLoadOn) {
  defaults().removeObjectForKey("changeItems");
  page = KTLONewHomeViewController::initWithUserType_andUserSex(std::string("1"), std::string("男"));
  auto& center = kit::NotificationCenter::defaultCenter();
  center.post("ReadLocalDatas");
  center.post("upAppList");
  harness().pump();
  EXPECT_FALSE(defaults().hasObjectForKey("changeItems")) << "no grid before the view loads";
  EXPECT_TRUE(page->gridListArray().empty());

  nav = std::make_shared<kit::NavigationController>(page);
  // Becoming the window's root makes the page load its view, and with it come the grid, its
  // observers and the first list request.
  app->window()->setRootViewController(nav);
  harness().pump();
  // The server's list has to be in before the cache is replaced, or it could arrive later and undo
  // the order set here.
  ASSERT_TRUE(waitForReplies("getIndexApplicationList", 1));
  cacheItems({appEntry("103", "会议室预订"), appEntry("101", "我的考勤")});
  center.post("ReadLocalDatas");
  // No pump is needed: the notification is handled before post returns. "changeItems" at "1" marks
  // an order the server does not have yet.
  EXPECT_EQ(defaults().stringForKey("changeItems"), std::optional<std::string>("1"));
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"会议室预订", "我的考勤", "更多"}));
  center.post("upAppList");
  ASSERT_TRUE(waitForReplies("uploadInstalledApp", 1));
  // Positions count from 0 in grid order and are sent as text. The more item is shown in the grid
  // but is not part of the upload.
  EXPECT_EQ(kit::Value::fromJSON(lastParams("uploadInstalledApp")["installedAppStr"].asString()),
            kit::Value::fromJSON(R"([{"appId":"103","appOrder":"0"},{"appId":"101","appOrder":"1"}])"));
}

// Moving the third item to the first slot pushes the two before it back by one, and the more item
// keeps its place at the end. The cache holds the same order without the more item.
TEST_F(GridTest, DraggingAnItemToTheFirstSlotReordersGridAndCacheAndUploadsTheOrder) {
  const kit::Point firstSlot = windowCentre(*grid("我的考勤"));
  drag("会议室预订", firstSlot);
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"会议室预订", "我的考勤", "待办审批", "更多"}));
  EXPECT_EQ(cachedNames(), (std::vector<std::string>{"会议室预订", "我的考勤", "待办审批"}));
  EXPECT_EQ(defaults().stringForKey("changeItems"), std::optional<std::string>("1"));
  EXPECT_TRUE(grid("会议室预订")->isChecked) << "edit mode lasts 0.5 s after a move";
  harness().advance(0.5);
  EXPECT_FALSE(grid("会议室预订")->isChecked);
  EXPECT_FALSE(page->isSelected());

  kit::NotificationCenter::defaultCenter().post("upAppList");
  ASSERT_TRUE(waitForReplies("uploadInstalledApp", 1));
  auto upload = server->requests().last("uploadInstalledApp");
  EXPECT_EQ(uploadedOrder(*upload), (std::vector<std::string>{"103@0", "101@1", "102@2"}));
  EXPECT_EQ(upload->params["userName"].asString(), kUser);
  // A successful upload removes both the change mark and the stored text, so nothing is left to
  // send again.
  EXPECT_FALSE(defaults().hasObjectForKey("changeItems"));
  EXPECT_FALSE(defaults().hasObjectForKey("AppIDsJsonString"));

  // The server keeps the order for the next function list.
  defaults().setObject_forKey(kit::Value("NO"), "refreshIndex");
  page->viewWillAppear(false);
  ASSERT_TRUE(waitForReplies("getIndexApplicationList", 1));
  const auto titles = gridTitles();
  // Guards the iterator range below. The demo list is longer than the three ids uploaded, so only
  // its beginning is compared.
  ASSERT_GE(titles.size(), 4u);
  EXPECT_EQ((std::vector<std::string>(titles.begin(), titles.begin() + 4)),
            (std::vector<std::string>{"会议室预订", "我的考勤", "待办审批", "休假申请"}))
      << "the demo list, led by the uploaded ids";
  EXPECT_EQ(titles.back(), "更多");
}

// When the upload fails, its text is stored under AppIDsJsonString and the change mark stays. The
// next appearance of the page sends that stored text, so an order made without a connection is not
// lost.
TEST_F(GridTest, AFailedUploadIsKeptAndSentAgainBeforeTheNextRefresh) {
  drag("会议室预订", windowCentre(*grid("我的考勤")));
  // Outside any network the token step fails in transport.
  server->stopListener(loopback::ListenerKind::Outer);
  kit::NotificationCenter::defaultCenter().post("upAppList");
  ASSERT_TRUE(harness().pumpUntil([] { return defaults().hasObjectForKey("AppIDsJsonString"); }, 15));
  ASSERT_TRUE(server->startListener(loopback::ListenerKind::Outer));
  // Read before the retry, because a successful upload deletes the stored text.
  const auto pending = defaults().stringForKey("AppIDsJsonString");
  EXPECT_EQ(pending, page->AppIDsJsonString());
  EXPECT_EQ(defaults().stringForKey("changeItems"), std::optional<std::string>("1"));

  server->requests().clear();
  page->viewWillAppear(false);
  ASSERT_TRUE(waitForReplies("getIndexApplicationList", 1));
  ASSERT_TRUE(waitForReplies("uploadInstalledApp", 1));
  EXPECT_EQ(server->requests().last("uploadInstalledApp")->params["installedAppStr"].asString(), *pending);
  EXPECT_EQ(lastParams("getIndexApplicationList")["isRoadApp"].asString(), "0");
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"会议室预订", "我的考勤", "待办审批", "更多"})) << "from the cache";
  EXPECT_FALSE(defaults().hasObjectForKey("AppIDsJsonString"));
  EXPECT_FALSE(defaults().hasObjectForKey("changeItems"));
}

// The more item must stay last, so its slot is no target for a drag. The button returns to its own
// centre, and since nothing moved, the timer that ends edit mode after a real move does not apply.
TEST_F(GridTest, DraggingOntoTheMoreSlotChangesNothingAndStaysInEditMode) {
  drag("我的考勤", windowCentre(*grid("更多")));
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"我的考勤", "待办审批", "会议室预订", "更多"}));
  EXPECT_EQ(grid("我的考勤")->center(), grid("我的考勤")->gridCenterPoint) << "back in its slot";
  harness().advance(0.5);
  EXPECT_TRUE(grid("我的考勤")->isChecked);
  EXPECT_FALSE(grid("更多")->deleteButton()) << "the more item has no delete mark";
  EXPECT_FALSE(grid("更多")->longPress());
}

// Two flags work together: the page's isSelected blocks further long presses, and each button's
// isChecked shows its delete mark. Appearing again resets only the page's flag, so the next press
// gets through and must first take the old button out of edit mode.
TEST_F(GridTest, OnlyOneButtonIsInEditModeAtATime) {
  longPress("我的考勤");
  EXPECT_TRUE(grid("我的考勤")->isChecked);
  EXPECT_FALSE(grid("我的考勤")->deleteButton()->isHidden());
  longPress("待办审批");
  EXPECT_FALSE(grid("待办审批")->isChecked) << "a second press does nothing while one is in edit mode";

  page->viewWillAppear(false);  // clears the page's edit flag only
  longPress("待办审批");
  // Adds up the flags over the whole grid, so a button that was left checked would make the sum 2.
  int checked = 0;
  for (const auto& g : page->gridListArray()) checked += g->isChecked ? 1 : 0;
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(grid("待办审批")->isChecked);
  EXPECT_TRUE(grid("我的考勤")->deleteButton()->isHidden());
}

// While a button is in edit mode, a tap elsewhere is used up by ending that mode and opens
// nothing. The more item does both: it ends the mode and presents its page.
TEST_F(GridTest, ATapWhileInEditModeOnlyEndsItExceptOnTheMoreItem) {
  longPress("我的考勤");
  ASSERT_TRUE(Ui::tap(grid("会议室预订")));
  EXPECT_FALSE(grid("我的考勤")->isChecked);
  EXPECT_TRUE(grid("我的考勤")->deleteButton()->isHidden());
  EXPECT_FALSE(page->isSelected());
  EXPECT_EQ(nav->viewControllers().size(), 1u) << "nothing opened";
  EXPECT_TRUE(Ui::alerts().empty());

  longPress("待办审批");
  ASSERT_TRUE(grid("待办审批")->isChecked);
  ASSERT_TRUE(Ui::tap(grid("更多")));
  // The page is presented with an animation, so the clock has to pass its duration before the
  // presented controller is looked at.
  harness().advance(kit::ViewController::kPresentDuration);
  harness().pump();
  EXPECT_FALSE(grid("待办审批")->isChecked);
  auto presented = std::dynamic_pointer_cast<kit::NavigationController>(page->presentedViewController());
  ASSERT_TRUE(presented) << "the more item still opens the function centre";
  EXPECT_EQ(presented->topViewController()->className(), "FunctionCenterPage");
}

// Deleting the last app moves the more item from index 3 to 2. Its index, its centre in the third
// slot and the cached list must all agree, and the change is marked for upload just like a move.
TEST_F(GridTest, DeletingAnItemMovesTheRestUpAndDropsItFromTheCache) {
  longPress("会议室预订");
  ASSERT_TRUE(Ui::tap(grid("会议室预订")->deleteButton()));
  harness().advance(0.5);
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"我的考勤", "待办审批", "更多"}));
  EXPECT_EQ(grid("更多")->gridIndex, 2);
  const kit::Rect third = CustomGrid::slotFrame(2);
  EXPECT_EQ(grid("更多")->center(), (kit::Point{third.x() + third.width() / 2, third.y() + third.height() / 2}));
  EXPECT_EQ(cachedNames(), (std::vector<std::string>{"我的考勤", "待办审批"}));
  EXPECT_EQ(defaults().stringForKey("changeItems"), std::optional<std::string>("1"));
  EXPECT_FALSE(page->isSelected());
}

TEST_F(GridTest, BadgeNumbersArriveForDetailItems) {
  ASSERT_EQ(page->detailArray().size(), 1u);
  EXPECT_EQ(page->AppIDs(), "102");
  auto badge = grid("待办审批")->numLabel();
  // The label's tag is derived from the item's gridId by a fixed offset, so both must change
  // together.
  EXPECT_EQ(badge->tag(), grid("待办审批")->gridId + CustomGrid::kBadgeTagOffset);
  EXPECT_EQ(badge->text(), std::optional<std::string>("120"));
  EXPECT_EQ(badge->font(), kit::Font::boldSystemFontOfSize(12));
  EXPECT_TRUE(grid("我的考勤")->numLabel()->isHidden());

  // Without clearing, the sticky script from SetUp could still answer. The new reply has an id
  // that no item carries, which is ignored, and gives 102 as a number, which must match the item's
  // text id.
  server->scripts().clear("getMyHomeManyDetails");
  server->script("getMyHomeManyDetails",
                 envelope(kit::Value::array({kit::Value::dictionary({{"appId", kit::Value("999")}, {"count", kit::Value("5")}}),
                                             kit::Value::dictionary({{"appId", kit::Value(102)}, {"count", kit::Value("1500")}})})));
  page->viewDidAppear(false);
  ASSERT_TRUE(waitForReplies("getMyHomeManyDetails", 1));
  harness().pump();
  // This is the upper limit of a badge: the count of 1500 is shown as 999. It has nothing to do
  // with the unknown id 999, whose count is 5.
  EXPECT_EQ(badge->text(), std::optional<std::string>("999"));
}

// Type 1 pushes the class named in the entry, type 2 pushes one of two web pages, upright or
// landscape, and type 3 opens an address outside the app.
TEST_F(GridTest, ItemsOpenByTheirType) {
  struct Case {
    kit::Value item;
    std::string pushed;  // class pushed, "" for none
  };
  auto& registry = kit::ClassRegistry::shared();
  // Checks the registration by itself, so that a missing class is not mistaken for a fault in the
  // tap handling.
  ASSERT_EQ(registry.status("KLOAttendanceRecordViewController"), kit::ClassRegistry::Status::Registered);
  auto& application = kit::Application::shared();
  application.setCanOpenURLScheme("ktmail", true);
  const std::vector<Case> cases = {
      {appEntry("101", "我的考勤", "1", "KLOAttendanceRecordViewController"), "KLOAttendanceRecordViewController"},
      {appEntry("31", "员工福利", "2"), "PlatformForH5ViewController"},
      {appEntry("32", "企业报表", "2"), "PlatformForH5LandscapeViewController"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item["appName"].asString());
    // Writing the cache and calling getLocalData rebuilds the grid without the server, which
    // leaves the item under test as the first button.
    cacheItems({c.item});
    page->getLocalData();
    ASSERT_TRUE(Ui::tap(page->gridListArray().front()));
    harness().advance(kit::ViewController::kPresentDuration);
    harness().pump();
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    auto top = nav->topViewController();
    EXPECT_EQ(top->className(), c.pushed);
    EXPECT_TRUE(top->hidesBottomBarWhenPushed());
    if (c.item["appType"].asString() == "2") {
      EXPECT_EQ(top->valueForKey("appId"), c.item["appID"]);
    }
    // Goes back to the home page, as each round expects exactly two controllers after its tap.
    nav->popViewControllerAnimated(false);
    harness().pump();
  }

  kit::Value mail = appEntry("301", "企业邮箱", "3", "ktmail://inbox");
  mail.set("appDUrl", kit::Value("https://example.com/ktmail"));
  // An entry of type 3 opens its own address when the system can handle the scheme, and otherwise
  // the one in appDUrl.
  for (bool installed : {true, false}) {
    application.setCanOpenURLScheme("ktmail", installed);
    cacheItems({mail});
    page->getLocalData();
    ASSERT_TRUE(Ui::tap(page->gridListArray().front()));
    EXPECT_EQ(application.openedURLs().back(), installed ? "ktmail://inbox" : "https://example.com/ktmail");
  }
}

// An entry may name a class this build does not have. The tap must then offer the upgrade instead
// of pushing anything; accepting it opens the install address and ends the app with status 0.
TEST_F(GridTest, AMissingClassShowsTheUpgradeAlert) {
  int exitStatus = -1;
  // Replaces the real exit, which would end the test process, and records the status. It starts at
  // -1 so that 0 shows the handler was called.
  KTLONewHomeViewController::setExitHandler([&](int status) { exitStatus = status; });
  cacheItems({appEntry("109", "新功能", "1", "NoSuchViewController")});
  page->getLocalData();
  ASSERT_TRUE(Ui::tap(page->gridListArray().front()));
  auto alerts = Ui::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->message(), std::optional<std::string>("升级LO，体验我！我在新版本等你哦😍"));
  EXPECT_FALSE(alerts[0]->title());
  ASSERT_TRUE(Ui::answerAlert("升级"));
  harness().advance(kit::AlertView::kDismissDuration);
  // Searching backwards from position 0 can match only at the very start, so this tests the prefix
  // and leaves the rest of the address open.
  EXPECT_EQ(kit::Application::shared().openedURLs().back().rfind("itms-services://?action=download-manifest&url=", 0), 0u);
  EXPECT_EQ(exitStatus, 0);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

// The name and picture have to be in the defaults before the tap, because the dictionary is put
// together from them when the game is opened. It is read back through the static method the game's
// script calls, which returns it as JSON text.
TEST_F(GridTest, TheGameBoxIsMadeOnceWithTheUsersDictionary) {
  defaults().setObject_forKey(kit::Value("张三"), "realName");
  defaults().setObject_forKey(kit::Value("http://127.0.0.1:1/head.png"), "userIcon");
  cacheItems({appEntry("401", "室内导航", "4", "CocosJSGameInterface")});
  page->getLocalData();
  ASSERT_TRUE(Ui::tap(page->gridListArray().front()));
  harness().advance(kit::ViewController::kPresentDuration);
  harness().pump();
  auto game = page->jsGame();
  ASSERT_TRUE(game);
  // The game's script reads the dictionary the entry was given.
  auto info = kit::game::StaticMethodRegistry::shared().call("RootViewController", "getUserInfo", {});
  ASSERT_TRUE(info && info->isString());
  kit::Value record = kit::Value::fromJSON(info->asString());
  EXPECT_EQ(record["erpCode"].asString(), kUser);
  EXPECT_EQ(record["userName"].asString(), "张三");
  EXPECT_EQ(record["userHeadImg"].asString(), "http://127.0.0.1:1/head.png");
  EXPECT_EQ(nav->topViewController(), game);
  EXPECT_TRUE(nav->isNavigationBarHidden());
  nav->popViewControllerAnimated(false);
  harness().pump();
  // The page keeps the controller after it has been popped, so a second tap must give the same
  // object and not build the game again.
  ASSERT_TRUE(Ui::tap(page->gridListArray().front()));
  EXPECT_EQ(page->jsGame(), game) << "later taps reuse the same controller";
}

// The more item takes a slot as well. At height 736 eleven apps make 12 slots and fit, while
// twelve make 13 and scroll; at 480 the limit is 6 slots and at 568 it is 9.
TEST_F(GridTest, HowManyItemsFitDependsOnTheScreensHeight) {
  struct Case {
    double height;
    int items;  // before the more item
    bool scrolls;
  };
  for (const Case& c : {Case{736, 11, false}, Case{736, 12, true}, Case{480, 5, false}, Case{480, 6, true},
                        Case{568, 8, false}, Case{568, 9, true}}) {
    SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.items));
    kit::DeviceProfile::current().setScreenSize(320, c.height);
    std::vector<kit::Value> items;
    for (int i = 0; i < c.items; ++i) items.push_back(appEntry(std::to_string(600 + i), "功能" + std::to_string(i)));
    cacheItems(items);
    page->getLocalData();
    // A content height of zero means the grid does not scroll, so any positive height counts as
    // scrolling.
    EXPECT_EQ(page->scrollView()->contentSize().height > 0, c.scrolls);
    if (c.height == 736) {
      EXPECT_DOUBLE_EQ(CustomGrid::slotHeight(), 122);
    }
  }
  // The device profile is shared by the whole process, so the usual size is put back for the tests
  // that follow.
  kit::DeviceProfile::current().setScreenSize(320, 568);
}

// The grid's badge number is white, centred on the icon: the demo icons of
// the items that fetch one keep the number's place free of white marks.
TEST(GridIcons, TheDemoBadgeIconsLeaveTheNumbersPlaceClear) {
  const auto folder = loopback::ServerOptions::defaultDataFolder() / "files" / "static" / "appicon";
  for (const char* name : {"daiban.png", "daiban@3x.png"}) {
    auto icon = kit::Image::imageWithContentsOfFile(folder / name);
    ASSERT_TRUE(icon) << name;
    const int w = icon->pixelWidth(), h = icon->pixelHeight();
    // Counts a pixel only when it is more than half opaque and close to full brightness in all
    // three channels, so faint or tinted edge pixels are left out.
    auto white = [&](int x, int y) {
      const auto p = icon->pixelAt(x, y);
      return p.a > 0x80 && p.r > 0xE0 && p.g > 0xE0 && p.b > 0xE0;
    };
    // A bold 13-point digit on a 25-point icon covers about the middle third
    // across and the middle two fifths down.
    int inside = 0, outside = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The box is given as shares of the icon's size, so one rule serves both resolutions. For
        // an icon of 60 by 60 pixels it covers columns 20 to 40 and rows 18 to 43.
        const bool middle = x >= w * 0.32 && x < w * 0.68 && y >= h * 0.30 && y < h * 0.72;
        (middle ? inside : outside) += white(x, y) ? 1 : 0;
      }
    EXPECT_EQ(inside, 0) << name << ": white marks where the number shows";
    // An empty or fully coloured icon would pass the first check, so some white must remain
    // outside the box.
    EXPECT_GT(outside, 0) << name << ": the icon keeps its mark";
  }
}

}  // namespace
}  // namespace home
