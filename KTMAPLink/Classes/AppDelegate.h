#pragma once
// The game's application (the app shell's application delegate is another
// class that only shares the name). Exactly one exists, made before main and
// destroyed at exit; running it starts the script core and runs the boot
// script and the configured entry script.
#include "game/Application.h"

namespace ktmap {

class AppDelegate : public kit::game::Application {
 public:
  static constexpr const char* kBootScript = "script/jsb_boot.js";

  AppDelegate();
  ~AppDelegate() override;

  // The one instance.
  static AppDelegate& shared();

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void initGLContextAttrs() override;
};

}  // namespace ktmap
