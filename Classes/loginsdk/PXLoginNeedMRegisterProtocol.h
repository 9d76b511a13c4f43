#pragma once
// The results of needMRegister, reported by the login client
// service to its `needMRegisterDelegate`.
// Every operation is optional: the SDK calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set), always
// on the main queue. The client holds its delegate weakly.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "loginsdk/PXLoginError.h"
#include "ui/Protocol.h"

class PXLoginNeedMRegisterProtocol {
 public:
  enum Operation : unsigned {
    OnNeedMRegisterSuccessWithJumpurl = 1u << 0,
    OnNeedMRegisterfail = 1u << 1,
    OnNeedMRegisterError = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~PXLoginNeedMRegisterProtocol() = default;
  virtual void onNeedMRegisterSuccessWithJumpurl(const std::optional<std::string>& jumpUrl) {}
  virtual void onNeedMRegisterfail() {}
  virtual void onNeedMRegisterError(const PXLoginError& error) {}

  // The operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned PXLoginNeedMRegisterProtocol::implementedBy() {
  using P = PXLoginNeedMRegisterProtocol;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::onNeedMRegisterSuccessWithJumpurl, &P::onNeedMRegisterSuccessWithJumpurl))
      bits |= OnNeedMRegisterSuccessWithJumpurl;
    if (overrides(&T::onNeedMRegisterfail, &P::onNeedMRegisterfail)) bits |= OnNeedMRegisterfail;
    if (overrides(&T::onNeedMRegisterError, &P::onNeedMRegisterError)) bits |= OnNeedMRegisterError;
    return bits;
  }
}
