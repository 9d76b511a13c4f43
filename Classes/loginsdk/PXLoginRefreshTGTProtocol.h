#pragma once
// The results of refreshTGTWithA2:pin:, reported by the login client
// service to its `refreshTGTDelegate`.
// It also gets the result of the refresh checkLogin starts.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginRefreshTGTProtocol {
 public:
  enum Operation : unsigned {
    OnRefreshTGTSuccess = 1u << 0,
    OnRefreshTGTFailed_errorMessage = 1u << 1,
    OnRefreshTGTError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginRefreshTGTProtocol() = default;
  virtual void onRefreshTGTSuccess() {}
  virtual void onRefreshTGTFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) {}
  virtual void onRefreshTGTError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginRefreshTGTProtocol::implementedBy() {
  using P = PXLoginRefreshTGTProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onRefreshTGTSuccess, &P::onRefreshTGTSuccess)) bits |= OnRefreshTGTSuccess;
    if (overrides(&T::onRefreshTGTFailed_errorMessage, &P::onRefreshTGTFailed_errorMessage))
      bits |= OnRefreshTGTFailed_errorMessage;
    if (overrides(&T::onRefreshTGTError, &P::onRefreshTGTError)) bits |= OnRefreshTGTError;
    return bits;
  }
}
