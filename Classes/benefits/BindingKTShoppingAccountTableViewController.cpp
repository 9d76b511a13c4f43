#include "benefits/BindingKTShoppingAccountTableViewController.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/MD5Encryption.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "login/AccountAndPlaceholderTableViewCell.h"
#include "login/AuthCodeTableViewCell.h"
#include "loginsdk/PXLoginClientService.h"
#include "shell/UIColorZuAdditions.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

void BindingKTShoppingAccountTableViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "BindingKTShoppingAccountTableViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          return initializer == "init" ? make<BindingKTShoppingAccountTableViewController>() : nullptr;
        });
  });
}

BindingKTShoppingAccountTableViewController::BindingKTShoppingAccountTableViewController() = default;

PXLoginCustomInfo BindingKTShoppingAccountTableViewController::bindingCustomInfo() {
  PXLoginCustomInfo info;
  info.appID = static_cast<std::int16_t>(kit::intValue(kit::BuildSettings::get(kAppIDSetting)));
  info.clientType = "iOS";
  info.appName = "KTLO_iOS";
  info.uuid = kit::UserDefaults::standardUserDefaults().stringForKey("openUDIDStr");
  return info;
}

std::string BindingKTShoppingAccountTableViewController::errorText(const PXLoginError& error) {
  return "Error Domain=" + error.domain + " Code=" + std::to_string(error.code) + " \"" + error.localizedDescription +
         "\"";
}

void BindingKTShoppingAccountTableViewController::loadView() {
  const auto& device = kit::DeviceProfile::current();
  table_ = std::make_shared<kit::TableView>(kit::Rect(0, 0, device.screenWidth(), device.screenHeight() - 64));
  table_->setBackgroundColor(kit::Color::whiteColor());
  setView(table_);
}

void BindingKTShoppingAccountTableViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("账号绑定"));
  PublicMethods::setExtraCellLineHidden(*table_);
  customInfo_ = bindingCustomInfo();
  loginService_ = PXLoginClientService::initWithCustomInfo(customInfo_);
  loginService_->setCustomInfo(customInfo_);
  loginService_->setIsDevelop(false);
  auto self = me();
  loginService_->setVerificationDelegate(self);
  loginService_->setRefreshAuthCodeDelegate(self);
  table_->setSeparatorColor(kit::Color::clear());
  table_->setDataSource(self);
  table_->setDelegate(self);
}

// ---- the form ----------------------------------------------------------------------

long BindingKTShoppingAccountTableViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return hasCaptcha() ? 3 : 2;
}

std::shared_ptr<kit::TableViewCell> BindingKTShoppingAccountTableViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto delegate = selfAs<kit::TextFieldDelegate>();
  if (indexPath.row == 2) {
    auto cell = std::dynamic_pointer_cast<AuthCodeTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(AuthCodeTableViewCell::kNibName));
    if (!cell) cell = AuthCodeTableViewCell::loadFromNib();
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
    cell->authCodeLabel()->setText(std::string("验证码："));
    auto field = cell->authCodeTextField();
    field->setPlaceholder(std::string("请输入验证码"));
    field->setTag(kAuthCodeTag);
    field->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
    field->setText(authCodeStr_);
    field->setDelegate(delegate);
    auto picture = cell->authImageView();
    picture->setImage(authImage_);
    picture->setUserInteractionEnabled(true);
    if (picture->gestureRecognizers().empty()) {
      std::weak_ptr<BindingKTShoppingAccountTableViewController> weak = me();
      picture->addGestureRecognizer(kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
        if (auto screen = weak.lock()) screen->refreshAuthCodeAction();
      }));
    }
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<AccountAndPlaceholderTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(AccountAndPlaceholderTableViewCell::kNibName));
  if (!cell) cell = AccountAndPlaceholderTableViewCell::loadFromNib();
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  const bool account = indexPath.row == 0;
  cell->AccountLabel()->setText(std::string(account ? "账号：" : "密码："));
  auto field = cell->AccoutntTextField();
  field->setPlaceholder(std::string(account ? "邮箱/用户名/已验证手机" : "输入密码"));
  field->setTag(account ? kAccountTag : kPasswordTag);
  field->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
  field->setSecureTextEntry(!account);
  field->setText(account ? accountStr_ : passwordStr_);
  field->setDelegate(delegate);
  return cell;
}

std::shared_ptr<kit::View> BindingKTShoppingAccountTableViewController::tableView_viewForFooterInSection(kit::TableView&,
                                                                                                       long) {
  const double w = kit::DeviceProfile::current().screenWidth();
  auto footer = std::make_shared<kit::View>(kit::Rect(0, 0, w, 87));
  const bool enabled = configBtn_ ? configBtn_->isEnabled() : true;
  const bool selected = configBtn_ && configBtn_->isSelected();
  configBtn_ = std::make_shared<kit::Button>(kit::Rect(30, 21, w - 60, 45));
  configBtn_->setBackgroundImage_forState(PublicMethods::imageWithImageName_fromePath("315*45@2x", PublicMethods::setSkin()),
                                          kit::ControlStateNormal);
  configBtn_->setTitle_forState(std::string("绑定"), kit::ControlStateNormal);
  configBtn_->setTitleColor_forState(UIColorZuAdditions::colorWithHexString("#ffffff"), kit::ControlStateNormal);
  configBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(17));
  configBtn_->setEnabled(enabled);
  configBtn_->setSelected(selected);
  std::weak_ptr<BindingKTShoppingAccountTableViewController> weak = me();
  configBtn_->addTarget_action_forControlEvents(this, [weak](kit::Control&) {
    if (auto screen = weak.lock()) screen->binDingAction();
  }, kit::ControlEventTouchUpInside);
  footer->addSubview(configBtn_);
  return footer;
}

void BindingKTShoppingAccountTableViewController::textFieldDidEndEditing(kit::TextField& field) {
  switch (field.tag()) {
    case kAccountTag: accountStr_ = field.text(); break;
    case kPasswordTag: passwordStr_ = field.text(); break;
    case kAuthCodeTag: authCodeStr_ = field.text(); break;
    default: break;
  }
}

bool BindingKTShoppingAccountTableViewController::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  return true;
}

bool BindingKTShoppingAccountTableViewController::textField_shouldChangeCharactersInRange_replacementString(
    kit::TextField& field, kit::Range range, const std::string& replacement) {
  if (field.tag() != kAccountTag && field.tag() != kPasswordTag) return true;
  const long length = static_cast<long>(kit::utf16Length(field.text())) - static_cast<long>(range.length) +
                      static_cast<long>(kit::utf16Length(replacement));
  (field.tag() == kAccountTag ? accountLength_ : passwordLength_) = length;
  updateBindButton();
  return true;
}

void BindingKTShoppingAccountTableViewController::updateBindButton() {
  if (!configBtn_) return;
  const bool both = accountLength_ >= 1 && passwordLength_ >= 1;
  configBtn_->setEnabled(both);
  configBtn_->setSelected(both);
}

// ---- actions -------------------------------------------------------------------------

void BindingKTShoppingAccountTableViewController::binDingAction() {
  if (auto window = kit::Application::shared().keyWindow()) window->endEditing(true);
  // An empty field would make the client sign in with what it stored for
  // an earlier sign-in: refused here instead.
  if (accountStr_.empty()) return showMessage(std::string(kEmptyAccount));
  if (passwordStr_.empty()) return showMessage(std::string(kEmptyPassword));
  const auto digest = MD5Encryption::strWithMD5(passwordStr_);
  if (hasCaptcha())
    loginService_->loginWithAccount_password_authCode_encryptKey(accountStr_, digest, authCodeStr_, encryptKey_);
  else
    loginService_->loginWithAccount_password_authCode_encryptKey(accountStr_, digest, std::nullopt, std::nullopt);
}

void BindingKTShoppingAccountTableViewController::refreshAuthCodeAction() {
  KTLOBaseUtilityHelper::showLoadingVerticalDistanceOnTheview(view());
  loginService_->refreshAuthCodeWithEncryptKey(encryptKey_);
}

// ---- results -------------------------------------------------------------------------

void BindingKTShoppingAccountTableViewController::showMessage(const std::optional<std::string>& text) {
  KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(view());
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, view(), kToastSeconds);
}

void BindingKTShoppingAccountTableViewController::captchaArrived(const kit::Bytes& picData,
                                                                 const std::optional<std::string>& encryptKey) {
  KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(view());
  authImage_ = kit::Image::imageWithData(picData);
  encryptKey_ = encryptKey;
  table_->reloadData();
}

void BindingKTShoppingAccountTableViewController::onVerificationSuccess() {
  KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(view());
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, std::string(kBound),
                                                                     kit::Application::shared().keyWindow(),
                                                                     kToastSeconds);
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}

void BindingKTShoppingAccountTableViewController::onVerificationFailed_errorMessage(
    std::uint8_t, const std::optional<std::string>& errorMessage) {
  showMessage(errorMessage);
}

void BindingKTShoppingAccountTableViewController::onVerificationError(const PXLoginError& error) {
  showMessage(errorText(error));
}

void BindingKTShoppingAccountTableViewController::showVerificationPicData_encryptKey_errorCode(
    const kit::Bytes& picData, const std::optional<std::string>& encryptKey, std::uint8_t) {
  captchaArrived(picData, encryptKey);
}

void BindingKTShoppingAccountTableViewController::verificaitonRequestAuthCodeTooFast(
    const std::optional<std::string>& errorMessage) {
  showMessage(errorMessage);
}

void BindingKTShoppingAccountTableViewController::verificationLimitTime_errorMessage(
    std::int32_t, const std::optional<std::string>& errorMessage) {
  showMessage(errorMessage);
}

void BindingKTShoppingAccountTableViewController::verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(
    const std::optional<std::string>&, const std::optional<std::string>&, const std::optional<std::string>&,
    std::uint8_t) {
  showMessage(std::string(kRisk));
}

void BindingKTShoppingAccountTableViewController::verificationAccountLockedFindbackPwd_errorMessage(
    const std::optional<std::string>&, const std::optional<std::string>& errorMessage) {
  showMessage(errorMessage);
}

void BindingKTShoppingAccountTableViewController::onRefreshAuthCodeSuccessWithEncryptKey_picData(
    const std::optional<std::string>& encryptKey, const kit::Bytes& picData) {
  captchaArrived(picData, encryptKey);
}

void BindingKTShoppingAccountTableViewController::onRefreshAuthCodeFailed_errorMessage(
    std::uint8_t, const std::optional<std::string>& errorMessage) {
  showMessage(errorMessage);
}

void BindingKTShoppingAccountTableViewController::onRefreshAuthCodeError(const PXLoginError& error) {
  showMessage(errorText(error));
}

void BindingKTShoppingAccountTableViewController::refreshRequestAuthCodeTooFast(
    const std::optional<std::string>& errorMessage) {
  showMessage(errorMessage);
}
