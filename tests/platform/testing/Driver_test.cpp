/*
 * Tests the UI driver on a small form shown in a real window: finding views, dumping the screen,
 * tapping, typing, gestures, and the hooks for scrolling and row selection. Each test builds its
 * own Fixture, which puts a FormScreen inside a navigation controller and makes the window key and
 * visible. The driver's functions are static and look at what is on screen, so the window has to
 * be up before they are called. Checks read the result from the form itself, such as its tap count
 * or field text, besides the driver's return value.
 */
#include <gtest/gtest.h>

#include "foundation/Clock.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ProgressHUD.h"
#include "ui/TextField.h"
#include "ui/Window.h"

using kit::testing::AppHarness;
using kit::testing::UiDriver;

namespace {

// A screen with a label, a button and a field, as a sign-in page has.
class FormScreen : public kit::ViewController, public kit::TextFieldDelegate {
 public:
  int taps = 0;
  std::shared_ptr<kit::Label> label;
  std::shared_ptr<kit::Button> button;
  std::shared_ptr<kit::TextField> field;

  void viewDidLoad() override {
    // The title is the same text as the button's, and the test that counts matches for that text
    // relies on it.
    setTitle("登录");
    auto v = view();
    v->setBackgroundColor(kit::Color::whiteColor());
    label = std::make_shared<kit::Label>(kit::Rect(20, 80, 280, 30));
    label->setText("轻松办公·快乐生活");
    label->setTag(102);
    v->addSubview(label);
    field = std::make_shared<kit::TextField>(kit::Rect(20, 120, 280, 40));
    field->setPlaceholder("请输入验证码");
    field->setAccessibilityIdentifier("code");
    field->setDelegate(selfAs<kit::TextFieldDelegate>());
    v->addSubview(field);
    button = std::make_shared<kit::Button>(kit::Rect(20, 180, 280, 44));
    button->setTitle_forState("登录", kit::ControlStateNormal);
    button->addTarget_action_forControlEvents(this, [this](kit::Control&) { ++taps; }, kit::ControlEventTouchUpInside);
    v->addSubview(button);
  }

  // Digits only, at most six, as a code field would take them.
  bool textField_shouldChangeCharactersInRange_replacementString(kit::TextField& f, kit::Range,
                                                                const std::string& s) override {
    // An empty replacement is a deletion. It must pass whatever the length, or a full field could
    // never be shortened.
    if (s.empty()) return true;
    // Looks at the length before the key goes in: with five digits a sixth is taken, with six a
    // seventh is refused. Longer replacements are refused whole.
    return s.size() == 1 && std::isdigit(static_cast<unsigned char>(s[0])) && f.text().size() < 6;
  }
};

struct Fixture {
  std::shared_ptr<FormScreen> screen = std::make_shared<FormScreen>();
  // Members are initialised in the order they are declared, so screen must stay above nav, which
  // is built from it.
  std::shared_ptr<kit::NavigationController> nav = kit::NavigationController::initWithRootViewController(screen);
  std::shared_ptr<kit::Window> window = std::make_shared<kit::Window>();
  Fixture() {
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
  }
};

}  // namespace

TEST(Driver, FindsALabelByTextAndDumpsTheScreen) {
  Fixture f;
  auto found = UiDriver::findText("轻松办公·快乐生活");
  ASSERT_TRUE(found);
  EXPECT_EQ(found, f.screen->label);
  EXPECT_EQ(UiDriver::findTag(102), f.screen->label);
  EXPECT_EQ(UiDriver::findAccessibilityIdentifier("code"), f.screen->field);
  EXPECT_EQ(UiDriver::findText("请输入验证码"), f.screen->field) << "an empty field reads its placeholder";
  EXPECT_EQ(UiDriver::findAllText("登录").size(), 3u) << "the title, the button and the button's label";
  EXPECT_EQ(UiDriver::findClass("Label").size(), UiDriver::findAll<kit::Label>().size());

  f.screen->label->setHidden(true);
  EXPECT_FALSE(UiDriver::findText("轻松办公·快乐生活"));
  EXPECT_EQ(UiDriver::findText("轻松办公·快乐生活", false), f.screen->label) << "hidden views when asked";
  f.screen->label->setHidden(false);
  // The window is 320 wide, so a left edge at 400 puts the whole label outside it. The frame is
  // put back afterwards because the dump below expects it.
  f.screen->label->setFrame({400, 80, 100, 30});
  EXPECT_FALSE(UiDriver::findText("轻松办公·快乐生活")) << "off the screen's edge";
  f.screen->label->setFrame({20, 80, 280, 30});

  const std::string dump = UiDriver::dumpScreen();
  EXPECT_NE(dump.find("Window level=0 key"), std::string::npos) << dump;
  EXPECT_NE(dump.find("    Label (20, 80, 280, 30) \"轻松办公·快乐生活\" tag=102"), std::string::npos) << dump;
  EXPECT_NE(dump.find("TextField (20, 120, 280, 40) \"请输入验证码\" id=code"), std::string::npos) << dump;
  EXPECT_NE(dump.find("NavigationBar (0, 20, 320, 44)"), std::string::npos) << dump;
}

TEST(Driver, TapsReachOnlyUncoveredEnabledControls) {
  Fixture f;
  // Three views carry this text, yet the tap must reach the button and count once.
  EXPECT_TRUE(UiDriver::tapText("登录"));
  const int afterFirst = f.screen->taps;
  EXPECT_EQ(afterFirst, 1);
  f.screen->button->setEnabled(false);
  EXPECT_FALSE(UiDriver::tap(f.screen->button));
  f.screen->button->setEnabled(true);
  // Covers y from 150 to 250, which hides the whole button at 180 to 224. It is added last and so
  // lies on top.
  auto cover = kit::View::make(kit::Rect(0, 150, 320, 100));
  f.screen->view()->addSubview(cover);
  EXPECT_FALSE(UiDriver::tap(f.screen->button)) << "a view on top takes the touch";
  cover->removeFromSuperview();
  EXPECT_TRUE(UiDriver::tap(f.screen->button));
  // Only the two successful taps count. The refused ones on the disabled and the covered button
  // left the number alone.
  EXPECT_EQ(f.screen->taps, 2);
  auto hud = kit::ProgressHUD::showHUDAddedTo_animated(f.window, false);
  EXPECT_FALSE(UiDriver::tap(f.screen->button)) << "a toast over the window blocks taps";
  EXPECT_EQ(UiDriver::toasts().size(), 1u);
}

TEST(Driver, TypingGoesKeyByKeyThroughTheFieldsDelegate) {
  Fixture f;
  EXPECT_FALSE(UiDriver::type("1")) << "nothing focused";
  ASSERT_TRUE(UiDriver::typeInto(*f.screen->field, "1234"));
  EXPECT_EQ(f.screen->field->text(), "1234");
  // Typing stops at the first refused key: 5 goes in, x is refused and 6 is never tried, which
  // leaves 12345 and not 123456.
  EXPECT_FALSE(UiDriver::type("5x6")) << "the delegate refuses the letter";
  EXPECT_EQ(f.screen->field->text(), "12345");
  EXPECT_TRUE(UiDriver::type("6"));
  EXPECT_FALSE(UiDriver::type("7")) << "six at most";
  // Takes the field from six characters back to four, by way of the delegate's empty-replacement
  // case.
  EXPECT_TRUE(UiDriver::deleteBackward(2));
  EXPECT_EQ(f.screen->field->text(), "1234");
  EXPECT_EQ(UiDriver::findText("1234"), f.screen->field);
}

TEST(Driver, LongPressMovesTheClockAndSwipesReachRecognisers) {
  Fixture f;
  auto target = kit::View::make(kit::Rect(0, 300, 320, 200));
  f.screen->view()->addSubview(target);
  int pressed = 0, swiped = 0;
  auto press = std::make_shared<kit::LongPressGestureRecognizer>([&](kit::GestureRecognizer& g) {
    // The handler may run for other states of the same press, so only the start is counted.
    if (g.state() == kit::GestureRecognizerState::Began) ++pressed;
  });
  target->addGestureRecognizer(press);
  auto swipe = std::make_shared<kit::SwipeGestureRecognizer>([&](kit::GestureRecognizer&) { ++swiped; });
  swipe->setDirection(kit::SwipeGestureRecognizerDirectionLeft);
  target->addGestureRecognizer(swipe);

  const double t0 = kit::Clock::nowSeconds();
  EXPECT_TRUE(UiDriver::longPress(*target, 0.6));
  // A wait in real time could not come this close to 0.6, so the press must move the clock itself.
  EXPECT_NEAR(kit::Clock::nowSeconds() - t0, 0.6, 1e-6);
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(UiDriver::swipe(*target, kit::testing::SwipeDirection::Left, 120));
  EXPECT_EQ(swiped, 1);
  // True here means that the swipe was carried out, not that a recogniser took it. The unchanged
  // count shows that none did.
  EXPECT_TRUE(UiDriver::swipe(*target, kit::testing::SwipeDirection::Right, 120));
  EXPECT_EQ(swiped, 1) << "the recogniser only takes leftward swipes";
}

TEST(Driver, ScrollAndRowSelectionUseTheirHooks) {
  Fixture f;
  EXPECT_FALSE(UiDriver::selectRow(*f.screen->view(), 0, 1)) << "no table support installed";
  std::vector<long> rows;
  UiDriver::setRowSelector([&](kit::View&, long section, long row) {
    // Packs both indexes into one number: section 2 and row 3 give 203, so swapped arguments would
    // show as 302.
    rows.push_back(section * 100 + row);
    return true;
  });
  EXPECT_TRUE(UiDriver::selectRow(*f.screen->view(), 2, 3));
  EXPECT_EQ(rows, (std::vector<long>{203}));
  kit::Point scrolled;
  UiDriver::setScrollHandler([&](kit::View&, kit::Point offset) {
    scrolled = offset;
    return true;
  });
  EXPECT_TRUE(UiDriver::scroll(*f.screen->view(), {0, 108}));
  // The handler gets the offset just as it was passed to scroll.
  EXPECT_EQ(scrolled, (kit::Point{0, 108}));
}
