#pragma once
// The engine's application: the game derives from it. Constructing one
// makes it the running application (there is one per process). run() calls
// the start override and, when it answers true, starts the director's loop.
#include "GLView.h"

namespace kit::game {

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The running application, or null.
  static Application* getInstance();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
  virtual void initGLContextAttrs() {}

  // Returns the start override's answer.
  bool run();
  // The surface took a new size (after a rotation).
  void applicationScreenSizeChanged(int width, int height);
  Size lastScreenSize() const { return screenSize_; }

 private:
  Size screenSize_{};
};

}  // namespace kit::game
