#pragma once
// The guide: swipeable full-screen pictures ("1" to "4", or "11" to "14"
// on a 480-point-high screen) laid over the main window, the last one
// holding a large see-through enter button. Entering records the version
// the guide was seen for ("yinDaoYeVersion<short version>") and posts
// "yinDaoYeDismiss"; whoever observes it hides the guide.
//
// One process-wide instance (sharedGuide), which lives for the process. The
// window owns the guide's view while it shows; the slide-out's completion
// holds the guide. Main thread only.
#include <memory>

#include "ui/ScrollView.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class Object;
}  // namespace kit

class WZGuideViewController : public kit::ViewController {
 public:
  static constexpr int kViewTag = 1999987;
  static constexpr const char* kDismissNotification = "yinDaoYeDismiss";
  static constexpr const char* kSeenVersionKeyPrefix = "yinDaoYeVersion";
  static constexpr double kHideDuration = 0.4;
  static constexpr double kIgnoreTouchesSeconds = 0.1;

  static std::shared_ptr<WZGuideViewController> sharedGuide();
  // Back to the first page, then shown over the main window (the
  // application delegate's window, else the key window), then the light
  // status bar.
  static void show();
  // Slides off screen in 0.4 s (away from the status bar's orientation)
  // and leaves the window then.
  static void hide();

  WZGuideViewController();

  // A view of the main screen's size (the device's), so the 480-point
  // pictures are chosen on such a screen.
  void loadView() override;
  void viewDidLoad() override;

  void pressEnterButton(kit::Object* sender);

  const std::shared_ptr<kit::ScrollView>& pageScroll() const { return pageScroll_; }
  bool animating() const { return animating_; }
  const std::shared_ptr<kit::Button>& enterButton() const { return enterButton_; }

 private:
  void showGuide();
  void hideGuide();
  void ignoreTouchesBriefly();

  std::shared_ptr<kit::ScrollView> pageScroll_;
  std::shared_ptr<kit::Button> enterButton_;
  bool animating_ = false;
};
