/*
 * Drives the game's director, application start and configuration through the test fixture. Time
 * passes only as the tests advance the harness, so frames and script ticks can be counted against
 * an exact span. The director is one shared instance whose loop outlives a test body, which is why
 * tests that start it also stop it. The configuration is shared as well and has to be purged
 * before a changed file is read.
 */
#include <gtest/gtest.h>

#include "game/Application.h"
#include "game/ConfigParser.h"
#include "tests/platform/game/GameFixture.h"

namespace kit::game::testing {
namespace {

using kit::testing::AppHarness;

TEST_F(GameTest, TheDisplayLoopRunsOnTheClockAndStopsAndStarts) {
  auto& director = Director::getInstance();
  director.setAnimationInterval(1.0 / 60);
  director.startAnimation();
  director.startAnimation();  // a second start adds no second loop
  auto frames = director.getTotalFrames();
  AppHarness::shared().advance(1.0);
  // Sixty steps of 1/60 need not add up to exactly one second, hence the tolerance of one frame. A
  // second loop would give about 120.
  EXPECT_NEAR(static_cast<double>(director.getTotalFrames() - frames), 60, 1);

  director.stopAnimation();
  EXPECT_FALSE(director.isAnimating());
  frames = director.getTotalFrames();
  AppHarness::shared().advance(1.0);
  EXPECT_EQ(director.getTotalFrames(), frames);

  director.startAnimation();
  // Changed while the loop runs, the interval applies to the frames that follow: 2.0 / 0.5 gives
  // 4.
  director.setAnimationInterval(0.5);
  frames = director.getTotalFrames();
  AppHarness::shared().advance(2.0);
  EXPECT_EQ(director.getTotalFrames() - frames, 4u);
  director.stopAnimation();
}

TEST_F(GameTest, APausedDirectorKeepsItsLoopButRunsNoScriptTasks) {
  auto& director = Director::getInstance();
  director.setAnimationInterval(0.1);
  director.startAnimation();
  // The task is kept in a script global so that a later eval can unschedule it. At 0.5 seconds it
  // ticks twice in the first second.
  eval("var ticks = 0; var task = cc.director.schedule(function () { ticks++; }, 0.5);");
  AppHarness::shared().advance(1.0);
  EXPECT_EQ(eval("ticks").asInteger(), 2);

  director.pause();
  auto frames = director.getTotalFrames();
  AppHarness::shared().advance(3.0);
  // Frames still count while paused; only the scheduled tasks stand still.
  EXPECT_GT(director.getTotalFrames(), frames);
  EXPECT_EQ(eval("ticks").asInteger(), 2);

  director.resume();
  // The three paused seconds would have held six ticks, yet only the one due in this half second
  // arrives.
  AppHarness::shared().advance(0.5);
  EXPECT_EQ(eval("ticks").asInteger(), 3) << "the paused time is not made up in a burst";

  eval("cc.director.unschedule(task)");
  AppHarness::shared().advance(2.0);
  EXPECT_EQ(eval("ticks").asInteger(), 3);
  director.stopAnimation();
}

// Answers the start as told and counts how often it was asked, so a test can see both the call and
// its effect on the loop.
class CountingApplication : public Application {
 public:
  explicit CountingApplication(bool answer) : answer_(answer) {}
  bool applicationDidFinishLaunching() override {
    ++launches;
    return answer_;
  }
  // These values are read back after run(), which shows that the hook was called.
  void initGLContextAttrs() override { GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8}); }
  int launches = 0;

 private:
  bool answer_;
};

TEST_F(GameTest, RunStartsTheLoopOnlyWhenTheStartAnswersTrue) {
  auto& director = Director::getInstance();
  // Stopped first, so that a running loop below can only come from run().
  director.stopAnimation();
  {
    // The block ends this application before the next is made: construction registers the current
    // instance and destruction clears it.
    CountingApplication refusing(false);
    EXPECT_EQ(Application::getInstance(), &refusing);
    EXPECT_FALSE(refusing.run());
    EXPECT_EQ(refusing.launches, 1);
    EXPECT_FALSE(director.isAnimating());
  }
  EXPECT_EQ(Application::getInstance(), nullptr);
  CountingApplication app(true);
  EXPECT_TRUE(app.run());
  EXPECT_TRUE(director.isAnimating());
  EXPECT_EQ(GLView::getGLContextAttrs(), (GLContextAttrs{8, 8, 8, 8, 24, 8}));
  // The new size must reach the fixture's surface, not just the application.
  app.applicationScreenSizeChanged(568, 320);
  EXPECT_EQ(surface->bounds().size.width, 568);
  EXPECT_EQ(surface->bounds().size.height, 320);
  director.stopAnimation();
}

TEST_F(GameTest, PurgingDropsTheCachedPictures) {
  auto before = Director::getInstance().purgeCount();
  Director::getInstance().purgeCachedData();
  EXPECT_EQ(Director::getInstance().purgeCount(), before + 1);
}

TEST_F(GameTest, TheConfigurationGivesTheEntryTheOrientationAndTheViewSize) {
  struct Case {
    const char* text;  // nullptr: no file
    const char* entry;
    bool landscape;
    Size size;
    const char* name;
  };
  const Size screen = Screen::bounds().size;
  // A missing or unusable setting falls back by itself, except the size, which goes as a pair:
  // width -1 with height 10 gives the whole screen, and the 10 is dropped. The number 1 counts as
  // true for isLandscape.
  const Case cases[] = {
      {R"({"init_cfg": {"entry": "game.js", "isLandscape": true, "width": 568, "height": 320, "name": "Map"}})",
       "game.js", true, {568, 320}, "Map"},
      {R"({"init_cfg": {"isLandscape": false}})", "main.js", false, screen, ConfigParser::kDefaultViewName},
      {R"({"init_cfg": {"entry": "", "isLandscape": 1, "width": -1, "height": 10}})", "main.js", true, screen,
       ConfigParser::kDefaultViewName},
      {R"({"other": 1})", "main.js", false, screen, ConfigParser::kDefaultViewName},
      {"{not json", "main.js", false, screen, ConfigParser::kDefaultViewName},
      {nullptr, "main.js", false, screen, ConfigParser::kDefaultViewName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "no file");
    // Removed before each case, so the one without a file does not find the text of the case
    // before.
    std::filesystem::remove(resources / "config.json");
    if (c.text) writeResource("config.json", c.text);
    // Has to come after the file is in place and before getInstance(), or the settings of the
    // previous case would be answered again.
    ConfigParser::purge();
    auto& config = ConfigParser::getInstance();
    EXPECT_EQ(config.getEntryFile(), c.entry);
    EXPECT_EQ(config.isLandscape(), c.landscape);
    EXPECT_EQ(config.getInitViewSize().width, c.size.width);
    EXPECT_EQ(config.getInitViewSize().height, c.size.height);
    EXPECT_EQ(config.getInitViewName(), c.name);
  }
}

}  // namespace
}  // namespace kit::game::testing
