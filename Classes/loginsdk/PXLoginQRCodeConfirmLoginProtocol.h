#pragma once
// The results of confirmQRCodeLogined, reported by the login client
// service to its `qrCodeConfirmLoginDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginQRCodeConfirmLoginProtocol {
 public:
  enum Operation : unsigned {
    OnQRCodeConfirmLoginSuccess = 1u << 0,
    OnQRCodeConfirmLoginFailed_errorMessage_tips_type = 1u << 1,
    OnQRCodeConfirmLoginError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginQRCodeConfirmLoginProtocol() = default;
  virtual void onQRCodeConfirmLoginSuccess() {}
  virtual void onQRCodeConfirmLoginFailed_errorMessage_tips_type(std::uint8_t status,
                                                                 const std::optional<std::string>& errorMessage,
                                                                 const std::optional<std::string>& tips,
                                                                 std::uint8_t type) {}
  virtual void onQRCodeConfirmLoginError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginQRCodeConfirmLoginProtocol::implementedBy() {
  using P = PXLoginQRCodeConfirmLoginProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onQRCodeConfirmLoginSuccess, &P::onQRCodeConfirmLoginSuccess))
      bits |= OnQRCodeConfirmLoginSuccess;
    if (overrides(&T::onQRCodeConfirmLoginFailed_errorMessage_tips_type,
                  &P::onQRCodeConfirmLoginFailed_errorMessage_tips_type))
      bits |= OnQRCodeConfirmLoginFailed_errorMessage_tips_type;
    if (overrides(&T::onQRCodeConfirmLoginError, &P::onQRCodeConfirmLoginError)) bits |= OnQRCodeConfirmLoginError;
    return bits;
  }
}
