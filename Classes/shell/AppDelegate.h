#pragma once
// The application's delegate: it owns the window and the window's root (the
// login screen or the four-tab bar) and keeps the tab bar and the red dot
// over the messages tab for the screens that reach them through
// AppDelegate::shared().
//
// The screens it shows are made through kit::ClassRegistry by class name;
// registerClasses() declares the ones that have not landed yet as pending,
// so a placeholder stands in for them until their own code registers them.
//
// The application object owns the delegate (kit::Application::launch); the
// delegate owns its window, the tab bar and the login screen, which it keeps
// for the life of the process. Main thread only.
#include <memory>

#include "ui/Application.h"
#include "ui/Responder.h"
#include "ui/TabBarController.h"

namespace kit {
class ImageView;
class ViewController;
class Window;
}  // namespace kit

class AppDelegate : public kit::Responder,
                    public kit::ApplicationDelegate,
                    public kit::TabBarControllerDelegate {
 public:
  // Every change of the window's root fades over this many seconds.
  static constexpr double kRootFadeDuration = 0.8;
  // The lock page is the key window's subview with this tag.
  static constexpr int kLockPageTag = 19900;

  AppDelegate();
  ~AppDelegate() override;

  // The running application's delegate, null when it is not an AppDelegate
  // (or nothing has launched).
  static std::shared_ptr<AppDelegate> shared();
  // Registers "AppDelegate" with the class registry, so the process entry
  // and the simulator can make it by name, and declares the screens it
  // shows that are not built yet. Idempotent; the show operations call it.
  static void registerClasses();

  // ---- launch
  // Creates the window (white, an empty root screen) and makes it key and
  // visible.
  bool application_didFinishLaunchingWithOptions(kit::Application& app, const kit::Value& options) override;

  // ---- state
  std::shared_ptr<kit::Window> window() const override { return window_; }
  void setWindow(std::shared_ptr<kit::Window> window) { window_ = std::move(window); }
  // Null until the tabs are first shown; a new one each showTabView.
  const std::shared_ptr<kit::TabBarController>& tabVC() const { return tabVC_; }
  void setTabVC(std::shared_ptr<kit::TabBarController> tabs) { tabVC_ = std::move(tabs); }
  // The red dot over the messages tab (hidden until there is news).
  const std::shared_ptr<kit::ImageView>& dotImage() const { return dotImage_; }
  void setDotImage(std::shared_ptr<kit::ImageView> dot) { dotImage_ = std::move(dot); }

  // The one login screen, made on first use and kept.
  const std::shared_ptr<kit::ViewController>& newLoginVC() const { return newLoginVC_; }
  // The root screens of the four tabs of the current tab bar.
  const std::shared_ptr<kit::ViewController>& KTLoNewHomeVC() const { return KTLoNewHomeVC_; }
  const std::shared_ptr<kit::ViewController>& addressBookVC() const { return addressBookVC_; }
  const std::shared_ptr<kit::ViewController>& informationVC() const { return informationVC_; }
  const std::shared_ptr<kit::ViewController>& userCenterVC() const { return userCenterVC_; }

  // ---- the root
  // Makes the login screen the root, unless the key window already shows it.
  void showLoginView();
  // Builds a new tab bar, makes it the root with tab 0 selected, and shows
  // the lock page when a gesture lock is set ("isHaveLocalPsw").
  void showTabView();
  // Replaces the window's root behind a 0.8 s fade on the window's layer.
  void setWindowRootController(std::shared_ptr<kit::ViewController> controller);
  // A new tab bar in tabVC with four new tab screens and the red dot.
  void initTabBarController();
  // Puts a new lock page (portrait size, tag 19900) on the key window,
  // replacing the one on the window.
  void showLockPageforKTLO();

  // ---- tab bar delegate
  bool tabBarController_shouldSelectViewController(kit::TabBarController& tabs,
                                                   kit::ViewController& controller) override {
    return true;
  }
  void tabBarController_didSelectViewController(kit::TabBarController& tabs,
                                                kit::ViewController& controller) override {}

 private:
  std::shared_ptr<kit::ViewController> makeTabRoot(const char* className, const char* initializer,
                                                   const kit::Array& args, const char* title, const char* image,
                                                   const char* selectedImage);
  void addRedDot();

  std::shared_ptr<kit::ViewController> newLoginVC_;
  std::shared_ptr<kit::ViewController> KTLoNewHomeVC_;
  std::shared_ptr<kit::Window> window_;
  std::shared_ptr<kit::TabBarController> tabVC_;
  std::shared_ptr<kit::ImageView> dotImage_;
  std::shared_ptr<kit::ViewController> addressBookVC_;
  std::shared_ptr<kit::ViewController> userCenterVC_;
  std::shared_ptr<kit::ViewController> informationVC_;
};
