#pragma once
// Hexadecimal text of bytes: two digits per byte, high nibble first.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace kit {

class Hex {
 public:
  enum class Case { Lower, Upper };

  static std::string encode(const Bytes& bytes, Case letterCase = Case::Lower);

  // Accepts either case. Fails on an odd length or any character that isn't a
  // hexadecimal digit (white space included).
  static std::optional<Bytes> decode(std::string_view text);
};

}  // namespace kit
