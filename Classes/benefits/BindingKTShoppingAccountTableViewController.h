#pragma once
// "账号绑定": binds the shopping account by signing in to the account
// service with its name and password through the screen's own login
// client; a successful sign-in is the binding ("绑定成功", back to the
// accounts page, whose next query shows it). The service may ask for a
// captcha, which adds a third row. Nothing goes to the mobile-office
// server from here.
//
// The login client holds the screen weakly as its two delegates and calls
// them on the main thread. Only the MD5 digest of the password is handed
// to the client; the typed password stays in memory while the screen
// lives. A screen refuses to sign in with an empty account or password,
// so the client never falls back to the credentials it stored for an
// earlier sign-in. Each screen counts its own fields' lengths. Main
// thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "loginsdk/PXLoginCustomInfo.h"
#include "loginsdk/PXLoginRefreshAuthCodeProtocol.h"
#include "loginsdk/PXLoginVerificationProtocol.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class Image;
}  // namespace kit

class PXLoginClientService;

class BindingKTShoppingAccountTableViewController : public kit::ViewController,
                                                    public kit::TableViewDataSource,
                                                    public kit::TableViewDelegate,
                                                    public kit::TextFieldDelegate,
                                                    public PXLoginVerificationProtocol,
                                                    public PXLoginRefreshAuthCodeProtocol {
 public:
  static constexpr int kAccountTag = 10001;
  static constexpr int kPasswordTag = 10002;
  static constexpr int kAuthCodeTag = 10003;
  static constexpr int kToastSeconds = 2;
  static constexpr const char* kBound = "绑定成功";
  static constexpr const char* kRisk = "您的账号存在风险，请登录岚迅主站验证后再绑定";
  static constexpr const char* kEmptyAccount = "账号不能为空";
  static constexpr const char* kEmptyPassword = "密码不能为空";
  // The build setting of the application's identifier at the account service.
  static constexpr const char* kAppIDSetting = "PXLoginAppID";

  static void registerClass();
  BindingKTShoppingAccountTableViewController();

  void loadView() override;
  void viewDidLoad() override;

  // The description the screens hand to their login clients.
  static PXLoginCustomInfo bindingCustomInfo();
  // "%@" of an SDK error, as the screens show it.
  static std::string errorText(const PXLoginError& error);

  void binDingAction();
  void refreshAuthCodeAction();

  // ---- form
  long tableView_numberOfRowsInSection(kit::TableView&, long) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 54; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 87; }
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;
  bool tableView_shouldHighlightRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return false; }

  void textFieldDidEndEditing(kit::TextField& field) override;
  bool textFieldShouldReturn(kit::TextField& field) override;
  bool textField_shouldChangeCharactersInRange_replacementString(kit::TextField& field, kit::Range range,
                                                                 const std::string& replacement) override;

  // ---- sign-in results
  void onVerificationSuccess() override;
  void onVerificationFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override;
  void onVerificationError(const PXLoginError& error) override;
  void showVerificationPicData_encryptKey_errorCode(const kit::Bytes& picData,
                                                    const std::optional<std::string>& encryptKey,
                                                    std::uint8_t errorCode) override;
  void verificaitonRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) override;
  void verificationLimitTime_errorMessage(std::int32_t limitTime,
                                          const std::optional<std::string>& errorMessage) override;
  void verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(const std::optional<std::string>& token,
                                                                        const std::optional<std::string>& jumpUrl,
                                                                        const std::optional<std::string>& errorMessage,
                                                                        std::uint8_t errorNumber) override;
  void verificationAccountLockedFindbackPwd_errorMessage(const std::optional<std::string>& url,
                                                         const std::optional<std::string>& errorMessage) override;
  // ---- captcha refresh results
  void onRefreshAuthCodeSuccessWithEncryptKey_picData(const std::optional<std::string>& encryptKey,
                                                      const kit::Bytes& picData) override;
  void onRefreshAuthCodeFailed_errorMessage(std::uint8_t status,
                                            const std::optional<std::string>& errorMessage) override;
  void onRefreshAuthCodeError(const PXLoginError& error) override;
  void refreshRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) override;

  const std::string& accountStr() const { return accountStr_; }
  const std::string& authCodeStr() const { return authCodeStr_; }
  const std::optional<std::string>& encryptKey() const { return encryptKey_; }
  const std::shared_ptr<PXLoginClientService>& loginService() const { return loginService_; }
  const std::shared_ptr<kit::Image>& authImage() const { return authImage_; }
  std::shared_ptr<kit::Button> configBtn() const { return configBtn_; }
  std::shared_ptr<kit::TableView> tableView() const { return table_; }

 private:
  std::shared_ptr<BindingKTShoppingAccountTableViewController> me() {
    return selfAs<BindingKTShoppingAccountTableViewController>();
  }
  bool hasCaptcha() const { return encryptKey_ && !encryptKey_->empty(); }
  void showMessage(const std::optional<std::string>& text);
  void captchaArrived(const kit::Bytes& picData, const std::optional<std::string>& encryptKey);
  void updateBindButton();

  std::string accountStr_, passwordStr_, authCodeStr_;
  std::optional<std::string> encryptKey_;
  std::shared_ptr<PXLoginClientService> loginService_;
  PXLoginCustomInfo customInfo_;
  std::shared_ptr<kit::Image> authImage_;
  std::shared_ptr<kit::Button> configBtn_;
  std::shared_ptr<kit::TableView> table_;
  // The lengths of the account and the password fields after their last
  // change; 0 at first (each screen its own).
  long accountLength_ = 0, passwordLength_ = 0;
};
