#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "testing/UiDriver.h"
#include "tests/platform/game/GameFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace kit::game::testing {
namespace {

using Ui = kit::testing::UiDriver;

TEST_F(GameTest, TheScriptsLabelsAndButtonsAreViewsInTheSurfaceAndButtonsCallBack) {
  eval(R"(
    var taps = 0;
    var title = cc.scene.addLabel({text: '三楼 办公区', x: 10, y: 30, width: 200, height: 20, fontSize: 15});
    cc.scene.addBox({x: 10, y: 60, width: 100, height: 80, color: '#d8e6f5'});
    cc.scene.addButton({title: '刷新', x: 10, y: 150, width: 80, height: 32, color: '#2f7bd9'},
                       function () { taps++; cc.scene.set(title, {text: '已刷新'}); });
  )");
  ASSERT_EQ(surface->subviews().size(), 3u);
  auto label = Ui::findText("三楼 办公区");
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->isDescendantOfView(surface.get()));
  EXPECT_EQ(label->frame(), Rect(10, 30, 200, 20));
  EXPECT_EQ(surface->subviews()[1]->backgroundColor(), Color::fromHex("#d8e6f5"));

  ASSERT_TRUE(Ui::tapText("刷新"));
  EXPECT_EQ(eval("taps").asInteger(), 1);
  EXPECT_TRUE(Ui::findText("已刷新"));
  EXPECT_TRUE(core().scriptErrors().empty());
}

TEST_F(GameTest, ARefusedPropertyThrowsAndLeavesTheSceneAsItWas) {
  eval("var box = cc.scene.addBox({x: 0, y: 20, width: 50, height: 50, color: '#ffffff'});");
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"cc.scene.set(box, {x: 99, color: 'blue-ish'})", "not a colour"},
      {"cc.scene.addImage({file: '../secret.png', x: 0, y: 0})", "'..'"},
      {"cc.scene.addImage({file: 'absent.png'})", "no such file"},
      {"cc.scene.addButton({title: 'x'})", "must be a function"},
      {"cc.scene.set(12345, {x: 1})", "no node"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    core().clearScriptErrors();
    EXPECT_FALSE(core().evalString(c.script));
    ASSERT_EQ(core().scriptErrors().size(), 1u);
    EXPECT_NE(core().scriptErrors()[0].find(c.message), std::string::npos) << core().scriptErrors()[0];
  }
  ASSERT_EQ(surface->subviews().size(), 1u);
  EXPECT_EQ(surface->subviews()[0]->frame().x(), 0);
}

TEST_F(GameTest, ANewStartOfTheScriptsBeginsWithAnEmptyScene) {
  eval("cc.scene.addLabel({text: 'old', x: 0, y: 20, width: 50, height: 20});");
  ASSERT_EQ(GameScene::shared().nodeCount(), 1u);
  core().start();
  EXPECT_EQ(GameScene::shared().nodeCount(), 0u);
  EXPECT_TRUE(surface->subviews().empty());
}

TEST_F(GameTest, WithoutASurfaceNothingIsDrawn) {
  Director::getInstance().setOpenGLView(nullptr);
  EXPECT_FALSE(core().evalString("cc.scene.addLabel({text: 'x'})"));
  EXPECT_NE(core().scriptErrors().back().find("no drawing surface"), std::string::npos);
}

}  // namespace
}  // namespace kit::game::testing
