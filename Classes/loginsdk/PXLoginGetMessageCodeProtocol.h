#pragma once
// The results of getMessageCodeWithPhoneNumber:, reported by the login client
// service to its `getMessageCodeDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginGetMessageCodeProtocol {
 public:
  enum Operation : unsigned {
    OnGetMessageCodeSuccessWithExpireTime = 1u << 0,
    OnGetMessageCodeFailed_errorMessage_expireTime_limitTime = 1u << 1,
    OnGetMessageCodeError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginGetMessageCodeProtocol() = default;
  virtual void onGetMessageCodeSuccessWithExpireTime(std::int32_t expireTime) {}
  virtual void onGetMessageCodeFailed_errorMessage_expireTime_limitTime(std::uint8_t status,
                                                                        const std::optional<std::string>& errorMessage,
                                                                        std::int32_t expireTime,
                                                                        std::int32_t limitTime) {}
  virtual void onGetMessageCodeError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginGetMessageCodeProtocol::implementedBy() {
  using P = PXLoginGetMessageCodeProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onGetMessageCodeSuccessWithExpireTime, &P::onGetMessageCodeSuccessWithExpireTime))
      bits |= OnGetMessageCodeSuccessWithExpireTime;
    if (overrides(&T::onGetMessageCodeFailed_errorMessage_expireTime_limitTime,
                  &P::onGetMessageCodeFailed_errorMessage_expireTime_limitTime))
      bits |= OnGetMessageCodeFailed_errorMessage_expireTime_limitTime;
    if (overrides(&T::onGetMessageCodeError, &P::onGetMessageCodeError)) bits |= OnGetMessageCodeError;
    return bits;
  }
}
