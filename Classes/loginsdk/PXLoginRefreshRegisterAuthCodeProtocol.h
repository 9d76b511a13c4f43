#pragma once
// The results of refreshRegisterAuthCodeWithEncryptKey:, reported by the login client
// service to its `refreshRegisterAuthCodeDelegate`.
// The four operations of PXLoginRefreshAuthCodeProtocol under the same names: a class adopting both answers both with
// one override each. Every operation is optional: the SDK calls one only when the delegate's class overrides it
// (implementedBy, taken when the delegate is set), always on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/Bytes.h"
#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginRefreshRegisterAuthCodeProtocol {
 public:
  enum Operation : unsigned {
    OnRefreshAuthCodeSuccessWithEncryptKey_picData = 1u << 0,
    OnRefreshAuthCodeFailed_errorMessage = 1u << 1,
    OnRefreshAuthCodeError = 1u << 2,
    RefreshRequestAuthCodeTooFast = 1u << 3,
    All = (1u << 4) - 1,
  };

  virtual ~PXLoginRefreshRegisterAuthCodeProtocol() = default;
  virtual void onRefreshAuthCodeSuccessWithEncryptKey_picData(const std::optional<std::string>& encryptKey,
                                                              const kit::Bytes& picData) {}
  virtual void onRefreshAuthCodeFailed_errorMessage(std::uint8_t status,
                                                    const std::optional<std::string>& errorMessage) {}
  virtual void onRefreshAuthCodeError(const PXLoginError& error) {}
  virtual void refreshRequestAuthCodeTooFast(const std::optional<std::string>& errorMessage) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginRefreshRegisterAuthCodeProtocol::implementedBy() {
  using P = PXLoginRefreshRegisterAuthCodeProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onRefreshAuthCodeSuccessWithEncryptKey_picData,
                  &P::onRefreshAuthCodeSuccessWithEncryptKey_picData))
      bits |= OnRefreshAuthCodeSuccessWithEncryptKey_picData;
    if (overrides(&T::onRefreshAuthCodeFailed_errorMessage, &P::onRefreshAuthCodeFailed_errorMessage))
      bits |= OnRefreshAuthCodeFailed_errorMessage;
    if (overrides(&T::onRefreshAuthCodeError, &P::onRefreshAuthCodeError)) bits |= OnRefreshAuthCodeError;
    if (overrides(&T::refreshRequestAuthCodeTooFast, &P::refreshRequestAuthCodeTooFast))
      bits |= RefreshRequestAuthCodeTooFast;
    return bits;
  }
}
