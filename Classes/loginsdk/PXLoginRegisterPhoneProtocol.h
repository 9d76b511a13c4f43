#pragma once
// The results of registerWithPhoneNumber:messagePassword:, reported by the login client
// service to its `registerPhoneDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginRegisterPhoneProtocol {
 public:
  enum Operation : unsigned {
    OnRegisterPhoneSuccess = 1u << 0,
    OnRegisterPhoneFailed_errorMessage = 1u << 1,
    OnRegisterPhoneError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginRegisterPhoneProtocol() = default;
  virtual void onRegisterPhoneSuccess() {}
  virtual void onRegisterPhoneFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {
  }
  virtual void onRegisterPhoneError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginRegisterPhoneProtocol::implementedBy() {
  using P = PXLoginRegisterPhoneProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onRegisterPhoneSuccess, &P::onRegisterPhoneSuccess)) bits |= OnRegisterPhoneSuccess;
    if (overrides(&T::onRegisterPhoneFailed_errorMessage, &P::onRegisterPhoneFailed_errorMessage))
      bits |= OnRegisterPhoneFailed_errorMessage;
    if (overrides(&T::onRegisterPhoneError, &P::onRegisterPhoneError)) bits |= OnRegisterPhoneError;
    return bits;
  }
}
