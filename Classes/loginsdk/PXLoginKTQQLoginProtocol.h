#pragma once
// The results of ktqqLoginWithOpenID:accessToken:, reported by the login client
// service to its `ktqqLoginDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginKTQQLoginProtocol {
 public:
  enum Operation : unsigned {
    OnKTQQLoginSuccess = 1u << 0,
    OnKTQQLoginFailed_errorMessage = 1u << 1,
    OnKTQQLoginError = 1u << 2,
    OnKTQQJumpBind_url = 1u << 3,
    All = (1u << 4) - 1,
  };

  virtual ~PXLoginKTQQLoginProtocol() = default;
  virtual void onKTQQLoginSuccess() {}
  virtual void onKTQQLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onKTQQLoginError(const PXLoginError& error) {}
  virtual void onKTQQJumpBind_url(const std::optional<std::string>& token, const std::optional<std::string>& url) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginKTQQLoginProtocol::implementedBy() {
  using P = PXLoginKTQQLoginProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onKTQQLoginSuccess, &P::onKTQQLoginSuccess)) bits |= OnKTQQLoginSuccess;
    if (overrides(&T::onKTQQLoginFailed_errorMessage, &P::onKTQQLoginFailed_errorMessage))
      bits |= OnKTQQLoginFailed_errorMessage;
    if (overrides(&T::onKTQQLoginError, &P::onKTQQLoginError)) bits |= OnKTQQLoginError;
    if (overrides(&T::onKTQQJumpBind_url, &P::onKTQQJumpBind_url)) bits |= OnKTQQJumpBind_url;
    return bits;
  }
}
