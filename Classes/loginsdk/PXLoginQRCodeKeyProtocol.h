#pragma once
// The results of confirmQRCodeScanned:, reported by the login client
// service to its `qrCodeKeyDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginQRCodeKeyProtocol {
 public:
  enum Operation : unsigned {
    OnQRCodeKeyScannedSuccess_buttionTips_type = 1u << 0,
    OnQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type = 1u << 1,
    OnQRCodeKeyError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginQRCodeKeyProtocol() = default;
  virtual void onQRCodeKeyScannedSuccess_buttionTips_type(const std::optional<std::string>& tips,
                                                          const std::optional<std::string>& buttionTips,
                                                          std::uint8_t type) {}
  virtual void onQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type(std::uint8_t status,
                                                                     const std::optional<std::string>& errorMessage,
                                                                     const std::optional<std::string>& tips,
                                                                     std::uint8_t type) {}
  virtual void onQRCodeKeyError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginQRCodeKeyProtocol::implementedBy() {
  using P = PXLoginQRCodeKeyProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onQRCodeKeyScannedSuccess_buttionTips_type, &P::onQRCodeKeyScannedSuccess_buttionTips_type))
      bits |= OnQRCodeKeyScannedSuccess_buttionTips_type;
    if (overrides(&T::onQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type,
                  &P::onQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type))
      bits |= OnQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type;
    if (overrides(&T::onQRCodeKeyError, &P::onQRCodeKeyError)) bits |= OnQRCodeKeyError;
    return bits;
  }
}
