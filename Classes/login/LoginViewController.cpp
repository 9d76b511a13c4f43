#include "login/LoginViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "login/NewLoginViewController.h"
#include "shell/AppDelegate.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"

namespace {

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }
bool nonEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

kit::NibViews LoginViewController::buildInterfaceFile(kit::Object* owner) {
  const double w = kit::DeviceProfile::current().screenWidth();
  const double h = kit::DeviceProfile::current().screenHeight();
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, w, h));
  auto background = std::make_shared<kit::ImageView>(kit::Rect(0, 0, w, h));
  root->addSubview(background);
  auto field = [&](double y, const char* placeholder) {
    auto view = std::make_shared<kit::TextField>(kit::Rect(30, y, w - 60, 38));
    view->setPlaceholder(std::string(placeholder));
    view->setBorderStyle(kit::TextBorderStyle::RoundedRect);
    view->setAutocapitalizationType(kit::TextAutocapitalizationType::None);
    root->addSubview(view);
    return view;
  };
  auto account = field(170, "请输入ERP账号");
  auto password = field(218, "请输入ERP密码");
  password->setSecureTextEntry(true);
  auto login = kit::Button::buttonWithType(kit::ButtonType::Custom);
  login->setFrame(kit::Rect(30, 276, w - 60, 38));
  login->setTitle_forState(std::string("登录"), kit::ControlStateNormal);
  root->addSubview(login);

  auto* screen = dynamic_cast<LoginViewController*>(owner);
  if (!screen) return {root};
  screen->backgroundImage_ = background;
  screen->zhanghaoTextField_ = account;
  screen->passwordTextField_ = password;
  screen->dengluButton_ = login;
  std::weak_ptr<kit::Object> weak = screen->weak_from_this();
  login->addTarget_action_forControlEvents(
      screen,
      [weak](kit::Control&) {
        if (auto self = std::dynamic_pointer_cast<LoginViewController>(weak.lock())) self->dengLuButtonAction();
      },
      kit::ControlEventTouchUpInside);
  return {root};
}

void LoginViewController::registerClass() {
  kit::registerNibScreen<LoginViewController>("LoginViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<LoginViewController> LoginViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<LoginViewController>(nibName);
}

LoginViewController::~LoginViewController() {
  for (auto& [list, token] : observations_) list->removeObserver(token);
}

void LoginViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void LoginViewController::viewDidLoad() {
  if (auto background = backgroundImage_.lock()) background->setImage(PublicMethods::setBackView());
  request_ = std::make_shared<NetworkRequest>();
  request_->setDelegate(selfAs<LoginViewController>());
  std::weak_ptr<kit::Object> weak = weak_from_this();
  auto observe = [&](NetworkRequest::Results& list,
                     void (LoginViewController::*handler)(const std::optional<Parameter::Array>&)) {
    auto token = list.addObserver([weak, handler](const std::optional<Parameter::Array>& value) {
      auto self = std::dynamic_pointer_cast<LoginViewController>(weak.lock());
      if (!self) return;
      warningColumn::dissMissHUDFromPlace(self->view());
      KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(self->view());
      ((*self).*handler)(value);
    });
    observations_.emplace_back(&list, token);
  };
  observe(request_->KeyArray, &LoginViewController::keyReply);
  observe(request_->loginInArray, &LoginViewController::loginReply);
}

void LoginViewController::dengLuButtonAction() {
  view()->endEditing(true);
  const std::string device = PublicMethods::getOpenUDID();
  defaults().setObject_forKey(kit::Value(device), "openUDIDStr");
  defaults().synchronize();
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  request_->connectionPost().cancel();
  const std::string account = zhanghaoTextField() ? zhanghaoTextField()->text() : std::string();
  request_->sendMyNetWorkRequest_str_pace(kKeyPace, "userName=" + account + "&equipNo=" + device, view());
}

void LoginViewController::keyReply(const std::optional<Parameter::Array>& list) {
  if (!list || list->empty()) {
    failureToast("0100");
    return;
  }
  const Parameter& reply = list->front();
  if (kit::intValue(reply.errorCode.value_or("")) != 0) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, reply.errorMsg, view(), 3);
    return;
  }
  if (!nonEmpty(reply.randomNum)) return;
  keyNumber_ = *reply.randomNum;
  defaults().setObject_forKey(kit::Value(keyNumber_), "randomNum");
  defaults().synchronize();
  const std::string account = zhanghaoTextField() ? zhanghaoTextField()->text() : std::string();
  const std::string password = passwordTextField() ? passwordTextField()->text() : std::string();
  auto body = NewLoginViewController::sealedLoginBody(
      account, password, defaults().stringForKey("openUDIDStr").value_or("(null)"), keyNumber_, std::nullopt);
  if (!body) {
    failureToast("0500");
    return;
  }
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  request_->connectionPost().cancel();
  request_->sendMyNetWorkRequest_str_pace(kLoginPace, body, view());
}

void LoginViewController::loginReply(const std::optional<Parameter::Array>& list) {
  if (!list || list->empty()) {
    failureToast("0500");
    return;
  }
  const Parameter& reply = list->front();
  if (kit::intValue(reply.errorCode.value_or("")) != 0) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, reply.errorMsg, view(), 3);
    return;
  }
  auto& d = defaults();
  const std::string account = zhanghaoTextField() ? zhanghaoTextField()->text() : std::string();
  if (nonEmpty(reply.realName)) d.setObject_forKey(kit::Value(*reply.realName), "realName");
  if (!account.empty()) {
    d.setObject_forKey(kit::Value(account), "userName");
    KTLOUserBasicInfo::shareUserInfo().setUserName(account);
  }
  if (nonEmpty(reply.ktAccount)) d.setObject_forKey(kit::Value(*reply.ktAccount), "ktAccount");
  d.setObject_forKey(kit::Value("1111"), "exit");
  d.synchronize();
  if (auto app = AppDelegate::shared()) app->showTabView();
}

void LoginViewController::failureToast(const std::string& code) {
  const std::string text = CheckNetwork::chexkNetwork() == 0 ? std::string(NewLoginViewController::kNoNetworkText)
                                                             : "小LO开小差了，请稍后再试.\n（错误码：" + code + "）";
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, view(), 3);
}

void LoginViewController::baseHide(const std::string&) {
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  failureToast("0008");
}

void LoginViewController::initializeSelf() { KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view()); }
