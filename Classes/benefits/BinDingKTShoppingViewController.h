#pragma once
// The shopping-account binding laid out by its interface file
// "BinDingKTShoppingViewController": the same sign-in through the screen's
// own login client as the table form, with every result a plain text
// toast and the captcha picture always on the form. No screen opens it.
//
// The client holds the screen weakly as its delegates and calls them on
// the main thread. Only the password's MD5 digest reaches the client; an
// empty account or password is refused, so the client never falls back to
// the credentials of an earlier sign-in. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "loginsdk/PXLoginCustomInfo.h"
#include "loginsdk/PXLoginRefreshAuthCodeProtocol.h"
#include "loginsdk/PXLoginVerificationProtocol.h"
#include "ui/Nib.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class ImageView;
}  // namespace kit

class PXLoginClientService;

class BinDingKTShoppingViewController : public kit::ViewController,
                                        public kit::NibOwner,
                                        public kit::TextFieldDelegate,
                                        public PXLoginVerificationProtocol,
                                        public PXLoginRefreshAuthCodeProtocol {
 public:
  static constexpr const char* kNibName = "BinDingKTShoppingViewController";
  static constexpr int kToastSeconds = 2;

  static void registerClass();
  static std::shared_ptr<BinDingKTShoppingViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  BinDingKTShoppingViewController();

  void loadView() override;
  void viewDidLoad() override;

  void binDingAction();
  void refreshAuthCodeAction();

  void textFieldDidEndEditing(kit::TextField& field) override;
  bool textFieldShouldReturn(kit::TextField& field) override;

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
  void onRefreshAuthCodeSuccessWithEncryptKey_picData(const std::optional<std::string>& encryptKey,
                                                      const kit::Bytes& picData) override;
  void onRefreshAuthCodeFailed_errorMessage(std::uint8_t status,
                                            const std::optional<std::string>& errorMessage) override;
  void onRefreshAuthCodeError(const PXLoginError& error) override;
  void refreshRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) override;

  const std::optional<std::string>& encryptKey() const { return encryptKey_; }
  const std::string& authCode() const { return authCode_; }
  const std::shared_ptr<PXLoginClientService>& loginService() const { return loginService_; }
  std::shared_ptr<kit::Button> configBtn() const { return configBtn_.lock(); }
  std::shared_ptr<kit::TextField> accountTextField() const { return accountTextField_.lock(); }
  std::shared_ptr<kit::TextField> passwordTextfield() const { return passwordTextfield_.lock(); }
  std::shared_ptr<kit::ImageView> yanZhengMaImage() const { return yanZhengMaImage_.lock(); }
  std::shared_ptr<kit::TextField> authCodeTextField() const { return authCodeTextField_.lock(); }

 private:
  friend struct BinDingKTShoppingInterfaceFile;
  void showText(const std::optional<std::string>& text);
  void captchaArrived(const kit::Bytes& picData, const std::optional<std::string>& encryptKey);

  std::shared_ptr<PXLoginClientService> loginService_;
  PXLoginCustomInfo customInfo_;
  std::optional<std::string> encryptKey_;
  std::string authCode_;
  std::weak_ptr<kit::Button> configBtn_;
  std::weak_ptr<kit::TextField> accountTextField_, passwordTextfield_, authCodeTextField_;
  std::weak_ptr<kit::ImageView> yanZhengMaImage_;
};
