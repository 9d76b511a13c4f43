// The annual-meeting board: laid over the tabs once per sign-in, its three
// ways of closing, the commands its own page may give (and no other page),
// and the resource page in place of one that does not load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageScreenSupport.h"
#include "benefits/AnnualMeetingViewController.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/TabBarController.h"

namespace {

using pagetest::defaults;
using pagetest::harness;
using pagetest::loaded;
using Board = AnnualMeetingViewController;

// Tests the annual-meeting board in two settings: laid by the app over its tab bar, and laid by
// hand over a navigation controller. The first follows the stored shown flag through closing, new
// tab bars and signing out. The second passes a page address and a dismiss type, then steps time
// to watch the countdown, the collapse to a strip, dragging and fading. Pages come from the
// loopback server, whose request log shows whether a command from the page caused a reload. This
// path is shared, and the listener put before it decides the page's origin.
constexpr const char* kPage = "/advert/annualMeeting.html";

// ---- over the tabs

class BoardOverTheTabs : public msgtest::SignedInApp {
 protected:
  // Looks among the tab controller's children and gives the first board, or null when there is
  // none.
  std::shared_ptr<Board> boardOverTabs() {
    for (const auto& child : app->tabVC()->childViewControllers())
      if (auto board = std::dynamic_pointer_cast<Board>(child)) return board;
    return nullptr;
  }
  // The tabs again (a new tab bar), past the home page's own start.
  void showTabs() {
    app->showTabView();
    settleHomePage();
  }
  // Counts every board, as boardOverTabs() stops at the first and would hide a second one.
  std::size_t boardsOverTabs() {
    std::size_t n = 0;
    for (const auto& child : app->tabVC()->childViewControllers()) n += std::dynamic_pointer_cast<Board>(child) ? 1 : 0;
    return n;
  }
};

TEST_F(BoardOverTheTabs, AnAnnouncedBoardShowsOnceUntilTheNextSignIn) {
  showTabs();
  EXPECT_FALSE(boardOverTabs()) << "no meeting announced, no board";

  // The page setting alone announces the meeting; until it is given, showTabs() lays no board.
  kit::BuildSettings::override(Board::kPageSetting, server().baseUrl(loopback::ListenerKind::Outer) + kPage);
  showTabs();
  auto board = boardOverTabs();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->view()->superview(), app->tabVC()->view().get());
  ASSERT_TRUE(loaded(*board->adWeb(), kPage));
  EXPECT_EQ(board->adWeb()->request()->timeoutSeconds, Board::kPageTimeout);
  EXPECT_EQ(board->adWeb()->request()->cachePolicy, kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData);
  EXPECT_EQ(board->dismissBtn()->frame(), kit::Rect(260, 6, 60, 60));
  // Not closed yet: the next tab bar gets it again, once.
  showTabs();
  // Looked up again because the new tab bar has a board of its own; the old pointer belongs to the
  // tab bar before.
  board = boardOverTabs();
  ASSERT_TRUE(board);
  EXPECT_EQ(boardsOverTabs(), 1u);
  // Returns false when a board already lies over these tabs, and adds no second one.
  EXPECT_FALSE(Board::layOverOnce(app->tabVC()));
  EXPECT_EQ(boardsOverTabs(), 1u);
  ASSERT_TRUE(loaded(*board->adWeb(), kPage));

  // Closed for good: it fades out, goes, and is not laid again.
  ASSERT_TRUE(kit::testing::UiDriver::tap(board->dismissBtn()));
  // The board and the unset flag are checked at 0.5 s, and both have changed by 0.8 s. The flag is
  // thus written when the fade ends and not at the tap.
  harness().advance(0.5);
  EXPECT_TRUE(board->view()->superview()) << "still fading";
  EXPECT_FALSE(defaults().boolForKey(Board::kShownKey));
  harness().advance(0.3);
  EXPECT_FALSE(board->view()->superview());
  // The blank page shows that closing also unloads the web view, not just hides it.
  EXPECT_EQ(board->adWeb()->currentURL(), "about:blank");
  EXPECT_TRUE(defaults().boolForKey(Board::kShownKey));
  showTabs();
  EXPECT_FALSE(boardOverTabs());

  // Signing out starts the rule again.
  PublicMethods::quitProgram();
  // Signing out clears the flag, so the next tab bar gets a board again while the page setting
  // still stands.
  harness().advance(1);
  EXPECT_FALSE(defaults().boolForKey(Board::kShownKey));
  showTabs();
  EXPECT_TRUE(boardOverTabs());
}

// ---- on its own

class AnnualMeetingBoard : public pagetest::PageScreenTest {
 protected:
  // Over the whole window, as over the tabs.
  std::shared_ptr<Board> lay(const std::string& url, int dismissType) {
    // The board is added as a child, its view laid on top, and only then is the page loaded, so
    // the dismiss type takes effect on a board already in place.
    auto board = kit::ViewController::make<Board>();
    nav->addChildViewController(board);
    nav->view()->addSubview(board->view());
    board->loadYEARView_isNeedErp_dismissType(url, true, dismissType);
    return board;
  }
  // Other files are served under the same message name, so only requests whose path holds the
  // board's page are counted.
  std::size_t pageLoads() const {
    std::size_t n = 0;
    for (const auto& r : server->requests().named("advert/files"))
      if (r.path.find(kPage) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(AnnualMeetingBoard, TheCountdownRunsFromTheConfiguredSecondsAndClosesTheBoard) {
  struct Case {
    const char* name;
    kit::Value config;
    // Expected start of the countdown: a missing, empty or zero duration falls back to 5, and "2"
    // is taken as it is.
    int seconds;
  } cases[] = {
      {"no configuration", kit::Value(), 5},
      {"zero", kit::Value::dictionary({{"duration", "0"}}), 5},
      {"empty", kit::Value::dictionary({{"duration", ""}}), 5},
      {"no duration", kit::Value::dictionary({{"iconUrl", ""}}), 5},
      {"two", kit::Value::dictionary({{"duration", "2"}}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case ends with the flag set, so without this reset the last check would pass on the
    // value left by the case before.
    defaults().setBool_forKey(false, Board::kShownKey);
    if (c.config.isNil())
      defaults().removeObjectForKey(Board::kConfigKey);
    else
      defaults().setObject_forKey(c.config, Board::kConfigKey);
    auto board = lay(outer(kPage), Board::kCountdown);
    EXPECT_EQ(board->dismissBtn()->titleForState(kit::ControlStateNormal), std::to_string(c.seconds));
    EXPECT_FALSE(board->dismissBtn()->isUserInteractionEnabled());
    // With 2 seconds, one second on shows "1" and the next shows "0"; with 5, four seconds lead to
    // "1". Stopping one short proves that the board does not end early.
    harness().advance(c.seconds - 1);
    EXPECT_EQ(board->dismissBtn()->titleForState(kit::ControlStateNormal), std::optional<std::string>("1"));
    EXPECT_TRUE(board->countingDown());
    harness().advance(1);
    EXPECT_EQ(board->dismissBtn()->titleForState(kit::ControlStateNormal), std::optional<std::string>("0"));
    EXPECT_FALSE(board->countingDown());
    // Reaching zero starts the same fade as a tap on the button, so the board is gone only after
    // this further 0.8 s.
    harness().advance(0.8);
    EXPECT_FALSE(board->view()->superview());
    EXPECT_TRUE(defaults().boolForKey(Board::kShownKey));
  }
}

TEST_F(AnnualMeetingBoard, OnlyItsOwnPagesCommandTheBoardAndNoCommandIsLoaded) {
  auto board = lay(outer(kPage), Board::kForever);
  auto& web = *board->adWeb();
  ASSERT_TRUE(loaded(web, kPage));
  const std::string nameScript = Board::userNameScript("zhangsan");
  // Exactly one script runs on the first load, the one that hands the page the user's name.
  EXPECT_EQ(web.evaluatedScripts(), std::vector<std::string>{nameScript});
  struct Case {
    const char* address;
    // Only the two forms with "::/" and nothing more than plain text after it reload. The second
    // is percent-encoded and decodes to the first with "now" at its end. One colon too few, or a
    // further ":/" later on, makes the command void.
    bool reloads;
  } cases[] = {
      {"objc://loagingIndexHtml::/", true},
      {"objc%3A%2F%2FloagingIndexHtml%3A%3A%2Fnow", true},
      {"objc://loagingIndexHtml:", false},
      {"objc://loagingIndexHtml::/a:/b", false},
      {"objc://showScanVC::/", false},
      {"objc://elsewhere::/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Taken anew for each case, since the reloading ones raise the total for those after them.
    const std::size_t before = pageLoads();
    EXPECT_FALSE(web.navigateFromPage(c.address)) << "never loaded";
    ASSERT_TRUE(loaded(web, kPage));
    harness().pump();
    EXPECT_EQ(pageLoads(), before + (c.reloads ? 1 : 0));
    // Even the well-formed showScanVC command must not bring up another screen from this board.
    EXPECT_FALSE(nav->presentedViewController());
  }

  // A page of another origin (the inner listener's port) the board was led to.
  const std::size_t scripts = web.evaluatedScripts().size();
  // The path is the same and only the port differs, so it is the origin that makes this page
  // foreign. The navigation itself is allowed.
  ASSERT_TRUE(web.navigateFromPage(inner(kPage)));
  ASSERT_TRUE(loaded(web, server->baseUrl(loopback::ListenerKind::Inner)));
  harness().pump();
  EXPECT_EQ(web.evaluatedScripts().size(), scripts) << "the foreign page does not learn the user's name";
  // Counts every served file, not just the board's page, so a reload of whichever page would show
  // up.
  const std::size_t before = server->requests().named("advert/files").size();
  EXPECT_FALSE(web.navigateFromPage("objc://loagingIndexHtml::/"));
  harness().advance(1);
  EXPECT_EQ(server->requests().named("advert/files").size(), before) << "the foreign page's command is dropped";
  EXPECT_NE(web.currentURL().find(server->baseUrl(loopback::ListenerKind::Inner)), std::string::npos);
}

TEST_F(AnnualMeetingBoard, APageThatDoesNotLoadGivesWayToTheResourcePage) {
  auto board = lay("http://127.0.0.1:1/annual.html", Board::kForever);
  ASSERT_TRUE(loaded(*board->adWeb(), "error.html"));
  EXPECT_EQ(board->adWeb()->request()->timeoutSeconds, Board::kFallbackTimeout);
  // The address first asked for is kept, although the web view now shows the resource page.
  EXPECT_EQ(board->requestUrlString(), "http://127.0.0.1:1/annual.html");
}

TEST_F(AnnualMeetingBoard, CollapsedItLeavesAStripThatOpensItAgain) {
  auto board = lay(outer(kPage), Board::kCollapse);
  ASSERT_TRUE(loaded(*board->adWeb(), kPage));
  ASSERT_TRUE(kit::testing::UiDriver::tap(board->dismissBtn()));
  harness().advance(1.5);
  // 64 - 568 is -504: the board slides up until only its lowest 64 points are on the 568-point
  // screen.
  EXPECT_EQ(board->view()->frame().y(), 64 - 568);
  EXPECT_EQ(board->adWeb()->currentURL(), "about:blank");
  ASSERT_TRUE(board->swicthImg());
  // In the board's own coordinates the strip starts at 504, which with the board at -504 lands at
  // the top of the screen.
  EXPECT_EQ(board->swicthImg()->frame(), kit::Rect(0, 568 - 64, 320, 64));
  EXPECT_FALSE(board->swicthImg()->isHidden());
  ASSERT_TRUE(board->coverView());
  // The last subview lies on top, so the cover and not the page below it gets the touches.
  EXPECT_EQ(board->view()->subviews().back(), board->coverView());
  EXPECT_FALSE(defaults().boolForKey(Board::kShownKey)) << "collapsed is not closed";

  // The 64 points left on screen take the tap.
  ASSERT_TRUE(kit::testing::UiDriver::tapAt({160, 32}));
  harness().advance(1);
  EXPECT_EQ(board->view()->frame().y(), 0);
  EXPECT_FALSE(board->coverView());
  EXPECT_EQ(board->adWeb()->frame().height(), 568);
  EXPECT_TRUE(loaded(*board->adWeb(), kPage)) << "the page is back";
}

TEST_F(AnnualMeetingBoard, TheCollapsedBoardFollowsTheFingerAndOpensOrFallsBack) {
  struct Case {
    const char* name;
    // Measured against half of the 568-point screen, 284: a pull of 100 stays below it and falls
    // back to -504, while 380 goes past it and the board opens to 0.
    double pull;  // how far the finger goes down from the strip
    double endY;  // where the board comes to rest
    bool open;
  } cases[] = {
      {"a short pull falls back", 100, 64 - 568, false},
      {"past half the screen it opens", 380, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto board = lay(outer(kPage), Board::kCollapse);
    ASSERT_TRUE(loaded(*board->adWeb(), kPage));
    ASSERT_TRUE(kit::testing::UiDriver::tap(board->dismissBtn()));
    harness().advance(1.5);
    ASSERT_EQ(board->view()->frame().y(), 64 - 568);
    // The finger starts at 40, inside the visible 64 points; lower down it would miss the
    // collapsed board.
    ASSERT_TRUE(kit::testing::UiDriver::fingerAlong({{160, 40}, {160, 40 + c.pull}}, 0.5));
    harness().advance(1);
    EXPECT_EQ(board->view()->frame().y(), c.endY);
    // The cover is there exactly as long as the board is collapsed.
    EXPECT_EQ(board->coverView() == nullptr, c.open);
    if (c.open) { EXPECT_TRUE(loaded(*board->adWeb(), kPage)); }
    // Taken off view and controller alike, so the next case does not have this board lying in the
    // way of its touches.
    board->view()->removeFromSuperview();
    board->removeFromParentViewController();
  }
}

TEST_F(AnnualMeetingBoard, ShownAtTheTopItIsAStripOverAShorterPageThatATapOpens) {
  auto board = lay(outer(kPage), 3);
  board->showAdInTopConfig();
  harness().advance(0.5);
  // The board itself stays in place here. The page is shortened to 504 so that the 64-point strip
  // fits below it, 568 in all.
  EXPECT_EQ(board->adWeb()->frame(), kit::Rect(0, 0, 320, 568 - 64));
  ASSERT_TRUE(board->swicthImg());
  EXPECT_EQ(board->swicthImg()->frame(), kit::Rect(0, 568 - 64, 320, 64));
  ASSERT_TRUE(board->coverView());
  EXPECT_FALSE(board->dismissBtn()->imageForState(kit::ControlStateNormal)) << "close type 3 sets nothing up";
  // The tap goes to the cover, which then disappears and gives the page its full height back.
  ASSERT_TRUE(kit::testing::UiDriver::tap(board->coverView()));
  harness().advance(1);
  EXPECT_FALSE(board->coverView());
  EXPECT_EQ(board->adWeb()->frame().height(), 568);
}

}  // namespace
