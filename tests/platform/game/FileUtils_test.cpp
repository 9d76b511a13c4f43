#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Bundle.h"
#include "tests/platform/game/GameFixture.h"

namespace kit::game::testing {
namespace {

class ScriptPathTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    writeResource("main.js", "ran.push('main');");
    writeResource("script/boot.js", "ran.push('boot');");
    auto documents = Sandbox::documents();
    std::filesystem::create_directories(documents / "game");
    ASSERT_TRUE(FileSystem::shared().writeAtomically(documents / "game" / "saved.js", "ran.push('saved');"));
    outside = kit::testing::AppHarness::shared().sandbox() / "outside.js";
    ASSERT_TRUE(FileSystem::shared().writeAtomically(outside, "ran.push('outside');"));
    std::filesystem::create_symlink(outside, resources / "link.js");
    // Folders beside the two roots whose names begin with theirs.
    for (const auto& sibling : {documents.string() + "-x", resources.string() + "-x"}) {
      std::filesystem::create_directories(sibling);
      ASSERT_TRUE(FileSystem::shared().writeAtomically(sibling + "/beside.js", "ran.push('beside');"));
    }
    eval("var ran = [];");
  }
  std::filesystem::path outside;
};

TEST_F(ScriptPathTest, ScriptsRunOnlyFromTheResourcesAndDocuments) {
  const std::string documents = Sandbox::documents().string();
  const std::string res = resources.string();
  struct Case {
    std::string name;
    const char* ran;     // what the script pushed, "" when refused
    const char* reason;  // part of the error when refused
  };
  const Case cases[] = {
      {"main.js", "main", ""},
      {"script/boot.js", "boot", ""},
      {res + "/script/boot.js", "boot", ""},
      {documents + "/game/saved.js", "saved", ""},
      {"../outside.js", "", "'..'"},
      {"script/../main.js", "", "'..'"},
      {documents + "/../outside.js", "", "'..'"},
      {outside.string(), "", "outside the game's resources and Documents"},
      {"/etc/passwd", "", "outside the game's resources and Documents"},
      {documents + "-x/beside.js", "", "outside the game's resources and Documents"},
      {res + "-x/beside.js", "", "outside the game's resources and Documents"},
      {"link.js", "", "outside the game's resources"},
      {"", "", "empty"},
      {"missing.js", "", "no such file"},
      {"script", "", "no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    core().clearScriptErrors();
    eval("ran = [];");
    bool refused = *c.ran == '\0';
    EXPECT_EQ(core().runScript(c.name), !refused);
    EXPECT_EQ(eval("ran.join()").asString(), c.ran);
    if (refused) {
      ASSERT_EQ(core().scriptErrors().size(), 1u);
      EXPECT_NE(core().scriptErrors()[0].find(c.reason), std::string::npos) << core().scriptErrors()[0];
    } else {
      EXPECT_TRUE(core().scriptErrors().empty());
    }
  }
}

TEST_F(ScriptPathTest, RequireFromAScriptObeysTheSameConfinement) {
  EXPECT_EQ(eval("require('script/boot.js'); ran.join()").asString(), "boot");
  EXPECT_EQ(eval("try { require('../outside.js'); 'loaded' } catch (e) { 'refused' }").asString(), "refused");
  EXPECT_EQ(eval("try { require('" + outside.string() + "'); 'loaded' } catch (e) { 'refused' }").asString(),
            "refused");
  EXPECT_EQ(eval("ran.join()").asString(), "boot");
}

TEST_F(ScriptPathTest, TheWritablePathIsDocuments) {
  EXPECT_EQ(FileUtils::getInstance().getWritablePath(), Sandbox::documents().string() + "/");
}

TEST_F(ScriptPathTest, TheDefaultFileUtilitiesComeBackWhenTheDelegateIsRemoved) {
  FileUtils::setDelegate(nullptr);
  EXPECT_EQ(FileUtils::getInstance().resourceRoot(), Bundle::mainBundle().resourcePath());
  EXPECT_FALSE(core().runScript("script/boot.js"));
}

}  // namespace
}  // namespace kit::game::testing
