#pragma once
// The results of getMessagePasswordWithPhoneNumber:, reported by the login client
// service to its `getMessagePasswordDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginGetMessagePasswordProtocol {
 public:
  enum Operation : unsigned {
    OnGetMessagePasswordSuccessWithExpireTime = 1u << 0,
    OnGetMessagePasswordFailed_errorMessage = 1u << 1,
    OnGetMessagePasswordLimitTime_errorMessage = 1u << 2,
    OnGetMessagePasswordError = 1u << 3,
    All = (1u << 4) - 1,
  };

  virtual ~PXLoginGetMessagePasswordProtocol() = default;
  virtual void onGetMessagePasswordSuccessWithExpireTime(std::int32_t expireTime) {}
  virtual void onGetMessagePasswordFailed_errorMessage(std::uint8_t status,
                                                       const std::optional<std::string>& errorMessage) {}
  virtual void onGetMessagePasswordLimitTime_errorMessage(std::int32_t limitTime,
                                                          const std::optional<std::string>& errorMessage) {}
  virtual void onGetMessagePasswordError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginGetMessagePasswordProtocol::implementedBy() {
  using P = PXLoginGetMessagePasswordProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onGetMessagePasswordSuccessWithExpireTime, &P::onGetMessagePasswordSuccessWithExpireTime))
      bits |= OnGetMessagePasswordSuccessWithExpireTime;
    if (overrides(&T::onGetMessagePasswordFailed_errorMessage, &P::onGetMessagePasswordFailed_errorMessage))
      bits |= OnGetMessagePasswordFailed_errorMessage;
    if (overrides(&T::onGetMessagePasswordLimitTime_errorMessage, &P::onGetMessagePasswordLimitTime_errorMessage))
      bits |= OnGetMessagePasswordLimitTime_errorMessage;
    if (overrides(&T::onGetMessagePasswordError, &P::onGetMessagePasswordError)) bits |= OnGetMessagePasswordError;
    return bits;
  }
}
