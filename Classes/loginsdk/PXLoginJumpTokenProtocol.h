#pragma once
// The results of requestJumpToken:, reported by the login client
// service to its `jumpTokenDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginJumpTokenProtocol {
 public:
  enum Operation : unsigned {
    OnJumpTokenSuccess_url = 1u << 0,
    OnJumpTokenFailed_errorMessage = 1u << 1,
    OnJumpTokenError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginJumpTokenProtocol() = default;
  virtual void onJumpTokenSuccess_url(const std::string& jumpToken, const std::optional<std::string>& url) {}
  virtual void onJumpTokenFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onJumpTokenError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginJumpTokenProtocol::implementedBy() {
  using P = PXLoginJumpTokenProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onJumpTokenSuccess_url, &P::onJumpTokenSuccess_url)) bits |= OnJumpTokenSuccess_url;
    if (overrides(&T::onJumpTokenFailed_errorMessage, &P::onJumpTokenFailed_errorMessage))
      bits |= OnJumpTokenFailed_errorMessage;
    if (overrides(&T::onJumpTokenError, &P::onJumpTokenError)) bits |= OnJumpTokenError;
    return bits;
  }
}
