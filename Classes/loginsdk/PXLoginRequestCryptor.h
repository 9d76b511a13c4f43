#pragma once
// Per-request keys and the body text of encrypted login packets.
//
// A request body is the Base64 text (kPXLoginBase64Packet) of the key's 16
// ASCII bytes followed by the TEA cipher text of the packet; the reply comes
// back as the Base64 text of a cipher text under the same key, without the
// key in front. Keys are secrets: never log one. Stateless; any thread.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

class PXLoginRequestCryptor {
 public:
  // 16 characters from "0-9a-zA-Z", drawn from the kernel's generator.
  static std::string getRandomKey();

  // The request body text; nil only when no working memory can be had.
  static std::optional<std::string> encryptMsg_key(const kit::Bytes& packet, std::string_view key);
  // The plain packet of a reply body text, or nil when it doesn't decrypt
  // under the key (see teaDecrypt).
  static std::optional<kit::Bytes> decryptMsg_key(std::string_view text, std::string_view key);
  // The Base64 text of the cipher text alone, without the key in front.
  static std::optional<std::string> encryptData_key(const kit::Bytes& data, std::string_view key);

  // The 16 key bytes of a key text: its first 16 UTF-8 bytes, zero-filled
  // when shorter.
  static kit::Bytes keyBytes(std::string_view key);
};
