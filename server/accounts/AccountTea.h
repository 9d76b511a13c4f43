#pragma once
// The account service's side of the login packet cipher: 16-round TEA on
// big-endian words, chained with a random head and seven zero bytes at the
// end. Written here from the wire format, apart from the app's own cipher,
// so that a fault in one is not mirrored by the other. Stateless.
#include <optional>

#include "foundation/Bytes.h"

namespace loopback {

class AccountTea {
 public:
  static constexpr std::size_t kKeyLength = 16;

  // The cipher text of `plain` under the 16-byte key.
  static kit::Bytes encrypt(const kit::Bytes& plain, const kit::Bytes& key);
  // The plain bytes, or nullopt when the text is not a whole cipher text
  // under the key (too short, not whole blocks, a bad pad, or trailing
  // bytes that are not zero).
  static std::optional<kit::Bytes> decrypt(const kit::Bytes& cipher, const kit::Bytes& key);
};

}  // namespace loopback
