#pragma once
// A navigation controller with full-screen swipe back: dragging anywhere to
// the right pops the top screen, and the animated pop is replaced by the
// controller's own slide (the top screen moves right while a picture of the
// screen below slides in from the left over black). The pictures are taken
// of the whole navigation view before each push, with the UI layer's
// painter, one per push.
//
// Shared like every screen (initWithRootViewController). The pan and the
// slides' completions hold the controller weakly. Main thread only.
#include <memory>
#include <vector>

#include "ui/GestureRecognizer.h"
#include "ui/Geometry.h"
#include "ui/NavigationController.h"

namespace kit {
class Image;
class ImageView;
class View;
}  // namespace kit

class KTLONavigationController : public kit::NavigationController, public kit::GestureRecognizerDelegate {
 public:
  static constexpr double kSlideDuration = 0.4;  // the back button's pop
  static constexpr double kDragSettleDuration = 0.3;
  // A drag released further right than this from where it began pops.
  static constexpr double kPopDistance = 100;
  static constexpr double kParallax = 0.65;
  static constexpr double kBarHeight = 44;

  using kit::NavigationController::NavigationController;
  static std::shared_ptr<KTLONavigationController> initWithRootViewController(
      std::shared_ptr<kit::ViewController> root);
  ~KTLONavigationController() override;

  // Made on first use (room for 10).
  std::vector<std::shared_ptr<kit::Image>>& screenShotList();

  // Adds the pan that drives the swipe back to the navigation view.
  void viewDidLoad() override;
  // Animated: runs the slide and answers null (the screen leaves when the
  // slide ends). Not animated: the plain pop, answering the popped screen.
  std::shared_ptr<kit::ViewController> popViewControllerAnimated(bool animated) override;
  void popAnimation();
  // Takes the picture of the screen below, then pushes.
  void pushViewController_animated(std::shared_ptr<kit::ViewController> controller, bool animated) override;
  // The navigation view as a picture of the screen's size, at the device scale.
  std::shared_ptr<kit::Image> capture();
  // x clamped to [0, 320]: the navigation view's origin there, the picture
  // below following at 0.65 of its pace.
  void moveViewWithX(double x);
  // Drops the last picture and pops through the plain controller.
  void gestureAnimation(bool animated);
  void paningGestureReceive(kit::GestureRecognizer& recognizer);

  kit::Point startPoint() const { return startPoint_; }
  bool isMoving() const { return isMoving_; }
  void setIsMoving(bool moving) { isMoving_ = moving; }
  const std::shared_ptr<kit::View>& backGroundView() const { return backGroundView_; }
  void setBackGroundView(std::shared_ptr<kit::View> view) { backGroundView_ = std::move(view); }
  const std::shared_ptr<kit::ImageView>& lastScreenShotView() const { return lastScreenShotView_; }
  void setScreenShotList(std::vector<std::shared_ptr<kit::Image>> list);

 private:
  // The black view behind the navigation view, made when missing, put
  // below the navigation view and shown.
  void showBackGround(const kit::Rect& frameWhenMade);
  // A new picture view of the last picture in the background view.
  void replaceScreenShotView(const kit::Rect& frame);
  // Pops that skip gestureAnimation (to the root, to a screen) leave
  // pictures of screens that are gone: the last entries are theirs.
  void trimScreenShots();
  void settleDrag(bool pops);

  kit::Point startPoint_;
  std::shared_ptr<kit::ImageView> lastScreenShotView_;
  bool isMoving_ = false;
  std::shared_ptr<kit::View> backGroundView_;
  std::unique_ptr<std::vector<std::shared_ptr<kit::Image>>> screenShotList_;
};
