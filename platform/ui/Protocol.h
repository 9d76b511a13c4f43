#pragma once
// For the protocols of the lists and pickers: whether an adopter's class T
// implements one of the protocol's optional operations. An operation T does
// not override keeps the protocol's own member type, so comparing the types
// of &T::op and &Protocol::op answers it at compile time. T's override must
// be public; the views learn the answers when the adopter is set.
#include <type_traits>

namespace kit::protocol {

template <class Mine, class Theirs>
constexpr bool overrides(Mine, Theirs) {
  return !std::is_same_v<Mine, Theirs>;
}

}  // namespace kit::protocol
