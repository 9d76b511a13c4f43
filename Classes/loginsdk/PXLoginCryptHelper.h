#pragma once
// Hexadecimal digests and AES text encryption of the login SDK.
//
// The AES operations run AES-128-CBC with PKCS#7 padding; the key and IV are
// the first 16 UTF-8 bytes of their texts, zero-filled when shorter, and the
// cipher text travels as URL-safe unpadded Base64 (kPXLoginBase64UrlText).
// The two-argument forms take the IV text from md5 of the build setting
// "PXLoginAESIVText" (its first 16 hexadecimal digits). Keys are secrets:
// never log one. Stateless; any thread.
#include <optional>
#include <string>
#include <string_view>

class PXLoginCryptHelper {
 public:
  // Lowercase hexadecimal digests of the text's UTF-8 bytes: 32, 40, 56,
  // 64, 96 and 128 digits.
  static std::string md5(std::string_view text);
  static std::string sha1(std::string_view text);
  static std::string sha224(std::string_view text);
  static std::string sha256(std::string_view text);
  static std::string sha384(std::string_view text);
  static std::string sha512(std::string_view text);

  // nil when the cipher reports an error (for decryption also a cipher text
  // that isn't a whole number of blocks, bad padding or a plain text that
  // isn't UTF-8).
  static std::optional<std::string> AESEncrypt_key_iv(std::string_view text, std::string_view key, std::string_view iv);
  static std::optional<std::string> AESDecrypt_key_iv(std::string_view text, std::string_view key, std::string_view iv);
  static std::optional<std::string> AESEncrypt_key(std::string_view text, std::string_view key);
  static std::optional<std::string> AESDecrypt_key(std::string_view text, std::string_view key);

  static constexpr const char* kIVTextSetting = "PXLoginAESIVText";
};
