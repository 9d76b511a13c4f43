#pragma once
// What a list box tells its delegate when a value is chosen: the chosen
// name, its code and the box's tag. Optional: the box calls it only when the
// delegate's class overrides it (implementedBy, taken when the delegate is
// set). The box holds its delegate weakly; calls arrive on the main thread.
#include <optional>
#include <string>
#include <type_traits>

#include "ui/Protocol.h"

class QoListBoxDelegate {
 public:
  enum Operation : unsigned {
    DelegateTransferListBoxName_withVale_wihtStateTag = 1u << 0,
    All = (1u << 1) - 1,
  };

  virtual ~QoListBoxDelegate() = default;
  virtual void delegateTransferListBoxName_withVale_wihtStateTag(const std::string& name,
                                                                 const std::optional<std::string>& value, int tag) {}

  // The optional operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned QoListBoxDelegate::implementedBy() {
  using P = QoListBoxDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::delegateTransferListBoxName_withVale_wihtStateTag,
                  &P::delegateTransferListBoxName_withVale_wihtStateTag))
      bits |= DelegateTransferListBoxName_withVale_wihtStateTag;
    return bits;
  }
}
