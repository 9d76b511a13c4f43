#pragma once
// Descrambles the game's data files: each byte exclusive-or one byte of a
// 32-byte key, the key repeating. The key is the build setting
// "GameFileScrambleKey", shared with whatever writes the data files.
#include <cstddef>
#include <cstdint>

#include "foundation/Bytes.h"

class CEncrypt {
 public:
  CEncrypt() = delete;

  // A new buffer of len bytes; empty when the key setting is missing.
  static kit::Bytes decryptBytes_len(const std::uint8_t* bytes, std::size_t len);
  static constexpr const char* kKeySetting = "GameFileScrambleKey";
};
