// The game box from the home grid: the entry runs the demo game's scripts
// once per home page, the script's exit returns home, and the engine's
// background and foreground steps reach the script.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "CocosJSGameInterface.h"
#include "RootViewController.h"
#include "foundation/Bundle.h"
#include "game/CCEAGLView.h"
#include "game/GLView.h"
#include "game/Director.h"
#include "game/FileUtils.h"
#include "game/ScriptingCore.h"
#include "device/Beacon.h"
#include "device/LocationSource.h"
#include "foundation/BuildSettings.h"
#include "foundation/Date.h"
#include "foundation/FileSystem.h"
#include "foundation/Sandbox.h"
#include "game/SimpleAudioEngine.h"
#include "iOSFileUtils.h"
#include "ui/ImageView.h"
#include "ui/WebView.h"
#include "tests/home/HomePageSupport.h"
#include "tests/support/MappedLibraries.h"

namespace {

using namespace home;
using kit::game::Director;
using kit::game::ScriptingCore;

const std::vector<std::string> kScripts{"script/jsb_boot.js", "main.js"};

// The tests start on a home page whose application list holds the game's entry, which names the
// class CocosJSGameInterface.
class GameBoxTest : public HomePageTest {
 protected:
  void SetUp() override {
    HomePageTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone. Without this test the
    // lines below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    defaults().setObject_forKey(kit::Value("张三"), "realName");
    kit::Value list = kit::Value::array({appEntry("401", "室内导航", "4", "CocosJSGameInterface"), moreEntry()});
    // A test that calls showPage again scripts no further reply, so this one has to serve later
    // requests for the list as well.
    server->script("getIndexApplicationList",
                   envelope(kit::Value::dictionary({{"realName", kit::Value("张三")}, {"appList", list}})),
                   loopback::ScriptMode::Sticky);
    showPage("1");
  }

  // Taps the game's item and lets the push end.
  std::shared_ptr<RootViewController> openGame() {
    // When no item carries the title nothing is tapped, and the cast below gives null unless a
    // RootViewController is on top.
    for (const auto& grid : page->gridListArray()) {
      if (grid->gridTitle == "室内导航") {
        EXPECT_TRUE(Ui::tap(grid));
      }
    }
    harness().advance(kit::ViewController::kPresentDuration);
    harness().pump();
    return std::dynamic_pointer_cast<RootViewController>(nav->topViewController());
  }

  // ASSERT_TRUE leaves by a plain return, so this helper must be void. A failure ends the helper
  // but not the calling test.
  void exitThroughTheScript() {
    ASSERT_TRUE(Ui::tapText("退出"));
    harness().advance(kit::ViewController::kPresentDuration);
    harness().pump();
  }

  ScriptingCore& core() { return ScriptingCore::getInstance(); }
};

TEST_F(GameBoxTest, TheGameRunsOncePerHomePageAndItsExitReturnsHome) {
  auto game = openGame();
  ASSERT_TRUE(game) << "the host screen is pushed";
  EXPECT_TRUE(nav->isNavigationBarHidden());
  EXPECT_TRUE(std::dynamic_pointer_cast<kit::game::CCEAGLView>(game->view()));
  EXPECT_EQ(core().scriptsRun(), kScripts);
  EXPECT_EQ(core().startCount(), 1);
  // gtest evaluates the streamed message after a failed check and not otherwise, so front() is
  // never called on an empty list.
  EXPECT_TRUE(core().scriptErrors().empty()) << core().scriptErrors().front();
  EXPECT_TRUE(testsupport::libraryMapped(testsupport::kScriptEngineLibrary)) << "the game box opened the engine";
  EXPECT_TRUE(Director::getInstance().isAnimating());
  auto title = Ui::findText("KT大厦 12层 A区");
  ASSERT_TRUE(title);
  EXPECT_TRUE(title->isDescendantOfView(game->view().get()));
  EXPECT_TRUE(Ui::findText("欢迎，张三")) << "the user record reached the script";
  // A null target view means window coordinates, so the title's top edge is measured from the top
  // of the window, whatever views lie in between.
  EXPECT_GE(title->convertRect_toView(title->bounds(), nullptr).y(), kit::Screen::kStatusBarHeight);

  exitThroughTheScript();
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_TRUE(Director::getInstance().isAnimating()) << "leaving the game stops nothing of the engine";

  auto again = openGame();
  EXPECT_EQ(again, game) << "the same controller";
  EXPECT_EQ(core().startCount(), 1) << "the scripts are not run a second time";
  EXPECT_EQ(core().scriptsRun(), kScripts);
  EXPECT_TRUE(Ui::findText("KT大厦 12层 A区"));
  exitThroughTheScript();
  EXPECT_EQ(nav->topViewController(), page);

  // A new login builds the home page again: the entry runs again.
  showPage("1");
  auto fresh = openGame();
  ASSERT_TRUE(fresh);
  // The variable game still holds the first controller, so its address cannot be reused and the
  // inequality really means a new object.
  EXPECT_NE(fresh, game);
  // Two starts, yet the list below still has two scripts and not four: scriptsRun() covers the
  // latest start, while startCount() adds up.
  EXPECT_EQ(core().startCount(), 2);
  EXPECT_EQ(core().scriptsRun(), kScripts);
  // The director is shared, so the new start has to replace the first controller's surface;
  // otherwise the game would draw into a view no longer shown.
  EXPECT_EQ(Director::getInstance().getOpenGLView()->getEAGLView(), fresh->view());
  EXPECT_TRUE(Ui::findText("KT大厦 12层 A区"));
  EXPECT_TRUE(core().scriptErrors().empty()) << core().scriptErrors().front();
  exitThroughTheScript();
  EXPECT_EQ(nav->topViewController(), page);
}

TEST_F(GameBoxTest, TheBackgroundAndForegroundStepsReachTheScript) {
  auto entry = std::make_shared<CocosJSGameInterface>();
  auto game = entry->initKTLODic(kit::Value::dictionary({{"erpCode", kit::Value(kUser)}}));
  ASSERT_TRUE(game);
  // The listeners go in after initKTLODic because evalString fails until the core has started. The
  // names are joined at the end, which checks their order and that each event came once.
  ASSERT_TRUE(core().evalString("var seen = [];"
                                "cc.eventManager.addCustomListener('game_on_hide', function (e) { seen.push(e.name); });"
                                "cc.eventManager.addCustomListener('game_on_show', function (e) { seen.push(e.name); });"));
  auto& audio = kit::game::SimpleAudioEngine::getInstance();

  entry->applicationDidEnterBackground();
  EXPECT_FALSE(Director::getInstance().isAnimating());
  EXPECT_TRUE(audio.isBackgroundMusicPaused());
  EXPECT_TRUE(audio.areEffectsPaused());
  kit::Value hidden;
  ASSERT_TRUE(core().evalString("ktmap.hidden", &hidden));
  EXPECT_EQ(hidden, kit::Value(true)) << "the demo game's own listener heard it";

  entry->applicationWillEnterForeground();
  EXPECT_TRUE(Director::getInstance().isAnimating());
  EXPECT_FALSE(audio.isBackgroundMusicPaused());
  EXPECT_FALSE(audio.areEffectsPaused());
  kit::Value seen;
  ASSERT_TRUE(core().evalString("seen.join()", &seen));
  EXPECT_EQ(seen.asString(), "game_on_hide,game_on_show");
}

TEST_F(GameBoxTest, PauseResumeAndPurgeReachTheDirector) {
  auto entry = std::make_shared<CocosJSGameInterface>();
  ASSERT_TRUE(entry->initKTLODic(kit::Value::dictionary()));
  // Two seconds paused would be four ticks at 0.5 seconds, but the count stays 0. After the resume
  // one second gives exactly 2, so the paused time is not made up.
  ASSERT_TRUE(core().evalString("var ticks = 0; cc.director.schedule(function () { ticks++; }, 0.5);"));
  entry->pause();
  harness().advance(2);
  kit::Value ticks;
  ASSERT_TRUE(core().evalString("ticks", &ticks));
  EXPECT_EQ(ticks.asInteger(), 0);
  entry->resume();
  harness().advance(1);
  ASSERT_TRUE(core().evalString("ticks", &ticks));
  EXPECT_EQ(ticks.asInteger(), 2);
  auto purges = Director::getInstance().purgeCount();
  entry->purgeCachedData();
  EXPECT_EQ(Director::getInstance().purgeCount(), purges + 1);
}

TEST_F(GameBoxTest, TheGamesFilesComeFromItsResourceBundle) {
  auto entry = std::make_shared<CocosJSGameInterface>();
  ASSERT_TRUE(entry->initKTLODic(kit::Value::dictionary()));
  auto& files = kit::game::FileUtils::getInstance();
  EXPECT_EQ(files.resourceRoot().filename(), "CocosJSGameResource.bundle");
  EXPECT_TRUE(files.isFileExist("script/jsb_boot.js"));
  EXPECT_TRUE(files.isFileExist("config.json"));
  EXPECT_FALSE(files.isFileExist("Info.plist")) << "the app's own resources are not the game's";
  EXPECT_EQ(entry->eaglView()->format().depthFormat, kit::game::kDepth24Stencil8);
  EXPECT_TRUE(entry->eaglView()->isMultipleTouchEnabled());
}

// Moves the clock, half a second at a time (the script polls that often),
// until the text shows.
bool waitForText(const std::string& text) {
  // The clock moves inside the condition, so each round lets the script's next poll come due
  // before it looks. False means the text did not show within the limit.
  return harness().pumpUntil(
      [&] {
        harness().advance(0.5);
        return Ui::findText(text) != nullptr;
      },
      15);
}

TEST_F(GameBoxTest, TheDemoMapFollowsTheBeaconsAndTheCompassAndItsButtonsWork) {
  defaults().setObject_forKey(kit::Value(server->baseUrl(loopback::ListenerKind::Outer) + "/upload/head/zhangsan.png"),
                              "userIcon");
  auto game = openGame();
  ASSERT_TRUE(game);
  EXPECT_TRUE(Ui::findText("KT大厦 12层 A区")) << "the floor comes from the map database";
  ASSERT_TRUE(waitForText("7 处地点")) << "the places come page by page";
  EXPECT_TRUE(Ui::findText("开放办公区"));
  EXPECT_TRUE(Ui::findText("楼层公告：12层 A区 本周五 18:00 消防演练；大会议室 1201 周一上午为全员例会保留"));

  kit::Beacon beacon;
  beacon.proximityUUID = kit::BuildSettings::get("GameBeaconProximityUUID");
  beacon.major = 10012;
  beacon.minor = 3;
  beacon.rssi = -60;
  beacon.accuracy = 1.1;
  kit::LocationSource::shared().pushBeacons({beacon});
  // The heading 271.6 is shown as 271°, so the fraction is dropped; rounding would give 272°.
  kit::LocationSource::shared().pushHeading({271.6, -1, 5, kit::Date::now()});
  ASSERT_TRUE(waitForText("位置：大会议室 附近"));
  EXPECT_TRUE(Ui::findText("信标：10012-3  -60 dBm  1.1 米"));
  EXPECT_TRUE(Ui::findText("方向：271° 西"));
  EXPECT_TRUE(Ui::findText("大会议室 1201：可容纳 20 人，配投影与视频会议设备。")) << "the place's inflated notes";

  ASSERT_TRUE(Ui::tapText("下载楼层图"));
  ASSERT_TRUE(waitForText("楼层图已下载"));
  EXPECT_TRUE(kit::FileSystem::shared().exists(kit::Sandbox::documents() / "ktmap/floor/floor.png"));
  bool pictureShown = false;
  // An image view can exist without a picture, so the loop asks for one that holds an image. It
  // looks at direct subviews and no deeper.
  for (const auto& view : game->view()->subviews())
    if (auto picture = std::dynamic_pointer_cast<kit::ImageView>(view); picture && picture->image()) pictureShown = true;
  EXPECT_TRUE(pictureShown);

  ASSERT_TRUE(Ui::tapText("楼层指南"));
  harness().pump();
  // The variable page keeps the web view alive after the close button, so the test can still ask
  // it for its superview and find none.
  auto page = RootViewController::gameWebView();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->isDescendantOfView(game->view().get()));
  EXPECT_EQ(page->frame().y(), 64) << "below the game's header";
  ASSERT_TRUE(Ui::tapText("关闭"));
  EXPECT_FALSE(page->sharedSuperview());

  // Changing the area starts the map afresh: the places drop from 7 to 2, and the beacon heard in
  // area A is not carried over.
  ASSERT_TRUE(Ui::tapText("B区"));
  ASSERT_TRUE(waitForText("2 处地点"));
  EXPECT_TRUE(Ui::findText("KT大厦 12层 B区"));
  EXPECT_TRUE(Ui::findText("位置：等待信标…"));
  EXPECT_TRUE(core().scriptErrors().empty()) << core().scriptErrors().front();
}

TEST(GameApplication, WithoutASurfaceTheStartMakesOneFromTheConfiguration) {
  // setDelegate takes ownership by move, so the bundle has to be set on files beforehand;
  // afterwards files is empty.
  auto files = std::make_unique<iOSFileUtils>();
  auto bundle = kit::Bundle::mainBundle().pathForResource_ofType("CocosJSGameResource", "bundle");
  ASSERT_TRUE(bundle);
  files->bundle = std::make_shared<kit::Bundle>(*bundle);
  kit::game::FileUtils::setDelegate(std::move(files));
  auto& director = Director::getInstance();
  // The director is shared by the process, so any earlier surface is cleared to make run() build
  // its own. The interval of 1 is a marker: the later check for 1/60 passes only if run() changed
  // it.
  director.setOpenGLView(nullptr);
  director.setAnimationInterval(1);

  EXPECT_TRUE(ktmap::AppDelegate::shared().run());
  auto view = director.getOpenGLView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->getViewName(), "KTMap");
  EXPECT_EQ(view->getFrameSize().width, kit::Screen::bounds().width());
  EXPECT_EQ(view->getFrameSize().height, kit::Screen::bounds().height());
  EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
  EXPECT_EQ(kit::game::GLView::getGLContextAttrs(), (kit::game::GLContextAttrs{8, 8, 8, 8, 24, 8}));
  EXPECT_EQ(ScriptingCore::getInstance().scriptsRun(), kScripts);
  EXPECT_FALSE(view->getEAGLView()->subviews().empty()) << "the entry script drew into the new surface";
}

}  // namespace

TEST_F(GameBoxTest, WithoutItsEnginesModuleTheGameSaysWhyAndRunsNothing) {
  // A library mapped by an earlier test may stay mapped and fail the checks below. The body
  // therefore needs a process of its own, and this run returns when the helper reports that.
  if (testsupport::ranAloneInANewProcess()) return;
  EXPECT_FALSE(testsupport::libraryMapped(testsupport::kScriptEngineLibrary)) << "the home page needs no engine";
  const auto folder = kit::Sandbox::tmp() / "no-modules";
  std::filesystem::create_directories(folder);
  // The setting has to change before openGame, because opening the game is what loads the engine.
  // The folder exists but has no module in it.
  kit::BuildSettings::override("EngineModuleFolder", folder.string());
  auto game = openGame();
  ASSERT_TRUE(game) << "the host screen is pushed all the same";
  ASSERT_FALSE(core().scriptErrors().empty());
  // The first entry is the cause. evalString below adds its own message after it, which is why
  // that check reads back() and not front().
  EXPECT_EQ(core().scriptErrors().front(),
            "the script engine could not be loaded: the engine module libkit_mozjs.so is not in " + folder.string());
  EXPECT_FALSE(core().isStarted());
  EXPECT_TRUE(core().scriptsRun().empty());
  EXPECT_FALSE(Ui::findText("KT大厦 12层 A区"));
  EXPECT_FALSE(core().evalString("1 + 1"));
  EXPECT_EQ(core().scriptErrors().back(), "the script core has not started");
  EXPECT_FALSE(testsupport::libraryMapped(testsupport::kScriptEngineLibrary));
}
