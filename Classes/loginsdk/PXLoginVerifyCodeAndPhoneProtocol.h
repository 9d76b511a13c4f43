#pragma once
// The results of verifyPhoneNumber:authCode:encryptKey:, reported by the login client
// service to its `verifyCodeAndPhoneDelegate`.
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

class PXLoginVerifyCodeAndPhoneProtocol {
 public:
  enum Operation : unsigned {
    OnVerifyCodeAndPhoneSuccess = 1u << 0,
    OnVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime = 1u << 1,
    OnVerifyCodeAndPhoneError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginVerifyCodeAndPhoneProtocol() = default;
  virtual void onVerifyCodeAndPhoneSuccess() {}
  virtual void onVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime(
      std::uint8_t status, const std::optional<std::string>& errorMessage,
      const std::optional<std::string>& encryptedKey, const kit::Bytes& picData, std::int32_t expireTime,
      std::int32_t limitTime) {}
  virtual void onVerifyCodeAndPhoneError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginVerifyCodeAndPhoneProtocol::implementedBy() {
  using P = PXLoginVerifyCodeAndPhoneProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onVerifyCodeAndPhoneSuccess, &P::onVerifyCodeAndPhoneSuccess))
      bits |= OnVerifyCodeAndPhoneSuccess;
    if (overrides(&T::onVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime,
                  &P::onVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime))
      bits |= OnVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime;
    if (overrides(&T::onVerifyCodeAndPhoneError, &P::onVerifyCodeAndPhoneError)) bits |= OnVerifyCodeAndPhoneError;
    return bits;
  }
}
