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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/MapService.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Responder.h"
#include "ui/TabBarController.h"

namespace kit {
class Image;
class ImageView;
class ViewController;
class Window;
struct Notification;
}  // namespace kit
class KLOADDataModel;
class KLOADLaunchPageView;
class KLOADShowViewController;

class AppDelegate : public kit::Responder,
                    public kit::ApplicationDelegate,
                    public kit::TabBarControllerDelegate,
                    public kit::MapGeneralDelegate,
                    public kit::AlertViewDelegate {
 public:
  // Every change of the window's root fades over this many seconds.
  static constexpr double kRootFadeDuration = 0.8;
  // The lock page is the key window's subview with this tag.
  static constexpr int kLockPageTag = 19900;
  // With a gesture lock, this long away (by "oldDate") brings the lock page
  // back: on return from the background and when a push is opened.
  static constexpr double kLockAfterSeconds = 300;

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
  bool application_willFinishLaunchingWithOptions(kit::Application& app, const kit::Value& options) override {
    return true;
  }
  // The launch steps: local notifications cancelled, portrait, the map
  // service, the status bar, the guide-pages observer, "isInnner" = "0",
  // the window (white, an empty root screen), push registration, the bar
  // looks, the "firstLaunchFirstUpDate" flip, the first screen, the
  // function-list reset on every second launch, the analytics start, the
  // server addresses and the WeChat registration.
  bool application_didFinishLaunchingWithOptions(kit::Application& app, const kit::Value& options) override;
  // Guide pages closed: the first-screen decision with the tabs in place of
  // the launch advert, then the guide pages hide.
  void YDYDismiss(const kit::Value& notification);
  // Writes the build's default outer and inner addresses to "serverWai" and
  // "serverNei", whatever an earlier run stored.
  void setInternet();
  // The push service's alias callback; nothing to do.
  void tagsAliasCallback_tags_alias(int code, const std::vector<std::string>& tags,
                                    const std::optional<std::string>& alias) {}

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

  // ---- push (launch and routing section)
  // Keeps "deviceToken" (lower-case hex) and hands the token to the push
  // service.
  void application_didRegisterForRemoteNotificationsWithDeviceToken(kit::Application& app,
                                                                    const kit::Bytes& token) override;
  void application_didFailToRegisterForRemoteNotificationsWithError(kit::Application& app,
                                                                    const std::string& error) override {}
  void application_didReceiveLocalNotification(kit::Application& app,
                                               const kit::LocalNotification& notification) override {}
  // The push service's custom messages are ignored.
  void networkDidReceiveMessage(const kit::Value& notification) {}
  // Shows the red dot, hands the payload to the push service, answers "new
  // data", and routes the push when the user opened the app from it.
  void application_didReceiveRemoteNotification_fetchCompletionHandler(
      kit::Application& app, const kit::Value& userInfo,
      std::function<void(kit::BackgroundFetchResult)> completionHandler) override;
  // Opens the screen the payload's "type" names on the selected tab. Nobody
  // signed in: nothing opens. Tabs not up yet (the launch advert is still
  // showing): the payload is held and routed by the next showTabView.
  void receivedRemoteNotificationWithInfo(const kit::Value& userInfo);
  void gotoMessageBoxListWithType(const std::string& type);
  void openBackLogPageWithIdStr(const std::optional<std::string>& idStr);
  void openH5PageWithAppID(const std::optional<std::string>& appId);
  // A push waiting for the tabs, if any.
  const kit::Value& heldPush() const { return heldPush_; }

  // ---- device token upload and red-dot image (nothing calls them)
  // Sends "sendUserRid" with the stored token; records the outcome in
  // "uploadDeviceTokenOkFirstUpDate". Answers true once started.
  bool upLoadDeviceTokenToService();
  // The named picture in 22 x 21 points with a red dot at its top right.
  static std::shared_ptr<kit::Image> imageAddRedDot(const std::string& imageName);

  // ==== inner network, version check, background and adverts section ====
  // Launch: the probe then the version check (handed from a global queue to
  // the main loop, where requests start), and the reachability monitor.
  void startNetworkChecks();
  // The inner-network probe: "isInnner" "1"/"0", announced by "currentNetIsInner".
  void requestInnerStatus();
  // Reachability changes: Wi-Fi probes again, anything else is "not inner" at once.
  void netChanged(const kit::Notification& notification);
  // While a session key exists, asks for the newest version and offers the
  // install link when ours is older (part by part).
  void checkGengXinRequest();
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;
  // What ends the process after the install link opened (tests replace it).
  static void setExitHandler(std::function<void(int)> handler);
  // Ends the process through the exit handler (after an install link).
  static void exitApp(int status);
  const std::shared_ptr<kit::AlertView>& UpDateQuitAlterViewAUTO() const { return UpDateQuitAlterViewAUTO_; }
  const std::shared_ptr<kit::AlertView>& UpDateQuitAlterViewForced() const { return UpDateQuitAlterViewForced_; }

  void applicationWillResignActive(kit::Application& app) override;
  void applicationDidEnterBackground(kit::Application& app) override;
  void applicationWillEnterForeground(kit::Application& app) override;
  void applicationDidBecomeActive(kit::Application& app) override;
  // The process ends: the requests under way are cancelled through the
  // agent, so none is left in its record once their transfers are stopped.
  void applicationWillTerminate(kit::Application& app) override;
  void beginBackgroundTask();
  void endBackgroundTask();
  void feedBackInfoInBackGround();
  void feedBackUserInfoAndAppInfo();
  // Seconds since the date; 0 for no date.
  double compareCurrentTime(const kit::Value& date) const;
  kit::BackgroundTaskIdentifier backgroundUpdateTask() const { return backgroundUpdateTask_; }

  // The launch advert (then the tabs) and the wake advert (then the lock).
  void requestADConfig();
  void awakeToRequestADConfig();
  void ADPageToRemove();
  void ADPageHadDissmiss(const kit::Notification& notification);
  void forcekeyWindowInterfaceOrientationPortrait();
  void application_willChangeStatusBarOrientation_duration(kit::Application& app, kit::InterfaceOrientation orientation,
                                                           double duration) override;
  const std::shared_ptr<KLOADDataModel>& ADData() const { return ADData_; }
  const std::shared_ptr<KLOADLaunchPageView>& launchImgView() const { return launchImgView_; }
  const std::shared_ptr<KLOADShowViewController>& showAD() const { return showAD_; }
  // The launch advert's detail page while it is over the window.
  const std::shared_ptr<kit::ViewController>& launchDetail() const { return launchDetail_; }
  // ==== end of inner network, version check, background and adverts section ====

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
  // ---- launch and push section
  void installCoreHooks();
  void decideFirstScreen(bool fromGuidePages);
  void observeLaunchNotifications();
  void registerForPush(kit::Application& app, const kit::Value& options);
  void styleNavigationBars();
  void startAnalytics();
  void routeHeldPush();
  void routePush(const kit::Value& userInfo);
  void pushRoutedScreen(const std::shared_ptr<kit::ViewController>& screen);
  bool isSignedIn() const;
  kit::Value heldPush_;
  std::shared_ptr<kit::MapManager> mapManager_;

  std::shared_ptr<kit::ViewController> newLoginVC_;
  std::shared_ptr<kit::ViewController> KTLoNewHomeVC_;
  std::shared_ptr<kit::Window> window_;
  std::shared_ptr<kit::TabBarController> tabVC_;
  std::shared_ptr<kit::ImageView> dotImage_;
  std::shared_ptr<kit::ViewController> addressBookVC_;
  std::shared_ptr<kit::ViewController> userCenterVC_;
  std::shared_ptr<kit::ViewController> informationVC_;
  // ==== inner network, version check, background and adverts: state ====
  kit::Value advertRequestDict() const;
  void receiveAdvert(const std::shared_ptr<KLOADDataModel>& data);
  void lockWhenAwayLongEnough();
  void postInnerStatus(const std::string& inner);
  std::shared_ptr<kit::AlertView> UpDateQuitAlterViewAUTO_;
  std::shared_ptr<kit::AlertView> UpDateQuitAlterViewForced_;
  kit::BackgroundTaskIdentifier backgroundUpdateTask_ = kit::kBackgroundTaskInvalid;
  std::shared_ptr<KLOADDataModel> ADData_;
  std::shared_ptr<KLOADLaunchPageView> launchImgView_;
  std::shared_ptr<KLOADShowViewController> showAD_;
  std::shared_ptr<kit::ViewController> launchDetail_;
  bool observesAdvertDismiss_ = false;
  // ==== end of section ====
};
