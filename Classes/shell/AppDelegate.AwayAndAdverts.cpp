// AppDelegate: the inner-network probe and the version check, the return from
// the background (time away, the wake advert, the lock page, the once-a-day
// device record) and the launch advert.
#include <algorithm>
#include <cstdlib>

#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkAgent.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/KTLOVersionCompare.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Dispatch.h"
#include "foundation/RunLoop.h"
#include "foundation/NotificationCenter.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "net/Reachability.h"
#include "sdk/PushService.h"
#include "shell/AppDelegate.h"
#include "shell/KLOADDataModel.h"
#include "shell/KLOADDetailViewController.h"
#include "shell/KLOADLaunchPageView.h"
#include "shell/KLOADShowViewController.h"
#include "shell/warningColumn.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

// Applies when the stored "ADAwakeDuration" is missing, zero or negative; 60 minutes become a
// threshold of 3600 seconds.
constexpr double kDefaultWakeMinutes = 60;
constexpr const char* kInstallLinkPrefix = "itms-services://?action=download-manifest&url=";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// A non-empty address in the user defaults wins over the build setting; a missing or empty one
// falls back to it.
std::string baseOr(const char* key, const char* setting) {
  auto stored = defaults().stringForKey(key);
  return stored && !stored->empty() ? *stored : kit::BuildSettings::get(setting);
}

// The one slot through which this code ends the process. It is created on first use with
// std::exit, and a replacement may return, so callers must not rely on control stopping here.
std::function<void(int)>& exitHandler() {
  static std::function<void(int)> handler = [](int status) { std::exit(status); };
  return handler;
}

// The result is still null when there is neither a key window nor a fallback, so test it before
// calling into it.
std::shared_ptr<kit::Window> keyWindowOr(const std::shared_ptr<kit::Window>& fallback) {
  auto key = kit::Application::shared().keyWindow();
  return key ? key : fallback;
}

// Orders the two sides by size, so the answer is the same however the screen is turned: 812 x 375
// and 375 x 812 both give 375 wide and 812 high.
kit::Rect portraitBounds() {
  const kit::Rect s = kit::Screen::bounds();
  return {0, 0, std::min(s.width(), s.height()), std::max(s.width(), s.height())};
}

}  // namespace

// ==== inner-network probe ==============================================================

void AppDelegate::startNetworkChecks() {
  // The callbacks hold the delegate weakly, so neither the queued work nor the observer keeps it
  // alive; each one locks the pointer and does nothing once the delegate is gone.
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  // The global queue does no work of its own and just posts back to the main loop, so both
  // requests start on the main thread without holding up the caller.
  kit::DispatchQueue::global().async([weak] {
    kit::RunLoop::main().post([weak] {
      if (auto self = weak.lock()) {
        self->requestInnerStatus();
        self->checkGengXinRequest();
      }
    });
  });
  // Registered before monitoring starts, so a change reported during the start is not missed.
  kit::NotificationCenter::defaultCenter().addObserver(this, kit::notifications::kReachabilityChanged,
                                                       [weak](const kit::Notification& n) {
                                                         if (auto self = weak.lock()) self->netChanged(n);
                                                       });
  kit::Reachability::startMonitoring();
}

// Stores the status before posting, so a listener that reads the defaults while handling the
// notification finds the new value. Both use the key "isInnner" with three n's, unlike the
// "isInner" field of the server's reply.
void AppDelegate::postInnerStatus(const std::string& inner) {
  defaults().setObject_forKey(kit::Value(inner), "isInnner");
  defaults().synchronize();
  kit::NotificationCenter::defaultCenter().post("currentNetIsInner", kit::Value::dictionary({{"isInnner", inner}}));
}

// Asks the inner server itself, so a request that fails counts as being outside and posts "0".
void AppDelegate::requestInnerStatus() {
  auto request = KTLOBaseRequest::initWithRequestParaDictionary(kit::Value::dictionary({
      {"baseUrl", baseOr("serverNei", "ServerInnerBase")},
      {"messageName", "isInnerServer"},
      {"timeoutInterval", "10"},
  }));
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  request->startWithCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto self = weak.lock();
        const kit::Value reply = done->responseDataDict();
        // A reply without a content dictionary posts nothing and leaves the last stored status in
        // force.
        if (!self || !reply.isDictionary() || !reply["content"].isDictionary()) return;
        // The server's 0 means inside; a reply without "errorCode" reads 0.
        const bool inner = !KTLONetworkUtilityHelper::errorCodeSaysFailure(reply["errorCode"]) &&
                           reply["content"].contains("isInner") && kit::intOf(reply["content"]["isInner"]) == 0;
        // The sense is reversed here: the server's 0 is published as "1", while any other number,
        // a missing field or an error code is published as "0".
        self->postInnerStatus(inner ? "1" : "0");
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        if (auto self = weak.lock()) self->postInnerStatus("0");
      });
}

// A link value of 2 is not proof of being inside, so it starts a probe whose answer sets the
// status. Other values post "0" at once, without a request.
void AppDelegate::netChanged(const kit::Notification& notification) {
  if (!notification.userInfo.isDictionary()) return;
  if (kit::intOf(notification.userInfo[kit::Reachability::kLinkKey]) == 2) requestInnerStatus();
  else postInnerStatus("0");
}

// ==== version check ====================================================================

void AppDelegate::exitApp(int status) { exitHandler()(status); }

// An empty function puts std::exit back, so the slot can always be called.
void AppDelegate::setExitHandler(std::function<void(int)> handler) {
  exitHandler() = handler ? std::move(handler) : [](int status) { std::exit(status); };
}

// Does nothing until "randomNum" holds a non-empty string. After that it compares the installed
// version with the offered one and shows at most one alert, whose answer arrives in
// alertView_clickedButtonAtIndex.
void AppDelegate::checkGengXinRequest() {
  auto key = defaults().stringForKey("randomNum");
  if (!key || key->empty()) return;
  auto chain = KTLOChainRequest::initWithDictionary(kit::Value::dictionary({
      {"messageName", "version"},
      {"baseUrl", baseOr("serverWai", "ServerOuterBase")},
      {"timeoutInterval", "3"},
      {"requestMethod", "post"},
      {"requestDict", kit::Value::dictionary({{"type", "iphone"}})},
  }));
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  chain->startWithCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto self = weak.lock();
        const kit::Value reply = done->responseDataDict();
        if (!self || !reply.isDictionary() || !reply["content"].isDictionary() ||
            reply["content"].asDictionary().empty())
          return;
        const kit::Value& content = reply["content"];
        const std::string message = content["content"].isString() ? content["content"].asString() : "";
        // Both tests must pass before the content is used. A refusal shows the server's message,
        // if it has one, and ends the check.
        if (KTLONetworkUtilityHelper::errorCodeSaysFailure(reply["errorCode"]) ||
            kit::intOf(reply["errorCode"]) != 0) {
          auto text = KTLONetworkUtilityHelper::textOf(reply["errorMsg"]);
          if (text && !text->empty())
            warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, text, keyWindowOr(self->window_), 3);
          return;
        }
        const std::string ours = KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions().value_or("");
        const std::string offered = KTLONetworkUtilityHelper::textOf(content["versionName"]).value_or("");
        // Part by part, so "3.10" is newer than "3.9.9".
        if (!KTLOVersionCompare::isOlder_than(ours, offered)) return;
        // Chooses the alert: "0" can be declined, "1" has a single button, and any other or
        // missing mark shows nothing.
        const std::string mark = KTLONetworkUtilityHelper::textOf(content["forcedMark"]).value_or("");
        if (mark == "0") {
          // Kept in a member because the click handler recognises an alert by its address.
          self->UpDateQuitAlterViewAUTO_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
              "发现新版本，是否更新？", message, self, "取消", {"确定"});
          self->UpDateQuitAlterViewAUTO_->show();
        } else if (mark == "1") {
          // The confirming text is passed as the cancel button and there are no others, so
          // confirming is index 0 here but index 1 in the optional alert.
          self->UpDateQuitAlterViewForced_ =
              kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
                  "发现新版本，请点击“确定”更新", message, self, "确定", {});
          self->UpDateQuitAlterViewForced_->show();
        }
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        if (auto self = weak.lock()) warningColumn::dissMissHUDFromPlace(keyWindowOr(self->window_));
      });
}

// The same index means different things in the two alerts: 0 installs from the forced one and
// declines the optional one. An alert that was not created leaves its member null, which cannot
// match the address of the one clicked.
void AppDelegate::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  const bool install = (&alert == UpDateQuitAlterViewForced_.get() && buttonIndex == 0) ||
                       (&alert == UpDateQuitAlterViewAUTO_.get() && buttonIndex == 1);
  if (!install) return;
  // The link has to be opened first, because the exit handler normally ends the process.
  kit::Application::shared().openURL(kInstallLinkPrefix + kit::BuildSettings::get("InstallManifestUrl"));
  exitHandler()(0);
}

// ==== background and foreground ========================================================

void AppDelegate::applicationWillResignActive(kit::Application&) {
  if (!defaults().objectForKey("changeItems").isNil()) kit::NotificationCenter::defaultCenter().post("upAppList");
}

void AppDelegate::applicationWillTerminate(kit::Application&) { KTLONetworkAgent::sharedInstance().cancelAllRequests(); }

void AppDelegate::applicationDidEnterBackground(kit::Application&) {
  KTLOBaseUtilityHelper::addClickEventWithID("1_APP结束");
  // "errorLockCount" stays: it is the lock's only guard against guessing,
  // and clearing it on each switch would give endless tries.
  if (auto key = keyWindowOr(window_))
    if (auto tip = key->subviewWithTag(2580)) tip->removeFromSuperview();
  // The starting point for the time away. applicationWillEnterForeground and
  // lockWhenAwayLongEnough both measure from it, so it is written and synchronised before the
  // optional work below, which can return early.
  defaults().setObject_forKey(kit::Value(kit::Date::now()), "oldDate");
  defaults().synchronize();
  beginBackgroundTask();

  auto& user = KTLOUserBasicInfo::shareUserInfo();
  auto name = defaults().stringForKey("userName");
  // Without a place id, a user name and a system id there is nothing complete to remember.
  if (!user.workPlaceID() || !name || !user.userSystemID()) return;
  // The place id alone decides whether the record is rewritten; an unchanged one skips the writes
  // below.
  if (defaults().stringForKey(*name + "workPlaceID") == user.workPlaceID()) return;
  // The user name prefixes each key, so accounts on one device keep separate records: the name
  // "abc" gives "abcworkPlaceID".
  defaults().setObject_forKey(kit::Value(user.workPlaceID()), *name + "workPlaceID");
  defaults().setObject_forKey(kit::Value(user.userSystemID()), *name + "systemID");
  defaults().setObject_forKey(kit::Value(user.workPlaceName()), *name + "workPlaceName");
  if (user.zbIDForLocation()) {
    defaults().setObject_forKey(kit::Value(user.zbIDForLocation()), *name + "zbIDForLocation");
    defaults().setObject_forKey(kit::Value(user.zbNameForLocation()), *name + "zbNameForLocation");
  }
}

// Asks the system for background time and uses it for the daily device record. From here each path
// must reach endBackgroundTask: already sent, not permitted, answered, failed or expired.
void AppDelegate::beginBackgroundTask() {
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  // A second entry before the return closes the first task, so none leaks.
  endBackgroundTask();
  backgroundUpdateTask_ = kit::Application::shared().beginBackgroundTaskWithExpirationHandler([weak] {
    if (auto self = weak.lock()) self->endBackgroundTask();
  });
  // Without a granted task the upload is not started, since it could be suspended halfway.
  if (backgroundUpdateTask_ != kit::kBackgroundTaskInvalid) feedBackInfoInBackGround();
}

// Can be called repeatedly and in any order by the expiry handler, the request callbacks and the
// return to the foreground; calls after the first find the invalid id and return.
void AppDelegate::endBackgroundTask() {
  if (backgroundUpdateTask_ == kit::kBackgroundTaskInvalid) return;
  const auto task = backgroundUpdateTask_;
  // Cleared before the system call, so a nested call cannot end the same task twice.
  backgroundUpdateTask_ = kit::kBackgroundTaskInvalid;
  kit::Application::shared().endBackgroundTask(task);
}

// Skips the upload only when the success flag is set and the stored date is today's. A failure
// clears the flag, so the next switch to the background tries again on the same day.
void AppDelegate::feedBackInfoInBackGround() {
  const auto today = PublicMethods::getDateStrWithNsdate(kit::Date::now());
  if (defaults().boolForKey("upLoadUserAppInfo") && defaults().stringForKey("upLoadUserAppInfoDate") == today) {
    // Already sent today: nothing needs the background time.
    endBackgroundTask();
    return;
  }
  feedBackUserInfoAndAppInfo();
}

void AppDelegate::feedBackUserInfoAndAppInfo() {
  // Any other value, or none, sends nothing, and the task is handed back at once.
  if (defaults().stringForKey("exit") != std::optional<std::string>("1111")) {
    endBackgroundTask();
    return;
  }
  kit::Value params = kit::Value::dictionary({
      {"baseUrl", baseOr("serverWai", "ServerOuterBase")},
      {"messageName", "kloUserInfoSave"},
  });
  if (auto name = defaults().stringForKey("userName")) {
    params.set("requestDict", kit::Value::dictionary({
                                  {"userName", *name},
                                  {"systemType", "iOS"},
                                  {"systemVersion", kit::DeviceProfile::current().systemVersion()},
                                  {"appVersion", kit::Value(KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions())},
                                  {"equipType", KTLOSimpleAnalyzeAndStatisticTool::getPlatformString()},
                                  {"paraWantToken", "token"},
                              }));
  }
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto self = weak.lock();
        if (!self) return;
        const kit::Value reply = done->responseDataDict();
        // A reply that is not a dictionary leaves both the flag and the date as they were.
        if (reply.isDictionary()) {
          if (!KTLONetworkUtilityHelper::errorCodeSaysFailure(reply["errorCode"])) {  // 0 or none
            // The date is taken when the reply arrives, so a request that crosses midnight counts
            // for the new day.
            defaults().setObject_forKey(kit::Value(PublicMethods::getDateStrWithNsdate(kit::Date::now())),
                                        "upLoadUserAppInfoDate");
            defaults().setBool_forKey(true, "upLoadUserAppInfo");
          } else {
            defaults().setBool_forKey(false, "upLoadUserAppInfo");
          }
          defaults().synchronize();
        }
        // Comes after the defaults are synchronised, because the app may be suspended as soon as
        // the task ends.
        self->endBackgroundTask();
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        defaults().setBool_forKey(false, "upLoadUserAppInfo");
        defaults().synchronize();
        if (auto self = weak.lock()) self->endBackgroundTask();
      });
}

// Gives the seconds between the stored date and now. Without a date it gives 0, which reads as not
// having been away; a clock set back in the meantime gives a negative number, which stays below
// positive thresholds too.
double AppDelegate::compareCurrentTime(const kit::Value& date) const {
  auto when = date.asDate();
  if (!when) return 0;
  return kit::Date::now().timeIntervalSince1970() - when->timeIntervalSince1970();
}

void AppDelegate::applicationWillEnterForeground(kit::Application& app) {
  // Read first, before anything below can take time or change the defaults.
  const double away = compareCurrentTime(defaults().objectForKey("oldDate"));
  // Both the wake advert and the lock page depend on this key; without it the return goes straight
  // to the badge and the network probe.
  if (!defaults().objectForKey("isHaveLocalPsw").isNil()) {
    double minutes = kit::doubleOf(defaults().objectForKey("ADAwakeDuration"));
    // The duration may be stored as text or as a number, so text is parsed separately. "5" gives 5
    // minutes and a threshold of 300 seconds.
    if (defaults().objectForKey("ADAwakeDuration").isString())
      minutes = kit::floatValue(defaults().objectForKey("ADAwakeDuration").asString());
    const double threshold = minutes > 0 ? minutes * 60 : kDefaultWakeMinutes * 60;
    // The advert is tested first and takes the place of the lock page, so the two do not open
    // together. The lock is not lost: lockWhenAwayLongEnough tests the time again once the advert
    // goes away.
    if (away >= threshold) awakeToRequestADConfig();
    else if (away >= kLockAfterSeconds) showLockPageforKTLO();
    forcekeyWindowInterfaceOrientationPortrait();
  }
  kit::PushService::resetBadge();
  app.setApplicationIconBadgeNumber(0);
  // The network may have changed while the app was away, so the stored status is refreshed on each
  // return.
  requestInnerStatus();
  endBackgroundTask();
}

void AppDelegate::applicationDidBecomeActive(kit::Application& app) {
  // "errorLockCount" stays here too (see applicationDidEnterBackground).
  app.setApplicationIconBadgeNumber(0);
}

// ==== adverts ==========================================================================

kit::Value AppDelegate::advertRequestDict() const {
  // Shared by the launch and the wake request, so both ask the same service with the same short
  // timeout.
  return kit::Value::dictionary({
      {"messageName", "advert/startAdvert"},
      {"baseUrl", baseOr("serverWai", "ServerOuterBase")},
      {"timeoutInterval", "1"},
  });
}

// Keeps the advert and saves its wake duration for later returns to the foreground. A reply
// without a duration leaves the earlier one in force.
void AppDelegate::receiveAdvert(const std::shared_ptr<KLOADDataModel>& data) {
  ADData_ = data;
  if (data->awakeShowDuration) {
    defaults().setObject_forKey(kit::Value(*data->awakeShowDuration), "ADAwakeDuration");
    defaults().synchronize();
  }
}

// Puts the launch overlay up before asking, so it covers the window while the request runs. A
// usable reply fills the overlay; a refusal or a failure removes it and shows the tabs.
void AppDelegate::requestADConfig() {
  launchImgView_ = KLOADLaunchPageView::initWithType(0);
  if (auto key = keyWindowOr(window_)) key->addSubview(launchImgView_);
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  // Runs after either outcome has been handled. The flag keeps a repeated request from registering
  // twice, which would run the lock check twice for one dismissal.
  auto observe = [weak] {
    auto self = weak.lock();
    if (!self || self->observesAdvertDismiss_) return;
    self->observesAdvertDismiss_ = true;
    kit::NotificationCenter::defaultCenter().addObserver(self.get(), "ADPageDismiss", [weak](const kit::Notification& n) {
      if (auto self = weak.lock()) self->ADPageHadDissmiss(n);
    });
  };
  KTLOChainRequest::initWithDictionary(advertRequestDict())
      ->startWithCompletionBlockWithSuccess_failure(
          [weak, observe](const std::shared_ptr<KTLOBaseRequest>& done) {
            auto self = weak.lock();
            if (!self) return;
            const kit::Value reply = done->responseDataDict();
            // Here 0 means a usable reply and anything else a refusal, so the test reads the
            // opposite way from a boolean.
            if (KTLONetworkUtilityHelper::isValidData(reply) != 0) {
              // The overlay would cover the tabs.
              self->launchImgView_->removeFromSuperview();
              self->showTabView();
            } else {
              auto data = KLOADDataModel::paraDataModelFromDictionary(reply["content"]);
              self->receiveAdvert(data);
              self->launchImgView_->setData(data);
              // The overlay belongs to the delegate and stores this callback, so the delegate is
              // captured weakly to avoid a cycle; the advert data is held strongly and stays
              // available for the tap.
              self->launchImgView_->setClickImageView([weak, data](KLOADLaunchPageView&) {
                auto self = weak.lock();
                if (!self) return;
                auto detail = KLOADDetailViewController::initWithDataModel_adType(data, 0);
                auto nav = kit::NavigationController::initWithRootViewController(detail);
                // The window is given just the view, so this member keeps the navigation
                // controller alive while its page is showing.
                self->launchDetail_ = nav;
                if (auto key = keyWindowOr(self->window_)) key->addSubview(nav->view());
              });
            }
            observe();
          },
          [weak, observe](const std::shared_ptr<KTLOBaseRequest>&) {
            if (auto self = weak.lock()) {
              self->launchImgView_->removeFromSuperview();
              self->showTabView();
            }
            observe();
          });
}

// Presents an empty advert page first and fills it when the reply arrives, so the old content is
// covered during the wait. If the selected tab is not a navigation controller nothing is
// presented, but the request still runs and a failure still leads to the lock check.
void AppDelegate::awakeToRequestADConfig() {
  showAD_ = std::make_shared<KLOADShowViewController>();
  if (tabVC_)
    if (auto nav = std::dynamic_pointer_cast<kit::NavigationController>(tabVC_->selectedViewController())) {
      // A visible controller other than the top one means something is already presented; it is
      // dismissed first because a controller can present one other at a time.
      if (nav->visibleViewController() != nav->topViewController()) nav->dismissViewControllerAnimated_completion(true);
      nav->presentViewController_animated_completion(showAD_, true);
    }
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  KTLOChainRequest::initWithDictionary(advertRequestDict())
      ->startWithCompletionBlockWithSuccess_failure(
          [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
            auto self = weak.lock();
            if (!self) return;
            const kit::Value reply = done->responseDataDict();
            if (KTLONetworkUtilityHelper::isValidData(reply) != 0) {
              self->ADPageToRemove();
              return;
            }
            auto data = KLOADDataModel::paraDataModelFromDictionary(reply["content"]);
            self->receiveAdvert(data);
            // These replace whatever the server sent, and are set before the page receives the
            // data. ADData_ points to the same object, so it shows the changes too.
            data->showTime = "3";
            data->isShowTime = "0";
            // The page takes the data last, with the advert and its wake duration already stored.
            if (self->showAD_) self->showAD_->setData(data);
          },
          [weak](const std::shared_ptr<KTLOBaseRequest>&) {
            if (auto self = weak.lock()) self->ADPageToRemove();
          });
}

// Measures the time away afresh, so the time spent on the advert counts as well. Without a local
// password key there is no lock page to show.
void AppDelegate::lockWhenAwayLongEnough() {
  if (defaults().objectForKey("isHaveLocalPsw").isNil()) return;
  if (compareCurrentTime(defaults().objectForKey("oldDate")) >= kLockAfterSeconds) showLockPageforKTLO();
}

// The way out when the wake advert cannot be shown. The page is dismissed only if it was really
// presented, but the lock check runs regardless, because the advert had taken the lock page's
// turn.
void AppDelegate::ADPageToRemove() {
  if (showAD_ && showAD_->presentingViewController()) showAD_->dismissViewControllerAnimated_completion(true);
  lockWhenAwayLongEnough();
}

// Reached through the "ADPageDismiss" observer that requestADConfig registers, so closing an
// advert leads to the same lock check as failing to load one.
void AppDelegate::ADPageHadDissmiss(const kit::Notification&) { lockWhenAwayLongEnough(); }

void AppDelegate::forcekeyWindowInterfaceOrientationPortrait() {
  auto key = keyWindowOr(window_);
  // The lock page is found by its tag in the window, so null means that it is not showing.
  auto lock = key ? key->subviewWithTag(kLockPageTag) : nullptr;
  if (!lock && !launchImgView_) return;
  // The frames are reset only when the selected interface prefers another orientation; the
  // centring below applies in either case.
  if (tabVC_ && tabVC_->preferredInterfaceOrientationForPresentation() != kit::InterfaceOrientation::Portrait) {
    for (const std::shared_ptr<kit::View>& view : {lock, std::static_pointer_cast<kit::View>(launchImgView_)}) {
      // One of the two may be missing, since the early return needs both to be absent.
      if (!view) continue;
      view->setFrame(portraitBounds());
      view->setTransform(kit::AffineTransform::identity());
    }
  }
  const kit::Rect s = kit::Screen::bounds();
  // Uses the bounds as they are now, not the portrait ones: on an 812 x 375 screen the centre is
  // 406, 187.5.
  if (lock) lock->setCenter({s.width() / 2, s.height() / 2});
}

// Keeps the lock page and the launch overlay upright while the interface turns, by giving both the
// portrait rectangle before the change takes place.
void AppDelegate::application_willChangeStatusBarOrientation_duration(kit::Application&, kit::InterfaceOrientation,
                                                                      double) {
  auto key = keyWindowOr(window_);
  auto lock = key ? key->subviewWithTag(kLockPageTag) : nullptr;
  if (!lock && !launchImgView_) return;
  const kit::Rect p = portraitBounds();
  for (const std::shared_ptr<kit::View>& view : {lock, std::static_pointer_cast<kit::View>(launchImgView_)}) {
    if (!view) continue;
    // The transform is reset first, because a frame set under a rotation would not describe the
    // view's own width and height.
    view->setTransform(kit::AffineTransform::identity());
    view->setFrame(p);
    // The centre comes from the same portrait rectangle: 375 x 812 puts it at 187.5, 406.
    view->setCenter({p.width() / 2, p.height() / 2});
  }
}
