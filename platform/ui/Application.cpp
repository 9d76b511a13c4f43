/*
 * Plays the part of the phone's system towards the app: it moves one process-wide Application
 * between Active, Inactive and Background and tells the delegate, then the notification center,
 * about each life cycle step. Windows, background tasks, opened URLs and notifications hang on
 * that state, which decides, for example, whether a local notification reaches the delegate or is
 * stored. Timed work, such as task expiry and scheduled notifications, runs as timers on the main
 * loop that capture this object. Nothing reaches a delegate before launch(), and terminate() drops
 * it so that launch() can be called again.
 */
#include "ui/Application.h"

#include <algorithm>
#include <cfloat>

#include "foundation/Clock.h"
#include "foundation/LaunchHold.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Strings.h"
#include "foundation/TestResets.h"
#include "foundation/WorkerThreads.h"
#include "ui/Placeholders.h"
#include "ui/PlayerViewController.h"
#include "ui/Window.h"

namespace kit {

namespace {
constexpr double kDay = 86400;

// 0 means no repetition; callers test for a step above 0 before looping, since adding 0 would
// never end.
double intervalOf(LocalNotification::RepeatInterval interval) {
  switch (interval) {
    case LocalNotification::RepeatInterval::Day: return kDay;
    case LocalNotification::RepeatInterval::Week: return 7 * kDay;
    case LocalNotification::RepeatInterval::Never: break;
  }
  return 0;
}

// What registration answers when a test has not set a token: a fixed,
// recognisable 32-byte token.
Bytes defaultDeviceToken() {
  // Byte i is 0xA0 + 3 * i: A0, A3, A6 and so on up to FD for i = 31, which still fits in a byte.
  Bytes token(32);
  for (std::size_t i = 0; i < token.size(); ++i) token[i] = static_cast<std::uint8_t>(0xA0 + i * 3);
  return token;
}
}  // namespace

// The default for delegates that only handle the plain form: it forwards the push and reports
// NoData at once. A delegate that overrides this one must call the handler itself.
void ApplicationDelegate::application_didReceiveRemoteNotification_fetchCompletionHandler(
    Application& app, const Value& userInfo, std::function<void(BackgroundFetchResult)> completionHandler) {
  application_didReceiveRemoteNotification(app, userInfo);
  if (completionHandler) completionHandler(BackgroundFetchResult::NoData);
}

Application& Application::shared() {
  static Application* app = [] {
    auto* made = new Application;  // lives for the process
    addResetForTesting([made] { made->resetForTesting(); });
    return made;
  }();
  return *app;
}

// terminate() comes first, while the delegate and the suspension handler are still there to be
// told. Timers are cancelled before their ids are cleared: serials start again at 1, so a leftover
// timer for serial 1 would fire the next test's first notification.
void Application::resetForTesting() {
  terminate();
  for (auto& [serial, scheduled] : scheduled_)
    if (scheduled.timer) RunLoop::main().cancel(scheduled.timer);
  if (expiryTimer_) RunLoop::main().cancel(expiryTimer_);
  windows_.clear();
  keyWindow_ = nullptr;
  ignoring_ = 0;
  shakeToEdit_ = true;
  badge_ = 0;
  statusBarStyle_ = StatusBarStyle::Default;
  statusBarHidden_ = false;
  statusBarOrientation_ = InterfaceOrientation::Portrait;
  openedURLs_.clear();
  schemes_.clear();
  tasks_.clear();
  nextTask_ = 1;
  backgroundDeadline_.reset();
  expiryTimer_ = 0;
  suspended_ = false;
  suspensionHandler_ = nullptr;
  scheduled_.clear();
  nextSerial_ = 1;
  delivered_.clear();
  permissionAnswer_.reset();
  granted_ = UserNotificationSettings();
  registered_ = false;
  deviceToken_.clear();
  registrationError_.reset();
  lastFetchResult_.reset();
}

void Application::post(const char* name) { NotificationCenter::defaultCenter().post(name, Value(), Value(), this); }

// ---- life cycle -------------------------------------------------------------------

bool Application::launch(std::shared_ptr<ApplicationDelegate> delegate, const Value& launchOptions) {
  if (launched_) {
    Log::warning("ui", "the application has launched already");
    return false;
  }
  installPlaceholders();
  PlayerViewController::registerClass();
  // The start-up state the launch writes reaches the disk once the first
  // screen is up: the loop's next turn.
  LaunchHold hold;
  delegate_ = std::move(delegate);
  launched_ = true;
  state_ = State::Inactive;
  bool ok = true;
  if (delegate_) {
    ok = delegate_->application_willFinishLaunchingWithOptions(*this, launchOptions);
    // The call stands on the left of && so that didFinishLaunching runs even when
    // willFinishLaunching returned false; the result is true only if both agreed.
    ok = delegate_->application_didFinishLaunchingWithOptions(*this, launchOptions) && ok;
  }
  NotificationCenter::defaultCenter().post(notifications::kApplicationDidFinishLaunching, Value(), launchOptions, this);
  // Launched by tapping a push: the delegate hears the push while inactive.
  const Value& push = launchOptions[kLaunchOptionsRemoteNotificationKey];
  if (delegate_ && !push.isNil()) {
    delegate_->application_didReceiveRemoteNotification_fetchCompletionHandler(
        *this, push, [this](BackgroundFetchResult r) { lastFetchResult_ = r; });
  }
  becomeActive();
  return ok;
}

// The delegate and observers are told while the state is still Active; becomeActive() does the
// reverse and changes the state first.
void Application::resignActive() {
  if (state_ != State::Active) return;
  if (delegate_) delegate_->applicationWillResignActive(*this);
  post(notifications::kApplicationWillResignActive);
  state_ = State::Inactive;
}

void Application::becomeActive() {
  if (state_ != State::Inactive) return;
  state_ = State::Active;
  if (delegate_) delegate_->applicationDidBecomeActive(*this);
  post(notifications::kApplicationDidBecomeActive);
}

void Application::enterBackground() {
  if (state_ == State::Background) return;
  resignActive();
  state_ = State::Background;
  // Set before the delegate is told, so backgroundTimeRemaining() already counts down inside
  // applicationDidEnterBackground.
  backgroundDeadline_ = Clock::nowSeconds() + kBackgroundTimeAllowed;
  if (delegate_) delegate_->applicationDidEnterBackground(*this);
  post(notifications::kApplicationDidEnterBackground);
  if (expiryTimer_) RunLoop::main().cancel(expiryTimer_);
  expiryTimer_ = RunLoop::main().postAt(*backgroundDeadline_, [this] {
    expiryTimer_ = 0;
    expireTasks();
  });
  // Comes after the delegate call, so a task begun in applicationDidEnterBackground is already
  // listed and holds off the suspension.
  updateSuspension();
}

// Goes only as far as Inactive. Callers finish with becomeActive(), and openURLFromApplication()
// and receiveRemoteNotification() deliver in between, so the delegate gets the URL or push before
// it becomes active. The expiry timer is cancelled first, so tasks still open carry on in the
// foreground. The delegate is told while the state is still Background.
void Application::leaveBackground() {
  if (expiryTimer_) RunLoop::main().cancel(expiryTimer_);
  expiryTimer_ = 0;
  backgroundDeadline_.reset();
  if (delegate_) delegate_->applicationWillEnterForeground(*this);
  post(notifications::kApplicationWillEnterForeground);
  state_ = State::Inactive;
  updateSuspension();
}

void Application::enterForeground() {
  if (state_ != State::Background) return;
  leaveBackground();
  becomeActive();
}

void Application::terminate() {
  if (!launched_) return;
  if (delegate_) delegate_->applicationWillTerminate(*this);
  post(notifications::kApplicationWillTerminate);
  // The process ends here on the phone. This object outlives it, so the
  // launch is over: the delegate (and with it its windows and screens) goes,
  // and a later launch starts afresh instead of being refused and leaving
  // the old delegate bound to what it was launched against.
  auto delegate = std::move(delegate_);
  // The local variable now holds the delegate, so whatever its destruction calls back into finds
  // no delegate and a state that is already reset.
  delegate_.reset();
  launched_ = false;
  tasks_.clear();
  state_ = State::Inactive;
  updateSuspension();
  // The screens went above, on this (the main) thread; what the workers
  // still hold is drained and their threads joined before the statics die.
  delegate.reset();
  WorkerThreads::stopAll();
}

// ---- windows ----------------------------------------------------------------------

std::shared_ptr<Window> Application::keyWindow() const {
  // keyWindow_ is a plain pointer that owns nothing. Going through the weak pointer gives null
  // instead of a new owner when no shared_ptr holds the window any more.
  if (!keyWindow_) return nullptr;
  return std::static_pointer_cast<Window>(keyWindow_->weak_from_this().lock());
}

void Application::shake() {
  if (state_ != State::Active || isIgnoringInteractionEvents()) return;
  Responder* target = Responder::currentFirstResponder();
  std::shared_ptr<Window> window = keyWindow();
  if (!target) target = window.get();
  if (!target) return;
  // Kept alive for both halves, whatever the first one does.
  std::shared_ptr<Object> keep = target->weak_from_this().lock();
  target->motionBegan(MotionEvent::Shake);
  target->motionEnded(MotionEvent::Shake);
}

// Lowest level first, so the last window is the topmost. The stable sort keeps registration order
// within a level: A at 0, B at 1, C at 0 gives A, C, B.
std::vector<std::shared_ptr<Window>> Application::windows() const {
  std::vector<Window*> order = windows_;
  std::stable_sort(order.begin(), order.end(),
                   [](const Window* a, const Window* b) { return a->windowLevel() < b->windowLevel(); });
  std::vector<std::shared_ptr<Window>> out;
  for (Window* w : order)
    if (auto shared = std::static_pointer_cast<Window>(w->weak_from_this().lock())) out.push_back(shared);
  return out;
}

void Application::registerWindow(Window* window) { windows_.push_back(window); }

// The lists hold plain pointers, so a window has to be taken out before it is destroyed; otherwise
// windows() and keyWindow() would read freed memory.
void Application::unregisterWindow(Window* window) {
  std::erase(windows_, window);
  if (keyWindow_ == window) keyWindow_ = nullptr;
}

void Application::setKeyWindow(Window* window) { keyWindow_ = window; }

// ---- status bar -------------------------------------------------------------------

void Application::setStatusBarOrientation(InterfaceOrientation orientation) {
  if (orientation == statusBarOrientation_) return;
  // Told before the change, so statusBarOrientation_ still has the old value during the call.
  // Setting the same orientation again tells nobody.
  if (delegate_) delegate_->application_willChangeStatusBarOrientation_duration(*this, orientation, 0.3);
  statusBarOrientation_ = orientation;
}

// ---- URLs -------------------------------------------------------------------------

Rect Application::statusBarFrame() const {
  if (statusBarHidden_) return Rect();
  return {0, 0, Screen::bounds().width(), Screen::kStatusBarHeight};
}

// The URL is recorded even when the answer is false, so openedURLs_ lists the attempts.
bool Application::openURL(const std::string& url) {
  openedURLs_.push_back(url);
  return canOpenURL(url);
}

// Only the scheme counts, in lower case: "TEL:123" is looked up as "tel", while ":123" and text
// without a colon are refused. An answer set through setCanOpenURLScheme() wins over the built-in
// list, so "http" can be turned off.
bool Application::canOpenURL(const std::string& url) const {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::string scheme = lowercase(url.substr(0, colon));
  if (auto it = schemes_.find(scheme); it != schemes_.end()) return it->second;
  static const char* const kBuiltIn[] = {"http", "https", "tel", "sms", "mailto", "itms-services", "itms-apps",
                                         "app-settings"};
  return std::any_of(std::begin(kBuiltIn), std::end(kBuiltIn), [&](const char* s) { return scheme == s; });
}

void Application::setCanOpenURLScheme(const std::string& scheme, bool canOpen) { schemes_[lowercase(scheme)] = canOpen; }

bool Application::openURLFromApplication(const std::string& url, const std::optional<std::string>& sourceApplication,
                                         const Value& annotation) {
  if (state_ == State::Background) leaveBackground();
  bool handled = false;
  if (delegate_)
    handled = delegate_->application_openURL_sourceApplication_annotation(*this, url, sourceApplication, annotation);
  becomeActive();
  return handled;
}

// ---- background tasks -------------------------------------------------------------

BackgroundTaskIdentifier Application::beginBackgroundTaskWithExpirationHandler(std::function<void()> handler) {
  // Refused only once the background time is used up; in the foreground the remaining time is
  // DBL_MAX. This also stops an expiry handler from opening a new task.
  if (state_ == State::Background && backgroundTimeRemaining() <= 0) return kBackgroundTaskInvalid;
  BackgroundTaskIdentifier id = nextTask_++;
  tasks_.push_back({id, std::move(handler)});
  updateSuspension();
  return id;
}

void Application::endBackgroundTask(BackgroundTaskIdentifier task) {
  std::erase_if(tasks_, [&](const Task& t) { return t.id == task; });
  updateSuspension();
}

double Application::backgroundTimeRemaining() const {
  if (state_ != State::Background || !backgroundDeadline_) return DBL_MAX;
  return std::max(0.0, *backgroundDeadline_ - Clock::nowSeconds());
}

void Application::expireTasks() {
  if (state_ != State::Background) return;
  // Walks a copy, because handlers normally call endBackgroundTask(), which erases from tasks_.
  // The lookup in the live list skips a task that an earlier handler has ended.
  auto open = tasks_;
  for (auto& task : open) {
    bool stillOpen = std::any_of(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.id == task.id; });
    if (stillOpen && task.expiry) task.expiry();
  }
  if (!tasks_.empty()) {
    // The phone would end the process here; we end the tasks and suspend.
    Log::warning("ui", std::to_string(tasks_.size()) + " background task(s) not ended by their expiry handlers");
    tasks_.clear();
  }
  updateSuspension();
}

// Suspended means in the background with no open task. The handler hears changes only, so ending
// one of two tasks is silent and ending the second reports true.
void Application::updateSuspension() {
  const bool suspended = state_ == State::Background && tasks_.empty();
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (suspensionHandler_) suspensionHandler_(suspended);
}

// ---- local notifications ----------------------------------------------------------

void Application::scheduleLocalNotification(const LocalNotification& notification) {
  const double now = Clock::nowSeconds();
  double at = notification.fireDate ? notification.fireDate->secondsSince1970 : now;
  // A daily reminder dated 100 and scheduled at 200000 steps through 86500 and 172900 to 259300.
  // Without repetition a past date is raised to now below, so it fires late rather than being
  // lost.
  if (const double step = intervalOf(notification.repeatInterval); step > 0)
    while (at < now) at += step;  // a repeating reminder first fires at its next occurrence
  std::uint64_t serial = nextSerial_++;
  Scheduled& s = scheduled_[serial];
  s.notification = notification;
  s.nextFire = std::max(at, now);
  s.timer = RunLoop::main().postAt(s.nextFire, [this, serial] { fireLocalNotification(serial); });
}

void Application::fireLocalNotification(std::uint64_t serial) {
  auto it = scheduled_.find(serial);
  if (it == scheduled_.end()) return;
  // A copy, since the entry may be erased below, or by the delegate cancelling it during delivery.
  LocalNotification fired = it->second.notification;
  if (const double step = intervalOf(fired.repeatInterval); step > 0) {
    Scheduled& s = it->second;
    const double now = Clock::nowSeconds();
    // Steps from the planned time, not from now, so the hour does not drift. If a daily one due at
    // 0 fires at 260000, the next is 345600: the missed days give one delivery, not several.
    do s.nextFire += step;
    while (s.nextFire <= now);
    s.timer = RunLoop::main().postAt(s.nextFire, [this, serial] { fireLocalNotification(serial); });
  } else {
    scheduled_.erase(it);
  }
  // Last, so that the next timer is already in place and a delegate that cancels the reminder here
  // stops the repetition too.
  deliverLocalNotification(fired);
}

// An active app shows nothing itself: the delegate gets the notification and the badge stays.
// Otherwise it is stored, and a badge number of 0 means leave the badge as it is, not clear it.
void Application::deliverLocalNotification(const LocalNotification& notification) {
  if (state_ == State::Active) {
    if (delegate_) delegate_->application_didReceiveLocalNotification(*this, notification);
    return;
  }
  delivered_.push_back(notification);
  if (notification.applicationIconBadgeNumber > 0) badge_ = notification.applicationIconBadgeNumber;
}

void Application::presentLocalNotificationNow(const LocalNotification& notification) {
  RunLoop::main().post([this, notification] { deliverLocalNotification(notification); });
}

void Application::cancelLocalNotification(const LocalNotification& notification) {
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    // Compared by value, so every scheduled notification equal to the given one goes, not just the
    // first.
    if (it->second.notification == notification) {
      RunLoop::main().cancel(it->second.timer);
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
}

void Application::cancelAllLocalNotifications() {
  for (auto& [serial, s] : scheduled_) RunLoop::main().cancel(s.timer);
  scheduled_.clear();
}

std::vector<LocalNotification> Application::scheduledLocalNotifications() const {
  std::vector<LocalNotification> out;
  for (const auto& [serial, s] : scheduled_) out.push_back(s.notification);
  return out;
}

// ---- remote notifications ---------------------------------------------------------

void Application::setNotificationPermission(std::optional<unsigned> grantedTypes) { permissionAnswer_ = grantedTypes; }

// Clears an error set earlier, which would otherwise win over the token in finishRegistration().
void Application::setRemoteNotificationDeviceToken(Bytes token) {
  deviceToken_ = std::move(token);
  registrationError_.reset();
}

void Application::setRemoteNotificationRegistrationError(std::string error) { registrationError_ = std::move(error); }

void Application::registerForRemoteNotificationTypes(unsigned types) {
  // With no answer set, everything asked for is granted. Otherwise only the common bits are: an
  // answer of 5 to a request for 7 grants 5, and 0 grants none, though registration still goes
  // ahead.
  granted_.types = permissionAnswer_ ? (*permissionAnswer_ & types) : types;
  registerForRemoteNotifications();
}

void Application::registerUserNotificationSettings(const UserNotificationSettings& settings) {
  granted_.types = permissionAnswer_ ? (*permissionAnswer_ & settings.types) : settings.types;
  RunLoop::main().post([this] {
    if (delegate_) delegate_->application_didRegisterUserNotificationSettings(*this, granted_);
  });
}

// Answered on a later turn of the loop, so the delegate is not called inside its own request, and
// a token or error set before that turn still counts.
void Application::registerForRemoteNotifications() {
  RunLoop::main().post([this] { finishRegistration(); });
}

void Application::finishRegistration() {
  if (registrationError_) {
    registered_ = false;
    if (delegate_) delegate_->application_didFailToRegisterForRemoteNotificationsWithError(*this, *registrationError_);
    return;
  }
  registered_ = true;
  if (deviceToken_.empty()) deviceToken_ = defaultDeviceToken();
  if (delegate_) delegate_->application_didRegisterForRemoteNotificationsWithDeviceToken(*this, deviceToken_);
}

void Application::receiveRemoteNotification(const Value& payload, bool tappedByUser) {
  if (!launched_) {
    Log::warning("ui", "a push for an application that has not launched is dropped; launch with the push instead");
    return;
  }
  // Only a tap on an app that is not active opens it: it leaves the background, hears the push
  // while Inactive, then becomes active. An untapped push in the background is delivered with the
  // state left at Background.
  const bool opens = tappedByUser && state_ != State::Active;
  if (opens && state_ == State::Background) leaveBackground();
  if (delegate_) {
    delegate_->application_didReceiveRemoteNotification_fetchCompletionHandler(
        *this, payload, [this](BackgroundFetchResult r) { lastFetchResult_ = r; });
  }
  if (opens) becomeActive();
}

// A delegate that is also a Responder ends up next in the chain; for any other delegate, or none,
// the cast gives null and the chain stops here.
Responder* Application::nextResponder() const { return dynamic_cast<Responder*>(delegate_.get()); }

}  // namespace kit
