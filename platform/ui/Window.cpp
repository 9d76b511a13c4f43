/*
 * Ties a root controller's view and its appearance calls to whether the window is showing. The
 * root's view goes in on the first show, or at once when the root is set on a visible window. Each
 * change of visibility or root runs begin and end as an unanimated pair, so the controller is not
 * left halfway through a transition.
 */
#include "ui/Window.h"

#include "foundation/DeviceProfile.h"
#include "ui/Application.h"
#include "ui/ViewController.h"

namespace kit {

Rect Screen::bounds() {
  const auto& device = DeviceProfile::current();
  return {0, 0, device.screenWidth(), device.screenHeight()};
}

Rect Screen::applicationFrame() {
  // For a 320 x 568 screen this gives {0, 20, 320, 548}.
  const Rect b = bounds();
  return {0, kStatusBarHeight, b.width(), b.height() - kStatusBarHeight};
}

double Screen::scale() { return DeviceProfile::current().screenScale(); }

Window::Window(const Rect& frame) : View(frame) {
  setWindowForTree(this);
  setHidden(true);  // until made visible, as on the phone
  Application::shared().registerWindow(this);
}

Window::~Window() {
  Application::shared().unregisterWindow(this);
  if (root_ && root_->viewIfLoaded()) root_->viewIfLoaded()->removeFromSuperview();
  // Views that outlive the window must not point at it.
  setWindowForTree(nullptr);
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
  if (controller == root_) return;
  auto old = root_;
  // A hidden window only stores the new root; setWindowHidden(false) later installs its view and
  // makes it appear.
  const bool onScreen = !isHidden();
  if (old) {
    old->finishPendingTransition();
    if (onScreen) old->beginAppearanceTransition_animated(false, false);
    if (auto v = old->viewIfLoaded(); v && v->superview() == this) v->removeFromSuperview();
    if (onScreen) old->endAppearanceTransition();
  }
  root_ = std::move(controller);
  if (!root_) return;
  if (onScreen) {
    installRootView();
    root_->beginAppearanceTransition_animated(true, false);
    root_->endAppearanceTransition();
  }
}

void Window::installRootView() {
  if (!root_) return;
  auto v = root_->view();
  // Hiding leaves the root's view in place, so showing again stops here and keeps its frame and
  // position.
  if (v->superview() == this) return;
  if (root_->presentedViewController()) return;  // covered by what it presents
  v->setFrame(bounds());
  insertSubview_atIndex(v, 0);
}

void Window::makeKeyAndVisible() {
  setWindowHidden(false);
  makeKeyWindow();
}

void Window::makeKeyWindow() { Application::shared().setKeyWindow(this); }

bool Window::isKeyWindow() const { return Application::shared().keyWindow().get() == this; }

void Window::setWindowHidden(bool hidden) {
  // Repeating the current state must not send the root a second appearance pair.
  if (hidden == isHidden()) return;
  setHidden(hidden);
  if (!root_) return;
  if (!hidden) {
    installRootView();
    root_->beginAppearanceTransition_animated(true, false);
  } else {
    root_->beginAppearanceTransition_animated(false, false);
  }
  root_->endAppearanceTransition();
}

std::shared_ptr<View> Window::subviewWithTag(int tag) {
  for (auto& sub : subviews())
    if (auto found = sub->viewWithTag(tag)) return found;
  return nullptr;
}

Responder* Window::nextResponder() const { return &Application::shared(); }

}  // namespace kit
