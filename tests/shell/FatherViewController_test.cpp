// The base screen through a derived screen: taps end editing and still reach
// the control under them, the background and foreground hooks run until the
// screen first disappears, the back actions and the "coming soon" alert.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/NotificationCenter.h"
#include "shell/AppDelegate.h"
#include "shell/FatherViewController.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

using kit::testing::UiDriver;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// A screen built on the base, as the feature screens are: a field, a button
// and the two hooks, each counted.
class FormScreen : public FatherViewController {
 public:
  void viewDidLoad() override {
    FatherViewController::viewDidLoad();
    field = std::make_shared<kit::TextField>(kit::Rect(20, 100, 280, 40));
    field->setPlaceholder(std::string("姓名"));
    view()->addSubview(field);
    button = std::make_shared<kit::Button>(kit::Rect(20, 200, 280, 44));
    button->setTitle_forState(std::string("提交"), kit::ControlStateNormal);
    // The handler captures the plain this pointer. A shared_ptr to the screen would make screen
    // and button keep each other alive, and the test that waits for the screen to expire would
    // fail.
    button->addTarget_action_forControlEvents(
        this, [this](kit::Control&) { ++buttonTaps; }, kit::ControlEventTouchUpInside);
    view()->addSubview(button);
  }
  void applicationDidEnterBackground() override { ++backgrounds; }
  void applicationWillEnterForeground() override { ++foregrounds; }
  // Empty while the weak reference is unset, which is the case until the view has loaded, and
  // again if the delegate itself is gone.
  std::shared_ptr<AppDelegate> appDelegate() const { return _appDelegate.lock(); }

  std::shared_ptr<kit::TextField> field;
  std::shared_ptr<kit::Button> button;
  int buttonTaps = 0, backgrounds = 0, foregrounds = 0;
};

class BaseScreenTest : public ::testing::Test {
 protected:
  // The screen goes on top of a plain root, so a back action has something to return to. It is
  // pushed without animation into a visible window, because typing and tapping need it on screen
  // at once.
  void SetUp() override {
    screen = kit::ViewController::make<FormScreen>();
    nav = kit::NavigationController::initWithRootViewController(kit::ViewController::make());
    window = std::make_shared<kit::Window>();
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->pushViewController_animated(screen, false);
    ASSERT_TRUE(UiDriver::isOnScreen(*screen->view()));
  }
  // One call is one full round trip, so each hook still being observed should count up by exactly
  // one.
  void leaveAndReturn() {
    kit::Application::shared().enterBackground();
    kit::Application::shared().enterForeground();
  }

  std::shared_ptr<FormScreen> screen;
  std::shared_ptr<kit::NavigationController> nav;
  std::shared_ptr<kit::Window> window;
};

TEST_F(BaseScreenTest, ATapOnTheButtonEndsEditingAndTriggersTheButton) {
  ASSERT_TRUE(UiDriver::typeInto(*screen->field, "张三"));
  // Without this precondition the later check that the field lost focus could pass on a field that
  // never had it.
  ASSERT_TRUE(screen->field->isFirstResponder());
  EXPECT_TRUE(UiDriver::tap(*screen->button));
  EXPECT_FALSE(screen->field->isFirstResponder());
  EXPECT_EQ(screen->buttonTaps, 1);
  EXPECT_EQ(screen->field->text(), "张三");
}

TEST_F(BaseScreenTest, ATapAnywhereEndsEditingButADragDoesNot) {
  ASSERT_TRUE(UiDriver::typeInto(*screen->field, "李四"));
  // The drag has to leave the focus alone, so the same field can serve for the tap that follows.
  ASSERT_TRUE(UiDriver::pan(*screen->view(), {0, 60}));
  EXPECT_TRUE(screen->field->isFirstResponder()) << "a drag is no tap";
  // The point lies below the field, which ends at y 140, and the button, which ends at y 244, so
  // the tap lands on no control.
  EXPECT_TRUE(UiDriver::tapAt({160, 400}));
  EXPECT_FALSE(screen->field->isFirstResponder());
}

TEST_F(BaseScreenTest, TheHooksFollowTheSharedApplicationUntilTheScreenFirstDisappears) {
  leaveAndReturn();
  EXPECT_EQ(screen->backgrounds, 1);
  EXPECT_EQ(screen->foregrounds, 1);

  // The same names from another sender are not the application's.
  int other = 0;
  // The sender here is the address of a local variable. The count stays at 1 only if the observer
  // was registered for the application object and not for the name alone.
  kit::NotificationCenter::defaultCenter().post(kit::notifications::kApplicationDidEnterBackground, {}, {}, &other);
  EXPECT_EQ(screen->backgrounds, 1);

  // Covering the screen makes it disappear, which ends the observing, and the pop brings it back.
  // The second round trip then leaves both counts at 1.
  nav->pushViewController_animated(kit::ViewController::make(), false);
  nav->popViewControllerAnimated(false);
  ASSERT_EQ(nav->topViewController(), screen);
  leaveAndReturn();
  EXPECT_EQ(screen->backgrounds, 1) << "not observed again after coming back";
  EXPECT_EQ(screen->foregrounds, 1);
}

TEST_F(BaseScreenTest, UnregisteringStopsTheHooksAtOnce) {
  // Called while the screen is still showing, so the zeros come from this call and not from a
  // disappearance.
  screen->unregisterAsObserver();
  leaveAndReturn();
  EXPECT_EQ(screen->backgrounds, 0);
  EXPECT_EQ(screen->foregrounds, 0);
}

TEST_F(BaseScreenTest, AScreenThatIsGoneHearsNothing) {
  // The navigation stack and the fixture both own the screen. Both references are dropped below,
  // and the weak pointer then shows whether anything else kept it alive.
  std::weak_ptr<FormScreen> weak = screen;
  nav->setViewControllers({nav->viewControllers().front()});
  screen.reset();
  ASSERT_TRUE(weak.expired());
  leaveAndReturn();  // must not reach freed memory
  // The count covers the name as a whole, so an observer left behind by another object would fail
  // this check too.
  EXPECT_EQ(kit::NotificationCenter::defaultCenter().observerCount(kit::notifications::kApplicationDidEnterBackground),
            0u);
}

TEST_F(BaseScreenTest, BackActionsPopAnimatedOrAtOnce) {
  // The lambdas capture nothing, so they convert to plain function pointers, and the screen is
  // passed in when the case runs.
  struct Case {
    const char* name;
    void (*act)(FormScreen&);
    bool animated;
  };
  const Case cases[] = {
      {"backVCButtonAction", [](FormScreen& s) { s.backVCButtonAction(nullptr); }, true},
      {"selectorPush", [](FormScreen& s) { s.selectorPush(); }, true},
      {"backAndShowRightVC", [](FormScreen& s) { s.backAndShowRightVC(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case uses the push made in SetUp; the later ones find the screen popped by the
    // case before and push it again.
    if (nav->topViewController() != screen) {
      nav->pushViewController_animated(screen, false);
      harness().advance(1);
    }
    c.act(*screen);
    // The controller leaves the stack at once in all three cases; with animation only its view
    // stays behind, until the transition time has passed.
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(screen->view()->superview() != nullptr, c.animated) << "an animated pop leaves the view until it ends";
    harness().advance(kit::NavigationController::kTransitionDuration);
    EXPECT_FALSE(screen->view()->superview());
  }
  nav->pushViewController_animated(screen, false);
  // Unlike selectorPush, which pops in the cases above, this call leaves the screen on top of the
  // stack.
  screen->selectorPop();
  EXPECT_EQ(nav->topViewController(), screen);
}

TEST_F(BaseScreenTest, TheComingSoonAlertHasOneButtonThatOnlyClosesIt) {
  screen->baseShowAlter();
  auto alerts = UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->title(), std::optional<std::string>("敬请期待哦"));
  EXPECT_FALSE(alerts[0]->message());
  ASSERT_EQ(alerts[0]->numberOfButtons(), 1);
  EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "确定");
  // The cast matters because a base class part can sit at another address than the whole object;
  // both sides must be pointers to the same base.
  EXPECT_EQ(alerts[0]->delegate().lock().get(), static_cast<kit::AlertViewDelegate*>(screen.get()));
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  // The clock is moved past the closing animation before the list of alerts is expected to be
  // empty.
  harness().advance(kit::AlertView::kDismissDuration);
  EXPECT_TRUE(UiDriver::alerts().empty());
  EXPECT_EQ(nav->topViewController(), screen);
}

TEST_F(BaseScreenTest, EveryOrientationButUpsideDownRotates) {
  using O = kit::InterfaceOrientation;
  EXPECT_TRUE(screen->shouldAutorotateToInterfaceOrientation(O::Portrait));
  EXPECT_TRUE(screen->shouldAutorotateToInterfaceOrientation(O::LandscapeLeft));
  EXPECT_TRUE(screen->shouldAutorotateToInterfaceOrientation(O::LandscapeRight));
  EXPECT_FALSE(screen->shouldAutorotateToInterfaceOrientation(O::PortraitUpsideDown));
}

TEST(BaseScreen, TheLoadedViewRefersToTheApplicationDelegate) {
  // The launch must come first, since it is what puts in place the delegate that the screen picks
  // up when its view loads.
  kit::Application::shared().launch(std::make_shared<AppDelegate>());
  auto screen = kit::ViewController::make<FormScreen>();
  EXPECT_FALSE(screen->appDelegate());
  // Called for its side effect: the first request for the view loads it and runs viewDidLoad,
  // where the reference is taken.
  screen->view();
  ASSERT_TRUE(screen->appDelegate());
  EXPECT_EQ(screen->appDelegate(), AppDelegate::shared());
}

}  // namespace
