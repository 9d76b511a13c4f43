#pragma once
// The results of H5BackToAppWithToken:, reported by the login client
// service to its `h5BackToAppDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginH5BackToAppProtocol {
 public:
  enum Operation : unsigned {
    OnH5BackToAppSuccess = 1u << 0,
    OnH5BackToAppFailed_errorMessage = 1u << 1,
    OnH5BackToAppError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginH5BackToAppProtocol() = default;
  virtual void onH5BackToAppSuccess() {}
  virtual void onH5BackToAppFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onH5BackToAppError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginH5BackToAppProtocol::implementedBy() {
  using P = PXLoginH5BackToAppProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onH5BackToAppSuccess, &P::onH5BackToAppSuccess)) bits |= OnH5BackToAppSuccess;
    if (overrides(&T::onH5BackToAppFailed_errorMessage, &P::onH5BackToAppFailed_errorMessage))
      bits |= OnH5BackToAppFailed_errorMessage;
    if (overrides(&T::onH5BackToAppError, &P::onH5BackToAppError)) bits |= OnH5BackToAppError;
    return bits;
  }
}
