/*
 * Shows a paged picture guide over the main window and slides it off the screen when told to hide.
 * show loads the shared guide's view on first use, rewinds it to the first page and puts it in the
 * window. The button on the last page records this app version as seen and posts
 * kDismissNotification, but hides nothing itself; the view leaves through a call to hide.
 * animating_ and the view's window guard both ways, so the view is neither added twice nor slid
 * away twice.
 */
#include "shell/WZGuideViewController.h"

#include <mutex>
#include <string>
#include <vector>

#include "foundation/Bundle.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"
#include "foundation/UserDefaults.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Window.h"

namespace {
constexpr double kShortScreenHeight = 480;
constexpr double kEnterButtonWidth = 260;
constexpr double kEnterButtonHeight = 250;

std::shared_ptr<kit::Window> mainWindow() {
  auto& app = kit::Application::shared();
  // The delegate's window comes first. The key window is the fallback when there is no delegate or
  // it has no window, and it may be null too, which showGuide checks.
  if (const auto& delegate = app.delegate())
    if (auto window = delegate->window()) return window;
  return app.keyWindow();
}

// Where the guide goes when it leaves: off the screen's edge away from the
// status bar.
kit::Rect offScreenFrame(const kit::Rect& frame) {
  // The frame moves by exactly its own size. A 320 by 480 view goes to (0, 480) in upright
  // portrait, just below the screen, and to (0, -480) upside down, just above it.
  const double w = frame.width(), h = frame.height();
  switch (kit::Application::shared().statusBarOrientation()) {
    case kit::InterfaceOrientation::PortraitUpsideDown:
      return {0, -h, w, h};
    case kit::InterfaceOrientation::LandscapeRight:
      return {-w, 0, w, h};
    case kit::InterfaceOrientation::LandscapeLeft:
      return {w, 0, w, h};
    default:
      return {0, h, w, h};
  }
}
}  // namespace

WZGuideViewController::WZGuideViewController() = default;

std::shared_ptr<WZGuideViewController> WZGuideViewController::sharedGuide() {
  // Never destroyed: the guide may still sit in a window when the process ends.
  static auto* guide =
      new kit::ForgettableInstance<WZGuideViewController>([] { return make<WZGuideViewController>(); });
  return guide->get();
}

void WZGuideViewController::show() {
  auto guide = sharedGuide();
  // Loads the view if needed, which runs viewDidLoad and creates pageScroll_; on a first show the
  // next line would otherwise use a null pointer.
  guide->view();
  guide->pageScroll_->setContentOffset({0, 0});
  guide->showGuide();
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
}

void WZGuideViewController::hide() { sharedGuide()->hideGuide(); }

void WZGuideViewController::loadView() {
  const auto& device = kit::DeviceProfile::current();
  setView(std::make_shared<kit::View>(kit::Rect(0, 0, device.screenWidth(), device.screenHeight())));
}

void WZGuideViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const kit::Rect bounds = view()->bounds();
  const double w = bounds.width(), h = bounds.height();
  // The 480-point screen has its own set of pictures. The page count, and with it the content
  // width, follows from this list.
  const std::vector<std::string> names = h == kShortScreenHeight ? std::vector<std::string>{"11", "12", "13", "14"}
                                                                 : std::vector<std::string>{"1", "2", "3", "4"};

  pageScroll_ = std::make_shared<kit::ScrollView>(bounds);
  pageScroll_->setPagingEnabled(true);
  pageScroll_->setBounces(true);
  pageScroll_->setShowsHorizontalScrollIndicator(false);
  // On a screen 320 wide, four pages start at 0, 320, 640 and 960 and the content is 1280 wide.
  pageScroll_->setContentSize({w * names.size(), h});
  view()->addSubview(pageScroll_);

  // Declared outside the loop because it must still point to the last page afterwards, where the
  // button is added.
  std::shared_ptr<kit::ImageView> page;
  for (std::size_t i = 0; i < names.size(); ++i) {
    page = std::make_shared<kit::ImageView>(kit::Rect(w * i, 0, w, h));
    page->setImage(kit::Image::imageNamed(names[i]));
    page->setContentMode(kit::ContentMode::ScaleToFill);
    // Matters for the last page, whose picture is the button's parent: touches have to get through
    // it.
    page->setUserInteractionEnabled(true);
    pageScroll_->addSubview(page);
  }

  enterButton_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  enterButton_->setFrame({0, 0, kEnterButtonWidth, kEnterButtonHeight});
  for (unsigned state : {unsigned(kit::ControlStateNormal), unsigned(kit::ControlStateHighlighted)}) {
    enterButton_->setTitle_forState(std::string(), state);
    enterButton_->setTitleColor_forState(kit::Color::whiteColor(), state);
  }
  enterButton_->setBackgroundImage_forState(kit::Image::imageNamed("btn_nor"), kit::ControlStateNormal);
  enterButton_->setBackgroundColor(kit::Color::clear());
  enterButton_->setAlpha(0.5);
  // The centre is 100 points above the bottom edge, so 468 on a 568-point screen; the short screen
  // uses 385, which is 95 above it.
  enterButton_->setCenter({w / 2, h == kShortScreenHeight ? 385 : h - 100});
  // The controller owns enterButton_, so a strong capture in the action would make each keep the
  // other alive.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  enterButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = std::static_pointer_cast<WZGuideViewController>(weak.lock())) self->pressEnterButton(&sender);
      },
      kit::ControlEventTouchUpInside);
  page->addSubview(enterButton_);
}

void WZGuideViewController::pressEnterButton(kit::Object*) {
  const std::string version =
      kit::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleShortVersionString").asString();
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  // The version is part of the key, so a flag stored for 2.1 says nothing about 2.2.
  defaults.setBool_forKey(true, kSeenVersionKeyPrefix + version);
  defaults.synchronize();
  // Posted last, so a listener that reads the flag finds it already set.
  kit::NotificationCenter::defaultCenter().post(kDismissNotification);
}

void WZGuideViewController::showGuide() {
  auto guideView = view();
  // A view added during the slide would be taken out again by the completion of hideGuide, so
  // nothing happens until that has run.
  if (animating_ || guideView->window()) return;
  auto window = mainWindow();
  if (!window) {
    kit::Log::warning("guide", "no main window to show the guide on");
    return;
  }
  guideView->setTag(kViewTag);
  // Finds a guide view that another controller left in this window. guideView has the same tag but
  // cannot match, as it is in no window yet.
  if (auto old = window->subviewWithTag(kViewTag)) old->removeFromSuperview();
  window->addSubview(guideView);
  const kit::Rect frame = guideView->frame();
  // A previous hide left the frame off the screen, so the origin has to go back to zero.
  guideView->setFrame({0, 0, frame.width(), frame.height()});
  guideView->setAlpha(1);
  ignoreTouchesBriefly();
}

void WZGuideViewController::ignoreTouchesBriefly() {
  // Each begin needs its end. The delayed block does not depend on the guide, so touches return
  // even if it has been hidden by then.
  kit::Application::shared().beginIgnoringInteractionEvents();
  kit::RunLoop::main().postAfter(kIgnoreTouchesSeconds,
                                 [] { kit::Application::shared().endIgnoringInteractionEvents(); });
}

void WZGuideViewController::hideGuide() {
  // Asks without loading, so hiding a guide that was never shown builds no view.
  auto guideView = viewIfLoaded();
  if (animating_ || !guideView || !guideView->window()) return;
  animating_ = true;
  // Held by the completion, so the controller is still there when animating_ is reset.
  auto self = std::static_pointer_cast<WZGuideViewController>(this->self());
  const kit::Rect away = offScreenFrame(guideView->frame());
  kit::Animation::animateWithDuration_animations_completion(
      kHideDuration, [guideView, away] { guideView->setFrame(away); },
      [self, guideView](bool) {
        // The view leaves the window before animating_ is cleared, so a later show passes both of
        // its checks.
        guideView->removeFromSuperview();
        self->animating_ = false;
      });
}
