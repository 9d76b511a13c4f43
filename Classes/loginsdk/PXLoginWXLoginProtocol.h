#pragma once
// The results of wxLoginWithCode:, reported by the login client
// service to its `wxLoginDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginWXLoginProtocol {
 public:
  enum Operation : unsigned {
    OnWXLoginSuccess_type = 1u << 0,
    OnWXLoginFailed_errorMessage = 1u << 1,
    OnWXLoginError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginWXLoginProtocol() = default;
  virtual void onWXLoginSuccess_type(const std::optional<std::string>& userInfo, std::int32_t unionType) {}
  virtual void onWXLoginFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onWXLoginError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginWXLoginProtocol::implementedBy() {
  using P = PXLoginWXLoginProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onWXLoginSuccess_type, &P::onWXLoginSuccess_type)) bits |= OnWXLoginSuccess_type;
    if (overrides(&T::onWXLoginFailed_errorMessage, &P::onWXLoginFailed_errorMessage))
      bits |= OnWXLoginFailed_errorMessage;
    if (overrides(&T::onWXLoginError, &P::onWXLoginError)) bits |= OnWXLoginError;
    return bits;
  }
}
