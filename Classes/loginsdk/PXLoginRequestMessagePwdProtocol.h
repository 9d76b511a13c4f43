#pragma once
// The results of requestMessagePwd:, reported by the login client
// service to its `requestMessagePwdDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginRequestMessagePwdProtocol {
 public:
  enum Operation : unsigned {
    OnRequestMessagePwdSuccess = 1u << 0,
    OnRequestMessagePwdFailed_errorMessage = 1u << 1,
    OnRequestMessagePwdError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginRequestMessagePwdProtocol() = default;
  virtual void onRequestMessagePwdSuccess() {}
  virtual void onRequestMessagePwdFailed_errorMessage(std::uint8_t status,
                                                      const std::optional<std::string>& errorMessage) {}
  virtual void onRequestMessagePwdError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginRequestMessagePwdProtocol::implementedBy() {
  using P = PXLoginRequestMessagePwdProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onRequestMessagePwdSuccess, &P::onRequestMessagePwdSuccess)) bits |= OnRequestMessagePwdSuccess;
    if (overrides(&T::onRequestMessagePwdFailed_errorMessage, &P::onRequestMessagePwdFailed_errorMessage))
      bits |= OnRequestMessagePwdFailed_errorMessage;
    if (overrides(&T::onRequestMessagePwdError, &P::onRequestMessagePwdError)) bits |= OnRequestMessagePwdError;
    return bits;
  }
}
