#include "shell/AppDelegate.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/UserDefaults.h"
#include "shell/PicDetailViewController.h"
#include "shell/ZuViewController.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/NavigationController.h"
#include "ui/TabBar.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

constexpr const char* kLoginScreen = "NewLoginViewController";
constexpr const char* kHomeScreen = "KTLONewHomeViewController";
constexpr const char* kAddressBookScreen = "AddressBookViewController";
constexpr const char* kMessageScreen = "MessageCenterViewController";
constexpr const char* kMineScreen = "MinePageViewController";
constexpr const char* kLockView = "KTLockView";

kit::Value rectValue(const kit::Rect& r) { return kit::Value::array({r.x(), r.y(), r.width(), r.height()}); }

}  // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

std::shared_ptr<AppDelegate> AppDelegate::shared() {
  return std::dynamic_pointer_cast<AppDelegate>(kit::Application::shared().delegate());
}

void AppDelegate::registerClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto& registry = kit::ClassRegistry::shared();
    registry.registerClass("AppDelegate", [](const std::string& initializer, const kit::Array&) {
      return initializer == "init" ? std::make_shared<AppDelegate>() : nullptr;
    });
    using Kind = kit::ClassRegistry::Kind;
    for (const char* screen : {kLoginScreen, kHomeScreen, kAddressBookScreen, kMessageScreen, kMineScreen})
      registry.declarePending(screen, Kind::Screen);
    registry.declarePending(kLockView, Kind::View);
    // Screens other subsystems open by name.
    PicDetailViewController::registerClass();
    ZuViewController::registerClass();
  });
}

// ---- launch -------------------------------------------------------------------------

bool AppDelegate::application_didFinishLaunchingWithOptions(kit::Application&, const kit::Value&) {
  registerClasses();
  window_ = std::make_shared<kit::Window>(kit::Screen::bounds());
  window_->setBackgroundColor(kit::Color::whiteColor());
  window_->setRootViewController(std::make_shared<kit::ViewController>());
  window_->makeKeyAndVisible();
  return true;
}

// ---- the root -----------------------------------------------------------------------

void AppDelegate::showLoginView() {
  registerClasses();
  if (auto key = kit::Application::shared().keyWindow())
    if (auto& root = key->rootViewController(); root && root->className() == kLoginScreen) return;
  if (!newLoginVC_) {
    newLoginVC_ = kit::ClassRegistry::shared().createAs<kit::ViewController>(
        kLoginScreen, "initWithNibName:bundle:", {kit::Value(kLoginScreen), kit::Value()});
  }
  if (!newLoginVC_) return;
  newLoginVC_->setValue_forKey(kit::Value("NO"), "hiddenYanZhengMaStr");
  setWindowRootController(newLoginVC_);
}

void AppDelegate::showTabView() {
  initTabBarController();
  auto& app = kit::Application::shared();
  if (tabVC_->preferredInterfaceOrientationForPresentation() != kit::InterfaceOrientation::Portrait)
    app.setStatusBarOrientation(kit::InterfaceOrientation::Portrait);
  setWindowRootController(tabVC_);
  tabVC_->tabBar()->setHidden(false);
  tabVC_->setSelectedIndex(0);
  if (!kit::UserDefaults::standardUserDefaults().objectForKey("isHaveLocalPsw").isNil()) showLockPageforKTLO();
}

void AppDelegate::setWindowRootController(std::shared_ptr<kit::ViewController> controller) {
  if (!window_) return;
  auto fade = kit::TransitionAnimation::animation(kit::TransitionAnimation::Type::Fade);
  fade->setDuration(kRootFadeDuration);
  fade->setTimingFunction(kit::TimingFunction::EaseInEaseOut);
  fade->setSubtype(kit::TransitionAnimation::Subtype::FromTop);
  window_->layer().addAnimation_forKey(fade, kit::kTransitionKey);
  window_->setBackgroundColor(kit::Color::whiteColor());
  window_->setRootViewController(std::move(controller));
}

std::shared_ptr<kit::ViewController> AppDelegate::makeTabRoot(const char* className, const char* initializer,
                                                             const kit::Array& args, const char* title,
                                                             const char* image, const char* selectedImage) {
  auto root = kit::ClassRegistry::shared().createAs<kit::ViewController>(className, initializer, args);
  if (!root) root = std::make_shared<kit::ViewController>();
  root->setTabBarItem(kit::TabBarItem::initWithTitle_image_selectedImage(title, kit::Image::imageNamed(image),
                                                                         kit::Image::imageNamed(selectedImage)));
  return root;
}

void AppDelegate::initTabBarController() {
  registerClasses();
  // The current user's type and sex reach the home screen once the user
  // record exists; until then the home screen is told nothing.
  KTLoNewHomeVC_ = makeTabRoot(kHomeScreen, "initWithUserType:andUserSex:", {kit::Value(), kit::Value()}, "首页",
                               "tab-bar_home.png", "tab-bar_home_pressed.png");
  addressBookVC_ = makeTabRoot(kAddressBookScreen, "initWithNibName:bundle:",
                               {kit::Value(kAddressBookScreen), kit::Value()}, "通讯录", "tab-bar_adress-book.png",
                               "tab-bar_adress-book_pressed.png");
  informationVC_ = makeTabRoot(kMessageScreen, "initWithNibName:bundle:", {kit::Value(kMessageScreen), kit::Value()},
                               "消息", "tab-bar_news.png", "tab-bar_news_pressed.png");
  userCenterVC_ = makeTabRoot(kMineScreen, "init", {}, "我", "tab-bar_me.png", "tab-bar_me_pressed.png");

  std::vector<std::shared_ptr<kit::ViewController>> tabs;
  for (auto* root : {&KTLoNewHomeVC_, &addressBookVC_, &informationVC_, &userCenterVC_})
    tabs.push_back(std::make_shared<kit::NavigationController>(*root));

  tabVC_ = std::make_shared<kit::TabBarController>();
  tabVC_->setDelegate(std::dynamic_pointer_cast<kit::TabBarControllerDelegate>(weak_from_this().lock()));
  tabVC_->setViewControllers(std::move(tabs));
  PublicMethods::setTabBarIconAndTitleColor(PublicMethods::indexFromeImagePathArray());
  tabVC_->tabBar()->setBackgroundColor(kit::Color::whiteColor());
  addRedDot();
}

void AppDelegate::addRedDot() {
  auto& bar = tabVC_->tabBar();
  const double w = bar->frame().width(), h = bar->frame().height();
  dotImage_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("redDot"));
  dotImage_->setBackgroundColor(kit::Color::clear());
  dotImage_->setFrame({std::ceil(w * 0.5 + w * 0.125 + 5), std::ceil(h * 0.1), 12, 12});
  dotImage_->setHidden(true);
  bar->addSubview(dotImage_);
}

void AppDelegate::showLockPageforKTLO() {
  registerClasses();
  if (window_)
    if (auto old = window_->subviewWithTag(kLockPageTag)) old->removeFromSuperview();
  auto key = kit::Application::shared().keyWindow();
  if (!key) key = window_;
  if (!key) return;
  const kit::Rect screen = kit::Screen::bounds();
  const kit::Rect portrait(0, 0, std::min(screen.width(), screen.height()), std::max(screen.width(), screen.height()));
  auto lock = kit::ClassRegistry::shared().createAs<kit::View>(kLockView, "initWithFrame:", {rectValue(portrait)});
  if (!lock) return;
  lock->setFrame(portrait);
  lock->setTag(kLockPageTag);
  key->addSubview(lock);
}
