#pragma once
// Single DES in ECB mode with PKCS#7 padding: the cipher that seals the
// mobile-office requests, their identity headers and the web pages' trust proof.
//
// Key rule: the cipher reads exactly 8 bytes from the key buffer, so a text key
// contributes the first 8 bytes of its UTF-8 form and the rest of a longer text
// takes no part (an 11-character key and its first 8 characters encrypt alike).
// A shorter text is filled with zero bytes: the phone would read on past the
// text's terminator, whose first byte is zero; zero-filling makes that defined.
// Parity bits are ignored and weak keys are accepted, as the phone's call does.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/Bytes.h"

namespace kit {

class Des {
 public:
  static constexpr std::size_t kKeySize = 8;
  static constexpr std::size_t kBlockSize = 8;
  using Key = std::array<std::uint8_t, kKeySize>;

  // The key a text gives under the key rule above.
  static Key keyFromText(std::string_view keyText);

  // Always one block longer than the plain text rounded down to whole blocks
  // (the empty text gives one block of padding).
  static Bytes encryptEcb(const Bytes& plain, const Key& key);
  // The same for the bytes of a text, without a copy of them first.
  static Bytes encryptEcbText(std::string_view plain, const Key& key);

  // Fails on an empty cipher text, a length that isn't a multiple of 8 or bad
  // padding (which is what a wrong key gives, as a rule).
  static std::optional<Bytes> decryptEcb(const Bytes& cipher, const Key& key);
};

}  // namespace kit
