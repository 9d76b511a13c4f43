/*
 * Replaces the animated pop with a slide of its own and lets a drag drive the same slide. A push
 * stores a picture of the current view in screenShotList_; a pop or drag shows the last picture in
 * the black background view and moves both through moveViewWithX. The real pop happens in
 * gestureAnimation once the slide has ended. The list must match the stack, one picture for each
 * screen below the top, so trimScreenShots runs before the list is used for a slide or a push.
 */
#include "shell/KTLONavigationController.h"

#include <algorithm>

#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Painter.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr double kMaxX = 320;
constexpr double kShotWidth = 320;

}  // namespace

std::shared_ptr<KTLONavigationController> KTLONavigationController::initWithRootViewController(
    std::shared_ptr<kit::ViewController> root) {
  auto nav = std::make_shared<KTLONavigationController>(root);
  if (root) root->didMoveToParentViewController(nav.get());
  return nav;
}

KTLONavigationController::~KTLONavigationController() = default;

// Callers get the live list, so changes made through the reference alter what the next slide
// shows.
std::vector<std::shared_ptr<kit::Image>>& KTLONavigationController::screenShotList() {
  if (!screenShotList_) {
    screenShotList_ = std::make_unique<std::vector<std::shared_ptr<kit::Image>>>();
    screenShotList_->reserve(10);
  }
  return *screenShotList_;
}

void KTLONavigationController::setScreenShotList(std::vector<std::shared_ptr<kit::Image>> list) {
  screenShotList() = std::move(list);
}

void KTLONavigationController::viewDidLoad() {
  NavigationController::viewDidLoad();
  std::weak_ptr<kit::Object> weak = weak_from_this();
  auto pan = std::make_shared<kit::PanGestureRecognizer>();
  pan->addTarget_action(this, [weak](kit::GestureRecognizer& recognizer) {
    if (auto self = std::static_pointer_cast<KTLONavigationController>(weak.lock()))
      self->paningGestureReceive(recognizer);
  });
  view()->addGestureRecognizer(pan);
}

// ---- pops and pushes -----------------------------------------------------------------

std::shared_ptr<kit::ViewController> KTLONavigationController::popViewControllerAnimated(bool animated) {
  // Nothing has left the stack when this returns; popAnimation's completion does the pop.
  if (animated) {
    popAnimation();
    return nullptr;
  }
  auto popped = NavigationController::popViewControllerAnimated(false);
  // The picture goes only when a screen really went, which keeps list and stack in step.
  if (popped && !screenShotList().empty()) screenShotList().pop_back();
  return popped;
}

void KTLONavigationController::popAnimation() {
  // The root screen has nothing below it to slide to.
  if (viewControllers().size() <= 1) return;
  // Trimming first makes the list's last entry the picture of the screen directly below.
  trimScreenShots();
  const kit::Rect navFrame = view()->frame();
  showBackGround(kit::Rect(0, 0, navFrame.width(), navFrame.height()));
  const kit::Rect screen = kit::Screen::bounds();
  // On a 320-point screen the picture starts at -208 and reaches 0 as the view reaches 320.
  replaceScreenShotView(kit::Rect(-kParallax * screen.width(), 0, kShotWidth, screen.height()));

  std::weak_ptr<kit::Object> weak = weak_from_this();
  auto self = std::static_pointer_cast<KTLONavigationController>(weak_from_this().lock());
  kit::Animation::animateWithDuration_animations_completion(
      kSlideDuration, [self] { self->moveViewWithX(kMaxX); },
      [weak](bool) {
        auto self = std::static_pointer_cast<KTLONavigationController>(weak.lock());
        if (!self) return;
        // The pop comes before the frame is reset: the view is still off to the right, and when it
        // returns to 0 it already shows the screen below, where its picture stood. The background
        // is hidden last so that it covers the change.
        self->gestureAnimation(false);
        kit::Rect frame = self->view()->frame();
        frame.origin.x = 0;
        self->view()->setFrame(frame);
        self->isMoving_ = false;
        if (self->backGroundView_) self->backGroundView_->setHidden(true);
      });
}

void KTLONavigationController::pushViewController_animated(std::shared_ptr<kit::ViewController> controller,
                                                            bool animated) {
  if (controller) {
    // Stale pictures must go before the new one is added, or it would land at the wrong depth. The
    // capture has to precede the push, since afterwards the view would hold the new screen.
    trimScreenShots();
    screenShotList().push_back(capture());
  }
  NavigationController::pushViewController_animated(std::move(controller), animated);
}

std::shared_ptr<kit::Image> KTLONavigationController::capture() {
  return kit::Painter::render(*view(), kit::Screen::scale());
}

void KTLONavigationController::gestureAnimation(bool animated) {
  if (!screenShotList().empty()) screenShotList().pop_back();
  // Calls the base class's pop directly; going through the override with animated set would start
  // another slide.
  NavigationController::popViewControllerAnimated(animated);
}

void KTLONavigationController::trimScreenShots() {
  auto& list = screenShotList();
  // With three screens on the stack at most two pictures stay. After a pop to the root the limit
  // is 0 and the list is emptied.
  const std::size_t below = viewControllers().empty() ? 0 : viewControllers().size() - 1;
  if (list.size() > below) list.resize(below);
}

// ---- the slide ------------------------------------------------------------------------

void KTLONavigationController::moveViewWithX(double x) {
  // A drag to the left of its start gives a negative x, which becomes 0, so the view never moves
  // left of its place.
  x = std::clamp(x, 0.0, kMaxX);
  kit::Rect frame = view()->frame();
  frame.origin.x = x;
  view()->setFrame(frame);
  if (lastScreenShotView_) {
    const kit::Rect screen = kit::Screen::bounds();
    // At x = 160 on a 320-point screen the picture stands at 104 - 208 = -104, halfway through its
    // own path.
    lastScreenShotView_->setFrame(
        kit::Rect(x * kParallax - screen.width() * kParallax, 0, kShotWidth, screen.height()));
  }
}

void KTLONavigationController::showBackGround(const kit::Rect& frameWhenMade) {
  // frameWhenMade counts only when the view is created; later slides reuse the view with the frame
  // it has.
  if (!backGroundView_) {
    backGroundView_ = kit::View::make(frameWhenMade);
    backGroundView_->setBackgroundColor(kit::Color::black());
  }
  if (auto* parent = view()->superview()) parent->insertSubview_belowSubview(backGroundView_, view().get());
  backGroundView_->setHidden(false);
}

void KTLONavigationController::replaceScreenShotView(const kit::Rect& frame) {
  if (lastScreenShotView_) lastScreenShotView_->removeFromSuperview();
  const auto& list = screenShotList();
  // With no pictures the image view is empty and the black background shows through.
  lastScreenShotView_ = std::make_shared<kit::ImageView>(list.empty() ? nullptr : list.back());
  lastScreenShotView_->setFrame(frame);
  // Relies on backGroundView_ being set, so showBackGround must run first.
  backGroundView_->addSubview(lastScreenShotView_);
}

void KTLONavigationController::paningGestureReceive(kit::GestureRecognizer& recognizer) {
  if (viewControllers().size() <= 1) return;
  auto window = kit::Application::shared().keyWindow();
  // Measured in the window because the navigation view itself moves with the drag; its own
  // coordinates would shift under the finger.
  const kit::Point touch = recognizer.locationInView(window.get());
  switch (recognizer.state()) {
    case kit::GestureRecognizerState::Began: {
      isMoving_ = true;
      startPoint_ = touch;
      trimScreenShots();
      const kit::Rect navFrame = view()->frame();
      showBackGround(kit::Rect(0, 0, navFrame.width(), navFrame.height() - kBarHeight));
      const kit::Rect screen = kit::Screen::bounds();
      replaceScreenShotView(kit::Rect(-kParallax * screen.width(), 0, kShotWidth, screen.height() - kBarHeight));
      moveViewWithX(0);
      break;
    }
    case kit::GestureRecognizerState::Ended:
      // The distance must exceed 100: a release at exactly 100 slides back, one at 101 pops.
      settleDrag(touch.x - startPoint_.x > kPopDistance);
      break;
    case kit::GestureRecognizerState::Cancelled:
      settleDrag(false);
      break;
    default:
      // Other states move the view only between a Began and the end of its settling, as
      // startPoint_ is meaningful only then.
      if (isMoving_) moveViewWithX(touch.x - startPoint_.x);
      break;
  }
}

// Finishes a drag either way: slides out and pops, or slides back to 0 with the stack and the
// pictures untouched.
void KTLONavigationController::settleDrag(bool pops) {
  std::weak_ptr<kit::Object> weak = weak_from_this();
  auto self = std::static_pointer_cast<KTLONavigationController>(weak_from_this().lock());
  const double to = pops ? kit::Screen::bounds().width() : 0;
  kit::Animation::animateWithDuration_animations_completion(
      kDragSettleDuration, [self, to] { self->moveViewWithX(to); },
      [weak, pops](bool) {
        auto self = std::static_pointer_cast<KTLONavigationController>(weak.lock());
        if (!self) return;
        if (pops) {
          self->gestureAnimation(false);
          kit::Rect frame = self->view()->frame();
          frame.origin.x = 0;
          self->view()->setFrame(frame);
        } else if (self->backGroundView_) {
          self->backGroundView_->setHidden(true);
        }
        self->isMoving_ = false;
      });
}
