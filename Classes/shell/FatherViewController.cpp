/*
 * Gives screens a shared base: a tap that ends editing, hooks for the application's background and
 * foreground moments, back actions and a common alert. viewDidLoad installs the tap and the
 * observers, viewWillDisappear drops the two application observers, and the destructor clears
 * whatever is still registered. The file's own recogniser decides what counts as a tap by how far
 * the finger has moved.
 */
#include "shell/FatherViewController.h"

#include <cmath>

#include "foundation/NotificationCenter.h"
#include "shell/AppDelegate.h"
#include "ui/Application.h"
#include "ui/GestureRecognizer.h"
#include "ui/NavigationController.h"
#include "ui/View.h"

namespace {

// A one-finger tap that, unlike the platform's tap recogniser, is not kept
// from a button's tap: the screen's tap must end editing and the button
// must still get its tap. It never takes the touch from the view.
class EndEditingTapRecognizer : public kit::GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;

  // Keeps the touch-down point that moved() measures from, read after the base class has handled
  // the touch.
  void touchesBegan(const std::vector<kit::Touch>& touches) override {
    GestureRecognizer::touchesBegan(touches);
    downAt_ = lastWindowLocation();
  }
  // Failing during the move is final for this touch: a finger that drags away and returns to its
  // start no longer counts as a tap, because touchesEnded acts only on the Possible state.
  void touchesMoved(const std::vector<kit::Touch>& touches) override {
    GestureRecognizer::touchesMoved(touches);
    if (state() == State::Possible && moved()) setState(State::Failed);
  }
  void touchesEnded(const std::vector<kit::Touch>& touches) override {
    GestureRecognizer::touchesEnded(touches);
    if (state() == State::Possible) setState(moved() ? State::Failed : State::Ended);
  }

 private:
  // Measures the straight-line distance, so 3 points across and 4 down make 5. A distance exactly
  // at the limit still passes as a tap.
  bool moved() const {
    const kit::Point p = lastWindowLocation();
    return std::hypot(p.x - downAt_.x, p.y - downAt_.y) > kit::TapGestureRecognizer::kMaximumTapMovement;
  }
  kit::Point downAt_;
};

}  // namespace

FatherViewController::FatherViewController() = default;

// Covers a screen destroyed without having disappeared, whose observers are still registered under
// this address.
FatherViewController::~FatherViewController() { kit::NotificationCenter::defaultCenter().removeObserver(this); }

void FatherViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  _appDelegate = AppDelegate::shared();

  // A strong pointer in the tap's action would form a cycle, since the screen owns the view, the
  // view its recogniser and the recogniser the action.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  auto tap = std::make_shared<EndEditingTapRecognizer>();
  tap->addTarget_action(this, [weak](kit::GestureRecognizer& recognizer) {
    if (auto self = std::static_pointer_cast<FatherViewController>(weak.lock())) self->keyboardHide(&recognizer);
  });
  // Lets the view under the finger keep its touch after the tap is recognised, so a button still
  // fires.
  tap->setCancelsTouchesInView(false);
  view()->addGestureRecognizer(tap);

  auto& center = kit::NotificationCenter::defaultCenter();
  // Passed as the sender to observe, which limits both observers to notifications from the shared
  // application.
  const void* application = &kit::Application::shared();
  center.addObserver(
      this, kit::notifications::kApplicationDidEnterBackground,
      [weak](const kit::Notification&) {
        if (auto self = std::static_pointer_cast<FatherViewController>(weak.lock()))
          self->applicationDidEnterBackground();
      },
      application);
  center.addObserver(
      this, kit::notifications::kApplicationWillEnterForeground,
      [weak](const kit::Notification&) {
        if (auto self = std::static_pointer_cast<FatherViewController>(weak.lock()))
          self->applicationWillEnterForeground();
      },
      application);
}

void FatherViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  auto& center = kit::NotificationCenter::defaultCenter();
  // Removal is by name, so other notifications a subclass observes with this screen stay
  // registered.
  center.removeObserver(this, kit::notifications::kApplicationDidEnterBackground);
  center.removeObserver(this, kit::notifications::kApplicationWillEnterForeground);
}

void FatherViewController::keyboardHide(kit::GestureRecognizer* tap) { view()->endEditing(true); }

// Does nothing when the screen is not inside a navigation controller.
void FatherViewController::backVCButtonAction(kit::Object* sender) {
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}

void FatherViewController::baseShowAlter() {
  kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string(kComingSoonTitle), std::nullopt, selfAs<kit::AlertViewDelegate>(), std::string("确定"))
      ->show();
}

void FatherViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {}

bool FatherViewController::shouldAutorotateToInterfaceOrientation(kit::InterfaceOrientation orientation) const {
  return orientation != kit::InterfaceOrientation::PortraitUpsideDown;
}

void FatherViewController::applicationDidEnterBackground() {}

void FatherViewController::applicationWillEnterForeground() {}

void FatherViewController::selectorPop() {}

// Goes back, despite its name: it pops the screen with animation.
void FatherViewController::selectorPush() { backVCButtonAction(nullptr); }

void FatherViewController::backAndShowRightVC() {
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(false);
}

// Also ends the background and foreground hooks and any observer a subclass added under this
// screen.
void FatherViewController::unregisterAsObserver() { kit::NotificationCenter::defaultCenter().removeObserver(this); }
