/*
 * Launches the app and decides what fills its single window: the login screen, the tab bar, or a
 * launch advert requested before the tabs. Launch sets up services and an empty root, then
 * decideFirstScreen reads the stored sign-in state and picks the path. Screens are created by
 * class name through the registry, so the show operations first make sure the classes are
 * registered. A remote push is routed onto the selected tab at once when the tabs are the root;
 * otherwise it waits in heldPush_ until showTabView has built them. UserDefaults carries sign-in,
 * lock, server and token state between runs.
 */
#include "shell/AppDelegate.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "analytics/KLALibrary.h"
#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "benefits/AnnualMeetingViewController.h"
#include "GameScriptBridge.h"
#include "benefits/BenefitClasses.h"
#include "carpool/CarPoolScreens.h"
#include "CocosJSGameInterface.h"
#include "core/KTLOAppHooks.h"
#include "core/KTLOBaseRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "sdk/PushService.h"
#include "sdk/WXApi.h"
#include "shell/ThirdH5.h"
#include "shell/WZGuideViewController.h"
#include "ui/GraphicsContext.h"
#include "ui/NavigationBar.h"
#include "ui/Painter.h"
#include "foundation/ClassRegistry.h"
#include "foundation/UserDefaults.h"
#include "shell/PicDetailViewController.h"
#include "shell/ZuViewController.h"
#include "login/KTLockView.h"
#include "profile/AddressBookViewController.h"
#include "profile/MinePageViewController.h"
#include "profile/ChangePhoneNumPage.h"
#include "profile/SystemSetViewController.h"
#include "profile/UpLoadImagesViewController.h"
#include "profile/UserDetailViewController.h"
#include "profile/AboutLOViewController.h"
#include "profile/ChangeSkinViewController.h"
#include "profile/FeedBackViewController.h"
#include "profile/LockManngerPage.h"
#include "login/NewLoginViewController.h"
#include "login/ShouShiLockViewController.h"
#include "attendance/KLOAttendanceClasses.h"
#include "home/KTLONewHomeViewController.h"
#include "leave/LeaveClasses.h"
#include "home/MessageCenterViewController.h"
#include "approvals/BLDetailViewController.h"
#include "approvals/BackLogListViewController.h"
#include "meetingrooms/KLOBookMeetingRoomViewController.h"
#include "meetingrooms/KLOMeetingRoomListViewController.h"
#include "webapps/KLONativeHeadH5ViewController.h"
#include "webapps/PlatformForH5LandscapeViewController.h"
#include "webapps/PlatformForH5ViewController.h"
#include "webapps/ScanViewController.h"
#include "webapps/WebViewController.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/NavigationController.h"
#include "ui/TabBar.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

// These strings are registry keys. For the login, address book and message screens the same string
// is also passed as the nib name, so changing one changes both the class looked up and the nib
// asked for.
constexpr const char* kLoginScreen = "NewLoginViewController";
constexpr const char* kHomeScreen = "KTLONewHomeViewController";
constexpr const char* kAddressBookScreen = "AddressBookViewController";
constexpr const char* kMessageScreen = "MessageCenterViewController";
constexpr const char* kMineScreen = "MinePageViewController";
constexpr const char* kLockView = "KTLockView";

// Registry initializers take kit::Value arguments, so a frame travels to "initWithFrame:" as four
// numbers in the order x, y, width, height.
kit::Value rectValue(const kit::Rect& r) { return kit::Value::array({r.x(), r.y(), r.width(), r.height()}); }

}  // namespace

AppDelegate::AppDelegate() = default;
// The core's hooks die with the delegate they call.
AppDelegate::~AppDelegate() { KTLOAppHooks::shared().clear(); }

std::shared_ptr<AppDelegate> AppDelegate::shared() {
  return std::dynamic_pointer_cast<AppDelegate>(kit::Application::shared().delegate());
}

void AppDelegate::registerClasses() {
  static std::once_flag once;
  // Several show operations call registerClasses, so the body is guarded to run once. The order
  // inside matters at the end: the last loop declares a placeholder just for names whose status is
  // still Missing, so it has to come after the real registrations.
  std::call_once(once, [] {
    auto& registry = kit::ClassRegistry::shared();
    // The factory answers "init" alone; any other initializer name yields null instead of a
    // delegate.
    registry.registerClass("AppDelegate", [](const std::string& initializer, const kit::Array&) {
      return initializer == "init" ? std::make_shared<AppDelegate>() : nullptr;
    });
    using Kind = kit::ClassRegistry::Kind;
    AddressBookViewController::registerClass();
    MinePageViewController::registerClass();
    SystemSetViewController::registerClass();
    UserDetailViewController::registerClass();
    ChangePhoneNumPage::registerClass();
    UpLoadImagesViewController::registerClass();
    LockManngerPage::registerClass();
    ChangeSkinViewController::registerClass();
    FeedBackViewController::registerClass();
    AboutLOViewController::registerClass();
    NewLoginViewController::registerClass();
    KTLockView::registerClass();
    ShouShiLockViewController::registerClass();
    MessageCenterViewController::registerClass();
    KTLONewHomeViewController::registerClass();
    KLOBookMeetingRoomViewController::registerClass();
    KLOMeetingRoomListViewController::registerClass();
    // Screens other subsystems open by name.
    PicDetailViewController::registerClass();
    ZuViewController::registerClass();
    KLOAttendanceClasses::registerClasses();
    LeaveClasses::registerClasses();
    BenefitClasses::registerClasses();
    // Launch and push section: the advert view and the screens a push opens.
    registry.declarePending("KLOADLaunchPageView", Kind::View);
    registry.declarePending("MesgCenterOfSystemViewController", Kind::Screen);
    BLDetailViewController::registerClass();
    BackLogListViewController::registerClass();
    // Web applications.
    PlatformForH5ViewController::registerClass();
    PlatformForH5LandscapeViewController::registerClass();
    KLONativeHeadH5ViewController::registerClass();
    WebViewController::registerClass();
    ScanViewController::registerClass();
    ThirdH5::install();
    // The game box.
    CocosJSGameInterface::registerClass();
    CarPoolScreens::registerClasses();
    // The class operations the game box's script may call.
    GameScriptBridge::registerClassMethods();
    // Last: what the me page opens that is not built yet.
    for (const char* screen : {"ScanViewController", "NewHolidayBankViewController"})
      if (registry.status(screen) == kit::ClassRegistry::Status::Missing) registry.declarePending(screen, Kind::Screen);
  });
}

// ---- launch -------------------------------------------------------------------------

bool AppDelegate::application_didFinishLaunchingWithOptions(kit::Application& app, const kit::Value& options) {
  // Classes and core hooks come first, because the steps below create screens by name, and core
  // code can ask for the login screen or a tab tint through the hooks.
  registerClasses();
  installCoreHooks();
  app.cancelAllLocalNotifications();
  app.setStatusBarOrientation(kit::InterfaceOrientation::Portrait);
  // The manager is kept in a member so it outlives this method. The delegate is passed through
  // weak_from_this, which gives null if no shared_ptr owns this object.
  mapManager_ = std::make_shared<kit::MapManager>();
  mapManager_->start_generalDelegate(kit::BuildSettings::get("MapAccessKey"),
                                     std::dynamic_pointer_cast<kit::MapGeneralDelegate>(weak_from_this().lock()));
  app.setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
  app.setStatusBarHidden_withAnimation(false, kit::Application::StatusBarAnimation::Fade);
  observeLaunchNotifications();
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setObject_forKey(kit::Value("0"), "isInnner");

  // The window must exist and be key before decideFirstScreen runs: showLoginView inspects the key
  // window, and setWindowRootController returns at once without a window. The empty controller is
  // the root until a real screen replaces it.
  window_ = std::make_shared<kit::Window>(kit::Screen::bounds());
  window_->setBackgroundColor(kit::Color::whiteColor());
  window_->setRootViewController(std::make_shared<kit::ViewController>());
  window_->makeKeyAndVisible();

  registerForPush(app, options);
  styleNavigationBars();
  // The flag is inverted at each launch and read again below. A stored false becomes true and the
  // local data is cleaned; the next launch turns true into false and skips the cleaning.
  defaults.setBool_forKey(!defaults.boolForKey("firstLaunchFirstUpDate"), "firstLaunchFirstUpDate");
  decideFirstScreen(false);
  if (defaults.boolForKey("firstLaunchFirstUpDate")) PublicMethods::cleanLocalDBANDWriteDatas();
  startNetworkChecks();
  startAnalytics();
  setInternet();
  kit::WXApi::registerApp_withDescription(kit::BuildSettings::get("WeChatAppId"), "KTLO");
  return true;
}

// The core stands below the delegate: it shows the login screen and tints the
// tab bar through these.
void AppDelegate::installCoreHooks() {
  // shared_from_this needs the delegate to be owned by a shared_ptr already, so this can't move
  // into the constructor. The hooks hold a weak pointer, because a strong one stored in the shared
  // hooks object would keep the delegate alive and its destructor would never clear them.
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  auto& hooks = KTLOAppHooks::shared();
  hooks.setShowLoginView([weak] {
    if (auto delegate = weak.lock()) delegate->showLoginView();
  });
  // The tab bar is looked up when the hook runs, not when it is installed, so a tint reaches the
  // current bar after showTabView has built a new one. Before the first bar exists the call does
  // nothing.
  hooks.setTintTabBar([weak](const kit::Color& color) {
    auto delegate = weak.lock();
    if (delegate && delegate->tabVC()) delegate->tabVC()->tabBar()->setSelectedImageTintColor(color);
  });
}

// ---- the root -----------------------------------------------------------------------

void AppDelegate::showLoginView() {
  registerClasses();
  // Returning here keeps repeated calls, for example from several failing requests through the
  // hook, from restarting the fade over a login screen that is already showing.
  if (auto key = kit::Application::shared().keyWindow())
    if (dynamic_cast<const NewLoginViewController*>(key->rootViewController().get())) return;  // or a subclass
  // The screen is created once and reused at each later sign-out. If creation fails, the root
  // stays as it was and the next call tries again.
  if (!newLoginVC_) {
    newLoginVC_ = kit::ClassRegistry::shared().createAs<kit::ViewController>(
        kLoginScreen, "initWithNibName:bundle:", {kit::Value(kLoginScreen), kit::Value()});
  }
  if (!newLoginVC_) return;
  heldPush_ = kit::Value();  // a push held for the tabs is void once signed out
  // Set again on each showing, since the reused screen may still hold a value from its last use.
  newLoginVC_->setValue_forKey(kit::Value("NO"), "hiddenYanZhengMaStr");
  setWindowRootController(newLoginVC_);
}

// The order matters: the tabs become the root first, the lock page is then added above them, and a
// held push is routed last, when tabVC_ is the new bar. Each call builds new tabs, so whatever was
// pushed on the old ones is dropped with them.
void AppDelegate::showTabView() {
  initTabBarController();
  auto& app = kit::Application::shared();
  if (tabVC_->preferredInterfaceOrientationForPresentation() != kit::InterfaceOrientation::Portrait)
    app.setStatusBarOrientation(kit::InterfaceOrientation::Portrait);
  setWindowRootController(tabVC_);
  tabVC_->tabBar()->setHidden(false);
  tabVC_->setSelectedIndex(0);
  // An announced annual meeting's board lies over the tabs once per sign-in.
  AnnualMeetingViewController::layOverOnce(tabVC_);
  // Presence alone counts here: any stored value under this key, even an empty string, brings up
  // the lock page.
  if (!kit::UserDefaults::standardUserDefaults().objectForKey("isHaveLocalPsw").isNil()) showLockPageforKTLO();
  routeHeldPush();
}

// All root changes made in this code after the initial empty root go through here. Without a
// window the call does nothing and the controller is released.
void AppDelegate::setWindowRootController(std::shared_ptr<kit::ViewController> controller) {
  if (!window_) return;
  auto fade = kit::TransitionAnimation::animation(kit::TransitionAnimation::Type::Fade);
  fade->setDuration(kRootFadeDuration);
  fade->setTimingFunction(kit::TimingFunction::EaseInEaseOut);
  fade->setSubtype(kit::TransitionAnimation::Subtype::FromTop);
  // The transition is put on the layer before the root is replaced, so that the swap itself is
  // what gets faded.
  window_->layer().addAnimation_forKey(fade, kit::kTransitionKey);
  window_->setBackgroundColor(kit::Color::whiteColor());
  window_->setRootViewController(std::move(controller));
}

std::shared_ptr<kit::ViewController> AppDelegate::makeTabRoot(const char* className, const char* initializer,
                                                             const kit::Array& args, const char* title,
                                                             const char* image, const char* selectedImage) {
  auto root = kit::ClassRegistry::shared().createAs<kit::ViewController>(className, initializer, args);
  // A class that can't be created gets a blank screen instead of null. The bar thus keeps its four
  // tabs, and the tab positions used elsewhere stay right.
  if (!root) root = std::make_shared<kit::ViewController>();
  root->setTabBarItem(kit::TabBarItem::initWithTitle_image_selectedImage(title, kit::Image::imageNamed(image),
                                                                         kit::Image::imageNamed(selectedImage)));
  return root;
}

// Replaces the four root screens, the tab bar and the red dot together, so pointers taken from an
// earlier bar no longer refer to what is on screen. It does not touch the window; showTabView does
// that.
void AppDelegate::initTabBarController() {
  registerClasses();
  // User type and sex are read at the time the tabs are built and handed to the home screen's
  // initializer, so the user record has to be filled in before this runs.
  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  KTLoNewHomeVC_ = makeTabRoot(kHomeScreen, "initWithUserType:andUserSex:",
                               {kit::Value(user.userType()), kit::Value(user.sex())}, "首页", "tab-bar_home.png",
                               "tab-bar_home_pressed.png");
  addressBookVC_ = makeTabRoot(kAddressBookScreen, "initWithNibName:bundle:",
                               {kit::Value(kAddressBookScreen), kit::Value()}, "通讯录", "tab-bar_adress-book.png",
                               "tab-bar_adress-book_pressed.png");
  informationVC_ = makeTabRoot(kMessageScreen, "initWithNibName:bundle:", {kit::Value(kMessageScreen), kit::Value()},
                               "消息", "tab-bar_news.png", "tab-bar_news_pressed.png");
  userCenterVC_ = makeTabRoot(kMineScreen, "init", {}, "我", "tab-bar_me.png", "tab-bar_me_pressed.png");

  std::vector<std::shared_ptr<kit::ViewController>> tabs;
  // This order fixes the tab indexes: 0 home, 1 address book, 2 messages, 3 me. Index 0 is
  // selected by showTabView and by push type "03", and addRedDot places its dot by the position of
  // index 2, so reordering affects all of them.
  for (auto* root : {&KTLoNewHomeVC_, &addressBookVC_, &informationVC_, &userCenterVC_})
    tabs.push_back(std::make_shared<kit::NavigationController>(*root));

  tabVC_ = std::make_shared<kit::TabBarController>();
  tabVC_->setDelegate(std::dynamic_pointer_cast<kit::TabBarControllerDelegate>(weak_from_this().lock()));
  tabVC_->setViewControllers(std::move(tabs));
  // tabVC_ is already assigned and has its tabs at this point; the tint hook finds the bar through
  // tabVC_ and would skip a bar that was not stored yet.
  PublicMethods::setTabBarIconAndTitleColor(PublicMethods::indexFromeImagePathArray());
  tabVC_->tabBar()->setBackgroundColor(kit::Color::whiteColor());
  addRedDot();
}

// Needs tabVC_ to be set. The dot is a plain subview of the bar with a frame computed once, so it
// does not follow later changes of the bar's width.
void AppDelegate::addRedDot() {
  auto& bar = tabVC_->tabBar();
  const double w = bar->frame().width(), h = bar->frame().height();
  dotImage_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("redDot"));
  dotImage_->setBackgroundColor(kit::Color::clear());
  // With four equal tabs the third is centred at 1/2 + 1/8 of the width, and the dot starts 5
  // points right of that. On a 320 x 49 bar, x is 160 + 40 + 5 = 205 and y is 4.9 rounded up to 5.
  dotImage_->setFrame({std::ceil(w * 0.5 + w * 0.125 + 5), std::ceil(h * 0.1), 12, 12});
  dotImage_->setHidden(true);
  bar->addSubview(dotImage_);
}

void AppDelegate::showLockPageforKTLO() {
  registerClasses();
  // An earlier lock page is taken off by its tag first, so repeated calls don't stack pages on the
  // window.
  if (window_)
    if (auto old = window_->subviewWithTag(kLockPageTag)) old->removeFromSuperview();
  // The key window is preferred so that the page covers what the user is looking at; the
  // delegate's own window is the fallback.
  auto key = kit::Application::shared().keyWindow();
  if (!key) key = window_;
  if (!key) return;
  const kit::Rect screen = kit::Screen::bounds();
  // The shorter side is always taken as the width, so the page has portrait size even while the
  // device is turned: bounds of 568 x 320 give a page of 320 x 568.
  const kit::Rect portrait(0, 0, std::min(screen.width(), screen.height()), std::max(screen.width(), screen.height()));
  auto lock = kit::ClassRegistry::shared().createAs<kit::View>(kLockView, "initWithFrame:", {rectValue(portrait)});
  if (!lock) return;
  lock->setFrame(portrait);
  lock->setTag(kLockPageTag);
  key->addSubview(lock);
}

// ==== launch steps (start-up section) ================================================

namespace {

constexpr const char* kSignedIn = "1111";

// A missing and an empty stored address are treated alike: both fall back to the build's outer
// address.
std::string serverWai() {
  auto base = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  return base && !base->empty() ? *base : kit::BuildSettings::get("ServerOuterBase");
}

}  // namespace

void AppDelegate::observeLaunchNotifications() {
  auto& center = kit::NotificationCenter::defaultCenter();
  // The centre keeps these closures, so they hold the delegate weakly; a notification that arrives
  // after it is gone is ignored.
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  center.addObserver(this, "yinDaoYeDismiss", [weak](const kit::Notification& n) {
    if (auto self = weak.lock()) self->YDYDismiss(n.object);
  });
  center.addObserver(this, kit::kPushServiceDidReceiveMessageNotification, [weak](const kit::Notification& n) {
    if (auto self = weak.lock()) self->networkDidReceiveMessage(n.object);
  });
}

// The alias callback may arrive long after this returns, which is why it locks a weak pointer
// first. The badge is reset both at the push service and on the app icon, so the two counts agree
// after a launch.
void AppDelegate::registerForPush(kit::Application& app, const kit::Value& options) {
  kit::PushService::registerForRemoteNotificationTypes_categories(
      kit::NotificationTypeAlert | kit::NotificationTypeBadge | kit::NotificationTypeSound, kit::Value());
  kit::PushService::setupWithOption(options);
  std::weak_ptr<AppDelegate> weak = std::dynamic_pointer_cast<AppDelegate>(shared_from_this());
  kit::PushService::setAlias_callback(
      PublicMethods::getOpenUDID(),
      [weak](int code, const std::vector<std::string>& tags, const std::optional<std::string>& alias) {
        if (auto self = weak.lock()) self->tagsAliasCallback_tags_alias(code, tags, alias);
      });
  kit::PushService::resetBadge();
  app.setApplicationIconBadgeNumber(0);
}

void AppDelegate::styleNavigationBars() {
  // This edits the shared appearance settings and not one bar, so the look applies across the app.
  // It runs before decideFirstScreen so that the first screens are built with it in place.
  auto& looks = kit::NavigationBar::appearance();
  looks.tintColor = kit::Color::whiteColor();
  looks.barTintColor = kit::Color::whiteColor();
  kit::TextAttributes title;
  title.font = kit::Font::systemFontOfSize(18);
  title.foregroundColor = kit::Color::whiteColor();
  looks.titleTextAttributes = title;
  // A 0 x 0 image stands in for the shadow line, leaving nothing to draw below the bar.
  looks.shadowImage = kit::Image::make(0, 0, {});
  looks.backgroundImages[kit::BarMetrics::Default] = PublicMethods::originalNaBar();
}

void AppDelegate::startAnalytics() {
  // The version, debug and crash settings are given before the start call, and the launch event is
  // sent once the library has been started.
  KLALibrary::setAppVersion(KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions());
  KLALibrary::setDebugMode(true);
  KLALibrary::setCrashReportEnabled(true);
  KLALibrary::startWithAppkey_accesskey_channelName_reportPolicy(kit::BuildSettings::get("AnalyticsAppKey"),
                                                                kit::BuildSettings::get("AnalyticsAccessKey"),
                                                                std::string(KLALibrary::kDefaultChannel), 2);
  KLALibrary::appLaunchEvent();
}

void AppDelegate::setInternet() {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setObject_forKey(kit::Value(kit::BuildSettings::get("ServerOuterBase")), "serverWai");
  defaults.setObject_forKey(kit::Value(kit::BuildSettings::get("ServerInnerBase")), "serverNei");
  // Written out at once, so the addresses are stored even if the process ends soon after launch.
  defaults.synchronize();
}

// Signed in means that "exit" holds exactly kSignedIn. A missing entry is an empty optional, which
// compares unequal, so a fresh install counts as signed out.
bool AppDelegate::isSignedIn() const {
  return kit::UserDefaults::standardUserDefaults().stringForKey("exit") == std::optional<std::string>(kSignedIn);
}

// There are four outcomes: signed out shows the login screen; signed in without a user type goes
// to quitProgram; with a user type, launch asks for the advert first, while closing the guide
// pages goes straight to the tabs.
void AppDelegate::decideFirstScreen(bool fromGuidePages) {
  if (!isSignedIn()) {
    showLoginView();
    return;
  }
  const auto& userType = KTLOUserBasicInfo::shareUserInfo().userType();
  // The stored sign-in mark can be present while the user record has no type. The tabs are not
  // built in that state, because the home screen is created from the type.
  if (!userType || userType->empty()) {
    PublicMethods::quitProgram();
    return;
  }
  if (fromGuidePages)
    showTabView();
  else
    requestADConfig();
}

void AppDelegate::YDYDismiss(const kit::Value&) {
  // The new root is put in place before the guide pages hide, so hiding them uncovers the chosen
  // screen and not the old root.
  decideFirstScreen(true);
  WZGuideViewController::hide();
}

// ==== push routing (push section) ====================================================

void AppDelegate::application_didRegisterForRemoteNotificationsWithDeviceToken(kit::Application&,
                                                                               const kit::Bytes& token) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (auto byte : token) {
    // Each byte gives two digits, high half first, and small values keep their leading zero: 0x0a
    // becomes "0a" and 0x3f becomes "3f". The text is therefore twice as long as the token.
    text += kHex[byte >> 4];
    text += kHex[byte & 0xf];
  }
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setObject_forKey(kit::Value(text), "deviceToken");
  defaults.synchronize();
  kit::PushService::registerDeviceToken(token);
}

void AppDelegate::application_didReceiveRemoteNotification_fetchCompletionHandler(
    kit::Application& app, const kit::Value& userInfo,
    std::function<void(kit::BackgroundFetchResult)> completionHandler) {
  // The dot exists only after the tabs were first built, so a push that arrives earlier shows
  // none.
  if (dotImage_) dotImage_->setHidden(false);
  kit::PushService::handleRemoteNotification(userInfo);
  // The handler is called before any routing, so the system gets its answer whether or not a
  // screen opens.
  if (completionHandler) completionHandler(kit::BackgroundFetchResult::NewData);
  // The inactive state is what the app is in while it comes forward from a tapped notification. In
  // the active state the push lights the dot but does not move the user to another screen.
  if (app.applicationState() == kit::Application::State::Inactive) receivedRemoteNotificationWithInfo(userInfo);
}

void AppDelegate::receivedRemoteNotificationWithInfo(const kit::Value& userInfo) {
  // Nothing opens over the sign-in screen.
  if (!isSignedIn()) return;
  // Before the tabs are up (the launch advert is on) the routed screen would
  // be lost when showTabView builds new tabs; hold it for showTabView.
  if (!tabVC_ || !window_ || window_->rootViewController() != tabVC_) {
    // There is one slot: a second push that arrives before the tabs are up replaces the first.
    heldPush_ = userInfo;
    return;
  }
  routePush(userInfo);
}

void AppDelegate::routeHeldPush() {
  if (heldPush_.isNil()) return;
  // The slot is emptied before routing, so a push is handled once. It is assigned nil explicitly
  // because a moved-from value can't be relied on to be nil. A push found while signed out is
  // dropped, not kept.
  kit::Value push = std::move(heldPush_);
  heldPush_ = kit::Value();
  if (isSignedIn()) routePush(push);
}

// Needs tabVC_ to be set; both callers see to that. An unknown type opens no screen but still goes
// through the lock check and the badge reset at the end.
void AppDelegate::routePush(const kit::Value& userInfo) {
  if (tabVC_->preferredInterfaceOrientationForPresentation() != kit::InterfaceOrientation::Portrait)
    kit::Application::shared().setStatusBarOrientation(kit::InterfaceOrientation::Portrait);
  // Only text is matched: a type sent as the number 1 becomes an empty string and fits no branch,
  // while "01" opens the message list.
  const std::string type = userInfo["type"].isString() ? userInfo["type"].asString() : std::string();
  // A field that is absent or not text reads as no value. For type "02" that leads to the backlog
  // list, and for type "99" nothing opens.
  auto textOf = [&](const char* key) -> std::optional<std::string> {
    const kit::Value& v = userInfo[key];
    if (v.isString()) return v.asString();
    return std::nullopt;
  };
  if (type == "01")
    gotoMessageBoxListWithType(type);
  else if (type == "02")
    openBackLogPageWithIdStr(textOf("businessId"));
  else if (type == "03")
    tabVC_->setSelectedIndex(0);
  else if (type == "99")
    openH5PageWithAppID(textOf("appId"));

  auto& defaults = kit::UserDefaults::standardUserDefaults();
  // This comes after the routing so that the lock page lies above the screen just opened.
  if (!defaults.objectForKey("isHaveLocalPsw").isNil()) {
    auto away = defaults.objectForKey("oldDate").asDate();
    // Being away for exactly 300 seconds already locks, while 299 does not. Without a stored date
    // no lock page is shown here.
    if (away && kit::Date::now().timeIntervalSinceDate(*away) >= kLockAfterSeconds) showLockPageforKTLO();
  }
  kit::PushService::resetBadge();
}

void AppDelegate::gotoMessageBoxListWithType(const std::string& type) {
  auto screen = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "MesgCenterOfSystemViewController", "initWithNibName:bundle:",
      {kit::Value("MesgCenterOfSystemViewController"), kit::Value()});
  if (!screen) return;
  // The push type doubles as the channel value, so a push of type "01" sets "01". It is set before
  // the screen is pushed, so it is there when the screen comes up.
  screen->setValue_forKey(kit::Value(type), "chancleID");
  pushRoutedScreen(screen);
}

void AppDelegate::openBackLogPageWithIdStr(const std::optional<std::string>& idStr) {
  auto& registry = kit::ClassRegistry::shared();
  std::shared_ptr<kit::ViewController> screen;
  // An id shorter than three UTF-16 units is not taken as a request id: "12" opens the list, "123"
  // opens the detail screen with that id.
  if (!idStr || kit::utf16Length(*idStr) < 3) {
    screen = registry.createAs<kit::ViewController>("BackLogListViewController", "initWithNibName:bundle:",
                                                    {kit::Value("BackLogListViewController"), kit::Value()});
  } else {
    screen = registry.createAs<kit::ViewController>("BLDetailViewController", "initWithNibName:bundle:",
                                                    {kit::Value("BLDetailViewController"), kit::Value()});
    if (screen) screen->setValue_forKey(kit::Value(*idStr), "reqID");
  }
  if (screen) pushRoutedScreen(screen);
}

void AppDelegate::openH5PageWithAppID(const std::optional<std::string>& appId) {
  // Without an app id there is nothing to load, so the current screen is left as it is.
  if (!appId || appId->empty()) return;
  auto screen = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "PlatformForH5ViewController", "initWithNibName:bundle:",
      {kit::Value("PlatformForH5ViewController"), kit::Value()});
  if (!screen) return;
  screen->setValue_forKey(kit::Value(*appId), "appId");
  pushRoutedScreen(screen);
}

void AppDelegate::pushRoutedScreen(const std::shared_ptr<kit::ViewController>& screen) {
  // The flag is set before the push, because the navigation controller consults it when the screen
  // goes on the stack.
  screen->setHidesBottomBarWhenPushed(true);
  // Each tab root is wrapped in a navigation controller by initTabBarController, so the cast
  // succeeds for those tabs. For any other selected controller the screen is dropped.
  auto nav = std::dynamic_pointer_cast<kit::NavigationController>(tabVC_->selectedViewController());
  if (!nav) return;
  // When the visible screen is not the top of the stack, something is presented over it. It is
  // dismissed first, since otherwise the pushed screen would land underneath it.
  if (auto visible = nav->visibleViewController(); visible && visible != nav->topViewController())
    visible->dismissViewControllerAnimated_completion(true);
  nav->pushViewController_animated(screen, true);
}

// ==== device-token upload and red-dot image ==========================================

bool AppDelegate::upLoadDeviceTokenToService() {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  kit::Value params = kit::Value::dictionary();
  params.set("baseUrl", kit::Value(serverWai()));
  params.set("messageName", kit::Value("sendUserRid"));
  auto userName = defaults.stringForKey("userName");
  auto token = defaults.stringForKey("deviceToken");
  // The body is attached only when both the user name and the token are stored; otherwise the
  // request starts without "requestDict".
  if (userName && token) {
    kit::Value body = kit::Value::dictionary();
    body.set("userName", kit::Value(*userName));
    body.set("equipType", kit::Value("2"));
    body.set("rid", kit::Value(*token));
    params.set("requestDict", body);
  }
  auto request = KTLOBaseRequest::initWithRequestParaDictionary(params);
  // Both callbacks capture nothing and fetch the defaults afresh, so they can run after the
  // delegate is gone.
  request->startWithCompletionBlockWithSuccess_failure(
      [](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        // A reply that is not a dictionary says nothing about the outcome, so the flag from an
        // earlier upload stays.
        if (!reply.isDictionary()) return;
        auto& d = kit::UserDefaults::standardUserDefaults();
        d.setBool_forKey(kit::intOf(reply["errorCode"]) == 0, "uploadDeviceTokenOkFirstUpDate");
        d.synchronize();
      },
      [](const std::shared_ptr<KTLOBaseRequest>&) {
        auto& d = kit::UserDefaults::standardUserDefaults();
        d.setBool_forKey(false, "uploadDeviceTokenOkFirstUpDate");
        d.synchronize();
      });
  return true;
}

std::shared_ptr<kit::Image> AppDelegate::imageAddRedDot(const std::string& imageName) {
  auto image = kit::Image::imageNamed(imageName);
  // The picture is stretched to 22 x 21 points whatever its own proportions, and rendered at the
  // screen's scale so it stays sharp.
  return kit::Painter::renderDrawing({22, 21}, kit::Screen::scale(), [&](kit::GraphicsContext& context) {
    context.drawImage_inRect(image, {0, 0, 22, 21});
    context.setFillColor(kit::Color::redColor());
    context.setStrokeColor(kit::Color::redColor());
    // The stroke is centred on the outline, so 3 points of width add 1.5 on each side: the 6-point
    // circle becomes a 9-point dot covering x 12.5 to 21.5 and y 0 to 9, just inside the picture.
    context.setLineWidth(3);
    context.addEllipseInRect({14, 1.5, 6, 6});
    context.fillPath();
    // Filling uses up the current path, so the same circle is added again for the stroke.
    context.addEllipseInRect({14, 1.5, 6, 6});
    context.strokePath();
  });
}
