#pragma once
// What the share panel tells its caller: the user chose the text message
// (with the panel's title and address, nil included), and, optionally, the
// yes or no of a share or of the link copy. The panel calls
// shareViewDidShare only when the delegate's class overrides it
// (implementedBy, taken when the delegate is set). Calls arrive on the main
// thread.
#include <optional>
#include <string>
#include <type_traits>

#include "ui/Protocol.h"

class ShareViewDelegate {
 public:
  enum Operation : unsigned {
    ShareViewDidShare = 1u << 0,
    All = (1u << 1) - 1,
  };

  virtual ~ShareViewDelegate() = default;
  virtual void shareWithSMS_url(const std::optional<std::string>& title, const std::optional<std::string>& url) = 0;
  virtual void shareViewDidShare(bool succeeded) {}

  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned ShareViewDelegate::implementedBy() {
  using P = ShareViewDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::shareViewDidShare, &P::shareViewDidShare)) bits |= ShareViewDidShare;
    return bits;
  }
}
