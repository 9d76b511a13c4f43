/*
 * Descrambles a buffer by exclusive-or with a repeating key, an operation that is its own inverse.
 */
#include "CEncrypt.h"

#include "foundation/BuildSettings.h"
#include "foundation/Log.h"

kit::Bytes CEncrypt::decryptBytes_len(const std::uint8_t* bytes, std::size_t len) {
  const std::string key = kit::BuildSettings::get(kKeySetting);
  if (key.size() != 32) {
    kit::Log::error("game", "the game files' scrambling key is not set to 32 characters");
    return {};
  }
  kit::Bytes out(len);
  // Byte 33 meets key[1], since 33 % 32 is 1.
  for (std::size_t j = 0; j < len; ++j) out[j] = bytes[j] ^ static_cast<std::uint8_t>(key[j % 32]);
  return out;
}
