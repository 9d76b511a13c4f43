#pragma once
// The results of confirmQRCodeloginCanceled:, reported by the login client
// service to its `qrCodeCancelLoginDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginQRCodeCancelLoginProtocol {
 public:
  enum Operation : unsigned {
    OnQRCodeCancelLoginSuccess = 1u << 0,
    OnQRCodeCancelLoginFailed_errorMessage_tips_type = 1u << 1,
    OnQRCodeCancelLoginError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginQRCodeCancelLoginProtocol() = default;
  virtual void onQRCodeCancelLoginSuccess() {}
  virtual void onQRCodeCancelLoginFailed_errorMessage_tips_type(std::uint8_t status,
                                                                const std::optional<std::string>& errorMessage,
                                                                const std::optional<std::string>& tips,
                                                                std::uint8_t type) {}
  virtual void onQRCodeCancelLoginError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginQRCodeCancelLoginProtocol::implementedBy() {
  using P = PXLoginQRCodeCancelLoginProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onQRCodeCancelLoginSuccess, &P::onQRCodeCancelLoginSuccess)) bits |= OnQRCodeCancelLoginSuccess;
    if (overrides(&T::onQRCodeCancelLoginFailed_errorMessage_tips_type,
                  &P::onQRCodeCancelLoginFailed_errorMessage_tips_type))
      bits |= OnQRCodeCancelLoginFailed_errorMessage_tips_type;
    if (overrides(&T::onQRCodeCancelLoginError, &P::onQRCodeCancelLoginError)) bits |= OnQRCodeCancelLoginError;
    return bits;
  }
}
