#pragma once
// The results of unbindPhoneNumber:, reported by the login client
// service to its `unbindPhoneDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginUnbindPhoneProtocol {
 public:
  enum Operation : unsigned {
    OnUnbindPhoneSuccessWithExpireTime = 1u << 0,
    OnUnbindPhoneFailed_errorMessage_expireTime_limitTime = 1u << 1,
    OnUnbindPhoneError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginUnbindPhoneProtocol() = default;
  virtual void onUnbindPhoneSuccessWithExpireTime(std::int32_t expireTime) {}
  virtual void onUnbindPhoneFailed_errorMessage_expireTime_limitTime(std::uint8_t status,
                                                                     const std::optional<std::string>& errorMessage,
                                                                     std::int32_t expireTime, std::int32_t limitTime) {}
  virtual void onUnbindPhoneError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginUnbindPhoneProtocol::implementedBy() {
  using P = PXLoginUnbindPhoneProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onUnbindPhoneSuccessWithExpireTime, &P::onUnbindPhoneSuccessWithExpireTime))
      bits |= OnUnbindPhoneSuccessWithExpireTime;
    if (overrides(&T::onUnbindPhoneFailed_errorMessage_expireTime_limitTime,
                  &P::onUnbindPhoneFailed_errorMessage_expireTime_limitTime))
      bits |= OnUnbindPhoneFailed_errorMessage_expireTime_limitTime;
    if (overrides(&T::onUnbindPhoneError, &P::onUnbindPhoneError)) bits |= OnUnbindPhoneError;
    return bits;
  }
}
