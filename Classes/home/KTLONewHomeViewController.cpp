/*
 * Runs the home page's life: it loads the grid from local data, asks the server for fresh content,
 * and handles clock-in, alerts and the reminder settings. viewDidLoad builds the header and grid
 * container and draws local data before the first request, and later appearances and returns to
 * the foreground repeat the request or fall back to local data. A valid reply becomes dataModel_,
 * which refreshes the header and, if it holds functions, rebuilds the grid. The stored
 * "refreshIndex" entry carries over between requests whether the next one asks for the app list.
 * Request callbacks that touch the page hold it weakly, so a late reply finds either a live page
 * or nothing.
 */
#include "home/KTLONewHomeViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "device/AudioSession.h"
#include "device/SoundResource.h"
#include "device/SystemSound.h"
#include "foundation/Bundle.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "home/FunctionCenterPage.h"
#include "shell/AppDelegate.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

namespace {

constexpr const char* kClassName = "KTLONewHomeViewController";
constexpr const char* kPageName = "3_首页";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// The handler is a function-local static, so it is ready at its first use whatever the order of
// initialisation between files. By default it ends the process.
std::function<void(int)>& exitHandler() {
  static std::function<void(int)> handler = [](int status) { std::exit(status); };
  return handler;
}

// chexkNetwork gives 0 for no connection. Any other value counts as online here, while
// clickDaKaBtn insists on 2.
bool hasNetwork() { return CheckNetwork::chexkNetwork() != 0; }

// Treats empty text like missing text, so callers can leave what is on screen alone instead of
// blanking it.
std::optional<std::string> nonEmptyText(const kit::Value& value) {
  auto text = KTLONetworkUtilityHelper::textOf(value);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

// Screens the grid and the header open by name that are not built yet.
constexpr const char* kPendingScreens[] = {
    "BackLogListViewController",        "PlatformForH5ViewController", "PlatformForH5LandscapeViewController",
    "ShouShiLockViewController",        "KLOAttendanceRecordViewController", "BacklogViewController",
    "KLOMeetingRoomListViewController", "HolidayViewController",       "KLOCarPoolViewController",
    "KLOScanViewController",
};

}  // namespace

KTLONewHomeViewController::KTLONewHomeViewController() = default;

// The notification centre outlives the page, so the tokens are handed back here.
// lockDismissObserver_ is already empty if the hint has had its shake.
KTLONewHomeViewController::~KTLONewHomeViewController() {
  auto& center = kit::NotificationCenter::defaultCenter();
  for (auto token : gridObservers_) center.removeObserver(token);
  if (lockDismissObserver_) center.removeObserver(*lockDismissObserver_);
}

// Lets the page be created by name through the registry. call_once makes repeated calls harmless,
// which matters because each creation through initWithUserType_andUserSex calls this again.
void KTLONewHomeViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto& registry = kit::ClassRegistry::shared();
    registry.registerClass(kClassName, [](const std::string& initializer,
                                          const kit::Array& args) -> std::shared_ptr<kit::Object> {
      // A missing argument becomes nullopt instead of an out-of-range access, and an initializer
      // other than the two below yields null.
      auto text = [&](std::size_t i) { return i < args.size() ? args[i].stringOrNil() : std::nullopt; };
      if (initializer == "initWithUserType:andUserSex:") return initWithUserType_andUserSex(text(0), text(1));
      if (initializer == "init") return initWithUserType_andUserSex(std::nullopt, std::nullopt);
      return nullptr;
    });
    for (const char* screen : kPendingScreens) registry.declarePending(screen, kit::ClassRegistry::Kind::Screen);
    FunctionCenterPage::registerClass();
  });
}

void KTLONewHomeViewController::setExitHandler(std::function<void(int)> handler) {
  // An empty function restores the default instead of being stored, because calling an empty
  // std::function throws.
  exitHandler() = handler ? std::move(handler) : [](int status) { std::exit(status); };
}

std::shared_ptr<KTLONewHomeViewController> KTLONewHomeViewController::initWithUserType_andUserSex(
    const std::optional<std::string>& userType, const std::optional<std::string>& userSex) {
  registerClass();
  auto page = make<KTLONewHomeViewController>();
  // The numbers are turned round: the text "0" gives userType_ 1, the employee with the
  // pending-approval view, while any other text, or none, gives 0 and the clock-in dial.
  page->userType_ = userType == std::optional<std::string>("0") ? 1 : 0;
  page->userSex_ = userSex;
  page->firstLoad_ = true;
  page->critical_ = false;
  page->showCardSign_ = false;
  // A new page starts with "NO", so unless an upload is pending its first request asks for the app
  // list as well.
  defaults().setObject_forKey(kit::Value("NO"), "refreshIndex");
  // Kept as a template for the home request; startRequestDataWithAppsList only changes the
  // isRoadApp flag in it before each send.
  page->requestDict_ = page->baseRequest("getIndexApplicationList", false);
  page->requestDict_.set("requestDict",
                         kit::Value::dictionary({{"userName", kit::Value(KTLOUserBasicInfo::shareUserInfo().userName())}}));
  return page;
}

std::weak_ptr<KTLONewHomeViewController> KTLONewHomeViewController::weakSelf() {
  // Relies on the page being owned by a shared_ptr, so it cannot be used in the constructor or the
  // destructor.
  return std::static_pointer_cast<KTLONewHomeViewController>(shared_from_this());
}

// An address stored in the defaults wins over the build setting. In this file the two clock-in
// requests, daKaLog and getDakaTime, use the inner server and the others the outer one.
kit::Value KTLONewHomeViewController::baseRequest(const std::string& messageName, bool inner) const {
  auto stored = defaults().stringForKey(inner ? "serverNei" : "serverWai");
  const std::string base =
      stored ? *stored : kit::BuildSettings::get(inner ? "ServerInnerBase" : "ServerOuterBase");
  return kit::Value::dictionary(
      {{"messageName", kit::Value(messageName)}, {"requestMethod", kit::Value("post")}, {"baseUrl", kit::Value(base)}});
}

void KTLONewHomeViewController::toast(int style, const std::optional<std::string>& text, int seconds) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, view(), seconds);
}

// ---- screen life ------------------------------------------------------------------

void KTLONewHomeViewController::viewDidLoad() {
  FatherViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  navigationItem()->setHidesBackButton(true);
  auto& app = kit::Application::shared();
  if (preferredInterfaceOrientationForPresentation() != kit::InterfaceOrientation::Portrait)
    app.setStatusBarOrientation(kit::InterfaceOrientation::Portrait);
  // The order matters: dataInit fills the frames that createHeaderUI and the scroll view below are
  // built from.
  dataInit();
  createHeaderUI();
  checkPushPermission();

  scrollView_ = std::make_shared<kit::ScrollView>(scrollFrame_);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setScrollsToTop(false);
  scrollView_->setContentOffset({0, 0});
  // shared_from_this gives a pointer to a base class that is not the delegate type, so the cast
  // goes down to this class first and then across to ScrollViewDelegate.
  scrollView_->setDelegate(std::static_pointer_cast<kit::ScrollViewDelegate>(
      std::static_pointer_cast<KTLONewHomeViewController>(shared_from_this())));
  view()->addSubview(scrollView_);

  // Without this entry the user has no local gesture password yet, so the header's animation runs
  // and ends with the offer to set one.
  if (!defaults().hasObjectForKey("isHaveLocalPsw")) appearAnimation();
  auto shown = defaults().stringForKey("hadShowAnimation");
  // The work card's hint shakes once, after the lock page closes. showCardSignSharking stores the
  // entry tested here, so later loads do not subscribe again.
  if (!shown || shown->empty()) {
    std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
    lockDismissObserver_ = kit::NotificationCenter::defaultCenter().addObserver(
        &lockDismissObserver_, "lockPageDismiss", [weak](const kit::Notification&) {
          if (auto page = weak.lock()) page->showCardSignSharking();
        });
  }

  normalImage_ = kit::Image::imageNamed("app_item_bg");
  highlightedImage_ = kit::Image::imageNamed("app_item_pressed_bg");
  deleteIconImage_ = kit::Image::imageNamed("app_item_plus");
  // Both notifications reach the page from here on. Their handlers run only while it is alive.
  observeGridNotifications();
  const double s = CustomGrid::screenWidth();
  gridContainer_ = std::make_shared<kit::View>(kit::Rect(0, 0, s, 99 * CustomGrid::slotHeight()));
  gridContainer_->setBackgroundColor(kit::Color::whiteColor());
  scrollView_->addSubview(gridContainer_);
  // Local data is drawn first so the grid has content before a reply arrives, and also when there
  // is no network. The container must already be in the scroll view.
  getLocalData();

  // firstLoad_ is still true at this point, which keeps the following viewWillAppear from sending
  // the same request again.
  if (hasNetwork()) haveInternetAction();
}

void KTLONewHomeViewController::observeGridNotifications() {
  auto& center = kit::NotificationCenter::defaultCenter();
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  // The returned tokens are collected because the destructor needs them to unsubscribe.
  gridObservers_.push_back(center.addObserver(&gridObservers_, "ReadLocalDatas", [weak](const kit::Notification&) {
    if (auto page = weak.lock()) page->getLocalDataNew();
  }));
  gridObservers_.push_back(center.addObserver(&gridObservers_, "upAppList", [weak](const kit::Notification&) {
    if (auto page = weak.lock()) page->upDates();
  }));
}

void KTLONewHomeViewController::checkPushPermission() {
  auto& app = kit::Application::shared();
  // Systems from version 8 report notification permission through the user notification settings,
  // older ones through the remote notification types, so the check and the alert are split the
  // same way.
  const bool modern = kit::doubleValue(kit::DeviceProfile::current().systemVersion()) >= 8;
  const std::string title = "系统检测到您未开启推送通知";
  if (modern) {
    if (app.currentUserNotificationSettings().types != kit::NotificationTypeNone) return;
    // This alert has a second button, so it needs the delegate, and the tag tells
    // alertView_clickedButtonAtIndex to open the settings and not the upgrade. The older alert
    // below only informs and has neither.
    alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        title, "开启推送，您可以接收到待办提醒、打卡提醒、系统通知等。是否前往设置开启?",
        std::static_pointer_cast<kit::AlertViewDelegate>(
            std::static_pointer_cast<KTLONewHomeViewController>(shared_from_this())),
        "取消", {"好"});
    alert_->setTag(kPushAlertTag);
  } else {
    if (app.enabledRemoteNotificationTypes() != kit::NotificationTypeNone) return;
    alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        title, "如果您需要待办提醒、打卡提醒、系统通知等，前往“设置-岚迅LO-通知-允许通知”开启", {}, "知道了", {});
  }
  alert_->show();
}

void KTLONewHomeViewController::viewWillAppear(bool animated) {
  FatherViewController::viewWillAppear(animated);
  auto* nav = navigationController();
  if (nav) nav->setNavigationBarHidden_animated(false, false);
  KTLOBaseUtilityHelper::beginPageView(kPageName);
  KTLOBaseUtilityHelper::addClickEventWithID("4_首页");

  // The first appearance is skipped because viewDidLoad has already sent the request. firstLoad_
  // is cleared further down, so this test must stay above that line.
  if (!firstLoad_ && hasNetwork()) haveInternetAction();
  if (!hasNetwork()) getLocalData();
  isSelected_ = false;

  auto bar = PublicMethods::originalNaBar();
  // The image goes to the current bar and to the appearance defaults, since appearance settings do
  // not change a bar that is already on screen.
  if (nav) nav->navigationBar()->setBackgroundImage_forBarMetrics(bar, kit::BarMetrics::Default);
  kit::NavigationBar::appearance().backgroundImages[kit::BarMetrics::Default] = bar;
  if (auto app = AppDelegate::shared(); app && app->tabVC()) app->tabVC()->setHidesBottomBarWhenPushed(false);
  // The background and the card hint are fetched again on each appearance, so a skin changed on
  // another screen shows up on return.
  if (headerBackground_) headerBackground_->setImage(PublicMethods::setBackView());
  if (welcomeLabel_) welcomeLabel_->setHidden(false);

  if (showCardSign_ && cardSign_)
    cardSign_->setImage(PublicMethods::imageWithImageName_fromePath("cardSign@2x", PublicMethods::setSkin()));
  if (critical_) {
    customeUserImageView_->setHidden(false);
    nameLabel_->setHidden(false);
    barButton_->setHidden(false);
  }

  firstLoad_ = false;
  dataCopy_ = readLocalDB();
  // An offline appearance marks the list as stale, so the next request with a network asks for the
  // app list again.
  if (!hasNetwork()) defaults().setObject_forKey(kit::Value("NO"), "refreshIndex");

  // A picture stored locally wins over the address saved from the last reply. Both pictures change
  // together so the expanded and the collapsed header match.
  if (auto local = PublicMethods::readLocalPicOfTheName("pic.png")) {
    userImageView_->userImage()->setImage(local);
    customeUserImageView_->imageView()->setImage(local);
  } else {
    setHeadPictures(defaults().stringForKey("userIcon"), kit::Image::imageNamed(kUserImageName));
  }
}

void KTLONewHomeViewController::viewDidAppear(bool animated) {
  FatherViewController::viewDidAppear(animated);
  // Sent on each appearance with a network once AppIDs_ has been filled. On a first visit it may
  // still be empty, and then nothing is sent.
  if (!AppIDs_.empty() && hasNetwork()) detailNumberRequest(AppIDs_);
  // getUserNotificationConfigurationInfo stores this value once the server holds settings, which
  // ends the query for later appearances.
  if (defaults().stringForKey("initSwitch") != std::optional<std::string>("THECLOSED"))
    getUserNotificationConfigurationInfo();
}

void KTLONewHomeViewController::viewWillDisappear(bool animated) {
  FatherViewController::viewWillDisappear(animated);
  if (welcomeLabel_) welcomeLabel_->setHidden(true);
  if (critical_) {
    customeUserImageView_->setHidden(true);
    nameLabel_->setHidden(true);
    barButton_->setHidden(true);
  }
  // Toasts and the loading view are taken down so that they do not outlast the visit. A clock-in
  // still waiting for its reply loses its loading view here as well.
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
  KTLOBaseUtilityHelper::endPageView(kPageName);
}

void KTLONewHomeViewController::applicationWillEnterForeground() {
  // Returning to the foreground does not make the page appear again, so the refresh that
  // viewWillAppear would do is started here.
  if (hasNetwork())
    haveInternetAction();
  else
    getLocalData();
}

// ---- the home request ---------------------------------------------------------------

void KTLONewHomeViewController::haveInternetAction() {
  // A stored app list is still waiting for upload. It is sent first, the grid is drawn from local
  // data, and the home request goes out without asking for the app list.
  if (auto pending = defaults().stringForKey("AppIDsJsonString")) {
    uploadInstalledAppRequest(pending);
    getLocalData();
    startRequestDataWithAppsList(false);
    return;
  }
  // Only "NO" asks for the list. After a valid reply the entry is "YES", so the next request goes
  // out with isRoadApp "0".
  startRequestDataWithAppsList(defaults().stringForKey("refreshIndex") == std::optional<std::string>("NO"));
}

void KTLONewHomeViewController::startRequestDataWithAppsList(bool withAppsList) {
  // The inner dictionary is copied, changed and put back. The flag is written on every call, so
  // the value of the previous request cannot linger.
  kit::Value body = requestDict_["requestDict"];
  body.set("isRoadApp", kit::Value(withAppsList ? "1" : "0"));
  requestDict_.set("requestDict", body);
  auto request = KTLOChainRequest::initWithDictionary(requestDict_);
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  request->startWithCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        if (auto page = weak.lock()) page->handleHomeReply(done->responseDataDict());
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        auto page = weak.lock();
        if (!page) return;
        // After a failure the page falls back to local data, and the next request asks for the
        // full list again.
        defaults().setObject_forKey(kit::Value("NO"), "refreshIndex");
        page->getLocalData();
      });
}

void KTLONewHomeViewController::handleHomeReply(const kit::Value& reply) {
  // An invalid reply changes nothing: the screen and the "refreshIndex" entry stay as they were.
  if (KTLONetworkUtilityHelper::isValidData(reply) != KTLONetworkUtilityHelper::kValid) return;
  defaults().setObject_forKey(kit::Value("YES"), "refreshIndex");
  const kit::Value& content = reply["content"];
  // The model is kept in a member, and the header is refreshed from it before the grid is
  // considered.
  dataModel_ = KLOHomePageDataModel::paraHomePageDataFromDataDictionary(content);
  refreshedViewWithDataModel(&*dataModel_);
  // A reply without functions updates the header only and leaves the present grid standing. That
  // is the case to expect when the list was not asked for.
  if (!dataModel_->functionList.empty()) rebuildGridFromReply(*dataModel_, content["appList"]);
}

void KTLONewHomeViewController::setHeadPictures(const std::optional<std::string>& url,
                                                std::shared_ptr<kit::Image> placeholder) {
  userImageView_->userImage()->setImageWithURL_placeholderImage(url, placeholder);
  customeUserImageView_->imageView()->setImageWithURL_placeholderImage(url, placeholder);
}

void KTLONewHomeViewController::refreshedViewWithDataModel(const KLOHomePageDataModel* model) {
  if (!model) return;
  auto tip = model->tipMessage.stringOrNil();
  // The text is set only when it differs from the last one shown. A greeting that is missing after
  // an earlier one counts as a change and clears the label.
  if (tip != tipMessage_) {
    tipMessage_ = tip;
    welcomeLabel_->setText(tip);
  }
  auto placeholder = PublicMethods::readLocalPicOfTheName("pic.png");
  if (!placeholder) placeholder = kit::Image::imageNamed("newIcon_default1");
  auto icon = model->userIcon.stringOrNil();
  setHeadPictures(icon, placeholder);
  // Remembered for viewWillAppear, which loads this address when there is no local picture. An
  // empty one does not overwrite the last good address.
  if (icon && !icon->empty()) defaults().setObject_forKey(kit::Value(*icon), "userIcon");

  auto name = model->realName.stringOrNil();
  if (name != userRealName_) {
    userRealName_ = name;
    userImageView_->setUserName(name);
    nameLabel_->setText(name);
  }
  // Only userType_ 0 has a dial. Each value is applied on its own, so a missing or empty one
  // leaves the earlier text or ring in place.
  if (dakaView_) {
    if (auto time = nonEmptyText(model->daKaTime)) dakaView_->setLastDaKaTime(time);
    if (auto work = nonEmptyText(model->workTime)) dakaView_->setOnJobTime(work);
    if (!model->workTimeMin.isNil()) {
      const auto minutes = kit::intOf(model->workTimeMin);
      // The rate is the share of a full working day that has passed; it reaches 1 when the minutes
      // equal kFullDayMinutes.
      dakaView_->thinRingView()->setHadPassedRate(minutes / kFullDayMinutes);
      // The ring starts pulsing when the full day is reached and isDaka is still "0". A successful
      // clock-in takes the pulse away again.
      if (minutes >= kFullDayMinutes && KTLONetworkUtilityHelper::textOf(model->isDaka) == std::optional<std::string>("0"))
        breathingLightAnimation();
    }
  }
  if (userType_ == 1) {
    // A count of "3" reaches the pending view and turns the bar button's title into "3条待审批".
    // Without a count both keep what they showed before.
    if (auto todo = nonEmptyText(model->todoNum)) {
      backLogView_->setToDoNumSr(todo);
      barButton_->setTitle_forState(kit::format("%@条待审批", {kit::Value(*todo)}), kit::ControlStateNormal);
    }
  }
}

// ---- clock-in -----------------------------------------------------------------------

void KTLONewHomeViewController::enableDaka(const HeaderSender& sender, bool enabled) {
  // The dial is locked whichever way the clock-in was started, and the button or recogniser that
  // started it is locked too. Either sender field may be null.
  if (dakaView_) dakaView_->setUserInteractionEnabled(enabled);
  if (sender.button) sender.button->setEnabled(enabled);
  if (sender.tap) sender.tap->setEnabled(enabled);
}

void KTLONewHomeViewController::clickDaKaBtn(const HeaderSender& sender) {
  // Only the bar button is logged here, because a tap on the dial has already been logged by its
  // own closure in createHeaderUI.
  if (sender.button && sender.button == barButton_.get())
    KTLOBaseUtilityHelper::addClickEventWithID(userType_ == 1 ? "4_首页-右上角待审批" : "4_首页-右上角打卡");
  if (userType_ == 1) {
    gotoBackLogViewController();
    return;
  }
  // Locks the controls so a second tap cannot send a second clock-in. Each later way out on a live
  // page has to unlock them, or clocking in stays blocked.
  enableDaka(sender, false);
  // Clocking in goes to the inner server, so being online is not enough: the check must give
  // exactly 2. With 0 or another value the user gets a toast and the controls are unlocked at
  // once.
  if (CheckNetwork::chexkNetwork() != 2) {
    toast(1, kInnerNetworkToast, 3);
    enableDaka(sender, true);
    return;
  }
  KTLOBaseUtilityHelper::showLoadingOnSuperview(nullptr);
  kit::Value params = baseRequest("daKaLog", true);
  params.set("requestDict",
             kit::Value::dictionary({{"userName", kit::Value(KTLOUserBasicInfo::shareUserInfo().userName())}}));
  auto request = KTLOChainRequest::initWithDictionary(params);
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  // The recogniser and the button live as long as the dial and the bar.
  request->startWithCompletionBlockWithSuccess_failure(
      [weak, sender](const std::shared_ptr<KTLOBaseRequest>& done) {
        // The page is locked before sender is used, because the pointers in sender belong to views
        // that the page keeps alive.
        auto page = weak.lock();
        if (!page) return;
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
        const kit::Value reply = done->responseDataDict();
        if (page->dataIsValid_errorCode(reply, std::nullopt)) {
          page->toast(3, KTLONetworkUtilityHelper::textOf(reply["content"]["currentDate"]), 3);
          kit::SystemSound::play(kit::SystemSound::kVibrate);
          page->palyBroundSoundWhenClickDakaBtn_type("complete", "mp3");
          // Ends the pulse that breathingLightAnimation started. The key must be the one it was
          // added under.
          if (page->dakaView_ && page->dakaView_->thickRingView())
            page->dakaView_->thickRingView()->layer().removeAnimationForKey(kBreathingKey);
          // The reply's date is only shown in the toast; the dial's times come from a separate
          // request.
          page->requestDakaTime();
        } else {
          page->toast(1, kInnerNetworkToast, 3);
        }
        page->enableDaka(sender, true);
      },
      [weak, sender](const std::shared_ptr<KTLOBaseRequest>&) {
        auto page = weak.lock();
        if (!page) return;
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
        page->toast(1, kInnerNetworkToast, 3);
        page->enableDaka(sender, true);
      });
}

// Tells whether a reply has a content dictionary to read. An error code also shows the server's
// message, while a reply of the wrong shape is refused silently. The second parameter is not used.
bool KTLONewHomeViewController::dataIsValid_errorCode(const kit::Value& reply, const std::optional<std::string>&) {
  if (!reply.isDictionary()) return false;
  if (KTLONetworkUtilityHelper::isValidData(reply) == KTLONetworkUtilityHelper::kErrorCode) {
    toast(1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), 3);
    return false;
  }
  return reply["content"].isDictionary();
}

void KTLONewHomeViewController::requestDakaTime() {
  kit::Value params = baseRequest("getDakaTime", true);
  params.set("requestDict",
             kit::Value::dictionary({{"userName", kit::Value(KTLOUserBasicInfo::shareUserInfo().userName())}}));
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto page = weak.lock();
        if (!page) return;
        const kit::Value reply = done->responseDataDict();
        if (!page->dataIsValid_errorCode(reply, std::nullopt) || !page->dakaView_) return;
        const kit::Value& content = reply["content"];
        // workTime is taken over whenever the key is present, even if its text is empty, whereas
        // dakaTime must have text, so the last clock-in time is not blanked.
        if (content.contains("workTime")) page->dakaView_->setOnJobTime(KTLONetworkUtilityHelper::textOf(content["workTime"]));
        if (auto time = nonEmptyText(content["dakaTime"])) page->dakaView_->setLastDaKaTime(time);
      },
      [](const std::shared_ptr<KTLOBaseRequest>&) {});
}

void KTLONewHomeViewController::palyBroundSoundWhenClickDakaBtn_type(const std::string& name, const std::string& type) {
  if (auto soundId = kit::SoundResource::createSystemSoundID(name, type)) kit::SoundResource::playSystemSound(*soundId);
  auto& session = kit::AudioSession::sharedInstance();
  // With the solo ambient category the sound obeys the silent switch and interrupts audio from
  // other apps.
  session.setCategory(kit::AudioSession::kCategorySoloAmbient);
  const auto& bundle = kit::Bundle::mainBundle();
  // The path is asked for only when the resource exists. Otherwise player_ becomes null, which
  // also drops an earlier player, and the method ends without activating the session.
  auto path = bundle.resourceExists(name, type) ? bundle.pathForResource_ofType(name, type) : std::nullopt;
  player_ = path ? kit::AudioPlayer::initWithContentsOfFile(*path) : nullptr;
  if (!player_) return;
  // player_ is a member because the sound goes on after this method returns; a local player would
  // be destroyed and cut it off. The delegate is set before playing so that the end is reported.
  player_->prepareToPlay();
  player_->setDelegate(std::static_pointer_cast<kit::AudioPlayerDelegate>(
      std::static_pointer_cast<KTLONewHomeViewController>(shared_from_this())));
  session.setActive(true);
  player_->play();
}

void KTLONewHomeViewController::audioPlayerDidFinishPlaying_successfully(kit::AudioPlayer&, bool) {
  // Gives the session back when the sound ends, so audio it interrupted in other apps can resume.
  kit::AudioSession::sharedInstance().setActive(false);
}

void KTLONewHomeViewController::breathingLightAnimation() {
  if (!dakaView_ || !dakaView_->thickRingView()) return;
  // Opacity falls from 0.8 to 0.1 in 0.8 seconds and climbs back in another 0.8, so one breath
  // lasts 1.6 seconds. The repeat count makes it practically endless; it stops when the animation
  // is removed by its key. Adding it again under that key replaces the running one.
  auto light = kit::BasicAnimation::animationWithKeyPath("opacity");
  light->setFromValue(0.8);
  light->setToValue(0.1);
  light->setDuration(0.8);
  light->setAutoreverses(true);
  light->setRepeatCount(2147483648.0);
  dakaView_->thickRingView()->layer().addAnimation_forKey(light, kBreathingKey);
}

void KTLONewHomeViewController::gotoBackLogViewController() {
  auto screen = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "BackLogListViewController", "initWithNibName:bundle:", {kit::Value("BackLogListViewController"), kit::Value()});
  // Nothing happens if the registry yields no screen or the page is not in a navigation
  // controller.
  if (!screen || !navigationController()) return;
  // Has to be set before the push, because the navigation controller reads it while pushing.
  screen->setHidesBottomBarWhenPushed(true);
  navigationController()->pushViewController_animated(screen, true);
}

// ---- alerts -------------------------------------------------------------------------

void KTLONewHomeViewController::showUpgradeAlert() {
  // This alert carries no kPushAlertTag, and that is how the click handler knows that its second
  // button means upgrade.
  alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::nullopt, kUpgradeMessage,
      std::static_pointer_cast<kit::AlertViewDelegate>(
          std::static_pointer_cast<KTLONewHomeViewController>(shared_from_this())),
      "取消", {"升级"});
  alert_->show();
}

void KTLONewHomeViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  // Index 0 is the cancel button and 1 the first other button, so cancelling ends here for both
  // alerts.
  if (buttonIndex != 1) return;
  auto& app = kit::Application::shared();
  // The push alert leads to the app's settings page, if the system can open it, and must return
  // here, or it would fall through to the upgrade and end the app.
  if (alert.tag() == kPushAlertTag) {
    if (app.canOpenURL(kit::kApplicationOpenSettingsURLString)) app.openURL(kit::kApplicationOpenSettingsURLString);
    return;
  }
  // Hands the install manifest to the system, which does the installing, and then ends the app
  // through the replaceable exit handler.
  app.openURL("itms-services://?action=download-manifest&url=" + kit::BuildSettings::get("InstallManifestUrl"));
  exitHandler()(0);
}

// ---- the reminder settings migration --------------------------------------------

void KTLONewHomeViewController::getUserNotificationConfigurationInfo() {
  // Asks whether the server already holds reminder settings. If the content has entries, the flag
  // stored below stops the question on later appearances; if it is an empty dictionary, the local
  // settings are uploaded. An error or another shape changes nothing, so the next appearance asks
  // again.
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  KTLOChainRequest::initWithDictionary(baseRequest("msgBox/getSetting", false))
      ->startWithCompletionBlockWithSuccess_failure(
          [weak](const std::shared_ptr<KTLOBaseRequest>& done) {
            auto page = weak.lock();
            const kit::Value reply = done->responseDataDict();
            if (!page || kit::intOf(reply["errorCode"]) != 0 || !reply["content"].isDictionary()) return;
            if (reply["content"].count() > 0) {
              defaults().setObject_forKey(kit::Value("THECLOSED"), "initSwitch");
              defaults().synchronize();
            } else {
              page->initUserNotificationConfigurationInfo();
            }
          },
          [](const std::shared_ptr<KTLOBaseRequest>&) {});
}

// Sends the reminder settings kept on the device to the server, called only when the server has
// answered that it holds none.
void KTLONewHomeViewController::initUserNotificationConfigurationInfo() {
  auto& d = defaults();
  // The reminder is enabled only if the local switch reads "opened" and the user clocks in. User
  // type "0" does not, so it sends "0" even with the switch on.
  const bool opened = d.stringForKey("swithOfDakaLocalNotifacation") == std::optional<std::string>("opened");
  const bool clocksIn = KTLOUserBasicInfo::shareUserInfo().userType() != std::optional<std::string>("0");
  const auto repeat = d.stringForKey("repeatStr");
  kit::Value params = baseRequest("msgBox/initSetting", false);
  params.set("requestDict",
             kit::Value::dictionary({
                 {"dakaMsgEnable", kit::Value(opened && clocksIn ? "1" : "0")},
                 {"startWorkTime", kit::Value(d.stringForKey("shagnbantimeStr").value_or("08:50"))},
                 {"endWorkTime", kit::Value(d.stringForKey("xiabanTimeStr").value_or("18:00"))},
                 {"dakaMsgStep", kit::Value(!repeat || *repeat == "0" ? "01" : "02")},
             }));
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        // A reply with an error leaves the stored flag as it was.
        if (!reply.isDictionary() || kit::intOf(reply["errorCode"]) != 0) return;
        defaults().setObject_forKey(kit::Value("CLOSED"), "initSwitch");
        defaults().synchronize();
      },
      [](const std::shared_ptr<KTLOBaseRequest>&) {});
}
