#pragma once
// PKCS#7 block padding, shared by the DES and AES modes.
#include <cstddef>
#include <optional>

#include "foundation/Bytes.h"

namespace kit {

class Pkcs7 {
 public:
  // Appends 1 to blockSize bytes, each holding the pad count; a whole block
  // when the input already fills its last block. blockSize is 1 to 255.
  static Bytes pad(const Bytes& data, std::size_t blockSize);

  // Strips the padding that pad() adds. Fails when the length is zero or not a
  // multiple of blockSize, or the pad count or any pad byte is wrong.
  static std::optional<Bytes> unpad(const Bytes& data, std::size_t blockSize);
};

}  // namespace kit
