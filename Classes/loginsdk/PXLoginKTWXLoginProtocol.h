#pragma once
// The results of ktwxLoginWithCode:, reported by the login client
// service to its `ktwxLoginDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginKTWXLoginProtocol {
 public:
  enum Operation : unsigned {
    OnKTWXLoginSuccess = 1u << 0,
    OnKTWXLoginFailed_errorMessage = 1u << 1,
    OnKTWXLoginError = 1u << 2,
    OnKTWXJumpBind_url = 1u << 3,
    All = (1u << 4) - 1,
  };

  virtual ~PXLoginKTWXLoginProtocol() = default;
  virtual void onKTWXLoginSuccess() {}
  virtual void onKTWXLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onKTWXLoginError(const PXLoginError& error) {}
  virtual void onKTWXJumpBind_url(const std::optional<std::string>& token, const std::optional<std::string>& url) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginKTWXLoginProtocol::implementedBy() {
  using P = PXLoginKTWXLoginProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onKTWXLoginSuccess, &P::onKTWXLoginSuccess)) bits |= OnKTWXLoginSuccess;
    if (overrides(&T::onKTWXLoginFailed_errorMessage, &P::onKTWXLoginFailed_errorMessage))
      bits |= OnKTWXLoginFailed_errorMessage;
    if (overrides(&T::onKTWXLoginError, &P::onKTWXLoginError)) bits |= OnKTWXLoginError;
    if (overrides(&T::onKTWXJumpBind_url, &P::onKTWXJumpBind_url)) bits |= OnKTWXJumpBind_url;
    return bits;
  }
}
