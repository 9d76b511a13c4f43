#pragma once
// Unpredictable bytes from the kernel's generator, for salts and keys.
// Safe to call from any thread.
#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/Bytes.h"

namespace kit {

class SecureRandom {
 public:
  static Bytes bytes(std::size_t count);

  // Fills the whole buffer. Throws std::system_error only when the kernel
  // has no generator to offer, which no supported system does.
  static void fill(std::span<std::uint8_t> buffer);
};

}  // namespace kit
