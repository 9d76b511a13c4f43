/*
 * Tracks the one running application, starts the director's loop once the launch override agrees,
 * and passes new screen sizes to the surface.
 */
#include "Application.h"

#include "Director.h"

namespace kit::game {
namespace {
Application* running = nullptr;
}

Application::Application() { running = this; }

Application::~Application() {
  // Destroying an older instance must not clear a newer one.
  if (running == this) running = nullptr;
}

Application* Application::getInstance() { return running; }

bool Application::run() {
  initGLContextAttrs();
  if (!applicationDidFinishLaunching()) return false;
  Director::getInstance().startAnimation();
  return true;
}

void Application::applicationScreenSizeChanged(int width, int height) {
  screenSize_ = Size{static_cast<double>(width), static_cast<double>(height)};
  auto& view = Director::getInstance().getOpenGLView();
  // Before a view exists, only the size is recorded.
  if (!view) return;
  auto surface = view->getEAGLView();
  surface->setFrame(Rect(surface->frame().origin, screenSize_));
}

}  // namespace kit::game
