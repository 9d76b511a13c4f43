/*
 * Shows a running clock and the duty times, and sends the clock-in. Two chains run side by side.
 * The numbered requests go from server date to token to duty times, each started by the observer
 * of the one before. A tap on the button starts the other: an inner-network check, a fresh token,
 * then the clock-in itself. That second chain carries the value attempt_ had at the tap, so that
 * raising the counter makes its late replies count for nothing. Both chains store their token in
 * token_.
 */
#include "attendance/DaKaViewController.h"

#include <mutex>

#include "attendance/DaKaRecordViewController.h"
#include "attendance/KLOAttendanceBaseURL.h"
#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "device/AudioSession.h"
#include "device/SystemSound.h"
#include "foundation/Bundle.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DateFormatter.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Dispatch.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"
#include "shell/KTLODateFormat.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

// Used in both directions: newUpdateTimeLab parses the two labels with it and splits the result at
// its single space. The label texts must keep to this form.
constexpr const char* kDateTimePattern = "yyyy年MM月dd日 HH:mm:ss";

kit::DeviceProfile& device() { return kit::DeviceProfile::current(); }

// A missing and an empty time both show kNoTime, so the line never ends after the colon.
std::string dutyLine(const char* caption, const std::optional<std::string>& time) {
  return kit::format("%@: %@", {caption, time && !time->empty() ? *time : std::string(DaKaViewController::kNoTime)});
}

std::shared_ptr<kit::Label> whiteLabel(const kit::Rect& frame, double size) {
  auto label = std::make_shared<kit::Label>(frame);
  label->setTextColor(PublicMethods::hexStringToColor("#ffffff"));
  label->setFont(kit::Font::systemFontOfSize(size));
  label->setTextAlignment(kit::TextAlignment::Center);
  return label;
}

// An entry without an error code counts as a success.
bool isError(const Parameter& entry) {
  return entry.errorCode && KTLONetworkUtilityHelper::errorCodeSaysFailure(kit::Value(*entry.errorCode));
}

}  // namespace

void DaKaViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "DaKaViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<DaKaViewController>();
        });
  });
}

DaKaViewController::DaKaViewController() { setTitle(std::string("打卡")); }

DaKaViewController::~DaKaViewController() {
  attempt_->fetch_add(1);
  // A running worker holds its own reference to the connection, so destroying the page would not
  // end the request; it has to be cancelled.
  if (asynURLConnection1_) asynURLConnection1_->cancel();
  if (asynURLConnection2_) asynURLConnection2_->cancel();
  stopTimer();
}

// ---- life cycle -----------------------------------------------------------------------

void DaKaViewController::viewDidLoad() {
  currentDate_.clear();
  serverDate_.clear();
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(std::static_pointer_cast<DaKaViewController>(self()));
  // The button actions below are held by views this page owns. Capturing the page strongly would
  // form a cycle.
  std::weak_ptr<DaKaViewController> weak = std::static_pointer_cast<DaKaViewController>(self());

  const double W = device().screenWidth();
  auto background = std::make_shared<kit::ImageView>(kit::Rect{0, 0, 320, 580});
  auto picture = PublicMethods::setBackView();
  background->setImage(picture);
  view()->addSubview(background);
  myScrollView_ = std::make_shared<kit::ScrollView>(view()->bounds());
  myScrollView_->setContentSize({320, 568});
  // Without a background picture, the red stands in for it behind the white labels.
  if (!picture) myScrollView_->setBackgroundColor(PublicMethods::hexStringToColor("#e4393c"));
  view()->addSubview(myScrollView_);
  // On a screen 480 high the content moves up by 72 points, which brings the button from y 170 to
  // 98. showHalo has its own correction for the same height.
  myView_ = std::make_shared<kit::View>(kit::Rect{0, device().screenHeight() == 480 ? -72.0 : 0.0, 320, 568});
  myScrollView_->addSubview(myView_);

  dataLabel_ = whiteLabel({0, 36, W, 22}, 17);
  timeLabel_ = whiteLabel({0, 64, W, 56}, 46);
  xingqiLabel_ = whiteLabel({0, 122, W, 22}, 17);
  // Centred across the screen: a width of 320 gives x = (320 - 141) / 2 = 89.5.
  dakaBtn_ = std::make_shared<kit::Button>(kit::Rect{(W - 141) / 2, 170, 141, 141});
  dakaBtn_->setTitle_forState(std::string("打卡"), kit::ControlStateNormal);
  dakaBtn_->titleLabel()->setFont(kit::Font::boldSystemFontOfSize(28));
  dakaBtn_->setTitleColor_forState(PublicMethods::hexStringToColor("#e4393c"), kit::ControlStateNormal);
  dakaBtn_->setBackgroundColor(kit::Color::whiteColor());
  // Half of the side of 141, which turns the square button into a circle. showHalo uses the same
  // radius.
  dakaBtn_->layer().cornerRadius = 70.5;
  dakaBtn_->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto me = weak.lock()) me->daKaButtonAction(); },
      kit::ControlEventTouchUpInside);
  shangBanTime_ = whiteLabel({0, 340, W, 22}, 16);
  xiaBanTimeL_ = whiteLabel({0, 370, W, 22}, 16);
  for (const std::shared_ptr<kit::View>& v : std::initializer_list<std::shared_ptr<kit::View>>{
           dataLabel_, timeLabel_, xingqiLabel_, dakaBtn_, shangBanTime_, xiaBanTimeL_})
    myView_->addSubview(v);

  // A transparent strip at the top that goes back.
  auto pop = std::make_shared<kit::Button>(kit::Rect{0, 30, 100, 50});
  pop->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto me = weak.lock()) me->selectorPop(); }, kit::ControlEventTouchUpInside);
  myView_->addSubview(pop);

  // Kept as a member because clockInReplied locks this button and viewWillDisappear unlocks it.
  searchbutton_ = std::make_shared<kit::Button>(kit::Rect{0, 0, 30, 30});
  searchbutton_->setBackgroundImage_forState(kit::Image::imageNamed("button_record.png"), kit::ControlStateNormal);
  searchbutton_->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto me = weak.lock()) me->pushDaKaRecord(); }, kit::ControlEventTouchUpInside);
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithCustomView(searchbutton_));
}

void DaKaViewController::viewWillAppear(bool) {
  // The observers must be in place before viewDidAppear sends the first request, or its result
  // could arrive unheard.
  observeResults();
  requestIndexStr_.clear();
  // The device's own time fills the labels until the server date arrives, and it stays when there
  // is no network.
  showLocalTime();
}

void DaKaViewController::viewDidAppear(bool) {
  std::weak_ptr<DaKaViewController> weak = std::static_pointer_cast<DaKaViewController>(self());
  auto& center = kit::NotificationCenter::defaultCenter();
  // The list doubles as the flag for being registered, so a repeated appearance adds no second
  // pair. viewWillDisappear empties it again.
  if (appObservers_.empty()) {
    appObservers_.push_back(center.addObserver(this, kit::notifications::kApplicationDidEnterBackground,
                                               [weak](const kit::Notification&) {
                                                 if (auto me = weak.lock()) me->applicationDidEnterBackground();
                                               }));
    appObservers_.push_back(center.addObserver(this, kit::notifications::kApplicationWillEnterForeground,
                                               [weak](const kit::Notification&) {
                                                 if (auto me = weak.lock()) me->applicationWillEnterForeground();
                                               }));
  }
  if (CheckNetwork::chexkNetwork() != 0)
    requestServerDate();
  else
    toast(1, std::string("当前无网络"), 1);
}

void DaKaViewController::viewWillDisappear(bool) {
  // Undoes both locks: clockInReplied turns the record button off, and a running attempt turns the
  // clock-in button off. An attempt cancelled below does not get to re-enable it.
  searchbutton_->setUserInteractionEnabled(true);
  dakaBtn_->setEnabled(true);
  cancelBlockingRequests();
  for (auto token : appObservers_) kit::NotificationCenter::defaultCenter().removeObserver(token);
  appObservers_.clear();
  // The observers go before the cancel, so nothing the cancelled request may still publish starts
  // the next step of the chain.
  stopObserving();
  netRequest_->connectionPost().cancel();
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  // showLocalTime starts a new timer at the next appearance.
  stopTimer();
}

// Ends a running attempt. Its callbacks then return early without enabling the button, which is
// why applicationWillEnterForeground does it.
void DaKaViewController::applicationDidEnterBackground() {
  warningColumn::dissMIssAllHUDFromePlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  cancelBlockingRequests();
}

void DaKaViewController::applicationWillEnterForeground() {
  // The clock counts ticks and does not read the time, so it falls behind by however long the app
  // was suspended. Fetching the server date sets it right again.
  if (CheckNetwork::chexkNetwork() != 0) requestServerDate();
  dakaBtn_->setEnabled(true);
}

void DaKaViewController::cancelBlockingRequests() {
  // An attempt started at 4 finds 5 after this and its replies are dropped. This also covers the
  // inner-network check, which is not one of the two connections cancelled below.
  attempt_->fetch_add(1);
  for (auto* connection : {&asynURLConnection1_, &asynURLConnection2_}) {
    if (*connection) (*connection)->cancel();
    connection->reset();
  }
}

void DaKaViewController::toast(int style, const std::optional<std::string>& text, int delay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, view(), delay);
}

// ---- the clock ------------------------------------------------------------------------

void DaKaViewController::showLocalTime() {
  // One reading serves both labels, so date and time cannot fall on different sides of midnight.
  const kit::Date now = kit::Date::now();
  timeLabel_->setText(KTLODateFormat::shareDateFormatterWithHMS()->stringFromDate(now));
  dataLabel_->setText(kit::DateFormatter("yyyy年MM月dd日").stringFromDate(now));
  xingqiLabel_->setText(getLocalWeekDay());
  startTimer();
  // The duty lines go back to the placeholder on each appearance, until dutyTimesArrived fills
  // them.
  shangBanTime_->setText(dutyLine("上班时间", std::nullopt));
  xiaBanTimeL_->setText(dutyLine("下班时间", std::nullopt));
}

void DaKaViewController::startTimer() {
  // A timer left running beside the new one would move the clock two seconds for each real one.
  stopTimer();
  std::weak_ptr<DaKaViewController> weak = std::static_pointer_cast<DaKaViewController>(self());
  // The timer does not own the page; once the page is gone, the next tick ends the timer.
  nsTimer_ = kit::Timer::scheduled(1.0, true, [weak](kit::Timer& timer) {
    if (auto me = weak.lock())
      me->newUpdateTimeLab();
    else
      timer.invalidate();
  });
}

void DaKaViewController::stopTimer() {
  // A scheduled repeating timer is also held by the run loop, so dropping the pointer alone would
  // not stop it.
  if (nsTimer_) nsTimer_->invalidate();
  nsTimer_.reset();
}

void DaKaViewController::newUpdateTimeLab() {
  // The clock runs on from what it shows, so it keeps the server's time; the
  // date goes with it past midnight.
  const kit::DateFormatter both(kDateTimePattern);
  // The labels themselves are the clock's state. "23:59:59" plus one second becomes "00:00:00" of
  // the next day, and the date label changes with it. If the labels do not parse, the tick is
  // skipped.
  const auto shown = both.dateFromString(dataLabel_->text() + " " + timeLabel_->text());
  if (!shown) return;
  const kit::Date next = kit::Date::fromSeconds(shown->timeIntervalSince1970() + 1);
  const auto parts = kit::split(both.stringFromDate(next), " ");
  if (parts.size() != 2) return;
  // The weekday can only change with the date, so it is worked out again just then.
  if (parts[0] != dataLabel_->text()) {
    dataLabel_->setText(parts[0]);
    xingqiLabel_->setText(DaKaRecordViewController::weekdayOf(next));
  }
  timeLabel_->setText(parts[1]);
}

// Takes the whole server text, date and time together. A text that does not parse gives an empty
// weekday.
std::string DaKaViewController::getWeekDay(const std::string& serverTime) {
  auto date = KTLODateFormat::shareDateFormatterWithYMDHMS()->dateFromString(serverTime);
  return date ? DaKaRecordViewController::weekdayOf(*date) : std::string();
}

std::string DaKaViewController::getLocalWeekDay() { return DaKaRecordViewController::weekdayOf(kit::Date::now()); }

std::optional<std::string> DaKaViewController::cutOutNsstring_byIndexNSString_returnIndex(const std::string& text,
                                                                                         const std::string& separator,
                                                                                         std::size_t index) {
  const auto parts = kit::split(text, separator);
  // An index past the last part gives none: "A B" split at the space has a part 1, "A" has not.
  if (index >= parts.size()) return std::nullopt;
  return parts[index];
}

// ---- the numbered requests ------------------------------------------------------------

void DaKaViewController::observeResults() {
  // A second registration would run each handler twice and send the follow-up requests twice.
  if (observing_) return;
  std::weak_ptr<DaKaViewController> weak = std::static_pointer_cast<DaKaViewController>(self());
  // Builds one observer per handler. The published array is ignored because each handler reads it
  // from netRequest_ itself. The loading view is dismissed first, ahead of whatever request the
  // handler starts next.
  auto hear = [weak](void (DaKaViewController::*handler)()) {
    return [weak, handler](const std::optional<Parameter::Array>&) {
      auto me = weak.lock();
      if (!me) return;
      KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(me->view());
      (me.get()->*handler)();
    };
  };
  dateObserver_ = netRequest_->serverdataArray.addObserver(hear(&DaKaViewController::serverDateArrived));
  tokenObserver_ = netRequest_->TokenArray.addObserver(hear(&DaKaViewController::tokenArrived));
  timeObserver_ = netRequest_->dakaTimeArray.addObserver(hear(&DaKaViewController::dutyTimesArrived));
  observing_ = true;
}

void DaKaViewController::stopObserving() {
  if (!observing_) return;
  netRequest_->serverdataArray.removeObserver(dateObserver_);
  netRequest_->TokenArray.removeObserver(tokenObserver_);
  netRequest_->dakaTimeArray.removeObserver(timeObserver_);
  observing_ = false;
}

void DaKaViewController::requestServerDate() {
  netRequest_->sendMyNetWorkRequest_str_pace(kDatePace, std::nullopt, view());
}

void DaKaViewController::serverDateArrived() {
  const auto& result = netRequest_->serverdataArray.get();
  // If anything is missing, the clock runs on with the time it shows, and the token and duty times
  // are not asked for.
  if (!result || result->empty() || isError(result->front()) || !result->front().serverDate) return;
  serverDate_ = *result->front().serverDate;
  // Stopping here and starting anew below makes the next tick come a full second after the
  // server's time is shown.
  stopTimer();
  const auto day = cutOutNsstring_byIndexNSString_returnIndex(serverDate_, " ", 0).value_or("");
  const auto parts = kit::split(day, "-");
  // A day of the form "yyyy-MM-dd" turns into "yyyy年MM月dd日", the form newUpdateTimeLab can parse.
  // The parts are copied unchanged, so leading zeros survive.
  if (parts.size() == 3) dataLabel_->setText(kit::format("%@年%@月%@日", {parts[0], parts[1], parts[2]}));
  if (auto time = cutOutNsstring_byIndexNSString_returnIndex(serverDate_, " ", 1)) timeLabel_->setText(*time);
  startTimer();
  xingqiLabel_->setText(getWeekDay(serverDate_));
  // Set before the token is asked for, since tokenArrived drops a token that comes under another
  // value.
  tagInterger_ = kClockPace;
  netRequest_->sendMyNetWorkRequest_str_pace(NetworkRequest::kTokenPace, std::nullopt, view());
}

void DaKaViewController::tokenArrived() {
  const auto& result = netRequest_->TokenArray.get();
  // Ends the chain quietly when the token is not meant for the duty times or did not come; the
  // duty lines keep their placeholder.
  if (tagInterger_ != kClockPace || !result || result->empty()) return;
  const Parameter& first = result->front();
  if (isError(first) || !first.randomToken || first.randomToken->empty()) return;
  token_ = *first.randomToken;
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  const std::string text = kit::format("userName=%@&&equipNo=%@", {kit::Value(defaults.stringForKey("userName")),
                                                                   kit::Value(defaults.stringForKey("openUDIDStr"))});
  // When sealing yields nothing, the request goes out with an empty text.
  netRequest_->sendMyNetWorkRequest_str_pace(kClockPace, PublicMethods::DESAndMD5_token(text, token_).value_or(""),
                                             view());
}

void DaKaViewController::dutyTimesArrived() {
  const auto& result = netRequest_->dakaTimeArray.get();
  // A failed reply still writes both lines, so they fall back to the placeholder and do not keep
  // older times.
  const bool ok = result && !result->empty() && !isError(result->front());
  shangBanTime_->setText(dutyLine("上班时间", ok ? result->front().sbsj : std::nullopt));
  xiaBanTimeL_->setText(dutyLine("下班时间", ok ? result->front().xbsj : std::nullopt));
}

// ---- clocking in ----------------------------------------------------------------------

void DaKaViewController::daKaButtonAction() {
  // Only the result 2 lets the attempt go on; any other shows kInnerOnlyText and leaves the button
  // usable.
  if (CheckNetwork::chexkNetwork() != 2) {
    toast(1, std::string(kInnerOnlyText), 3);
    return;
  }
  // Disabled before the first asynchronous step so that a second tap cannot start a parallel
  // attempt. Each way the attempt can end has to enable it again.
  dakaBtn_->setEnabled(false);
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  auto request = KTLOBaseRequest::initWithRequestParaDictionary(kit::Value::dictionary(
      {{"baseUrl", KLOAttendanceBaseURL::inner()}, {"messageName", "isInnerServer"}, {"timeoutInterval", "10"}}));
  auto me = std::static_pointer_cast<DaKaViewController>(self());
  // Reads the counter without raising it. The three steps of one attempt share this value, and a
  // cancel at any point makes it stale.
  const unsigned attempt = attempt_->load();
  auto outside = [me] {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
        2, std::string("当前功能只能在内网使用"), kit::Application::shared().keyWindow(), 1);
    me->attemptOver();
  };
  request->startWithCompletionBlockWithSuccess_failure(
      [me, attempt, outside](const std::shared_ptr<KTLOBaseRequest>& done) {
        // A stale attempt must leave the page alone: by then the cancel has removed the loading
        // view, and a newer attempt may be showing its own.
        if (me->attempt_->load() != attempt) return;
        const kit::Value reply = done->responseDataDict();
        const kit::Value& content = reply["content"];
        if (!reply.isDictionary() || !content.isDictionary()) {
          warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
              2, std::string(kBadDataText), kit::Application::shared().keyWindow(), 1);
          me->attemptOver();
          return;
        }
        // A reply without "isInner" counts as inside.
        if (KTLONetworkUtilityHelper::errorCodeSaysFailure(reply["errorCode"]) || kit::intOf(content["isInner"]) != 0) {
          // An "isInner" of 0 goes on; any other number, or a failing error code, ends the attempt
          // here.
          outside();
          return;
        }
        me->showHalo();
        me->isInner_ = true;
        // Hands on the same attempt value, so a cancel during the token or clock-in step also
        // counts.
        me->tokenStep(attempt);
      },
      [me, attempt, outside](const std::shared_ptr<KTLOBaseRequest>&) {
        if (me->attempt_->load() == attempt) outside();
      });
}

void DaKaViewController::attemptOver() {
  dakaBtn_->setEnabled(true);
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

void DaKaViewController::showHalo() {
  kit::Rect frame = dakaBtn_->frame();
  // The button's frame is in the coordinates of myView_, which scrolls, while the halo is added to
  // the page's view. Without the conversion it would miss the button once the page is scrolled or
  // shifted.
  frame = myView_->convertRect_toView(frame, view().get());
  if (device().screenHeight() == 480) frame.origin.y -= 80;
  auto halo = std::make_shared<kit::View>(frame);
  halo->setTag(kHaloTag);
  halo->setBackgroundColor(kit::Color::whiteColor());
  halo->setAlpha(0.35);
  halo->layer().cornerRadius = 70.5;
  // The halo lies over the button and would otherwise catch its touches.
  halo->setUserInteractionEnabled(false);
  view()->addSubview(halo);
  auto grow = kit::BasicAnimation::animationWithKeyPath("transform.scale");
  grow->setFromValue(1.0);
  grow->setToValue(2.0);
  grow->setDuration(0.6);
  // Together with the forwards fill this holds the halo at double size until didStop removes it.
  // Otherwise it could flash back to its first size at the end.
  grow->setRemovedOnCompletion(false);
  grow->setFillMode(kit::FillMode::Forwards);
  // The animation belongs to the halo's layer, so a strong capture of the halo would form a cycle.
  std::weak_ptr<kit::View> weakHalo = halo;
  grow->setDidStop([weakHalo](bool) {
    if (auto h = weakHalo.lock()) h->removeFromSuperview();
  });
  halo->layer().addAnimation_forKey(grow, "halo");
}

// Workers hand their results to the page through here. The counter is compared when the task runs,
// not when it is posted, so a cancel that comes in between still stops it.
void DaKaViewController::onMainForAttempt(const std::weak_ptr<DaKaViewController>& weak, unsigned attempt,
                                          std::function<void(DaKaViewController&)> task) {
  // The page is locked on the main loop only: a worker holding it could drop
  // the last reference and destroy its views off the main thread.
  kit::DispatchQueue::main().async([weak, attempt, task = std::move(task)] {
    auto me = weak.lock();
    if (me && me->attempt_->load() == attempt) task(*me);
  });
}

void DaKaViewController::tokenStep(unsigned attempt) {
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  auto connection = std::make_shared<AsynURLConnection>();
  // Stored so that cancelBlockingRequests can reach it. The worker captures its own reference, so
  // resetting the member does not destroy a connection in use.
  asynURLConnection2_ = connection;
  const std::string url = kit::format("%@/kloMobile/getRandomToken?", {KLOAttendanceBaseURL::inner()});
  std::weak_ptr<DaKaViewController> weak = std::static_pointer_cast<DaKaViewController>(self());
  // The address is built beforehand and captured by value, so the worker reads nothing from the
  // page. The request runs off the main thread, which keeps the page responsive.
  kit::DispatchQueue::global().async([weak, connection, url, attempt] {
    connection->startRequestWithURL_str_success_fail(
        url, "",
        [weak, attempt](const kit::Bytes& data) {
          // Parsed on the worker; only the finished value travels to the main queue.
          const kit::Value reply = kit::Value::fromJSONData(data);
          onMainForAttempt(weak, attempt, [reply, attempt](DaKaViewController& page) {
            const kit::Value& content = reply["content"];
            if (!reply.isDictionary() || !content.isDictionary()) {
              page.toast(1, std::string(kBadDataText), 3);
              page.attemptOver();
              return;
            }
            warningColumn::dissMIssAllHUDFromePlace(page.view());
            KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(page.view());
            auto token = KTLONetworkUtilityHelper::textOf(content["randomToken"]);
            if (!token) {
              page.toast(1, std::string(kInnerOnlyText), 3);
              // The loading view is already gone at this point, so only the button is left to
              // restore.
              page.dakaBtn_->setEnabled(true);
              return;
            }
            // Must be stored before clockInRequest runs, which seals its text with token_.
            page.token_ = *token;
            page.clockInRequest(attempt);
          });
        },
        [weak, attempt](const kit::HttpError&) {
          onMainForAttempt(weak, attempt, [](DaKaViewController& page) {
            // The old notices are cleared before the new toast is shown; the other way round, the
            // toast would be swept away with them.
            warningColumn::dissMIssAllHUDFromePlace(page.view());
            page.attemptOver();
            page.toast(1, std::string(kInnerOnlyText), 3);
          });
        });
  });
}

void DaKaViewController::clockInRequest(unsigned attempt) {
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  const kit::Value user(defaults.stringForKey("userName"));
  const auto sealed = PublicMethods::DESAndMD5_token(kit::format("userName=%@", {user}), token_);
  // The sealed text is followed by the user name and device number as plain fields. If sealing
  // yields nothing, the whole body is empty and the request still goes out.
  const std::string body =
      sealed ? *sealed + kit::format("&userName=%@&equipNo=%@", {user, kit::Value(defaults.stringForKey("openUDIDStr"))})
             : std::string();
  auto connection = std::make_shared<AsynURLConnection>();
  // Held apart from the token connection, and cancelled together with it.
  asynURLConnection1_ = connection;
  const std::string url = kit::format("%@/kloMobile/daKaLog?", {KLOAttendanceBaseURL::inner()});
  std::weak_ptr<DaKaViewController> weak = std::static_pointer_cast<DaKaViewController>(self());
  kit::DispatchQueue::global().async([weak, connection, url, body, attempt] {
    connection->startRequestWithURL_str_success_fail(
        url, body,
        [weak, attempt](const kit::Bytes& data) {
          const kit::Value reply = kit::Value::fromJSONData(data);
          // Reading the reply is left to clockInReplied on the main queue, as it changes views.
          onMainForAttempt(weak, attempt, [reply](DaKaViewController& page) { page.clockInReplied(reply); });
        },
        [weak, attempt](const kit::HttpError&) {
          onMainForAttempt(weak, attempt, [](DaKaViewController& page) { page.clockInFailed(); });
        });
  });
}

void DaKaViewController::clockInReplied(const kit::Value& reply) {
  if (!reply.isDictionary()) {
    toast(1, std::string(kBadDataText), 3);
    attemptOver();
    return;
  }
  // Restored before the content is looked at, so the outcomes below start from an enabled button
  // and no loading view, and their toasts are not cleared away.
  dakaBtn_->setEnabled(true);
  warningColumn::dissMIssAllHUDFromePlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  const kit::Value& content = reply["content"];
  if (!content.isDictionary()) {
    toast(1, std::string(kBadDataText), 3);
    return;
  }
  // Success is judged by a readable "currentDate" in the content, not by the error code, which is
  // looked at only when that is missing.
  if (auto at = KTLONetworkUtilityHelper::textOf(content["currentDate"]); content.contains("currentDate") && at) {
    toast(3, kit::format("打卡时间为%@", {*at}), 3);
    // The record page opens by itself in three seconds. Until then the record button is locked, so
    // a tap cannot push that page a second time; viewWillDisappear unlocks it.
    searchbutton_->setUserInteractionEnabled(false);
    kit::SystemSound::play(kit::SystemSound::kVibrate);
    palyBroundSoundWhenClickDakaBtn_type("complete", "mp3");
    std::weak_ptr<DaKaViewController> weak = std::static_pointer_cast<DaKaViewController>(self());
    // The delay equals the toast's three seconds, so the time can be read first. The weak capture
    // lets the page go in the meantime.
    kit::RunLoop::main().postAfter(3.0, [weak] {
      if (auto me = weak.lock()) me->openRight();
    });
    return;
  }
  // Only error code 1 shows the server's own message; other replies get kInnerOnlyText.
  if (kit::intOf(reply["errorCode"]) == 1)
    toast(1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), 3);
  else
    toast(1, std::string(kInnerOnlyText), 3);
}

void DaKaViewController::clockInFailed() {
  dakaBtn_->setEnabled(true);
  warningColumn::dissMIssAllHUDFromePlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  // The network is checked after the failure, to choose between the offline text and the error
  // code.
  toast(4,
        CheckNetwork::chexkNetwork() != 0 ? std::string("小LO开小差了，请稍后再试.\n（错误码：0702）")
                                          : std::string("当前无网络，请检查您的网络状态"),
        3);
}

void DaKaViewController::palyBroundSoundWhenClickDakaBtn_type(const std::string& name, const std::string& type) {
  const auto& bundle = kit::Bundle::mainBundle();
  auto path = bundle.resourceExists(name, type) ? bundle.pathForResource_ofType(name, type) : std::nullopt;
  // A missing sound is passed over in silence, since the clock-in has already succeeded.
  if (!path) return;
  auto& session = kit::AudioSession::sharedInstance();
  session.setCategory("AVAudioSessionCategoryPlayback");
  // Kept in a member because playback stops when the player is destroyed, and a local one would
  // end with this method.
  player_ = kit::AudioPlayer::initWithContentsOfFile(*path);
  if (!player_) return;
  player_->setDelegate(selfAs<kit::AudioPlayerDelegate>());
  player_->prepareToPlay();
  // By the time play is called the category is Ambient, which obeys the silent switch and mixes
  // with sound from other apps.
  session.setCategory("AVAudioSessionCategoryAmbient");
  session.setActive(true);
  player_->play();
}

void DaKaViewController::audioPlayerDidFinishPlaying_successfully(kit::AudioPlayer&, bool) {
  // Ends the session that was activated for the sound.
  kit::AudioSession::sharedInstance().setActive(false);
}

// ---- navigation -----------------------------------------------------------------------

void DaKaViewController::pushDaKaRecord() { openRight(); }

void DaKaViewController::openRight() {
  // The page is made by name, so it comes back null when the class is not registered. Without it,
  // or without a navigation controller, nothing is pushed.
  auto records = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "DaKaRecordViewController", "initWithNibName:bundle:",
      {kit::Value("DaKaRecordViewController"), kit::Value()});
  if (auto nav = navigationController(); nav && records) nav->pushViewController_animated(records, true);
}

void DaKaViewController::selectorPop() {
  if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}
