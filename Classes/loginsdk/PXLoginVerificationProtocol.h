#pragma once
// The results of loginWithAccount:password:authCode:encryptKey:, reported by the login client
// service to its `verificationDelegate`.
// It also gets the captcha and risk outcomes of the WeChat and QQ binding logins.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/Bytes.h"
#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginVerificationProtocol {
 public:
  enum Operation : unsigned {
    OnVerificationSuccess = 1u << 0,
    OnVerificationFailed_errorMessage = 1u << 1,
    OnVerificationError = 1u << 2,
    ShowVerificationPicData_encryptKey_errorCode = 1u << 3,
    VerificaitonRequestAuthCodeTooFast = 1u << 4,
    VerificationLimitTime_errorMessage = 1u << 5,
    VerificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber = 1u << 6,
    VerificationAccountLockedFindbackPwd_errorMessage = 1u << 7,
    All = (1u << 8) - 1,
  };

  virtual ~PXLoginVerificationProtocol() = default;
  virtual void onVerificationSuccess() {}
  virtual void onVerificationFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onVerificationError(const PXLoginError& error) {}
  virtual void showVerificationPicData_encryptKey_errorCode(const kit::Bytes& picData,
                                                            const std::optional<std::string>& encryptKey,
                                                            std::uint8_t errorCode) {}
  virtual void verificaitonRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) {}
  virtual void verificationLimitTime_errorMessage(std::int32_t limitTime,
                                                  const std::optional<std::string>& errorMessage) {}
  virtual void verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(
      const std::optional<std::string>& token, const std::optional<std::string>& jumpUrl,
      const std::optional<std::string>& errorMessage, std::uint8_t errorNumber) {}
  virtual void verificationAccountLockedFindbackPwd_errorMessage(const std::optional<std::string>& url,
                                                                 const std::optional<std::string>& errorMessage) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginVerificationProtocol::implementedBy() {
  using P = PXLoginVerificationProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onVerificationSuccess, &P::onVerificationSuccess)) bits |= OnVerificationSuccess;
    if (overrides(&T::onVerificationFailed_errorMessage, &P::onVerificationFailed_errorMessage))
      bits |= OnVerificationFailed_errorMessage;
    if (overrides(&T::onVerificationError, &P::onVerificationError)) bits |= OnVerificationError;
    if (overrides(&T::showVerificationPicData_encryptKey_errorCode, &P::showVerificationPicData_encryptKey_errorCode))
      bits |= ShowVerificationPicData_encryptKey_errorCode;
    if (overrides(&T::verificaitonRequestAuthCodeTooFast, &P::verificaitonRequestAuthCodeTooFast))
      bits |= VerificaitonRequestAuthCodeTooFast;
    if (overrides(&T::verificationLimitTime_errorMessage, &P::verificationLimitTime_errorMessage))
      bits |= VerificationLimitTime_errorMessage;
    if (overrides(&T::verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber,
                  &P::verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber))
      bits |= VerificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber;
    if (overrides(&T::verificationAccountLockedFindbackPwd_errorMessage,
                  &P::verificationAccountLockedFindbackPwd_errorMessage))
      bits |= VerificationAccountLockedFindbackPwd_errorMessage;
    return bits;
  }
}
