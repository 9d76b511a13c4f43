#pragma once
// The entry of the game box, used only as a factory: initKTLODic: builds the
// game's drawing surface, points the engine's files at the game's resource
// bundle, makes the host screen and runs the game, and answers the host
// screen for the caller to push. The other operations forward to the engine.
#include <memory>

#include "foundation/Value.h"
#include "game/CCEAGLView.h"
#include "ui/ViewController.h"

class RootViewController;

class CocosJSGameInterface : public kit::ViewController {
 public:
  static constexpr const char* kResourceBundle = "CocosJSGameResource";

  // In the class registry under "CocosJSGameInterface": "initKTLODic:"
  // answers the host screen, "init" the interface itself.
  static void registerClass();

  // dic: the user's "erpCode", "userName" and "userHeadImg", any may be missing.
  std::shared_ptr<RootViewController> initKTLODic(const kit::Value& dic);

  void pause();
  void resume();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();
  void purgeCachedData();

  const std::shared_ptr<kit::game::CCEAGLView>& eaglView() const { return eaglView_; }

 private:
  void installFileUtils();

  std::weak_ptr<kit::ViewController> viewController_;  // never set or read
  std::shared_ptr<kit::game::CCEAGLView> eaglView_;
};
