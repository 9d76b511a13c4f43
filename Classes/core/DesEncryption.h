#pragma once
// DES texts of the mobile-office requests: the sealed parameters (under the
// per-login session key) and the identity headers and web-page trust proof
// (under the header key). Stateless; callable from any thread.
//
// Key rule: the first 8 bytes of the key text's UTF-8 form; the rest of a
// longer key takes no part, a shorter one is filled with zero bytes (the
// server fills it the same way). DES-ECB, no IV, PKCS#7 padding.
#include <optional>
#include <string>
#include <string_view>

class DesEncryption {
 public:
  // The cipher of a plain text must fit this many bytes, so a plain text of
  // at most kMaxCipherBytes - 1 bytes can be sealed.
  static constexpr std::size_t kMaxCipherBytes = 9024;
  // What decryption reads into: a longer cipher text is refused.
  static constexpr std::size_t kMaxDecryptBytes = 1024;

  // Standard Base64 (one line, padded) of the cipher of the text's UTF-8
  // bytes; byte sequences that are not UTF-8 are dropped first. Nil when the
  // cipher would exceed kMaxCipherBytes.
  static std::optional<std::string> encryptUseDES_key(std::string_view text, std::string_view key);

  // The plain text of a Base64 cipher text. Nil when the Base64 is malformed,
  // the cipher is empty, longer than kMaxDecryptBytes or does not open under
  // the key, or the plain bytes are not UTF-8; never a partial text.
  static std::optional<std::string> decryptUseDES_key(std::string_view base64, std::string_view key);

  // Whether a plain text of this many bytes (already UTF-8 only) can be sealed.
  static bool fitsCipher(std::size_t plainBytes);

  // The text with every byte sequence that is not well-formed UTF-8 left
  // out (what the phone's UTF-8 conversion drops).
  static std::string utf8Only(std::string_view text);
};
