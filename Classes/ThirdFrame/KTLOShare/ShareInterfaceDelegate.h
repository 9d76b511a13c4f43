#pragma once
// What the share dispatcher tells its delegate: one yes or no per share.
// Optional: the dispatcher calls it only when the delegate's class overrides
// it (implementedBy, taken when the delegate is set). Calls arrive on the
// main thread.
#include <type_traits>

#include "ui/Protocol.h"

class ShareInterfaceDelegate {
 public:
  enum Operation : unsigned {
    ShareResult = 1u << 0,
    All = (1u << 1) - 1,
  };

  virtual ~ShareInterfaceDelegate() = default;
  virtual void shareResult(bool succeeded) {}

  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned ShareInterfaceDelegate::implementedBy() {
  using P = ShareInterfaceDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    return overrides(&T::shareResult, &P::shareResult) ? unsigned(ShareResult) : 0u;
  }
}
