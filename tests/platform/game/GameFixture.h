#pragma once
// A started script core over a resource folder of the test's own, with a
// drawing surface in a key window, so scripts can draw and be tapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/FileSystem.h"
#include "foundation/Sandbox.h"
#include "game/CCEAGLView.h"
#include "game/Director.h"
#include "game/FileUtils.h"
#include "game/GLView.h"
#include "game/ScriptBindings.h"
#include "game/ScriptingCore.h"
#include "testing/AppHarness.h"
#include "ui/Window.h"

namespace kit::game::testing {

class FolderFileUtils : public FileUtils {
 public:
  explicit FolderFileUtils(Path root) : root_(std::move(root)) {}
  Path resourceRoot() const override { return root_; }

 private:
  Path root_;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resources = kit::testing::AppHarness::shared().sandbox() / "GameResources";
    std::filesystem::create_directories(resources);
    FileUtils::setDelegate(std::make_unique<FolderFileUtils>(resources));
    window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    surface = std::make_shared<CCEAGLView>(Screen::bounds(), CCEAGLView::Format{});
    window->addSubview(surface);
    Director::getInstance().setOpenGLView(GLView::createWithEAGLView(surface));
    auto& core = ScriptingCore::getInstance();
    core.addRegisterCallback(registerCoreBindings);
    core.addRegisterCallback(registerSceneBindings);
    core.addRegisterCallback(registerReflectionBridge);
    core.start();
    core.clearScriptErrors();
  }

  void writeResource(const std::string& name, const std::string& text) {
    auto path = resources / name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(FileSystem::shared().writeAtomically(path, text));
  }

  // The script's completion value.
  Value eval(const std::string& code) {
    Value result;
    EXPECT_TRUE(ScriptingCore::getInstance().evalString(code, &result)) << code;
    return result;
  }

  ScriptingCore& core() { return ScriptingCore::getInstance(); }

  std::filesystem::path resources;
  std::shared_ptr<Window> window;
  std::shared_ptr<CCEAGLView> surface;
};

}  // namespace kit::game::testing
