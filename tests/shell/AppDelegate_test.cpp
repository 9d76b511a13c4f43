// The application delegate's window and root: the login screen and the
// four-tab bar behind the 0.8 s fade, the red dot and the lock page, with the
// screens that have not landed standing in as placeholders.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ClassRegistry.h"
#include "foundation/UserDefaults.h"
#include "login/NewLoginViewController.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/NavigationController.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"
#include "ui/Window.h"

namespace {

using kit::Rect;
using kit::TransitionAnimation;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// Returns null for a real screen, and for a null object too, because dynamic_cast passes null
// through. The record belongs to the object, so the pointer must not be used after the object is
// gone.
const kit::PlaceholderRecord* recordOf(const kit::Object* object) {
  auto* placeholder = dynamic_cast<const kit::Placeholder*>(object);
  return placeholder ? &placeholder->placeholderRecord() : nullptr;
}

// The fixture holds strong references to the delegate and the window. A test that checks their
// release has to drop these first.
class AppDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::Application::shared().launch(std::make_shared<AppDelegate>()));
    app = AppDelegate::shared();
    ASSERT_TRUE(app);
    window = app->window();
    ASSERT_TRUE(window);
  }
  // The root fade on the window's layer: 0.8 s, ease in and out, from the top.
  void expectRootFade() {
    // Call this right after a root change, before the clock moves, since it expects the fade at
    // its start. It then advances 0.79 + 0.01 = 0.8 s, so the fade is over when it returns.
    auto fade = std::dynamic_pointer_cast<TransitionAnimation>(window->layer().animationForKey(kit::kTransitionKey));
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->type(), TransitionAnimation::Type::Fade);
    EXPECT_EQ(fade->subtype(), TransitionAnimation::Subtype::FromTop);
    EXPECT_DOUBLE_EQ(fade->duration(), 0.8);
    EXPECT_EQ(fade->timingFunction(), kit::TimingFunction::EaseInEaseOut);
    EXPECT_TRUE(fade->isRunning());
    harness().advance(0.79);
    EXPECT_TRUE(fade->isRunning());
    harness().advance(0.01);
    EXPECT_TRUE(fade->hasStopped());
    EXPECT_TRUE(fade->finished());
  }
  std::shared_ptr<AppDelegate> app;
  std::shared_ptr<kit::Window> window;
};

TEST_F(AppDelegateTest, TheLaunchMakesAWhiteKeyWindowAndSignedOutShowsTheLoginScreen) {
  EXPECT_TRUE(window->isKeyWindow());
  EXPECT_EQ(window->frame(), Rect(0, 0, 320, 568));
  EXPECT_EQ(window->backgroundColor(), kit::Color::whiteColor());
  ASSERT_TRUE(window->rootViewController());
  // The empty root of the launch is replaced by the first screen.
  EXPECT_EQ(window->rootViewController()->className(), "NewLoginViewController");
  EXPECT_EQ(app->tabVC(), nullptr);

  auto byName = kit::ClassRegistry::shared().create("AppDelegate");
  EXPECT_TRUE(std::dynamic_pointer_cast<AppDelegate>(byName)) << "the process entry makes it by name";
}

TEST_F(AppDelegateTest, TheLoginScreenBecomesTheRootOnceAndIsKept) {
  app->showLoginView();
  auto root = window->rootViewController();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->className(), "NewLoginViewController");
  EXPECT_EQ(root, app->newLoginVC());
  EXPECT_FALSE(recordOf(root.get())) << "the real login screen, no placeholder";
  EXPECT_EQ(root->valueForKey("hiddenYanZhengMaStr"), kit::Value("NO"));
  // This is the fade from the launch: the login screen was already the root when showLoginView()
  // was called, and the clock has not moved since.
  expectRootFade();

  // "YES" is a marker. Showing the screen anew sets the value back to "NO", so finding "YES"
  // afterwards proves that the call returned without doing anything.
  root->setValue_forKey(kit::Value("YES"), "hiddenYanZhengMaStr");
  app->showLoginView();
  EXPECT_EQ(window->rootViewController(), root);
  EXPECT_EQ(root->valueForKey("hiddenYanZhengMaStr"), kit::Value("YES")) << "already the root: nothing happens";
  EXPECT_FALSE(window->layer().animationForKey(kit::kTransitionKey)) << "and no fade";

  app->showTabView();
  harness().advance(0.8);
  app->showLoginView();
  // The delegate keeps its login screen while the tabs are the root. Coming back reuses that
  // object and resets the marker to "NO".
  EXPECT_EQ(window->rootViewController(), root) << "the same login screen after the tabs";
  EXPECT_EQ(root->valueForKey("hiddenYanZhengMaStr"), kit::Value("NO"));
}

// A sign-in screen of a class derived from the login screen is one too.
class DerivedLogin : public NewLoginViewController {
 public:
  // The name differs from the base class, so a check by class name would miss this screen. It has
  // to be recognised by its type.
  std::string className() const override { return "DerivedLoginViewController"; }
};

TEST_F(AppDelegateTest, ALoginScreenOfADerivedClassAtTheRootIsKept) {
  // The launch's fade must be over first, or the check at the end would find it and take it for a
  // new one.
  harness().advance(0.8);  // the launch's own fade to the login screen
  auto derived = std::make_shared<DerivedLogin>();
  // The root is set directly on the window, past the delegate, so the delegate did not create this
  // login screen and must recognise it at the root.
  window->setRootViewController(derived);
  derived->setValue_forKey(kit::Value("YES"), "hiddenYanZhengMaStr");
  app->showLoginView();
  EXPECT_EQ(window->rootViewController(), derived);
  EXPECT_EQ(derived->valueForKey("hiddenYanZhengMaStr"), kit::Value("YES"));
  EXPECT_FALSE(window->layer().animationForKey(kit::kTransitionKey)) << "no fade: nothing was replaced";
}

TEST_F(AppDelegateTest, TheTabBarHoldsFourNewTabsWithTheirItemsAndAHiddenRedDot) {
  app->showTabView();
  auto tabs = app->tabVC();
  ASSERT_TRUE(tabs);
  EXPECT_EQ(window->rootViewController(), tabs);
  expectRootFade();
  EXPECT_EQ(tabs->selectedIndex(), 0u);
  EXPECT_FALSE(tabs->tabBar()->isHidden());
  // The tab bar controller holds its delegate weakly, hence the lock(). A strong reference would
  // form a cycle with the application delegate, which keeps the tab bar controller.
  EXPECT_EQ(tabs->delegate().lock().get(), static_cast<kit::TabBarControllerDelegate*>(app.get()));
  EXPECT_EQ(tabs->tabBar()->backgroundColor(), kit::Color::whiteColor());
  EXPECT_EQ(tabs->tabBar()->selectedImageTintColor(), kit::Color::rgb255(0xE4, 0x39, 0x3C)) << "the default skin";

  struct Tab {
    std::string className, initializer, title, image, selected;
  };
  const std::vector<Tab> expected = {
      {"KTLONewHomeViewController", "initWithUserType:andUserSex:", "首页", "tab-bar_home.png",
       "tab-bar_home_pressed.png"},
      {"AddressBookViewController", "initWithNibName:bundle:", "通讯录", "tab-bar_adress-book.png",
       "tab-bar_adress-book_pressed.png"},
      {"MessageCenterViewController", "initWithNibName:bundle:", "消息", "tab-bar_news.png",
       "tab-bar_news_pressed.png"},
      {"MinePageViewController", "init", "我", "tab-bar_me.png", "tab-bar_me_pressed.png"},
  };
  // Listed in the same order as the expected tabs, because the loop matches the two by index.
  const std::vector<std::shared_ptr<kit::ViewController>> kept = {app->KTLoNewHomeVC(), app->addressBookVC(),
                                                                  app->informationVC(), app->userCenterVC()};
  ASSERT_EQ(tabs->viewControllers().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].className);
    auto nav = std::dynamic_pointer_cast<kit::NavigationController>(tabs->viewControllers()[i]);
    ASSERT_TRUE(nav);
    auto root = nav->topViewController();
    ASSERT_TRUE(root);
    // The delegate's accessor and the tab must give the same object, not just two screens of the
    // same class.
    EXPECT_EQ(root, kept[i]);
    EXPECT_EQ(root->className(), expected[i].className);
    // Every tab has landed: no tab root is a placeholder.
    EXPECT_FALSE(recordOf(root.get()));
    auto item = root->tabBarItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title(), expected[i].title);
    EXPECT_EQ(item->image(), kit::Image::imageNamed(expected[i].image));
    EXPECT_EQ(item->selectedImage(), kit::Image::imageNamed(expected[i].selected));
  }

  auto dot = app->dotImage();
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->superview(), tabs->tabBar().get());
  const double w = tabs->tabBar()->frame().width(), h = tabs->tabBar()->frame().height();
  // The bar is 320 wide, so x is 320 * 0.625 + 5 = 205, just right of the middle of the third tab,
  // which spans 160 to 240. A tenth of the height is rounded up to 5. The next check fixes the
  // numbers themselves.
  EXPECT_EQ(dot->frame(), Rect(std::ceil(w * 0.625 + 5), std::ceil(h * 0.1), 12, 12));
  EXPECT_EQ(dot->frame(), Rect(205, 5, 12, 12));
  EXPECT_TRUE(dot->isHidden());
  EXPECT_EQ(dot->image(), kit::Image::imageNamed("redDot"));
  EXPECT_EQ(dot->backgroundColor(), kit::Color::clear());

  app->showTabView();
  // The old tab bar and its screens are still held here, so a new object cannot reuse their
  // addresses and the comparison is reliable.
  EXPECT_NE(app->tabVC(), tabs) << "a new tab bar each time";
  EXPECT_NE(app->KTLoNewHomeVC(), kept[0]);
  EXPECT_EQ(window->rootViewController(), app->tabVC());
}

// The phone's process ends with the application; here it outlives it, and
// a screen that held the delegate back kept it and every loaded tab alive.
TEST_F(AppDelegateTest, TheTerminationLetsTheDelegateAndItsLoadedScreensGo) {
  app->showTabView();
  harness().advance(0.8);
  auto home = app->KTLoNewHomeVC();
  ASSERT_TRUE(home);
  // The release is tested with a screen whose view exists, since what a screen sets up while
  // loading may be what holds the delegate back.
  ASSERT_TRUE(home->isViewLoaded()) << "the first tab's screen has loaded its view";
  // Weak pointers watch the objects without keeping them alive. The strong ones, the fixture's own
  // included, are dropped below, so whatever survives the termination is held by something else.
  std::weak_ptr<AppDelegate> delegate = app;
  std::weak_ptr<kit::ViewController> tabs = app->tabVC(), shown = home;
  std::weak_ptr<kit::Window> keyWindow = window;
  home.reset();
  app.reset();
  window.reset();

  kit::Application::shared().terminate();
  EXPECT_TRUE(delegate.expired());
  EXPECT_TRUE(tabs.expired());
  EXPECT_TRUE(shown.expired());
  EXPECT_TRUE(keyWindow.expired());
}

TEST_F(AppDelegateTest, WithAGestureLockTheTabsComeWithTheLockPage) {
  app->showTabView();
  EXPECT_FALSE(window->subviewWithTag(AppDelegate::kLockPageTag)) << "no gesture lock set";

  kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("1"), "isHaveLocalPsw");
  // The key is read when the tabs are shown, so the tabs already on screen get no lock page until
  // this second call.
  app->showTabView();
  auto lock = window->subviewWithTag(AppDelegate::kLockPageTag);
  ASSERT_TRUE(lock);
  EXPECT_EQ(lock->className(), "KTLockView");
  EXPECT_EQ(lock->superview(), window.get());
  // The lock page has the size of the whole window, so it covers the tab bar as well as the
  // content.
  EXPECT_EQ(lock->frame(), Rect(0, 0, 320, 568));
  EXPECT_TRUE(kit::testing::UiDriver::isOnScreen(*lock));

  app->showLockPageforKTLO();
  std::size_t locks = 0;
  // subviewWithTag() returns a single match and would hide a leftover, so the pages with the tag
  // are counted.
  for (auto& sub : window->subviews())
    if (sub->tag() == AppDelegate::kLockPageTag) ++locks;
  EXPECT_EQ(locks, 1u) << "a new lock page replaces the old one";
  EXPECT_NE(window->subviewWithTag(AppDelegate::kLockPageTag), lock);
}

}  // namespace
