#pragma once
// The results of verifyMessageCode:phoneNumber:, reported by the login client
// service to its `verifyMessageCodeDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginVerifyMessageCodeProtocol {
 public:
  enum Operation : unsigned {
    OnVerifyMessageCodeSuccess = 1u << 0,
    OnVerifyMessageCodeFailed_errorMessage = 1u << 1,
    OnVerifyMessageCodeError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginVerifyMessageCodeProtocol() = default;
  virtual void onVerifyMessageCodeSuccess() {}
  virtual void onVerifyMessageCodeFailed_errorMessage(std::uint8_t status,
                                                      const std::optional<std::string>& errorMessage) {}
  virtual void onVerifyMessageCodeError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginVerifyMessageCodeProtocol::implementedBy() {
  using P = PXLoginVerifyMessageCodeProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onVerifyMessageCodeSuccess, &P::onVerifyMessageCodeSuccess)) bits |= OnVerifyMessageCodeSuccess;
    if (overrides(&T::onVerifyMessageCodeFailed_errorMessage, &P::onVerifyMessageCodeFailed_errorMessage))
      bits |= OnVerifyMessageCodeFailed_errorMessage;
    if (overrides(&T::onVerifyMessageCodeError, &P::onVerifyMessageCodeError)) bits |= OnVerifyMessageCodeError;
    return bits;
  }
}
