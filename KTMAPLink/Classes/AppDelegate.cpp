/*
 * Brings the game up and carries it through the background and back. Launching gives the director
 * a view and a frame interval, registers the script bindings, starts the script core and runs two
 * scripts. The two background handlers mirror each other, stopping and restarting the animation
 * and the sound and telling the script each time through a custom event.
 */
#include "AppDelegate.h"

#include "game/ConfigParser.h"
#include "game/Director.h"
#include "game/GLView.h"
#include "game/ScriptBindings.h"
#include "game/ScriptingCore.h"
#include "game/SimpleAudioEngine.h"

namespace ktmap {
namespace {

AppDelegate instance;  // the game's one application, alive from before main to exit

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() { kit::game::ConfigParser::purge(); }

AppDelegate& AppDelegate::shared() { return instance; }

bool AppDelegate::applicationDidFinishLaunching() {
  using namespace kit::game;
  auto& director = Director::getInstance();
  // A view set beforehand is kept. CocosJSGameInterface sets one before it runs the application,
  // so the configured window is made only when there is none.
  if (!director.getOpenGLView()) {
    auto& config = ConfigParser::getInstance();
    kit::Size size = config.getInitViewSize();
    director.setOpenGLView(GLView::createWithRect(config.getInitViewName(), kit::Rect(0, 0, size.width, size.height), 1.0));
  }
  director.setAnimationInterval(1.0 / 60);

  auto& core = ScriptingCore::getInstance();
  // The callbacks are added before start(), so that the bindings are known to the core when the
  // first script runs.
  core.addRegisterCallback(registerCoreBindings);
  core.addRegisterCallback(registerSceneBindings);
  // Last: the bridge to the host's class operations.
  core.addRegisterCallback(registerReflectionBridge);
  core.start();
  // The boot script runs before the entry script, which can then rely on what it set up.
  core.runScript(kBootScript);
  ScriptEngineManager::getInstance().setScriptEngine(&core);
  core.runScript(ConfigParser::getInstance().getEntryFile());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  using namespace kit::game;
  auto& director = Director::getInstance();
  director.stopAnimation();
  director.getEventDispatcher().dispatchCustomEvent("game_on_hide");
  SimpleAudioEngine::getInstance().pauseBackgroundMusic();
  SimpleAudioEngine::getInstance().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  using namespace kit::game;
  auto& director = Director::getInstance();
  director.startAnimation();
  director.getEventDispatcher().dispatchCustomEvent("game_on_show");
  SimpleAudioEngine::getInstance().resumeBackgroundMusic();
  SimpleAudioEngine::getInstance().resumeAllEffects();
}

void AppDelegate::initGLContextAttrs() { kit::game::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8}); }

}  // namespace ktmap
