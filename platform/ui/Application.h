#pragma once
// The application object: its delegate and life cycle (launch, active,
// inactive, background, terminate) run in the phone's order, each step
// calling the delegate and then posting the matching kit::notifications
// name (sender: the application); its windows and the key window; the icon
// badge, the status bar, URLs opened in other apps, background tasks and
// the suspension they hold off, local notifications, remote-notification
// registration and the user's notification permission.
//
// What the phone's system would do on its own (the user leaving the app,
// a push arriving, the device token coming back, another app opening a URL)
// is started by tests and the simulator through the "system side" calls.
//
// One per process (shared()); main thread only. The application owns its
// delegate; windows register themselves and are referred to weakly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Date.h"
#include "foundation/RunLoop.h"
#include "foundation/Value.h"
#include "ui/Geometry.h"
#include "ui/Responder.h"
#include "ui/ViewController.h"

namespace kit {

class Application;
class Window;

// A notification the system shows at its fire date.
struct LocalNotification {
  enum class RepeatInterval { Never, Day, Week };

  std::optional<Date> fireDate;           // none: at once
  std::optional<std::string> timeZone;    // a zone name ("Asia/Shanghai"); none: absolute time
  RepeatInterval repeatInterval = RepeatInterval::Never;
  std::optional<std::string> alertBody;
  std::optional<std::string> alertAction;
  std::optional<std::string> soundName;
  int applicationIconBadgeNumber = 0;
  Value userInfo;

  bool operator==(const LocalNotification&) const = default;
};

inline constexpr const char* kLocalNotificationDefaultSoundName = "UILocalNotificationDefaultSoundName";

// Launch-option keys.
inline constexpr const char* kLaunchOptionsRemoteNotificationKey = "UIApplicationLaunchOptionsRemoteNotificationKey";
inline constexpr const char* kLaunchOptionsLocalNotificationKey = "UIApplicationLaunchOptionsLocalNotificationKey";
inline constexpr const char* kLaunchOptionsURLKey = "UIApplicationLaunchOptionsURLKey";
inline constexpr const char* kLaunchOptionsSourceApplicationKey = "UIApplicationLaunchOptionsSourceApplicationKey";

// The system settings page of this application.
inline constexpr const char* kApplicationOpenSettingsURLString = "app-settings:";

// Remote-notification types (alert 4, badge 1, sound 2; 7 for all three).
enum NotificationType : unsigned {
  NotificationTypeNone = 0,
  NotificationTypeBadge = 1 << 0,
  NotificationTypeSound = 1 << 1,
  NotificationTypeAlert = 1 << 2,
};

struct UserNotificationSettings {
  unsigned types = NotificationTypeNone;
  bool operator==(const UserNotificationSettings&) const = default;
};

enum class BackgroundFetchResult { NewData, NoData, Failed };

using BackgroundTaskIdentifier = std::uint64_t;
inline constexpr BackgroundTaskIdentifier kBackgroundTaskInvalid = 0;

// The application's delegate. Every operation is optional; the defaults do
// nothing (and launching answers true).
class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;

  // The delegate's main window, when it keeps one.
  virtual std::shared_ptr<Window> window() const { return nullptr; }

  virtual bool application_willFinishLaunchingWithOptions(Application& app, const Value& options) { return true; }
  virtual bool application_didFinishLaunchingWithOptions(Application& app, const Value& options) { return true; }
  virtual void applicationWillResignActive(Application& app) {}
  virtual void applicationDidEnterBackground(Application& app) {}
  virtual void applicationWillEnterForeground(Application& app) {}
  virtual void applicationDidBecomeActive(Application& app) {}
  virtual void applicationWillTerminate(Application& app) {}

  virtual void application_didRegisterForRemoteNotificationsWithDeviceToken(Application& app, const Bytes& token) {}
  virtual void application_didFailToRegisterForRemoteNotificationsWithError(Application& app,
                                                                            const std::string& error) {}
  virtual void application_didRegisterUserNotificationSettings(Application& app,
                                                               const UserNotificationSettings& settings) {}
  virtual void application_didReceiveRemoteNotification(Application& app, const Value& userInfo) {}
  // The default hands the payload to the plain variant and answers "no data".
  virtual void application_didReceiveRemoteNotification_fetchCompletionHandler(
      Application& app, const Value& userInfo, std::function<void(BackgroundFetchResult)> completionHandler);
  virtual void application_didReceiveLocalNotification(Application& app, const LocalNotification& notification) {}

  // A URL handed over by another application; the default asks the older
  // handleOpenURL form.
  virtual bool application_openURL_sourceApplication_annotation(Application& app, const std::string& url,
                                                                const std::optional<std::string>& sourceApplication,
                                                                const Value& annotation) {
    return application_handleOpenURL(app, url);
  }
  virtual bool application_handleOpenURL(Application& app, const std::string& url) { return false; }

  virtual void application_willChangeStatusBarOrientation_duration(Application& app, InterfaceOrientation orientation,
                                                                  double duration) {}
};

class Application : public Responder {
 public:
  enum class State { Active, Inactive, Background };
  enum class StatusBarStyle { Default, LightContent };
  enum class StatusBarAnimation { None, Fade, Slide };

  // The seconds a background task may run after the app leaves the screen.
  static constexpr double kBackgroundTimeAllowed = 180;

  static Application& shared();
  // Between two tests of one process: terminated if launched, and what a
  // new process starts with (no window, notification, task or test answer
  // kept). A window something still holds stays out of the next test.
  void resetForTesting();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // ---- life cycle
  // Refused (false) while launched and not yet terminated. Installs the
  // placeholder makers, then: will finish launching, did
  // finish launching (with the launch options), the did-finish-launching
  // notification, and becoming active. Answers the delegate's answer.
  bool launch(std::shared_ptr<ApplicationDelegate> delegate, const Value& launchOptions = Value());
  const std::shared_ptr<ApplicationDelegate>& delegate() const { return delegate_; }
  State applicationState() const { return state_; }
  bool hasLaunched() const { return launched_; }

  // ---- system side: the user moves between apps
  void resignActive();     // active -> inactive (a call or the notification centre comes over)
  void becomeActive();     // inactive -> active
  void enterBackground();  // resigns first when active
  void enterForeground();  // background -> inactive -> active
  // Will terminate (delegate, then the notification); then the launch is
  // over: the delegate is released and launch() may run again. Last, every
  // worker thread is stopped and joined (WorkerThreads::stopAll).
  void terminate();

  // ---- windows
  std::shared_ptr<Window> keyWindow() const;
  // Live windows, back to front (by level, then by creation).
  std::vector<std::shared_ptr<Window>> windows() const;
  void registerWindow(Window* window);    // by Window itself
  void unregisterWindow(Window* window);  // by Window itself
  void setKeyWindow(Window* window);      // by Window itself

  // ---- interaction
  // Nested: events are ignored until every begin has its end.
  void beginIgnoringInteractionEvents() { ++ignoring_; }
  void endIgnoringInteractionEvents() {
    if (ignoring_ > 0) --ignoring_;
  }
  bool isIgnoringInteractionEvents() const { return ignoring_ > 0; }
  int ignoringInteractionDepth() const { return ignoring_; }
  // The phone's own shake detection: a shake is a motion began and ended,
  // sent to the first responder (the key window when there is none), while
  // the app is active and takes events. Whether the system's shake-to-undo
  // is offered is the app's choice; shakes are delivered either way.
  void shake();
  bool applicationSupportsShakeToEdit() const { return shakeToEdit_; }
  void setApplicationSupportsShakeToEdit(bool on) { shakeToEdit_ = on; }

  // ---- badge and status bar
  long applicationIconBadgeNumber() const { return badge_; }
  void setApplicationIconBadgeNumber(long number) { badge_ = number < 0 ? 0 : number; }
  StatusBarStyle statusBarStyle() const { return statusBarStyle_; }
  void setStatusBarStyle(StatusBarStyle style) { statusBarStyle_ = style; }
  void setStatusBarStyle_animated(StatusBarStyle style, bool animated) { statusBarStyle_ = style; }
  bool isStatusBarHidden() const { return statusBarHidden_; }
  void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
  void setStatusBarHidden_withAnimation(bool hidden, StatusBarAnimation animation) { statusBarHidden_ = hidden; }
  InterfaceOrientation statusBarOrientation() const { return statusBarOrientation_; }
  // Tells the delegate (will change, 0.3 s) when the orientation differs.
  void setStatusBarOrientation(InterfaceOrientation orientation);
  void setStatusBarOrientation_animated(InterfaceOrientation orientation, bool animated) {
    setStatusBarOrientation(orientation);
  }
  // The screen's width, 20 points high; empty while hidden.
  Rect statusBarFrame() const;

  // ---- other applications' URLs
  // Recorded; answers canOpenURL.
  bool openURL(const std::string& url);
  bool canOpenURL(const std::string& url) const;
  const std::vector<std::string>& openedURLs() const { return openedURLs_; }
  // Which schemes ("weixin", "tel") have an app; http, https, tel, sms,
  // mailto, itms-services, itms-apps and app-settings do by default.
  void setCanOpenURLScheme(const std::string& scheme, bool canOpen);
  // System side: another application hands this one a URL.
  bool openURLFromApplication(const std::string& url, const std::optional<std::string>& sourceApplication,
                              const Value& annotation = Value());

  // ---- background tasks and suspension
  BackgroundTaskIdentifier beginBackgroundTaskWithExpirationHandler(std::function<void()> handler);
  void endBackgroundTask(BackgroundTaskIdentifier task);
  std::size_t openBackgroundTaskCount() const { return tasks_.size(); }
  // A very large number while in the foreground; else the seconds left
  // before the open tasks expire.
  double backgroundTimeRemaining() const;
  // In the background with no open task: the process would not run. Main
  // loop timers that should stop then consult this, or the hook below.
  bool isSuspended() const { return suspended_; }
  // Told each time isSuspended() changes.
  void setSuspensionHandler(std::function<void(bool suspended)> handler) { suspensionHandler_ = std::move(handler); }

  // ---- local notifications
  // A copy is kept and fires when the clock reaches its date (or at once
  // when it has none or it is past); a repeating one stays scheduled.
  void scheduleLocalNotification(const LocalNotification& notification);
  void presentLocalNotificationNow(const LocalNotification& notification);
  void cancelLocalNotification(const LocalNotification& notification);
  void cancelAllLocalNotifications();
  std::vector<LocalNotification> scheduledLocalNotifications() const;
  // Fired while the app was not active (the system showed them), in order.
  const std::vector<LocalNotification>& deliveredLocalNotifications() const { return delivered_; }

  // ---- remote notifications and permission
  // iOS 7 form: asks the user (see setNotificationPermission) and then
  // registers with the push service.
  void registerForRemoteNotificationTypes(unsigned types);
  // iOS 8 form: the permission question and the registration apart.
  void registerUserNotificationSettings(const UserNotificationSettings& settings);
  void registerForRemoteNotifications();
  bool isRegisteredForRemoteNotifications() const { return registered_; }
  unsigned enabledRemoteNotificationTypes() const { return granted_.types; }
  UserNotificationSettings currentUserNotificationSettings() const { return granted_; }
  void unregisterForRemoteNotifications() { registered_ = false; }

  // System side, for tests and the simulator:
  // what the user answers when asked (none: grants what is asked).
  void setNotificationPermission(std::optional<unsigned> grantedTypes);
  // What registration brings back, on the next turn of the main loop.
  void setRemoteNotificationDeviceToken(Bytes token);
  void setRemoteNotificationRegistrationError(std::string error);
  // A push arrives. Tapped by the user while in the background: the app
  // comes to the foreground and the delegate hears it while inactive.
  void receiveRemoteNotification(const Value& payload, bool tappedByUser);
  // What the last fetch handler was given, if one was called.
  std::optional<BackgroundFetchResult> lastFetchResult() const { return lastFetchResult_; }

  // The last responder: the delegate, when it is one.
  Responder* nextResponder() const override;

 private:
  Application() = default;
  struct Task {
    BackgroundTaskIdentifier id;
    std::function<void()> expiry;
  };
  struct Scheduled {
    LocalNotification notification;
    double nextFire;
    RunLoop::TimerId timer;
  };

  void post(const char* name);
  // Background -> inactive, with the will-enter-foreground step.
  void leaveBackground();
  void updateSuspension();
  void expireTasks();
  void armLocalNotification(Scheduled& scheduled);
  void fireLocalNotification(std::uint64_t serial);
  void deliverLocalNotification(const LocalNotification& notification);
  void finishRegistration();

  std::shared_ptr<ApplicationDelegate> delegate_;
  State state_ = State::Inactive;
  bool launched_ = false;
  std::vector<Window*> windows_;
  Window* keyWindow_ = nullptr;
  int ignoring_ = 0;
  bool shakeToEdit_ = true;
  long badge_ = 0;
  StatusBarStyle statusBarStyle_ = StatusBarStyle::Default;
  bool statusBarHidden_ = false;
  InterfaceOrientation statusBarOrientation_ = InterfaceOrientation::Portrait;
  std::vector<std::string> openedURLs_;
  std::map<std::string, bool> schemes_;

  std::vector<Task> tasks_;
  BackgroundTaskIdentifier nextTask_ = 1;
  std::optional<double> backgroundDeadline_;
  RunLoop::TimerId expiryTimer_ = 0;
  bool suspended_ = false;
  std::function<void(bool)> suspensionHandler_;

  std::map<std::uint64_t, Scheduled> scheduled_;  // by serial, in scheduling order
  std::uint64_t nextSerial_ = 1;
  std::vector<LocalNotification> delivered_;

  std::optional<unsigned> permissionAnswer_;
  UserNotificationSettings granted_;
  bool registered_ = false;
  Bytes deviceToken_;
  std::optional<std::string> registrationError_;
  std::optional<BackgroundFetchResult> lastFetchResult_;
};

}  // namespace kit
