#pragma once
// What a numbered-request object (NetworkRequest) tells its delegate, on
// the thread that sent the request (the main thread): a transport failure,
// and, optionally, that nothing was sent for want of a network. The request
// object holds its delegate weakly and calls initializeSelf only when the
// delegate's class overrides it (implementedBy, taken when it is set).
#include <string>
#include <type_traits>

#include "ui/Protocol.h"

class NetworkDelegate {
 public:
  enum Operation : unsigned {
    InitializeSelf = 1u << 0,
    All = (1u << 1) - 1,
  };

  virtual ~NetworkDelegate() = default;
  // The request of this pace, as a decimal text ("130"), got no reply.
  virtual void baseHide(const std::string& pace) = 0;
  // The request was not sent: no network.
  virtual void initializeSelf() {}

  // The optional operations T overrides (publicly); every one for the protocol itself.
  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned NetworkDelegate::implementedBy() {
  using P = NetworkDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::initializeSelf, &P::initializeSelf)) bits |= InitializeSelf;
    return bits;
  }
}
