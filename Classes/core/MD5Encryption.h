#pragma once
// The checksum of sealed parameters and the password digest of the login
// SDK. Stateless; callable from any thread.
#include <optional>
#include <string>

class MD5Encryption {
 public:
  // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes;
  // nil for a missing or empty text.
  static std::optional<std::string> strWithMD5(const std::optional<std::string>& text);
};
