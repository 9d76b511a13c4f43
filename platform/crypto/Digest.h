#pragma once
// Message digests (MD5, SHA-1, SHA-2) as bytes or hexadecimal text.
// A text is digested as its bytes, which in this code base are UTF-8.
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace kit {

class Digest {
 public:
  enum class Algorithm { Md5, Sha1, Sha224, Sha256, Sha384, Sha512 };

  // 16, 20, 28, 32, 48 or 64 bytes.
  static std::size_t size(Algorithm algorithm);

  static Bytes of(Algorithm algorithm, const Bytes& data);
  static Bytes of(Algorithm algorithm, std::string_view text);

  // Two lower-case hexadecimal digits per byte ("%02x").
  static std::string hexOf(Algorithm algorithm, const Bytes& data);
  static std::string hexOf(Algorithm algorithm, std::string_view text);

  static Bytes md5(std::string_view text) { return of(Algorithm::Md5, text); }
  static Bytes sha1(std::string_view text) { return of(Algorithm::Sha1, text); }
  static Bytes sha256(std::string_view text) { return of(Algorithm::Sha256, text); }
  static std::string md5Hex(std::string_view text) { return hexOf(Algorithm::Md5, text); }
  static std::string sha1Hex(std::string_view text) { return hexOf(Algorithm::Sha1, text); }
  static std::string sha256Hex(std::string_view text) { return hexOf(Algorithm::Sha256, text); }
};

}  // namespace kit
