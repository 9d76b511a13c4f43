#include "benefits/BinDingKTShoppingViewController.h"

#include "benefits/BenefitAccountForm.h"
#include "benefits/BindingKTShoppingAccountTableViewController.h"
#include "core/MD5Encryption.h"
#include "foundation/DeviceProfile.h"
#include "loginsdk/PXLoginClientService.h"
#include "shell/warningColumn.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

struct BinDingKTShoppingInterfaceFile {
  static kit::NibViews build(kit::Object* owner) {
    namespace form = BenefitAccountForm;
    const double w = kit::DeviceProfile::current().screenWidth();
    auto root = form::page();
    auto accountCaption = form::caption(20, "账号");
    auto account = form::field(20);
    account->setPlaceholder(std::string("邮箱/用户名/已验证手机"));
    auto passwordCaption = form::caption(75, "密码");
    auto password = form::field(75);
    password->setPlaceholder(std::string("输入密码"));
    password->setSecureTextEntry(true);
    auto codeCaption = form::caption(130, "验证码");
    auto code = form::field(130);
    code->setFrame(kit::Rect(75, 130, w - 75 - 115, 40));
    code->setPlaceholder(std::string("请输入验证码"));
    auto picture = std::make_shared<kit::ImageView>(kit::Rect(w - 105, 130, 90, 40));
    auto button = form::button(200);
    button->setTitle_forState(std::string("绑定"), kit::ControlStateNormal);
    for (const std::shared_ptr<kit::View>& view : std::initializer_list<std::shared_ptr<kit::View>>{
             accountCaption, account, passwordCaption, password, codeCaption, code, picture, button})
      root->addSubview(view);
    if (auto* screen = dynamic_cast<BinDingKTShoppingViewController*>(owner)) {
      screen->accountTextField_ = account;
      screen->passwordTextfield_ = password;
      screen->authCodeTextField_ = code;
      screen->yanZhengMaImage_ = picture;
      screen->configBtn_ = button;
      std::weak_ptr<BinDingKTShoppingViewController> weak =
          screen->selfAs<BinDingKTShoppingViewController>();
      BenefitAccountForm::styleSkinButton(*button, "绑定", [weak] {
        if (auto self = weak.lock()) self->binDingAction();
      });
    }
    return {root};
  }
};

void BinDingKTShoppingViewController::registerClass() {
  kit::registerNibScreen<BinDingKTShoppingViewController>("BinDingKTShoppingViewController", kNibName,
                                                          BinDingKTShoppingInterfaceFile::build);
}

std::shared_ptr<BinDingKTShoppingViewController> BinDingKTShoppingViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<BinDingKTShoppingViewController>(nibName);
}

BinDingKTShoppingViewController::BinDingKTShoppingViewController() = default;

void BinDingKTShoppingViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void BinDingKTShoppingViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  customInfo_ = BindingKTShoppingAccountTableViewController::bindingCustomInfo();
  loginService_ = PXLoginClientService::initWithCustomInfo(customInfo_);
  loginService_->setCustomInfo(customInfo_);
  loginService_->setIsDevelop(false);
  auto self = selfAs<BinDingKTShoppingViewController>();
  loginService_->setVerificationDelegate(self);
  loginService_->setRefreshAuthCodeDelegate(self);
  if (auto field = authCodeTextField()) field->setDelegate(selfAs<kit::TextFieldDelegate>());
  if (auto picture = yanZhengMaImage()) {
    picture->setUserInteractionEnabled(true);
    std::weak_ptr<BinDingKTShoppingViewController> weak = self;
    picture->addGestureRecognizer(kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
      if (auto screen = weak.lock()) screen->refreshAuthCodeAction();
    }));
  }
}

void BinDingKTShoppingViewController::binDingAction() {
  if (auto field = authCodeTextField()) field->resignFirstResponder();
  const std::string account = accountTextField() ? accountTextField()->text() : std::string();
  const std::string password = passwordTextfield() ? passwordTextfield()->text() : std::string();
  // An empty field would make the client sign in with what it stored for
  // an earlier sign-in: refused here instead.
  if (account.empty()) return showText(std::string(BindingKTShoppingAccountTableViewController::kEmptyAccount));
  if (password.empty()) return showText(std::string(BindingKTShoppingAccountTableViewController::kEmptyPassword));
  const auto digest = MD5Encryption::strWithMD5(password);
  if (encryptKey_ && !encryptKey_->empty())
    loginService_->loginWithAccount_password_authCode_encryptKey(account, digest, authCode_, encryptKey_);
  else
    loginService_->loginWithAccount_password_authCode_encryptKey(account, digest, std::nullopt, std::nullopt);
}

void BinDingKTShoppingViewController::refreshAuthCodeAction() { loginService_->refreshAuthCodeWithEncryptKey(encryptKey_); }

void BinDingKTShoppingViewController::textFieldDidEndEditing(kit::TextField& field) { authCode_ = field.text(); }

bool BinDingKTShoppingViewController::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  return true;
}

void BinDingKTShoppingViewController::showText(const std::optional<std::string>& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, text, view(), kToastSeconds);
}

void BinDingKTShoppingViewController::captchaArrived(const kit::Bytes& picData,
                                                     const std::optional<std::string>& encryptKey) {
  if (auto picture = yanZhengMaImage()) picture->setImage(kit::Image::imageWithData(picData));
  encryptKey_ = encryptKey;
}

void BinDingKTShoppingViewController::onVerificationSuccess() {
  showText(std::string(BindingKTShoppingAccountTableViewController::kBound));
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}

void BinDingKTShoppingViewController::onVerificationFailed_errorMessage(std::uint8_t,
                                                                        const std::optional<std::string>& errorMessage) {
  showText(errorMessage);
}

void BinDingKTShoppingViewController::onVerificationError(const PXLoginError& error) {
  showText(BindingKTShoppingAccountTableViewController::errorText(error));
}

void BinDingKTShoppingViewController::showVerificationPicData_encryptKey_errorCode(
    const kit::Bytes& picData, const std::optional<std::string>& encryptKey, std::uint8_t) {
  captchaArrived(picData, encryptKey);
}

void BinDingKTShoppingViewController::verificaitonRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) {
  showText(errorMessage);
}

void BinDingKTShoppingViewController::verificationLimitTime_errorMessage(std::int32_t,
                                                                         const std::optional<std::string>& errorMessage) {
  showText(errorMessage);
}

void BinDingKTShoppingViewController::verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(
    const std::optional<std::string>&, const std::optional<std::string>&, const std::optional<std::string>& errorMessage,
    std::uint8_t) {
  showText(errorMessage);
}

void BinDingKTShoppingViewController::verificationAccountLockedFindbackPwd_errorMessage(
    const std::optional<std::string>&, const std::optional<std::string>& errorMessage) {
  showText(errorMessage);
}

void BinDingKTShoppingViewController::onRefreshAuthCodeSuccessWithEncryptKey_picData(
    const std::optional<std::string>& encryptKey, const kit::Bytes& picData) {
  captchaArrived(picData, encryptKey);
}

void BinDingKTShoppingViewController::onRefreshAuthCodeFailed_errorMessage(
    std::uint8_t, const std::optional<std::string>& errorMessage) {
  showText(errorMessage);
}

void BinDingKTShoppingViewController::onRefreshAuthCodeError(const PXLoginError& error) {
  showText(BindingKTShoppingAccountTableViewController::errorText(error));
}

void BinDingKTShoppingViewController::refreshRequestAuthCodeTooFast(const std::optional<std::string>&) {}
