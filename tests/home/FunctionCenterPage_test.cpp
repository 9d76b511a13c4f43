// The function centre: the offered list with the grid's items last, ticking
// and adding to the grid, and its failures.
#include <gtest/gtest.h>

#include "home/FunctionCenterPage.h"
#include "tests/home/HomePageSupport.h"
#include "ui/NavigationBar.h"

namespace home {
namespace {

// Adds the route from the home page to the centre, on top of the launched application and server
// of the base fixture. A test calls openCentre first, since the other helpers read the page it
// stores.
class FunctionCentreTest : public HomePageTest {
 protected:
  // The home page with a cached grid, and the centre opened from its more item.
  void openCentre(const kit::Value& offered) {
    // The reply has to be scripted before the more item is tapped, because opening the centre
    // sends the request.
    server->script("getApplicationList", envelope(offered));
    showPage("1", false);
    ASSERT_TRUE(waitForReplies("getIndexApplicationList", 1));
    // The cache is replaced only after the home reply has been taken, so its handling is over by
    // then. getLocalData then rebuilds the grid from these two items, with the more item last.
    cacheItems({appEntry("101", "我的考勤"), appEntry("102", "待办审批")});
    page->getLocalData();
    ASSERT_TRUE(Ui::tap(page->gridListArray().back()));
    // Time has to pass for the presentation to finish before the presented controller is looked
    // up. The centre sits inside its own navigation controller, hence the two casts.
    harness().advance(kit::ViewController::kPresentDuration);
    harness().pump();
    auto presented = std::dynamic_pointer_cast<kit::NavigationController>(page->presentedViewController());
    ASSERT_TRUE(presented);
    centre = std::dynamic_pointer_cast<FunctionCenterPage>(presented->topViewController());
    ASSERT_TRUE(centre);
    ASSERT_TRUE(waitForReplies("getApplicationList", 1));
  }
  std::vector<std::string> listed() const {
    std::vector<std::string> names;
    for (const auto& item : centre->dataArry()) names.push_back(item.appName.asString());
    return names;
  }
  // Maps a position in the list to a cell, with two cells to a section: index 3 is item 1 of
  // section 1. Layout is forced first so that the cell exists, and the result is null if there is
  // none.
  std::shared_ptr<TaskCell> cell(long index) {
    auto path = kit::IndexPath::indexPathForItem_inSection(index % 2, index / 2);
    centre->collectionView()->layoutIfNeeded();
    return std::dynamic_pointer_cast<TaskCell>(centre->collectionView()->cellForItemAtIndexPath(path));
  }
  std::shared_ptr<FunctionCenterPage> centre;
};

// Items 101 and 102 are also in the cached grid and are mixed in with the new ones, so the page
// has to reorder the reply.
kit::Value fiveOffered() {
  return kit::Value::array({appEntry("101", "我的考勤"), appEntry("201", "员工福利", "2"), appEntry("102", "待办审批"),
                            appEntry("105", "员工拼车"), appEntry("106", "扫一扫")});
}

// Both groups keep their reply order. The entries carry no isInstall key, so the split comes from
// the cached grid and not from the reply. Five items at two a row need three sections.
TEST_F(FunctionCentreTest, NotYetAddedItemsComeFirstThenTheInstalledOnes) {
  openCentre(fiveOffered());
  EXPECT_EQ(centre->title(), std::optional<std::string>("应用市场"));
  EXPECT_EQ(listed(), (std::vector<std::string>{"员工福利", "员工拼车", "扫一扫", "我的考勤", "待办审批"}));
  auto& collection = *centre->collectionView();
  EXPECT_EQ(collection.numberOfSections(), 3);
  EXPECT_EQ(collection.numberOfItemsInSection(2), 1) << "the last row holds one cell";
  EXPECT_FALSE(centre->sureItem()->isEnabled());

  auto offered = cell(0);
  ASSERT_TRUE(offered);
  EXPECT_TRUE(offered->checkBtn()->isEnabled());
  auto installed = cell(3);
  ASSERT_TRUE(installed);
  EXPECT_FALSE(installed->checkBtn()->isEnabled());
  EXPECT_EQ(installed->checkBtn()->titleForState(kit::ControlStateNormal), std::optional<std::string>("已安装"));
  EXPECT_EQ(installed->checkBtn()->tag(), FunctionCenterPage::tagForIndexPath({1, 1}));
}

// Ticks are kept as list positions in the order they were made, and unticking removes the
// position. Positions 2 and 0 therefore add 扫一扫 before 员工福利, behind the two items already cached.
TEST_F(FunctionCentreTest, TickedItemsAreAddedInTickingOrderAndTheGridRedraws) {
  openCentre(fiveOffered());
  ASSERT_TRUE(Ui::tap(cell(2)->checkBtn()));  // 扫一扫
  ASSERT_TRUE(Ui::tap(cell(0)->checkBtn()));  // 员工福利
  ASSERT_TRUE(Ui::tap(cell(1)->checkBtn()));  // 员工拼车, then untick it
  ASSERT_TRUE(Ui::tap(cell(1)->checkBtn()));
  EXPECT_EQ(centre->checkedArry(), (std::vector<long>{2, 0}));
  EXPECT_TRUE(centre->sureItem()->isEnabled());

  centre->makeSure();
  harness().advance(kit::ViewController::kPresentDuration);
  harness().pump();
  EXPECT_EQ(cachedNames(), (std::vector<std::string>{"我的考勤", "待办审批", "扫一扫", "员工福利"}));
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"我的考勤", "待办审批", "扫一扫", "员工福利", "更多"}));
  EXPECT_EQ(defaults().stringForKey("changeItems"), std::optional<std::string>("1"));
  std::vector<KTLOFunctionData> items;
  cache()->selectAllFunctionDataInDataArray(items);
  // The offered entry had no isInstall, which would be read as empty text, so the page itself
  // marks the item as installed when adding it.
  EXPECT_EQ(items.back().isInstall, kit::Value("1"));
  EXPECT_FALSE(page->presentedViewController());
}

TEST_F(FunctionCentreTest, TickingAndUntickingDisablesConfirmAgain) {
  openCentre(fiveOffered());
  ASSERT_TRUE(Ui::tap(cell(0)->checkBtn()));
  EXPECT_TRUE(centre->sureItem()->isEnabled());
  ASSERT_TRUE(Ui::tap(cell(0)->checkBtn()));
  EXPECT_FALSE(centre->sureItem()->isEnabled());
  // The call bypasses the disabled button, so makeSure has to check for an empty selection itself:
  // it shows a toast and changes neither the cache nor the screen.
  centre->makeSure();
  ASSERT_EQ(Ui::toasts().size(), 1u);
  EXPECT_EQ(Ui::toasts()[0].details, "未选中应用");
  EXPECT_TRUE(page->presentedViewController()) << "the page stays";
  EXPECT_EQ(cachedNames(), (std::vector<std::string>{"我的考勤", "待办审批"}));
}

TEST_F(FunctionCentreTest, ATurnedCellShowsItsDescriptionAndStaysTurned) {
  kit::Value welfare = appEntry("201", "员工福利", "2");
  welfare.set("memo", kit::Value("福利说明"));
  openCentre(kit::Value::array({welfare, appEntry("105", "员工拼车")}));
  centre->collectionView_didSelectItemAtIndexPath(*centre->collectionView(), {0, 0});
  EXPECT_FALSE(cell(0)->descrTextView()->isHidden());
  EXPECT_TRUE(cell(0)->checkBtn()->isHidden());
  EXPECT_EQ(centre->selectedArry(), (std::vector<long>{0}));
  // Reloading may hand the position to another cell. The turned state has to be restored from
  // selectedArry, as a cell cannot be relied on to remember it.
  centre->collectionView()->reloadData();
  EXPECT_FALSE(cell(0)->descrTextView()->isHidden()) << "kept across reuse";
  EXPECT_EQ(cell(0)->descrTextView()->attributedText()->string(), "福利说明");
}

// An unusable body and a failed HTTP status share one text but end in different codes, 1701 and
// 1700, while an error sent by the service is shown in its own words. Each case hosts a new centre
// as the window's root, without the home page.
TEST_F(FunctionCentreTest, FailuresShowTheirCodes) {
  struct Case {
    loopback::Reply reply;
    std::string toast;
  };
  const std::vector<Case> cases = {
      {loopback::Reply::text("oops", "text/html"), "请求失败，服务器响应超时,错误码:1701"},
      {loopback::Reply::error("没有权限"), "没有权限"},
      {loopback::Reply::text("", "text/plain", 500), "请求失败，服务器响应超时,错误码:1700"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    server->script("getApplicationList", c.reply);
    centre = FunctionCenterPage::initWithNibName_bundle("FunctionCenterPage", std::nullopt);
    auto holder = std::make_shared<kit::NavigationController>(centre);
    app->window()->setRootViewController(holder);
    harness().pump();
    ASSERT_TRUE(waitForReplies("getApplicationList", 1));
    bool shown = false;
    // A match on any toast will do, so others on screen at the same time do no harm.
    for (const auto& t : Ui::toasts()) shown = shown || t.details == c.toast;
    EXPECT_TRUE(shown) << Ui::dumpScreen();
    EXPECT_TRUE(centre->dataArry().empty());
    // The wait counts recorded requests. Without clearing them, the next case would find the old
    // one and could go on before its own request was made.
    server->requests().clear();
  }
}

}  // namespace
}  // namespace home
