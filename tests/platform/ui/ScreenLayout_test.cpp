// The screen as the phone lays it out: screens below an opaque navigation
// bar whose background reaches up under the status bar, bar buttons in the
// bar's tint, tab items that keep their titles, one screen size for the
// device and the views, and a picture of the screen with every window and
// the status bar.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "ScreenProbe.h"
#include "foundation/DeviceProfile.h"
#include "testing/AppHarness.h"
#include "ui/ActionSheet.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Painter.h"
#include "ui/ScreenPicture.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"

using kit::Color;
using kit::Rect;
using kit::testing::AppHarness;
using uitest::Journal;
using uitest::probe;

namespace {

using RGBA = kit::Image::RGBA;

// Compares red, green and blue one by one and leaves alpha out. The default tolerance takes 247
// for 255, but not 246.
bool near(RGBA a, RGBA b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of the colour inside r (pixels), at most tolerance off.
int countOf(const kit::Image& image, Rect r, RGBA colour) {
  // r is in pixels, so rects written in points fit pictures drawn at scale 1, as in the tests
  // below. With whole-number rects the far edges are left out, and a count equal to width times
  // height means the area is filled entirely.
  int n = 0;
  for (int y = static_cast<int>(r.minY()); y < r.maxY(); ++y)
    for (int x = static_cast<int>(r.minX()); x < r.maxX(); ++x)
      if (near(image.pixelAt(x, y), colour)) ++n;
  return n;
}

constexpr RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// A screen whose view is green, so a picture tells where it lies.
std::shared_ptr<uitest::ProbeScreen> greenScreen(const std::string& name, Journal& j) {
  auto screen = probe(name, j);
  screen->view()->setBackgroundColor(Color::greenColor());
  return screen;
}

// Bar looks and the device profile are shared by the whole process, so TearDown puts both back;
// otherwise a red bar or another screen size would leak into the next test. Tests that want the
// skin call styleBars before they build their bars.
class ScreenLayout : public ::testing::Test {
 protected:
  void TearDown() override {
    kit::NavigationBar::appearance() = {};
    kit::DeviceProfile::current().reset();
  }
  // The bar as the app styles every bar: an opaque red picture, white tint.
  static void styleBars() {
    auto& looks = kit::NavigationBar::appearance();
    // 64 points high: 20 for the status bar and 44 for the navigation bar under it.
    looks.backgroundImages[kit::BarMetrics::Default] = kit::Image::imageWithColor(Color::redColor(), {320, 64});
    looks.tintColor = Color::whiteColor();
  }
  // GoogleTest builds a new fixture object for each test, so no entries carry over from one test
  // to another.
  Journal j;
};

// The screen starts at 64 when the bar is shown and either has a background picture or isn't
// translucent. In the first case the picture wins over the translucent flag. Otherwise the screen
// takes all 568 points, and below the bar it gets 568 - 64 = 504.
TEST_F(ScreenLayout, ScreensLieBelowAnOpaqueBarAndFillTheViewWithoutOne) {
  const struct {
    const char* name;
    bool picture, translucent, hidden;
    Rect content;
  } cases[] = {
      {"the skin's picture", true, true, false, {0, 64, 320, 504}},
      {"opaque without a picture", false, false, false, {0, 64, 320, 504}},
      {"translucent without a picture", false, true, false, {0, 0, 320, 568}},
      {"hidden", true, true, true, {0, 0, 320, 568}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared on each turn, since the first case's picture would otherwise make the later bars
    // opaque as well.
    kit::NavigationBar::appearance() = {};
    if (c.picture) styleBars();
    auto root = probe("A", j);
    auto nav = kit::NavigationController::initWithRootViewController(root);
    nav->navigationBar()->setTranslucent(c.translucent);
    nav->setNavigationBarHidden(c.hidden);
    auto window = uitest::showOnWindow(nav);
    // Holds for the hidden case too: hiding the bar leaves its frame as it was.
    EXPECT_EQ(nav->navigationBar()->frame(), Rect(0, 20, 320, 44));
    EXPECT_EQ(root->view()->frame(), c.content);
    auto pushed = probe("B", j);
    nav->pushViewController_animated(pushed, true);
    // Lets the push animation run out, so the frame read next is the resting one and not one from
    // the slide.
    AppHarness::shared().advance(kit::NavigationController::kTransitionDuration);
    EXPECT_EQ(pushed->view()->frame(), c.content) << "a pushed screen lies where the root did";
    nav->popViewControllerAnimated(false);
    EXPECT_EQ(root->view()->frame(), c.content);
  }
}

TEST_F(ScreenLayout, HidingTheBarGivesTheScreenTheWholeViewAndShowingItTakesItBack) {
  styleBars();
  auto root = probe("A", j);
  auto nav = kit::NavigationController::initWithRootViewController(root);
  auto window = uitest::showOnWindow(nav);
  // Done after the window is up, and the frame is read straight away: the screen must be laid out
  // anew within the call, without a pump.
  nav->setNavigationBarHidden(true);
  EXPECT_EQ(root->view()->frame(), Rect(0, 0, 320, 568));
  nav->setNavigationBarHidden(false);
  EXPECT_EQ(root->view()->frame(), Rect(0, 64, 320, 504));
}

TEST_F(ScreenLayout, TheBarsBackgroundReachesUnderTheStatusBarAndTheScreenStartsBelowIt) {
  styleBars();
  auto nav = kit::NavigationController::initWithRootViewController(greenScreen("A", j));
  auto window = uitest::showOnWindow(nav);
  // At scale 1 a pixel is a point, so the layout's rects can be counted directly.
  auto picture = kit::Painter::render(*window, 1);
  EXPECT_EQ(countOf(*picture, {0, 0, 320, 20}, kRed), 320 * 20) << "under the status bar";
  // Stops at 100 because the title further right is drawn in another colour and would spoil the
  // full count of 4400.
  EXPECT_EQ(countOf(*picture, {0, 20, 100, 44}, kRed), 100 * 44) << "the bar itself, left of its title";
  EXPECT_EQ(countOf(*picture, {0, 64, 320, 504}, kGreen), 320 * 504) << "the screen, whole, below the bar";
}

TEST_F(ScreenLayout, BarButtonsAndTheBackButtonShowTheBarsTint) {
  styleBars();
  auto root = probe("消息中心", j);
  auto nav = kit::NavigationController::initWithRootViewController(root);
  auto window = uitest::showOnWindow(nav);
  auto list = probe("系统消息", j);
  auto clear = kit::BarButtonItem::initWithTitle_style_target_action("清空", kit::BarButtonItemStyle::Done, nullptr);
  list->navigationItem()->setRightBarButtonItem(clear);
  auto own = kit::BarButtonItem::initWithTitle_style_target_action("编辑", kit::BarButtonItemStyle::Plain, nullptr);
  // The other item, clear, gets no tint of its own and so shows what the bar hands down.
  own->setTintColor(Color::redColor());
  // Asks for the back button to stay beside the left item, as the test reads the colours of both.
  list->navigationItem()->setLeftItemsSupplementBackButton(true);
  list->navigationItem()->setLeftBarButtonItem(own);
  nav->pushViewController_animated(list, false);
  const auto& bar = nav->navigationBar();
  // What the titles are drawn in.
  auto ink = [](const std::shared_ptr<kit::Button>& button) { return button->titleLabel()->textColor(); };
  // The back button carries the title of the screen below, not of the one just pushed.
  EXPECT_EQ(bar->backButton()->titleForState(kit::ControlStateNormal), "消息中心");
  EXPECT_EQ(ink(bar->backButton()), Color::whiteColor());
  EXPECT_EQ(ink(clear->button()), Color::whiteColor());
  EXPECT_EQ(ink(own->button()), Color::redColor()) << "an item's own tint wins";

  // A tint set later reaches the buttons already shown.
  bar->setTintColor(Color::black());
  // Read from the same buttons without another push or layout, so the new tint must have gone to
  // them directly.
  EXPECT_EQ(ink(clear->button()), Color::black());
  EXPECT_EQ(ink(bar->backButton()), Color::black());
}

TEST_F(ScreenLayout, ATabKeepsTheTitleOfTheItemItWasGiven) {
  // The two differ in one thing: given gets a tab item of its own next, while plain is left to
  // have one made for it.
  auto given = probe("消息", j), plain = probe("我", j);
  given->setTabBarItem(kit::TabBarItem::initWithTitle_image_selectedImage("消息", nullptr, nullptr));
  auto tabs = std::make_shared<kit::TabBarController>();
  tabs->setViewControllers({kit::NavigationController::initWithRootViewController(given),
                            kit::NavigationController::initWithRootViewController(plain)});
  auto window = uitest::showOnWindow(tabs);
  // Held from before the titles change, so the last check shows that this very item was updated
  // and not replaced by a new one.
  const auto made = plain->tabBarItem();
  given->setTitle(std::string("消息中心"));
  plain->setTitle(std::string("个人中心"));
  EXPECT_EQ(given->navigationItem()->title(), "消息中心");
  // The tab shows the item of the screen inside the navigation controller. The new title goes to
  // that screen's navigation item and leaves the tab's "消息" alone.
  EXPECT_EQ(tabs->tabBar()->items()[0]->title(), "消息");
  EXPECT_EQ(made->title(), "个人中心") << "an item made for the screen follows its title";
}

// Notes the size of its view when it lays itself out, as screens do in
// viewDidLoad.
class SizingScreen : public kit::ViewController {
 public:
  // Copies the size at the time of loading, so a later layout can't hide a view that was loaded
  // too large or too small.
  void viewDidLoad() override { loadedSize = view()->bounds().size; }
  kit::Size loadedSize;
};

TEST_F(ScreenLayout, AScreensViewIsLoadedAtTheSizeOfWhereItStandsBelowTheBarAndAboveAShownTabBar) {
  styleBars();
  // The test doesn't touch view() before the screen is on a window, as asking for it earlier could
  // load it before its place is known.
  auto alone = std::make_shared<SizingScreen>();
  auto nav = kit::NavigationController::initWithRootViewController(alone);
  auto window = uitest::showOnWindow(nav);
  EXPECT_EQ(alone->loadedSize, (kit::Size{320, 504})) << "below the bar";

  auto tabRoot = std::make_shared<SizingScreen>();
  auto tabNav = kit::NavigationController::initWithRootViewController(tabRoot);
  auto tabs = std::make_shared<kit::TabBarController>();
  tabs->setViewControllers({tabNav});
  auto tabWindow = uitest::showOnWindow(tabs);
  // 568 less 64 for the bars at the top and 49 for the tab bar leaves 455.
  EXPECT_EQ(tabRoot->loadedSize, (kit::Size{320, 455})) << "above the tab bar";
  EXPECT_EQ(tabRoot->view()->frame(), Rect(0, 64, 320, 455));
  EXPECT_EQ(tabRoot->view()->frame().maxY(), tabs->tabBar()->frame().minY());

  auto pushed = std::make_shared<SizingScreen>();
  tabNav->pushViewController_animated(pushed, false);
  EXPECT_EQ(pushed->loadedSize, (kit::Size{320, 455})) << "the tab bar still shows";
  auto barless = std::make_shared<SizingScreen>();
  // Set before the push, because the view is loaded during it and must already get the 49 points
  // the tab bar gives up.
  barless->setHidesBottomBarWhenPushed(true);
  tabNav->pushViewController_animated(barless, false);
  EXPECT_TRUE(tabs->tabBar()->isHidden());
  EXPECT_EQ(barless->loadedSize, (kit::Size{320, 504})) << "the tab bar is hidden: down to the bottom";
  // Goes back past two screens at once. The root doesn't hide the tab bar, so the bar returns and
  // the root is 455 high again.
  tabNav->popToRootViewControllerAnimated(false);
  EXPECT_FALSE(tabs->tabBar()->isHidden());
  EXPECT_EQ(tabRoot->view()->frame(), Rect(0, 64, 320, 455));
}

TEST_F(ScreenLayout, TheScreenIsTheDevicesSizeAndPicturesOfEachSizeWork) {
  const struct {
    double width, height;
  } sizes[] = {{320, 480}, {320, 568}, {375, 667}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    // Comes before the window and its views are made, so that they take the new size. TearDown
    // brings the profile back.
    kit::DeviceProfile::current().setScreenSize(size.width, size.height);
    EXPECT_EQ(kit::Screen::bounds(), Rect(0, 0, size.width, size.height));
    EXPECT_EQ(kit::Screen::applicationFrame(), Rect(0, 20, size.width, size.height - 20));
    EXPECT_EQ(kit::Application::shared().statusBarFrame(), Rect(0, 0, size.width, 20));
    styleBars();
    auto root = greenScreen("A", j);
    auto tabs = std::make_shared<kit::TabBarController>();
    tabs->setViewControllers({kit::NavigationController::initWithRootViewController(root)});
    auto window = uitest::showOnWindow(tabs);
    EXPECT_EQ(window->frame(), Rect(0, 0, size.width, size.height));
    // For the smallest size this is 480 - 64 - 49 = 367 points, for the largest 667 - 64 - 49 =
    // 554.
    EXPECT_EQ(root->view()->frame(), Rect(0, 64, size.width, size.height - 64 - 49)) << "above the tab bar";
    EXPECT_EQ(tabs->tabBar()->frame(), Rect(0, size.height - 49, size.width, 49));

    // Two pixels to a point, so 375 x 667 gives 750 x 1334. The pixel checked below lies 60 points
    // above the bottom, which is 11 above the 49-point tab bar.
    auto picture = kit::ScreenPicture::render(2);
    EXPECT_EQ(picture->pixelWidth(), size.width * 2);
    EXPECT_EQ(picture->pixelHeight(), size.height * 2);
    // The screen's green fills to the right edge, just above the tab bar.
    EXPECT_TRUE(near(picture->pixelAt(static_cast<int>(size.width * 2) - 2, static_cast<int>(size.height - 60) * 2),
                     kGreen));
    // The picture takes in the windows on screen, so this one is hidden before the next size is
    // drawn.
    window->setWindowHidden(true);
  }
}

TEST_F(ScreenLayout, APictureOfTheScreenShowsTheAlertWindowOverTheApp) {
  auto root = greenScreen("A", j);
  auto window = uitest::showOnWindow(root);
  const auto before = kit::ScreenPicture::render(1);
  EXPECT_TRUE(near(before->pixelAt(160, 300), kGreen));

  auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string("提示"), std::string("确定清空当前全部消息吗"), {}, std::string("取消"), {"确定"});
  alert->show();
  AppHarness::shared().pump();
  const auto shown = kit::ScreenPicture::render(1);
  // Four points below the middle of the top edge: inside the panel, yet above its title.
  const RGBA panel = shown->pixelAt(static_cast<int>(alert->frame().midX()), static_cast<int>(alert->frame().minY()) + 4);
  EXPECT_GT(panel.r + panel.g + panel.b, 600) << "the alert's light panel";
  // A point of the app above the alert. Its green was 255 before; between 80 and 200 it is
  // darkened but not blacked out.
  const RGBA dimmed = shown->pixelAt(160, 40);
  EXPECT_LT(dimmed.g, 200) << "the app dimmed behind the alert";
  EXPECT_GT(dimmed.g, 80);
  // Not animated, so the very next picture must show the plain green again, with no waiting.
  alert->dismissWithClickedButtonIndex_animated(0, false);
  EXPECT_TRUE(near(kit::ScreenPicture::render(1)->pixelAt(160, 300), kGreen)) << "gone with the alert";

  // An action sheet rises from the bottom over the dimmed app.
  auto sheet = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string("通知方式设置"), {}, std::string("取消"), std::nullopt, {"实时通知", "定时通知"});
  sheet->showInView(root->view());
  AppHarness::shared().pump();
  const auto withSheet = kit::ScreenPicture::render(1);
  // Twelve points above the sheet's lower edge, which falls on its last button. A sum over 600
  // means the three channels average more than 200.
  const RGBA button = withSheet->pixelAt(160, static_cast<int>(sheet->frame().maxY()) - 12);
  EXPECT_GT(button.r + button.g + button.b, 600) << "the sheet's cancel button at the bottom";
  EXPECT_LT(withSheet->pixelAt(160, 40).g, 200) << "the app dimmed behind the sheet";
}

TEST_F(ScreenLayout, TheStatusBarShowsTheClocksTimeInTheAppsStyle) {
  auto root = greenScreen("A", j);
  auto window = uitest::showOnWindow(root);
  auto& app = kit::Application::shared();
  const Rect middle{130, 2, 60, 16};  // where the time is drawn
  const struct {
    kit::Application::StatusBarStyle style;
    RGBA ink;
  } styles[] = {{kit::Application::StatusBarStyle::LightContent, kWhite},
                {kit::Application::StatusBarStyle::Default, kBlack}};
  for (const auto& s : styles) {
    // Both inks stand out from the green screen behind, so the pixels counted in them come from
    // the status bar.
    app.setStatusBarStyle(s.style);
    auto picture = kit::ScreenPicture::render(1);
    // A low minimum, since the blended edges of glyphs fall outside the tolerance and the number
    // of solid pixels varies with the digits.
    EXPECT_GT(countOf(*picture, middle, s.ink), 20) << "the time in the style's colour";
    EXPECT_GT(countOf(*picture, {270, 2, 45, 16}, s.ink), 20) << "the battery";
    EXPECT_EQ(countOf(*picture, {0, 21, 320, 40}, s.ink), 0) << "nothing of it below the bar";
  }
  app.setStatusBarHidden(true);
  // This screen has no navigation bar and reaches up to the top edge, so with the status bar gone
  // all 6400 pixels there are its own green.
  EXPECT_EQ(countOf(*kit::ScreenPicture::render(1), {0, 0, 320, 20}, kGreen), 320 * 20) << "hidden: nothing drawn";
  // The application object is shared and TearDown doesn't touch the status bar, so it is shown
  // again here. The style needs no such step, as the loop ends on Default.
  app.setStatusBarHidden(false);

  const std::string time = kit::ScreenPicture::statusBarTime();
  EXPECT_TRUE(std::regex_match(time, std::regex("([01][0-9]|2[0-3]):[0-5][0-9]"))) << time;
  // An hour in seconds: the hour must change, even from 23 to 00, while the minutes, from the
  // fourth character on, stay the same.
  AppHarness::shared().advance(3600);
  EXPECT_NE(kit::ScreenPicture::statusBarTime(), time) << "the time follows the clock";
  EXPECT_EQ(kit::ScreenPicture::statusBarTime().substr(3), time.substr(3));
}

}  // namespace
