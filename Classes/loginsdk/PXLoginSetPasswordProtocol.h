#pragma once
// The results of setLoginPassword:phoneNumber:, reported by the login client
// service to its `setPasswordDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginSetPasswordProtocol {
 public:
  enum Operation : unsigned {
    OnSetPasswordSuccess = 1u << 0,
    OnSetPasswordFailed_errorMessage = 1u << 1,
    OnSetPasswordError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginSetPasswordProtocol() = default;
  virtual void onSetPasswordSuccess() {}
  virtual void onSetPasswordFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onSetPasswordError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginSetPasswordProtocol::implementedBy() {
  using P = PXLoginSetPasswordProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onSetPasswordSuccess, &P::onSetPasswordSuccess)) bits |= OnSetPasswordSuccess;
    if (overrides(&T::onSetPasswordFailed_errorMessage, &P::onSetPasswordFailed_errorMessage))
      bits |= OnSetPasswordFailed_errorMessage;
    if (overrides(&T::onSetPasswordError, &P::onSetPasswordError)) bits |= OnSetPasswordError;
    return bits;
  }
}
