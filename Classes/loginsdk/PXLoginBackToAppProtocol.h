#pragma once
// The results of backToAppWithToken:, reported by the login client
// service to its `backToAppDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginBackToAppProtocol {
 public:
  enum Operation : unsigned {
    OnBackToAppSuccess = 1u << 0,
    OnBackToAppFailed_errorMessage = 1u << 1,
    OnBackToAppError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginBackToAppProtocol() = default;
  virtual void onBackToAppSuccess() {}
  virtual void onBackToAppFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onBackToAppError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginBackToAppProtocol::implementedBy() {
  using P = PXLoginBackToAppProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onBackToAppSuccess, &P::onBackToAppSuccess)) bits |= OnBackToAppSuccess;
    if (overrides(&T::onBackToAppFailed_errorMessage, &P::onBackToAppFailed_errorMessage))
      bits |= OnBackToAppFailed_errorMessage;
    if (overrides(&T::onBackToAppError, &P::onBackToAppError)) bits |= OnBackToAppError;
    return bits;
  }
}
