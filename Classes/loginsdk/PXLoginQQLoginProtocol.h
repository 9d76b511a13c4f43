#pragma once
// The results of qqLoginWithOpenID:accessToken:, reported by the login client
// service to its `qqLoginDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginQQLoginProtocol {
 public:
  enum Operation : unsigned {
    OnQQLoginSuccess_type = 1u << 0,
    OnQQLoginFailed_errorMessage = 1u << 1,
    OnQQLoginError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginQQLoginProtocol() = default;
  virtual void onQQLoginSuccess_type(const std::optional<std::string>& userInfo, std::int32_t unionType) {}
  virtual void onQQLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onQQLoginError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginQQLoginProtocol::implementedBy() {
  using P = PXLoginQQLoginProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onQQLoginSuccess_type, &P::onQQLoginSuccess_type)) bits |= OnQQLoginSuccess_type;
    if (overrides(&T::onQQLoginFailed_errorMessage, &P::onQQLoginFailed_errorMessage))
      bits |= OnQQLoginFailed_errorMessage;
    if (overrides(&T::onQQLoginError, &P::onQQLoginError)) bits |= OnQQLoginError;
    return bits;
  }
}
