#pragma once
// The results of needAuthCode, reported by the login client
// service to its `needAuthCodeDeleage`.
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

class PXLoginNeedAuthCodeProtocol {
 public:
  enum Operation : unsigned {
    OnNoNeedAuthCode = 1u << 0,
    OnNeedAuthCodeSuccessWithEncryptKey_picData = 1u << 1,
    OnNeedAuthCodeFailed_errorMessage = 1u << 2,
    OnNeedAuthCodeError = 1u << 3,
    All = (1u << 4) - 1,
  };

  virtual ~PXLoginNeedAuthCodeProtocol() = default;
  virtual void onNoNeedAuthCode() {}
  virtual void onNeedAuthCodeSuccessWithEncryptKey_picData(const std::optional<std::string>& encryptKey,
                                                           const kit::Bytes& picData) {}
  virtual void onNeedAuthCodeFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onNeedAuthCodeError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginNeedAuthCodeProtocol::implementedBy() {
  using P = PXLoginNeedAuthCodeProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onNoNeedAuthCode, &P::onNoNeedAuthCode)) bits |= OnNoNeedAuthCode;
    if (overrides(&T::onNeedAuthCodeSuccessWithEncryptKey_picData, &P::onNeedAuthCodeSuccessWithEncryptKey_picData))
      bits |= OnNeedAuthCodeSuccessWithEncryptKey_picData;
    if (overrides(&T::onNeedAuthCodeFailed_errorMessage, &P::onNeedAuthCodeFailed_errorMessage))
      bits |= OnNeedAuthCodeFailed_errorMessage;
    if (overrides(&T::onNeedAuthCodeError, &P::onNeedAuthCodeError)) bits |= OnNeedAuthCodeError;
    return bits;
  }
}
