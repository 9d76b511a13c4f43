#pragma once
// The results of quickLogin, reported by the login client
// service to its `quickLoginDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginQuickLoginProtocol {
 public:
  enum Operation : unsigned {
    OnQuickLoginSuccess = 1u << 0,
    OnQuickLoginFailed_errorMessage = 1u << 1,
    OnQuickLoginError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginQuickLoginProtocol() = default;
  virtual void onQuickLoginSuccess() {}
  virtual void onQuickLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onQuickLoginError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginQuickLoginProtocol::implementedBy() {
  using P = PXLoginQuickLoginProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onQuickLoginSuccess, &P::onQuickLoginSuccess)) bits |= OnQuickLoginSuccess;
    if (overrides(&T::onQuickLoginFailed_errorMessage, &P::onQuickLoginFailed_errorMessage))
      bits |= OnQuickLoginFailed_errorMessage;
    if (overrides(&T::onQuickLoginError, &P::onQuickLoginError)) bits |= OnQuickLoginError;
    return bits;
  }
}
