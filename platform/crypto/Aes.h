#pragma once
// AES in ECB and CBC mode with PKCS#7 padding, for the login SDK's text
// encryption helpers.
//
// Keys are 16, 24 or 32 bytes (AES-128, -192, -256); any other size fails, as
// the phone's cipher reports a key-size error. A CBC IV is 16 bytes, or empty
// for an all-zero IV (what the phone's cipher uses when given no IV); any other
// size fails.
#include <cstddef>
#include <optional>
#include <string_view>

#include "foundation/Bytes.h"

namespace kit {

class Aes {
 public:
  static constexpr std::size_t kBlockSize = 16;

  // The first `size` bytes of the text's UTF-8 form, zero-filled when shorter:
  // how a key or IV text becomes the fixed-size buffer the cipher reads.
  static Bytes bytesFromText(std::string_view text, std::size_t size = kBlockSize);

  static std::optional<Bytes> encryptEcb(const Bytes& plain, const Bytes& key);
  // Also fails on an empty cipher text, a length that isn't a multiple of 16
  // or bad padding.
  static std::optional<Bytes> decryptEcb(const Bytes& cipher, const Bytes& key);

  static std::optional<Bytes> encryptCbc(const Bytes& plain, const Bytes& key, const Bytes& iv = {});
  static std::optional<Bytes> decryptCbc(const Bytes& cipher, const Bytes& key, const Bytes& iv = {});
};

}  // namespace kit
