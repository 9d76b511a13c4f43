/*
 * Runs navigation and tab bar controllers in a window and checks the order of their callbacks, the
 * stack they leave behind and what their bars show. Each test makes its own journal, and the probe
 * screens and the two delegates append to it, so calls from different objects fall into one
 * ordered list that can be compared as a whole. Set-up fills the journal too, which is why it is
 * cleared just before the step under test. Animated transitions finish when the test moves the
 * harness clock forward, while unanimated ones are complete when the call returns. The journal is
 * declared before the screens and delegates that write to it, so it outlives those locals.
 */
#include <gtest/gtest.h>

#include "ScreenProbe.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"

using kit::testing::AppHarness;
using kit::testing::UiDriver;
using uitest::Journal;
using uitest::probe;

namespace {

// Adds its entries to the same journal as the screens, which fixes where the delegate calls fall
// among the life-cycle calls. A screen shown under this delegate must have a title, because the
// optional is read without a check.
struct NavDelegate : kit::NavigationControllerDelegate {
  Journal& j;
  explicit NavDelegate(Journal& journal) : j(journal) {}
  void navigationController_willShowViewController_animated(kit::NavigationController&, kit::ViewController& c,
                                                            bool) override {
    j.push_back("willShow " + *c.title());
  }
  void navigationController_didShowViewController_animated(kit::NavigationController&, kit::ViewController& c,
                                                           bool) override {
    j.push_back("didShow " + *c.title());
  }
};

// The question is recorded before the answer is given, so a refused selection leaves a "should"
// entry with no "did" after it. Tests change allow between taps to get both answers from one
// delegate.
struct TabsDelegate : kit::TabBarControllerDelegate {
  Journal& j;
  bool allow = true;
  explicit TabsDelegate(Journal& journal) : j(journal) {}
  bool tabBarController_shouldSelectViewController(kit::TabBarController&, kit::ViewController& c) override {
    j.push_back("should " + c.title().value_or("?"));
    return allow;
  }
  void tabBarController_didSelectViewController(kit::TabBarController&, kit::ViewController& c) override {
    j.push_back("did " + c.title().value_or("?"));
  }
};

}  // namespace

TEST(Navigation, AnimatedPushCallsTheLifeCycleInOrderAndEndsWhenTheClockGetsThere) {
  auto& h = AppHarness::shared();
  Journal j;
  auto a = probe("A", j);
  auto nav = kit::NavigationController::initWithRootViewController(a);
  auto delegate = std::make_shared<NavDelegate>(j);
  nav->setDelegate(delegate);
  auto window = uitest::showOnWindow(nav);
  j.clear();

  auto b = probe("B", j);
  nav->pushViewController_animated(b, true);
  // Loading the view and the "will" calls happen inside the push itself, before the clock moves.
  // The stack, too, has its new top at once; what waits for the end of the animation is the "did"
  // calls and the removal of the old view.
  EXPECT_EQ(j, (Journal{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "willShow B"}));
  EXPECT_EQ(nav->topViewController(), b);
  EXPECT_EQ(nav->viewControllers().size(), 2u);
  EXPECT_EQ(b->navigationController(), nav.get());
  EXPECT_TRUE(b->view()->isVisible());
  h.advance(kit::NavigationController::kTransitionDuration / 2);
  EXPECT_EQ(j.size(), 4u) << "nothing more before the push's time";
  EXPECT_EQ(a->view()->superview(), nav->view().get()) << "the old screen leaves at the end";
  // The two halves add up to exactly the transition's duration, so reaching that time is enough to
  // finish it; no further tick is needed.
  h.advance(kit::NavigationController::kTransitionDuration / 2);
  EXPECT_EQ(j, (Journal{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "willShow B",
                        "A.viewDidDisappear", "B.viewDidAppear", "didShow B"}));
  EXPECT_EQ(a->view()->superview(), nullptr);

  // The bar shows the new title and a back button titled after the screen below.
  auto bar = nav->navigationBar();
  EXPECT_EQ(bar->titleLabel()->text(), "B");
  EXPECT_EQ(bar->backButton()->currentTitle(), "A");
  EXPECT_TRUE(UiDriver::findText("B"));

  // The back button pops, animated.
  j.clear();
  ASSERT_TRUE(UiDriver::tap(*bar->backButton()));
  // No viewDidLoad this time: A kept its view while it was covered. The "did" calls again wait for
  // the clock.
  EXPECT_EQ(j, (Journal{"B.viewWillDisappear", "A.viewWillAppear", "willShow A"}));
  h.advance(kit::NavigationController::kTransitionDuration);
  EXPECT_EQ(j.back(), "didShow A");
  EXPECT_EQ(nav->topViewController(), a);
  EXPECT_EQ(b->parentViewController(), nullptr);
  EXPECT_EQ(bar->titleLabel()->text(), "A");
  EXPECT_FALSE(bar->backButton()->superview()) << "no back button on the root";
}

TEST(Navigation, PopToRootSkipsTheScreensInBetween) {
  Journal j;
  auto a = probe("A", j), b = probe("B", j), c = probe("C", j);
  auto nav = kit::NavigationController::initWithRootViewController(a);
  auto window = uitest::showOnWindow(nav);
  nav->pushViewController_animated(b, false);
  nav->pushViewController_animated(c, false);
  j.clear();
  auto popped = nav->popToRootViewControllerAnimated(false);
  // The popped screens come back in stack order, lowest first, not in the order they would be
  // popped one by one.
  EXPECT_EQ(popped, (std::vector<std::shared_ptr<kit::ViewController>>{b, c}));
  // B was neither on screen before nor is it after, so it gets no calls. No willShow entries
  // appear, since this controller was given no delegate.
  EXPECT_EQ(j, (Journal{"C.viewWillDisappear", "A.viewWillAppear", "C.viewDidDisappear", "A.viewDidAppear"}));
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_EQ(b->parentViewController(), nullptr);
  EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr) << "the root stays";
  EXPECT_TRUE(nav->popToRootViewControllerAnimated(false).empty());
}

TEST(Navigation, ASecondPushFinishesAPushStillRunning) {
  Journal j;
  auto a = probe("A", j), b = probe("B", j), c = probe("C", j);
  auto nav = kit::NavigationController::initWithRootViewController(a);
  auto window = uitest::showOnWindow(nav);
  nav->pushViewController_animated(b, true);
  nav->pushViewController_animated(c, true);
  // The second push first completes the running one, which adds A.viewDidDisappear and
  // B.viewDidAppear, and then starts its own. Its "will" calls come last, so B.viewWillDisappear
  // is second from the end, before C.viewWillAppear, though the clock has not moved.
  EXPECT_EQ(j[j.size() - 2], "B.viewWillDisappear");
  EXPECT_NE(std::find(j.begin(), j.end(), "B.viewDidAppear"), j.end());
  EXPECT_EQ(nav->viewControllers().size(), 3u);
  AppHarness::shared().advance(1);
  EXPECT_EQ(j.back(), "C.viewDidAppear");
  EXPECT_EQ(nav->view()->subviews().size(), 2u) << "only the top screen and the bar";
}

TEST(Navigation, HidesBottomBarWhilePushedScreenIsInTheStack) {
  Journal j;
  auto home = probe("Home", j);
  auto nav = kit::NavigationController::initWithRootViewController(home);
  auto tabs = std::make_shared<kit::TabBarController>();
  tabs->setViewControllers({nav, probe("Other", j)});
  auto window = uitest::showOnWindow(tabs);
  EXPECT_FALSE(tabs->tabBar()->isHidden());
  auto detail = probe("Detail", j);
  // Set before the push, since the push is what hides the tab bar. The flag belongs to the pushed
  // screen, and popping that screen brings the bar back.
  detail->setHidesBottomBarWhenPushed(true);
  nav->pushViewController_animated(detail, false);
  EXPECT_TRUE(tabs->tabBar()->isHidden());
  nav->popViewControllerAnimated(false);
  EXPECT_FALSE(tabs->tabBar()->isHidden());
  // A popped screen has lost its parent and so finds no tab bar controller. Home still finds one,
  // through the navigation controller between them.
  EXPECT_EQ(detail->tabBarController(), nullptr);
  EXPECT_EQ(home->tabBarController(), tabs.get());
}

TEST(Navigation, BarButtonItemsShowAsButtonsThatRunTheirActionsWhileEnabled) {
  Journal j;
  auto a = probe("A", j);
  auto nav = kit::NavigationController::initWithRootViewController(a);
  auto window = uitest::showOnWindow(nav);
  int taps = 0;
  auto done = kit::BarButtonItem::initWithTitle_style_target_action("确定", kit::BarButtonItemStyle::Done,
                                                                     [&](kit::BarButtonItem&) { ++taps; });
  a->navigationItem()->setRightBarButtonItem(done);
  auto custom = std::make_shared<kit::Label>(kit::Rect(0, 0, 40, 14));
  custom->setText("张三");
  a->navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::initWithCustomView(custom));
  EXPECT_EQ(custom->superview(), nav->navigationBar().get());
  ASSERT_TRUE(UiDriver::tapText("确定"));
  EXPECT_EQ(taps, 1);
  done->setEnabled(false);
  EXPECT_FALSE(UiDriver::tapText("确定")) << "a disabled item takes no tap";
  EXPECT_EQ(taps, 1);
  // The item is already on the bar, so a change to it has to reach the button shown without
  // setting the item again.
  done->setTitle("保存");
  EXPECT_TRUE(UiDriver::findText("保存"));

  a->navigationItem()->setHidesBackButton(true);
  nav->setNavigationBarHidden(true);
  EXPECT_FALSE(UiDriver::findText("保存"));
}

TEST(Navigation, AppearanceStylesEveryBarWithoutLooksOfItsOwn) {
  auto& appearance = kit::NavigationBar::appearance();
  auto red = kit::Image::imageWithColor(kit::Color::redColor(), {320, 64});
  // The appearance is filled in before the controller is made, and the new bar has to pick it up
  // without being told. A value set on the bar itself wins over it, as the last check shows; the
  // pictures are compared as pointers, so the very same object must come back.
  appearance.backgroundImages[kit::BarMetrics::Default] = red;
  kit::TextAttributes title;
  title.foregroundColor = kit::Color::whiteColor();
  title.font = kit::Font::systemFontOfSize(18);
  appearance.titleTextAttributes = title;
  Journal j;
  auto nav = kit::NavigationController::initWithRootViewController(probe("首页", j));
  auto bar = nav->navigationBar();
  EXPECT_EQ(bar->backgroundImageForBarMetrics(kit::BarMetrics::Default), red);
  EXPECT_EQ(bar->titleLabel()->textColor(), kit::Color::whiteColor());
  EXPECT_EQ(bar->titleLabel()->font().pointSize(), 18);
  auto own = kit::Image::imageWithColor(kit::Color::blueColor());
  bar->setBackgroundImage_forBarMetrics(own, kit::BarMetrics::Default);
  EXPECT_EQ(bar->backgroundImageForBarMetrics(kit::BarMetrics::Default), own);
}

TEST(Navigation, TabSelectionByTapAsksTheDelegateWhichMayRefuse) {
  Journal j;
  auto first = probe("首页", j), second = probe("消息", j);
  auto tabs = std::make_shared<kit::TabBarController>();
  auto delegate = std::make_shared<TabsDelegate>(j);
  tabs->setDelegate(delegate);
  tabs->setViewControllers({first, second});
  auto window = uitest::showOnWindow(tabs);
  EXPECT_EQ(tabs->selectedIndex(), 0u);
  j.clear();

  // A refusal has to stop the selection before it has any effect: the journal holds the question
  // alone, so the second screen's view has not even been loaded.
  delegate->allow = false;
  auto item = tabs->tabBar()->viewForItem(second->tabBarItem().get());
  ASSERT_TRUE(item);
  ASSERT_TRUE(UiDriver::tap(*item));
  EXPECT_EQ(j, (Journal{"should 消息"}));
  EXPECT_EQ(tabs->selectedIndex(), 0u);

  delegate->allow = true;
  j.clear();
  ASSERT_TRUE(UiDriver::tap(*item));
  // The view loads on its first selection, not when the tabs are set. The switch is not animated,
  // so the whole sequence is there without moving the clock, and the delegate hears of it last.
  EXPECT_EQ(j, (Journal{"should 消息", "消息.viewDidLoad", "首页.viewWillDisappear", "消息.viewWillAppear",
                        "首页.viewDidDisappear", "消息.viewDidAppear", "did 消息"}));
  EXPECT_EQ(tabs->selectedViewController(), second);
  EXPECT_EQ(tabs->tabBar()->selectedItem(), second->tabBarItem());

  j.clear();
  tabs->setSelectedIndex(0);
  EXPECT_EQ(std::count_if(j.begin(), j.end(), [](auto& s) { return s.rfind("should", 0) == 0; }), 0)
      << "selection in code asks no delegate";
  EXPECT_EQ(tabs->selectedViewController(), first);
  // There are two tabs, so 7 is out of range; the call is ignored and the selection stays as it
  // was.
  tabs->setSelectedIndex(7);
  EXPECT_EQ(tabs->selectedIndex(), 0u);
}

TEST(Navigation, TabBarKeepsTheAppsOwnSubviewsAboveItsItemsAndShowsBadges) {
  Journal j;
  auto first = probe("首页", j), second = probe("消息", j);
  auto tabs = std::make_shared<kit::TabBarController>();
  tabs->setViewControllers({first, second});
  auto window = uitest::showOnWindow(tabs);
  auto bar = tabs->tabBar();
  auto dot = std::make_shared<kit::ImageView>(kit::Rect(205, 5, 12, 12));
  dot->setTag(777);
  bar->addSubview(dot);
  // Giving a shown screen a new item makes the bar rebuild its item views. The last subview is
  // drawn on top, so the dot must still be last afterwards or an item could cover it.
  second->setTabBarItem(kit::TabBarItem::initWithTitle_image_selectedImage("通知", nullptr, nullptr));
  EXPECT_EQ(bar->subviews().back(), dot) << "rebuilt items stay below the red dot";
  EXPECT_TRUE(UiDriver::findText("通知"));
  second->tabBarItem()->setBadgeValue("3");
  EXPECT_TRUE(UiDriver::findText("3"));
  second->tabBarItem()->setBadgeValue(std::nullopt);
  EXPECT_FALSE(UiDriver::findText("3"));
  bar->setSelectedImageTintColor(kit::Color::rgb255(228, 57, 60));
  EXPECT_EQ(bar->selectedImageTintColor(), kit::Color::rgb255(228, 57, 60));
}

TEST(Navigation, TappingTheSelectedTabPopsItsStackToTheRoot) {
  Journal j;
  auto root = probe("Root", j);
  auto nav = kit::NavigationController::initWithRootViewController(root);
  auto tabs = std::make_shared<kit::TabBarController>();
  tabs->setViewControllers({nav});
  auto window = uitest::showOnWindow(tabs);
  nav->pushViewController_animated(probe("Deep", j), false);
  // This tab is the selected one already, so the tap changes no selection and pops the stack
  // inside it instead. The clock is then moved on to let a running pop finish.
  ASSERT_TRUE(UiDriver::tap(*tabs->tabBar()->viewForItem(nav->tabBarItem().get())));
  AppHarness::shared().advance(1);
  EXPECT_EQ(nav->topViewController(), root);
}

TEST(Navigation, APreviousTitleThatWouldCrowdTheScreensTitleGivesWayToTheBackTitle) {
  const struct {
    const char* below;
    const char* title;
    const char* back;
  } cases[] = {
      {"消息提醒设置", "打卡提醒", "返回"},  // 8 points short of the title: crowded
      {"设置", "消息提醒设置", "设置"},      // far from it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.below);
    Journal j;
    auto nav = kit::NavigationController::initWithRootViewController(probe(c.below, j));
    auto window = uitest::showOnWindow(nav);
    nav->pushViewController_animated(probe(c.title, j), false);
    auto bar = nav->navigationBar();
    // Brings the bar's layout up to date, because the back title depends on how much room the
    // measured title leaves and the frame read below must match it.
    bar->layoutIfNeeded();
    EXPECT_EQ(bar->backButton()->currentTitle(), c.back);
    // Where a title centred on the 320 point bar begins, worked out from its measured width. A
    // title 80 wide starts at (320 - 80) / 2 = 120, so the back button has to end at 104 or
    // earlier.
    const double titleLeft = (320 - bar->titleLabel()->sizeThatFits({320, 44}).width) / 2;
    EXPECT_GE(titleLeft - bar->backButton()->frame().maxX(), 16) << "the back title keeps clear of the title";
  }
}
