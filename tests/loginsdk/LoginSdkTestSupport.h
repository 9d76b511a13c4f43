#pragma once
// What the login SDK tests share: a recording delegate of every protocol,
// a started loopback server with the account service, the build settings
// pointing the SDK at it, and waiting for replies.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "crypto/Hex.h"
#include "foundation/BuildSettings.h"
#include "foundation/Dispatch.h"
#include "foundation/Sandbox.h"
#include "foundation/Strings.h"
#include "loginsdk/PXLoginBackToAppProtocol.h"
#include "loginsdk/PXLoginClientService.h"
#include "loginsdk/PXLoginCustomInfo.h"
#include "loginsdk/PXLoginGetMessageCodeProtocol.h"
#include "loginsdk/PXLoginGetMessagePasswordProtocol.h"
#include "loginsdk/PXLoginH5BackToAppProtocol.h"
#include "loginsdk/PXLoginJumpTokenProtocol.h"
#include "loginsdk/PXLoginKTQQLoginProtocol.h"
#include "loginsdk/PXLoginKTWXLoginProtocol.h"
#include "loginsdk/PXLoginMessagePwdLoginProtocol.h"
#include "loginsdk/PXLoginNeedAuthCodeProtocol.h"
#include "loginsdk/PXLoginNeedMRegisterProtocol.h"
#include "loginsdk/PXLoginQQLoginProtocol.h"
#include "loginsdk/PXLoginQRCodeCancelLoginProtocol.h"
#include "loginsdk/PXLoginQRCodeConfirmLoginProtocol.h"
#include "loginsdk/PXLoginQRCodeKeyProtocol.h"
#include "loginsdk/PXLoginQuickLoginProtocol.h"
#include "loginsdk/PXLoginRefreshAuthCodeProtocol.h"
#include "loginsdk/PXLoginRefreshRegisterAuthCodeProtocol.h"
#include "loginsdk/PXLoginRefreshTGTProtocol.h"
#include "loginsdk/PXLoginRegisterPhoneProtocol.h"
#include "loginsdk/PXLoginRequestMessagePwdProtocol.h"
#include "loginsdk/PXLoginServiceBase.h"
#include "loginsdk/PXLoginSetPasswordProtocol.h"
#include "loginsdk/PXLoginUnbindPhoneProtocol.h"
#include "loginsdk/PXLoginVerificationProtocol.h"
#include "loginsdk/PXLoginVerifyCodeAndPhoneProtocol.h"
#include "loginsdk/PXLoginVerifyMessageCodeProtocol.h"
#include "loginsdk/PXLoginVerifyProtocol.h"
#include "loginsdk/PXLoginWXLoginProtocol.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "server/Server.h"
#include "server/accounts/AccountService.h"
#include "testing/AppHarness.h"

namespace loginsdktest {

// How the recorder writes the SDK's four errors.
inline const std::string kError100 = "PXLogin_applogin -100 网络请求失败，请检查您的网络设置!";
inline const std::string kError101 = "PXLogin_applogin -101 网络在开小差，检查后再试吧!";
inline const std::string kError102 = "PXLogin_applogin -102 矮油，程序出错了!";
inline const std::string kError103 = "PXLogin_applogin -103 系统繁忙，请稍后再试!";

inline kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// Every callback of every protocol, written down as "name(arg, arg)" in the
// order they came: numbers plainly, nil texts as "nil", bytes as hex,
// errors as "<domain> <code> <text>". Notes whether each came on the main
// thread.
class Recorder : public PXLoginVerifyProtocol,
                 public PXLoginQuickLoginProtocol,
                 public PXLoginVerificationProtocol,
                 public PXLoginRefreshAuthCodeProtocol,
                 public PXLoginRefreshTGTProtocol,
                 public PXLoginJumpTokenProtocol,
                 public PXLoginGetMessagePasswordProtocol,
                 public PXLoginRegisterPhoneProtocol,
                 public PXLoginVerifyCodeAndPhoneProtocol,
                 public PXLoginGetMessageCodeProtocol,
                 public PXLoginVerifyMessageCodeProtocol,
                 public PXLoginSetPasswordProtocol,
                 public PXLoginUnbindPhoneProtocol,
                 public PXLoginKTWXLoginProtocol,
                 public PXLoginKTQQLoginProtocol,
                 public PXLoginBackToAppProtocol,
                 public PXLoginWXLoginProtocol,
                 public PXLoginQQLoginProtocol,
                 public PXLoginNeedAuthCodeProtocol,
                 public PXLoginRefreshRegisterAuthCodeProtocol,
                 public PXLoginH5BackToAppProtocol,
                 public PXLoginQRCodeKeyProtocol,
                 public PXLoginQRCodeConfirmLoginProtocol,
                 public PXLoginQRCodeCancelLoginProtocol,
                 public PXLoginRequestMessagePwdProtocol,
                 public PXLoginMessagePwdLoginProtocol,
                 public PXLoginNeedMRegisterProtocol {
 public:
  void onVerifySuccess() override { note("onVerifySuccess", {}); }
  void onVerifyFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onVerifyFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onVerifyError(const PXLoginError& error) override { note("onVerifyError", {asError(error)}); }
  void showVerifyPicData_encryptKey_errorCode(const kit::Bytes& picData, const std::optional<std::string>& encryptKey,
                                              std::uint8_t errorCode) override {
    note("showVerifyPicData_encryptKey_errorCode", {asHex(picData), asText(encryptKey), asNumber(errorCode)});
  }
  void verifyRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) override {
    note("verifyRequestAuthCodeTooFast", {asText(errorMessage)});
  }
  void verifyLimitTime_errorMessage(std::int32_t limitTime, const std::optional<std::string>& errorMessage) override {
    note("verifyLimitTime_errorMessage", {asNumber(limitTime), asText(errorMessage)});
  }
  void onQuickLoginSuccess() override { note("onQuickLoginSuccess", {}); }
  void onQuickLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onQuickLoginFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onQuickLoginError(const PXLoginError& error) override { note("onQuickLoginError", {asError(error)}); }
  void onVerificationSuccess() override { note("onVerificationSuccess", {}); }
  void onVerificationFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onVerificationFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onVerificationError(const PXLoginError& error) override { note("onVerificationError", {asError(error)}); }
  void showVerificationPicData_encryptKey_errorCode(const kit::Bytes& picData,
                                                    const std::optional<std::string>& encryptKey,
                                                    std::uint8_t errorCode) override {
    note("showVerificationPicData_encryptKey_errorCode", {asHex(picData), asText(encryptKey), asNumber(errorCode)});
  }
  void verificaitonRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) override {
    note("verificaitonRequestAuthCodeTooFast", {asText(errorMessage)});
  }
  void verificationLimitTime_errorMessage(std::int32_t limitTime,
                                          const std::optional<std::string>& errorMessage) override {
    note("verificationLimitTime_errorMessage", {asNumber(limitTime), asText(errorMessage)});
  }
  void verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(const std::optional<std::string>& token,
                                                                        const std::optional<std::string>& jumpUrl,
                                                                        const std::optional<std::string>& errorMessage,
                                                                        std::uint8_t errorNumber) override {
    note("verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber",
         {asText(token), asText(jumpUrl), asText(errorMessage), asNumber(errorNumber)});
  }
  void verificationAccountLockedFindbackPwd_errorMessage(const std::optional<std::string>& url,
                                                         const std::optional<std::string>& errorMessage) override {
    note("verificationAccountLockedFindbackPwd_errorMessage", {asText(url), asText(errorMessage)});
  }
  void onRefreshAuthCodeSuccessWithEncryptKey_picData(const std::optional<std::string>& encryptKey,
                                                      const kit::Bytes& picData) override {
    note("onRefreshAuthCodeSuccessWithEncryptKey_picData", {asText(encryptKey), asHex(picData)});
  }
  void onRefreshAuthCodeFailed_errorMessage(std::uint8_t status,
                                            const std::optional<std::string>& errorMessage) override {
    note("onRefreshAuthCodeFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onRefreshAuthCodeError(const PXLoginError& error) override { note("onRefreshAuthCodeError", {asError(error)}); }
  void refreshRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) override {
    note("refreshRequestAuthCodeTooFast", {asText(errorMessage)});
  }
  void onRefreshTGTSuccess() override { note("onRefreshTGTSuccess", {}); }
  void onRefreshTGTFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onRefreshTGTFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onRefreshTGTError(const PXLoginError& error) override { note("onRefreshTGTError", {asError(error)}); }
  void onJumpTokenSuccess_url(const std::string& jumpToken, const std::optional<std::string>& url) override {
    note("onJumpTokenSuccess_url", {asText(jumpToken), asText(url)});
  }
  void onJumpTokenFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onJumpTokenFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onJumpTokenError(const PXLoginError& error) override { note("onJumpTokenError", {asError(error)}); }
  void onGetMessagePasswordSuccessWithExpireTime(std::int32_t expireTime) override {
    note("onGetMessagePasswordSuccessWithExpireTime", {asNumber(expireTime)});
  }
  void onGetMessagePasswordFailed_errorMessage(std::uint8_t status,
                                               const std::optional<std::string>& errorMessage) override {
    note("onGetMessagePasswordFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onGetMessagePasswordLimitTime_errorMessage(std::int32_t limitTime,
                                                  const std::optional<std::string>& errorMessage) override {
    note("onGetMessagePasswordLimitTime_errorMessage", {asNumber(limitTime), asText(errorMessage)});
  }
  void onGetMessagePasswordError(const PXLoginError& error) override {
    note("onGetMessagePasswordError", {asError(error)});
  }
  void onRegisterPhoneSuccess() override { note("onRegisterPhoneSuccess", {}); }
  void onRegisterPhoneFailed_errorMessage(std::uint8_t status,
                                          const std::optional<std::string>& errorMessage) override {
    note("onRegisterPhoneFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onRegisterPhoneError(const PXLoginError& error) override { note("onRegisterPhoneError", {asError(error)}); }
  void onVerifyCodeAndPhoneSuccess() override { note("onVerifyCodeAndPhoneSuccess", {}); }
  void onVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime(
      std::uint8_t status, const std::optional<std::string>& errorMessage,
      const std::optional<std::string>& encryptedKey, const kit::Bytes& picData, std::int32_t expireTime,
      std::int32_t limitTime) override {
    note("onVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime",
         {asNumber(status), asText(errorMessage), asText(encryptedKey), asHex(picData), asNumber(expireTime),
          asNumber(limitTime)});
  }
  void onVerifyCodeAndPhoneError(const PXLoginError& error) override {
    note("onVerifyCodeAndPhoneError", {asError(error)});
  }
  void onGetMessageCodeSuccessWithExpireTime(std::int32_t expireTime) override {
    note("onGetMessageCodeSuccessWithExpireTime", {asNumber(expireTime)});
  }
  void onGetMessageCodeFailed_errorMessage_expireTime_limitTime(std::uint8_t status,
                                                                const std::optional<std::string>& errorMessage,
                                                                std::int32_t expireTime,
                                                                std::int32_t limitTime) override {
    note("onGetMessageCodeFailed_errorMessage_expireTime_limitTime",
         {asNumber(status), asText(errorMessage), asNumber(expireTime), asNumber(limitTime)});
  }
  void onGetMessageCodeError(const PXLoginError& error) override { note("onGetMessageCodeError", {asError(error)}); }
  void onVerifyMessageCodeSuccess() override { note("onVerifyMessageCodeSuccess", {}); }
  void onVerifyMessageCodeFailed_errorMessage(std::uint8_t status,
                                              const std::optional<std::string>& errorMessage) override {
    note("onVerifyMessageCodeFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onVerifyMessageCodeError(const PXLoginError& error) override {
    note("onVerifyMessageCodeError", {asError(error)});
  }
  void onSetPasswordSuccess() override { note("onSetPasswordSuccess", {}); }
  void onSetPasswordFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onSetPasswordFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onSetPasswordError(const PXLoginError& error) override { note("onSetPasswordError", {asError(error)}); }
  void onUnbindPhoneSuccessWithExpireTime(std::int32_t expireTime) override {
    note("onUnbindPhoneSuccessWithExpireTime", {asNumber(expireTime)});
  }
  void onUnbindPhoneFailed_errorMessage_expireTime_limitTime(std::uint8_t status,
                                                             const std::optional<std::string>& errorMessage,
                                                             std::int32_t expireTime, std::int32_t limitTime) override {
    note("onUnbindPhoneFailed_errorMessage_expireTime_limitTime",
         {asNumber(status), asText(errorMessage), asNumber(expireTime), asNumber(limitTime)});
  }
  void onUnbindPhoneError(const PXLoginError& error) override { note("onUnbindPhoneError", {asError(error)}); }
  void onKTWXLoginSuccess() override { note("onKTWXLoginSuccess", {}); }
  void onKTWXLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onKTWXLoginFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onKTWXLoginError(const PXLoginError& error) override { note("onKTWXLoginError", {asError(error)}); }
  void onKTWXJumpBind_url(const std::optional<std::string>& token, const std::optional<std::string>& url) override {
    note("onKTWXJumpBind_url", {asText(token), asText(url)});
  }
  void onKTQQLoginSuccess() override { note("onKTQQLoginSuccess", {}); }
  void onKTQQLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onKTQQLoginFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onKTQQLoginError(const PXLoginError& error) override { note("onKTQQLoginError", {asError(error)}); }
  void onKTQQJumpBind_url(const std::optional<std::string>& token, const std::optional<std::string>& url) override {
    note("onKTQQJumpBind_url", {asText(token), asText(url)});
  }
  void onBackToAppSuccess() override { note("onBackToAppSuccess", {}); }
  void onBackToAppFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onBackToAppFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onBackToAppError(const PXLoginError& error) override { note("onBackToAppError", {asError(error)}); }
  void onWXLoginSuccess_type(const std::optional<std::string>& userInfo, std::int32_t unionType) override {
    note("onWXLoginSuccess_type", {asText(userInfo), asNumber(unionType)});
  }
  void onWXLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onWXLoginFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onWXLoginError(const PXLoginError& error) override { note("onWXLoginError", {asError(error)}); }
  void onQQLoginSuccess_type(const std::optional<std::string>& userInfo, std::int32_t unionType) override {
    note("onQQLoginSuccess_type", {asText(userInfo), asNumber(unionType)});
  }
  void onQQLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onQQLoginFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onQQLoginError(const PXLoginError& error) override { note("onQQLoginError", {asError(error)}); }
  void onNoNeedAuthCode() override { note("onNoNeedAuthCode", {}); }
  void onNeedAuthCodeSuccessWithEncryptKey_picData(const std::optional<std::string>& encryptKey,
                                                   const kit::Bytes& picData) override {
    note("onNeedAuthCodeSuccessWithEncryptKey_picData", {asText(encryptKey), asHex(picData)});
  }
  void onNeedAuthCodeFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onNeedAuthCodeFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onNeedAuthCodeError(const PXLoginError& error) override { note("onNeedAuthCodeError", {asError(error)}); }
  void onH5BackToAppSuccess() override { note("onH5BackToAppSuccess", {}); }
  void onH5BackToAppFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override {
    note("onH5BackToAppFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onH5BackToAppError(const PXLoginError& error) override { note("onH5BackToAppError", {asError(error)}); }
  void onQRCodeKeyScannedSuccess_buttionTips_type(const std::optional<std::string>& tips,
                                                  const std::optional<std::string>& buttionTips,
                                                  std::uint8_t type) override {
    note("onQRCodeKeyScannedSuccess_buttionTips_type", {asText(tips), asText(buttionTips), asNumber(type)});
  }
  void onQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type(std::uint8_t status,
                                                             const std::optional<std::string>& errorMessage,
                                                             const std::optional<std::string>& tips,
                                                             std::uint8_t type) override {
    note("onQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type",
         {asNumber(status), asText(errorMessage), asText(tips), asNumber(type)});
  }
  void onQRCodeKeyError(const PXLoginError& error) override { note("onQRCodeKeyError", {asError(error)}); }
  void onQRCodeConfirmLoginSuccess() override { note("onQRCodeConfirmLoginSuccess", {}); }
  void onQRCodeConfirmLoginFailed_errorMessage_tips_type(std::uint8_t status,
                                                         const std::optional<std::string>& errorMessage,
                                                         const std::optional<std::string>& tips,
                                                         std::uint8_t type) override {
    note("onQRCodeConfirmLoginFailed_errorMessage_tips_type",
         {asNumber(status), asText(errorMessage), asText(tips), asNumber(type)});
  }
  void onQRCodeConfirmLoginError(const PXLoginError& error) override {
    note("onQRCodeConfirmLoginError", {asError(error)});
  }
  void onQRCodeCancelLoginSuccess() override { note("onQRCodeCancelLoginSuccess", {}); }
  void onQRCodeCancelLoginFailed_errorMessage_tips_type(std::uint8_t status,
                                                        const std::optional<std::string>& errorMessage,
                                                        const std::optional<std::string>& tips,
                                                        std::uint8_t type) override {
    note("onQRCodeCancelLoginFailed_errorMessage_tips_type",
         {asNumber(status), asText(errorMessage), asText(tips), asNumber(type)});
  }
  void onQRCodeCancelLoginError(const PXLoginError& error) override {
    note("onQRCodeCancelLoginError", {asError(error)});
  }
  void onRequestMessagePwdSuccess() override { note("onRequestMessagePwdSuccess", {}); }
  void onRequestMessagePwdFailed_errorMessage(std::uint8_t status,
                                              const std::optional<std::string>& errorMessage) override {
    note("onRequestMessagePwdFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onRequestMessagePwdError(const PXLoginError& error) override {
    note("onRequestMessagePwdError", {asError(error)});
  }
  void onMessagePwdLoginSuccess() override { note("onMessagePwdLoginSuccess", {}); }
  void onMessagePwdLoginFailed_errorMessage(std::uint8_t status,
                                            const std::optional<std::string>& errorMessage) override {
    note("onMessagePwdLoginFailed_errorMessage", {asNumber(status), asText(errorMessage)});
  }
  void onMessagePwdLoginError(const PXLoginError& error) override { note("onMessagePwdLoginError", {asError(error)}); }
  void onNeedMRegisterSuccessWithJumpurl(const std::optional<std::string>& jumpUrl) override {
    note("onNeedMRegisterSuccessWithJumpurl", {asText(jumpUrl)});
  }
  void onNeedMRegisterfail() override { note("onNeedMRegisterfail", {}); }
  void onNeedMRegisterError(const PXLoginError& error) override { note("onNeedMRegisterError", {asError(error)}); }

  std::vector<std::string> calls;
  bool allOnMainThread = true;

  static std::string asNumber(long long value) { return std::to_string(value); }
  static std::string asText(const std::optional<std::string>& value) { return value ? *value : "nil"; }
  static std::string asHex(const kit::Bytes& value) { return "hex:" + kit::Hex::encode(value); }
  static std::string asError(const PXLoginError& value) {
    return value.domain + " " + std::to_string(value.code) + " " + value.localizedDescription;
  }

 private:
  void note(const std::string& name, std::initializer_list<std::string> args) {
    allOnMainThread = allOnMainThread && kit::DispatchQueue::main().isCurrent();
    calls.push_back(name + "(" + kit::join(std::vector<std::string>(args), ", ") + ")");
  }
};

// "127.0.0.1:<port>" of a listener's base address.
inline std::string hostOf(const std::string& baseUrl) { return baseUrl.substr(baseUrl.find("://") + 3); }

inline PXLoginCustomInfo bindingScreenInfo() {
  PXLoginCustomInfo info;
  info.appID = 196;
  info.clientType = "iOS";
  info.appName = "KTLO_iOS";
  info.uuid = "DEVICE-UUID-0001";
  return info;
}

inline kit::Bytes bytes(std::string_view text) { return kit::bytesOf(text); }

// A started loopback server with the account service. Production endpoints
// point at its HTTPS listener (login) and outer listener (reports); the
// development address is its inner listener, so each request's listener
// tells which endpoint it was sent to.
class LoginSdkTest : public ::testing::Test {
 protected:
  using Reply = loopback::AccountReply;

  void SetUp() override {
    loopback::ServerOptions options;
    options.dataFolder = kit::Sandbox::tmp() / "no-demo-data";
    server = std::make_unique<loopback::Server>(options);
    accounts = loopback::AccountService::install(*server);
    std::string error;
    ASSERT_TRUE(server->start(&error)) << error;
    kit::HttpClient::setDefaultTrust(kit::TlsTrust::caFile(server->certificatePath()));
    kit::BuildSettings::override(PXLoginServiceBase::kAccountHostSetting,
                                 hostOf(server->baseUrl(loopback::ListenerKind::Https)));
    kit::BuildSettings::override(PXLoginServiceBase::kMonitorHostSetting,
                                 hostOf(server->baseUrl(loopback::ListenerKind::Outer)));
    kit::BuildSettings::override(PXLoginServiceBase::kTestHostSetting,
                                 hostOf(server->baseUrl(loopback::ListenerKind::Inner)));
    kit::BuildSettings::override(PXLoginClientService::kQRCodePrefixSetting, "http://qr.example.com/p?k=");
    kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
    recorder = std::make_shared<Recorder>();
  }
  // Nothing of the SDK may still run when the process ends.
  void TearDown() override {
    settle();
    if (server) server->stop();
  }

  // A client of the binding screen's description with every delegate set
  // to the recorder.
  std::shared_ptr<PXLoginClientService> makeClient(bool develop = false) {
    auto client = PXLoginClientService::initWithCustomInfo(bindingScreenInfo());
    client->setIsDevelop(develop);
    client->setVerifyDelegate(recorder);
    client->setQuickLoginDelegate(recorder);
    client->setVerificationDelegate(recorder);
    client->setRefreshAuthCodeDelegate(recorder);
    client->setRefreshTGTDelegate(recorder);
    client->setJumpTokenDelegate(recorder);
    client->setGetMessagePasswordDelegate(recorder);
    client->setRegisterPhoneDelegate(recorder);
    client->setVerifyCodeAndPhoneDelegate(recorder);
    client->setGetMessageCodeDelegate(recorder);
    client->setVerifyMessageCodeDelegate(recorder);
    client->setSetPasswordDelegate(recorder);
    client->setUnbindPhoneDelegate(recorder);
    client->setKtwxLoginDelegate(recorder);
    client->setKtqqLoginDelegate(recorder);
    client->setBackToAppDelegate(recorder);
    client->setWxLoginDelegate(recorder);
    client->setQqLoginDelegate(recorder);
    client->setNeedAuthCodeDeleage(recorder);
    client->setRefreshRegisterAuthCodeDelegate(recorder);
    client->setH5BackToAppDelegate(recorder);
    client->setQrCodeKeyDelegate(recorder);
    client->setQrCodeConfirmLoginDelegate(recorder);
    client->setQrCodeCancelLoginDelegate(recorder);
    client->setRequestMessagePwdDelegate(recorder);
    client->setMessagePwdLoginDelegate(recorder);
    client->setNeedMRegisterDelegate(recorder);
    return client;
  }

  bool waitForCalls(std::size_t count) {
    return harness().pumpUntil([&] { return recorder->calls.size() >= count; }, 10);
  }
  std::vector<loopback::RecordedRequest> waitFor(std::size_t count, const std::string& messageName) {
    return server->requests().waitForNamed(count, messageName, 10);
  }
  // The request the account service received for a command.
  loopback::RecordedRequest received(std::int16_t mainCmd, std::int16_t subCmd, std::size_t nth = 1) {
    auto found = waitFor(nth, loopback::AccountService::messageName("/applogin_v2", mainCmd, subCmd));
    if (found.size() < nth) {
      ADD_FAILURE() << "no request " << nth << " of " << mainCmd << "," << subCmd;
      return {};
    }
    return found[nth - 1];
  }
  // Waits until every exchange under way has ended (its reply handled, its
  // login report sent), then runs what the handlers queued for the main
  // queue.
  void settle() {
    EXPECT_TRUE(harness().pumpUntil([] { return PXLoginServiceBase::exchangesUnderWay() == 0; }, 20));
    harness().pump();
  }

  struct StatusRow {
    std::string what;
    Reply reply;
    std::vector<std::string> calls;  // in order
  };
  // For each row: scripts its reply for the command, calls `operation`,
  // waits until the reply has been handled and compares the callbacks.
  void expectRows(const std::shared_ptr<PXLoginClientService>& client, std::int16_t mainCmd, std::int16_t subCmd,
                  const std::function<void()>& operation, const std::vector<StatusRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      recorder->calls.clear();
      accounts->script(mainCmd, subCmd, rows[i].reply);
      operation();
      waitForCalls(rows[i].calls.size());
      settle();
      EXPECT_EQ(recorder->calls, rows[i].calls) << rows[i].what;
    }
    EXPECT_TRUE(recorder->allOnMainThread);
    EXPECT_FALSE(client->requestBlocked());
  }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<loopback::AccountService> accounts;
  std::shared_ptr<Recorder> recorder;
};

}  // namespace loginsdktest
