#pragma once
// The results of loginWithAccount:password:, reported by the login client
// service to its `verifyDelegate`.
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

class PXLoginVerifyProtocol {
 public:
  enum Operation : unsigned {
    OnVerifySuccess = 1u << 0,
    OnVerifyFailed_errorMessage = 1u << 1,
    OnVerifyError = 1u << 2,
    ShowVerifyPicData_encryptKey_errorCode = 1u << 3,
    VerifyRequestAuthCodeTooFast = 1u << 4,
    VerifyLimitTime_errorMessage = 1u << 5,
    All = (1u << 6) - 1,
  };

  virtual ~PXLoginVerifyProtocol() = default;
  virtual void onVerifySuccess() {}
  virtual void onVerifyFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onVerifyError(const PXLoginError& error) {}
  virtual void showVerifyPicData_encryptKey_errorCode(const kit::Bytes& picData,
                                                      const std::optional<std::string>& encryptKey,
                                                      std::uint8_t errorCode) {}
  virtual void verifyRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) {}
  virtual void verifyLimitTime_errorMessage(std::int32_t limitTime, const std::optional<std::string>& errorMessage) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginVerifyProtocol::implementedBy() {
  using P = PXLoginVerifyProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onVerifySuccess, &P::onVerifySuccess)) bits |= OnVerifySuccess;
    if (overrides(&T::onVerifyFailed_errorMessage, &P::onVerifyFailed_errorMessage))
      bits |= OnVerifyFailed_errorMessage;
    if (overrides(&T::onVerifyError, &P::onVerifyError)) bits |= OnVerifyError;
    if (overrides(&T::showVerifyPicData_encryptKey_errorCode, &P::showVerifyPicData_encryptKey_errorCode))
      bits |= ShowVerifyPicData_encryptKey_errorCode;
    if (overrides(&T::verifyRequestAuthCodeTooFast, &P::verifyRequestAuthCodeTooFast))
      bits |= VerifyRequestAuthCodeTooFast;
    if (overrides(&T::verifyLimitTime_errorMessage, &P::verifyLimitTime_errorMessage))
      bits |= VerifyLimitTime_errorMessage;
    return bits;
  }
}
