// The simulator's navigation and scrolling steps on small real screens.
#include <gtest/gtest.h>

#include "testing/AppHarness.h"
#include "tools/sim/ScreenActions.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

// Checks the steps that go back, pop, switch tabs, refresh and scroll against real controllers in
// a window. An empty string from a step means it was done; any other string is the reason it was
// not, and the tests look for a fragment of that text. The steps are handed no window or
// controller, so a test first shows its tree through Shown and then calls them. After a step that
// starts a transition the shared harness clock is advanced before the stack is read.
std::shared_ptr<kit::ViewController> screenTitled(const char* title) {
  auto screen = std::make_shared<kit::ViewController>();
  screen->setTitle(std::string(title));
  return screen;
}

// Holds the window for the length of a test. The member is initialised before the constructor body
// runs, so the body can use it at once, and the layout at the end gives the views their frames
// before a step looks for them.
struct Shown {
  std::shared_ptr<kit::Window> window = std::make_shared<kit::Window>();
  explicit Shown(std::shared_ptr<kit::ViewController> root) {
    window->setRootViewController(std::move(root));
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
  }
};

TEST(ScreenActions, BackTapsTheScreensOwnLeftItemElseTheBarsBackButton) {
  auto tabs = std::make_shared<kit::TabBarController>();
  auto nav = std::make_shared<kit::NavigationController>(screenTitled("一"));
  tabs->setViewControllers({nav});
  Shown shown(tabs);
  nav->pushViewController_animated(screenTitled("详情"), false);
  kit::testing::AppHarness::shared().advance(1);
  // Two screens are on the stack here, so the bar has a back button to tap. The result only says
  // that the tap was made; the pop is checked after the clock has moved.
  EXPECT_EQ(ScreenActions::goBack(), "");
  kit::testing::AppHarness::shared().advance(1);
  EXPECT_EQ(nav->viewControllers().size(), 1u) << "the bar's back button popped";
  EXPECT_NE(ScreenActions::goBack().find("no back control"), std::string::npos) << "the root has none";

  // A screen with its own back item asks before it leaves.
  auto editor = screenTitled("编辑");
  int asked = 0;
  // With the bar's own button hidden, the left item is what goBack can tap. Its action merely
  // counts, so the stack has to stay at two screens.
  editor->navigationItem()->setHidesBackButton(true);
  editor->navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::initWithTitle_style_target_action(
      std::string("返回"), kit::BarButtonItemStyle::Plain, [&](kit::BarButtonItem&) { ++asked; }));
  nav->pushViewController_animated(editor, false);
  kit::testing::AppHarness::shared().advance(1);
  EXPECT_EQ(ScreenActions::goBack(), "");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(nav->viewControllers().size(), 2u) << "only the screen's own item decides to leave";
  // popScreen works on the stack without tapping the item, so the count stays at 1 while the stack
  // goes from two screens to one.
  EXPECT_EQ(ScreenActions::popScreen(), "");
  kit::testing::AppHarness::shared().advance(1);
  EXPECT_EQ(asked, 1) << "pop asks nothing";
  EXPECT_EQ(nav->viewControllers().size(), 1u);

  // A hidden bar offers nothing to tap, so the reason has to point to the pop step, which needs no
  // bar.
  nav->setNavigationBarHidden(true);
  EXPECT_NE(ScreenActions::goBack().find("pop"), std::string::npos);
}

TEST(ScreenActions, PopPopsTheVisibleStackThenDismissesThePresentedScreen) {
  auto tabs = std::make_shared<kit::TabBarController>();
  auto first = std::make_shared<kit::NavigationController>(screenTitled("一"));
  auto second = std::make_shared<kit::NavigationController>(screenTitled("二"));
  tabs->setViewControllers({first, second});
  Shown shown(tabs);
  // The detail screen goes onto the second tab's stack while the first stays at its root. A pop
  // aimed at the first tab would find nothing to remove.
  tabs->setSelectedIndex(1);
  second->pushViewController_animated(screenTitled("详情"), false);

  EXPECT_EQ(ScreenActions::popScreen(), "");
  kit::testing::AppHarness::shared().advance(1);
  EXPECT_EQ(second->viewControllers().size(), 1u);
  EXPECT_NE(ScreenActions::popScreen(), "") << "the stack is at its root";

  auto modal = std::make_shared<kit::NavigationController>(screenTitled("弹出"));
  tabs->presentViewController_animated_completion(modal, false);
  // The presented stack is two deep, so it takes two pops to leave it: the first brings it from
  // two screens to one, the second finds it at its root and dismisses it.
  modal->pushViewController_animated(screenTitled("弹出详情"), false);
  EXPECT_EQ(ScreenActions::popScreen(), "");
  kit::testing::AppHarness::shared().advance(1);
  EXPECT_EQ(modal->viewControllers().size(), 1u) << "the presented stack pops first";
  EXPECT_EQ(tabs->presentedViewController(), modal);
  EXPECT_EQ(ScreenActions::popScreen(), "");
  kit::testing::AppHarness::shared().advance(1);
  EXPECT_EQ(tabs->presentedViewController(), nullptr);
}

TEST(ScreenActions, TabSwitchesByIndexOrTitleThroughTheBar) {
  auto tabs = std::make_shared<kit::TabBarController>();
  tabs->setViewControllers({screenTitled("首页"), screenTitled("通讯录"), screenTitled("消息")});
  Shown shown(tabs);
  tabs->setSelectedIndex(0);

  // Indexes count from zero, so 2 is the third tab. A tab is named either by index with an empty
  // title or by title with no index.
  EXPECT_EQ(ScreenActions::switchTab(2, ""), "");
  EXPECT_EQ(tabs->selectedIndex(), 2u);
  EXPECT_EQ(ScreenActions::switchTab(std::nullopt, "通讯录"), "");
  EXPECT_EQ(tabs->selectedIndex(), 1u);
  // Three tabs have the indexes 0 to 2, so 3 is the first one out of range. Neither this refusal
  // nor the next may move the selection from 1.
  EXPECT_NE(ScreenActions::switchTab(3, "").find("no tab 3"), std::string::npos);
  EXPECT_NE(ScreenActions::switchTab(std::nullopt, "设置").find("no tab is titled"), std::string::npos);
  EXPECT_EQ(tabs->selectedIndex(), 1u);
}

TEST(ScreenActions, RefreshPullsTheListWithAHeaderAndScrollMovesContent) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto plain = std::make_shared<kit::ScrollView>(kit::Rect{0, 0, 320, 100});
  plain->setContentSize({320, 1000});
  auto list = std::make_shared<kit::ScrollView>(kit::Rect{0, 100, 320, 400});
  list->setContentSize({320, 2000});
  list->setTag(7);
  // The order matters: the view without a header is added first, so an untagged scroll takes it
  // while an untagged pull has to pass over it.
  screen->view()->addSubview(plain);
  screen->view()->addSubview(list);
  auto header = kit::RefreshHeaderView::header();
  header->setScrollView(list);
  int began = 0;
  header->setBeginRefreshingBlock([&](kit::RefreshView&) { ++began; });

  EXPECT_EQ(ScreenActions::pullToRefresh(std::nullopt), "");
  EXPECT_EQ(began, 1) << "the list with the header, not the first scroll view, was pulled";
  // An unknown tag is refused, although a list with a header is visible; the step does not fall
  // back to that list.
  EXPECT_NE(ScreenActions::pullToRefresh(99), "");

  EXPECT_EQ(ScreenActions::scroll({0, 150}, std::nullopt), "");
  EXPECT_DOUBLE_EQ(plain->contentOffset().y, 150) << "the first scroll view scrolls";
  // The refresh begun above is never ended here, so the list may not rest at zero. The scroll is
  // therefore measured from the offset it has now.
  const double before = list->contentOffset().y;
  EXPECT_EQ(ScreenActions::scroll({0, 300}, 7), "");
  EXPECT_DOUBLE_EQ(list->contentOffset().y, before + 300) << "the tagged one scrolls";
  EXPECT_NE(ScreenActions::scroll({0, 10}, 99).find("no visible scroll view has tag 99"), std::string::npos);
}

TEST(ScreenActions, RefreshUpPullsTheListWithAFooterEvenWhenThePullReloadsItsRows) {
  auto screen = std::make_shared<kit::ViewController>();
  Shown shown(screen);
  auto list = std::make_shared<kit::ScrollView>(kit::Rect{0, 64, 320, 400});
  list->setContentSize({320, 1200});
  screen->view()->addSubview(list);
  // A row under the finger, which the list's reload takes away.
  auto row = std::make_shared<kit::View>(kit::Rect{0, 0, 320, 1200});
  list->addSubview(row);
  auto footer = kit::RefreshFooterView::footer();
  footer->setScrollView(list);
  int pages = 0;
  footer->setBeginRefreshingBlock([&](kit::RefreshView&) {
    // The block takes the row out of the list as the refresh begins. The test's own pointer keeps
    // the row alive, so its superview can still be asked for afterwards.
    ++pages;
    row->removeFromSuperview();
  });
  // The list has a footer but no header, so the default direction has to refuse. The page counted
  // below then comes from the upward pull alone.
  EXPECT_NE(ScreenActions::pullToRefresh(std::nullopt).find("no visible list has a pull-to-refresh header"),
            std::string::npos);
  EXPECT_EQ(ScreenActions::pullToRefresh(std::nullopt, true), "");
  EXPECT_EQ(pages, 1) << "the footer asked for the next page";
  EXPECT_FALSE(row->superview());
}

}  // namespace
