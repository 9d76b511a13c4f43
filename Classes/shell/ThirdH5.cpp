#include "shell/ThirdH5.h"

#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/PlayerViewController.h"
#include "ui/TabBarController.h"
#include "ui/View.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

constexpr const char* kLandscapeScreen = "PlatformForH5LandscapeViewController";

// Exactly the landscape container; the player or any subclass of it.
bool isLandscapeScreen(const kit::ViewController* c) { return c && c->className() == kLandscapeScreen; }
bool isPlayer(const kit::ViewController* c) { return dynamic_cast<const kit::PlayerViewController*>(c) != nullptr; }

// Which screen a container's rule looks at; a plain screen is its own.
const kit::ViewController* testedBy(const kit::ViewController& controller,
                                    std::shared_ptr<kit::ViewController>& keep) {
  if (auto* nav = dynamic_cast<const kit::NavigationController*>(&controller)) {
    keep = nav->visibleViewController();
    return keep.get();
  }
  if (auto* tabs = dynamic_cast<const kit::TabBarController*>(&controller)) {
    keep = tabs->selectedViewController();
    if (auto nav = std::dynamic_pointer_cast<kit::NavigationController>(keep)) keep = nav->visibleViewController();
    return keep.get();
  }
  return &controller;
}

bool turns(const kit::ViewController& controller) {
  std::shared_ptr<kit::ViewController> keep;
  const kit::ViewController* tested = testedBy(controller, keep);
  if (isLandscapeScreen(tested)) return true;
  const bool plain = tested == &controller;
  if (!plain) return isPlayer(tested);
  auto current = ThirdH5::getCurrentVC();
  return isPlayer(current.get());
}

}  // namespace

void ThirdH5::install() {
  kit::ViewController::setRotationRule({&ThirdH5::shouldAutorotate, &ThirdH5::supportedInterfaceOrientations});
}

std::shared_ptr<kit::ViewController> ThirdH5::getCurrentVC() {
  auto& app = kit::Application::shared();
  auto window = app.keyWindow();
  if (window && window->windowLevel() != kit::kWindowLevelNormal) {
    for (auto& w : app.windows())
      if (w->windowLevel() == kit::kWindowLevelNormal) {
        window = w;
        break;
      }
  }
  if (!window) return nullptr;
  if (window->subviews().empty()) return window->rootViewController();
  kit::View* view = window->subviews().front().get();
  while (!view->subviews().empty()) view = view->subviews().front().get();
  if (auto* screen = dynamic_cast<kit::ViewController*>(view->nextResponder()))
    if (auto owned = std::dynamic_pointer_cast<kit::ViewController>(screen->weak_from_this().lock())) return owned;
  return window->rootViewController();
}

bool ThirdH5::shouldAutorotate(const kit::ViewController& controller) { return turns(controller); }

unsigned ThirdH5::supportedInterfaceOrientations(const kit::ViewController& controller) {
  return turns(controller) ? kit::InterfaceOrientationMaskAll : kit::InterfaceOrientationMaskPortrait;
}
