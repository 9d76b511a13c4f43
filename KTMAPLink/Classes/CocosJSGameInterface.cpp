/*
 * Builds and starts the game for a host that knows the class by its registered name. The order in
 * initKTLODic matters: the file utilities and the user record are in place, and the director has
 * its view, before the application runs, because running it starts the scripts. The remaining
 * methods pass the host's events on to the director or the application.
 */
#include "CocosJSGameInterface.h"

#include "AppDelegate.h"
#include "RootViewController.h"
#include "foundation/Bundle.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Log.h"
#include "game/Director.h"
#include "game/GLView.h"
#include "iOSFileUtils.h"
#include "ui/Window.h"

void CocosJSGameInterface::registerClass() {
  kit::ClassRegistry::shared().registerClass(
      "CocosJSGameInterface", [](const std::string& initializer, const kit::Array& args) -> std::shared_ptr<kit::Object> {
        if (initializer == "init") return std::make_shared<CocosJSGameInterface>();
        // An initializer other than these two gives null.
        if (initializer != "initKTLODic:") return nullptr;
        auto entry = std::make_shared<CocosJSGameInterface>();
        // With no arguments the user record is made from a nil value. The caller gets the host
        // screen, not the interface object that built it.
        return entry->initKTLODic(args.empty() ? kit::Value() : args[0]);
      });
}

std::shared_ptr<RootViewController> CocosJSGameInterface::initKTLODic(const kit::Value& dic) {
  using namespace kit::game;
  // 1. The drawing surface.
  CCEAGLView::Format format;
  format.pixelFormat = "RGBA8";
  format.depthFormat = kDepth24Stencil8;
  format.preserveBackbuffer = false;
  format.sharegroup = nullptr;
  format.multiSampling = false;
  format.numberOfSamples = 0;
  eaglView_ = std::make_shared<CCEAGLView>(kit::Screen::bounds(), format);
  eaglView_->setMultipleTouchEnabled(true);

  // 2. The engine's files come from the game's bundle.
  installFileUtils();

  // 3. The host screen, set up at once.
  auto root = std::make_shared<RootViewController>();
  // The view is set before viewDidLoad is called by hand, so that the setup there finds the
  // drawing surface in place.
  root->setView(eaglView_);
  root->viewDidLoad();

  // 4. The user record for the script.
  RootViewController::setErpInfo(dic.asDictionary());

  // 5. The surface is the director's.
  Director::getInstance().setOpenGLView(GLView::createWithEAGLView(eaglView_));

  // 6. Run the game: its start runs the scripts and the loop starts.
  ktmap::AppDelegate::shared().run();
  return root;
}

void CocosJSGameInterface::installFileUtils() {
  auto utils = std::make_unique<iOSFileUtils>();
  if (!utils->init()) return;  // the engine's default file utilities stay
  auto& main = kit::Bundle::mainBundle();
  // Without the resource bundle the utilities are still installed, with their bundle left unset.
  if (auto path = main.pathForResource_ofType(kResourceBundle, "bundle"))
    utils->bundle = std::make_shared<kit::Bundle>(*path);
  else
    kit::Log::error("game", "no game resource bundle; the game's files are looked up in the main bundle");
  // Ownership passes to the engine here, so the bundle has to be set before this line.
  kit::game::FileUtils::setDelegate(std::move(utils));
}

void CocosJSGameInterface::pause() { kit::game::Director::getInstance().pause(); }
void CocosJSGameInterface::resume() { kit::game::Director::getInstance().resume(); }

void CocosJSGameInterface::applicationDidEnterBackground() {
  // The event is dropped when no application object exists.
  if (auto* app = kit::game::Application::getInstance()) app->applicationDidEnterBackground();
}

void CocosJSGameInterface::applicationWillEnterForeground() {
  if (auto* app = kit::game::Application::getInstance()) app->applicationWillEnterForeground();
}

void CocosJSGameInterface::purgeCachedData() { kit::game::Director::getInstance().purgeCachedData(); }
