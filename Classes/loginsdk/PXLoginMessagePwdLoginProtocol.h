#pragma once
// The results of loginWithPhoneNumber:MessagePwd:, reported by the login client
// service to its `messagePwdLoginDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginMessagePwdLoginProtocol {
 public:
  enum Operation : unsigned {
    OnMessagePwdLoginSuccess = 1u << 0,
    OnMessagePwdLoginFailed_errorMessage = 1u << 1,
    OnMessagePwdLoginError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginMessagePwdLoginProtocol() = default;
  virtual void onMessagePwdLoginSuccess() {}
  virtual void onMessagePwdLoginFailed_errorMessage(std::uint8_t status,
                                                    const std::optional<std::string>& errorMessage) {}
  virtual void onMessagePwdLoginError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginMessagePwdLoginProtocol::implementedBy() {
  using P = PXLoginMessagePwdLoginProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onMessagePwdLoginSuccess, &P::onMessagePwdLoginSuccess)) bits |= OnMessagePwdLoginSuccess;
    if (overrides(&T::onMessagePwdLoginFailed_errorMessage, &P::onMessagePwdLoginFailed_errorMessage))
      bits |= OnMessagePwdLoginFailed_errorMessage;
    if (overrides(&T::onMessagePwdLoginError, &P::onMessagePwdLoginError)) bits |= OnMessagePwdLoginError;
    return bits;
  }
}
