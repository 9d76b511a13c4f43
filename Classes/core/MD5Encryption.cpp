#include "core/MD5Encryption.h"

#include "crypto/Digest.h"

std::optional<std::string> MD5Encryption::strWithMD5(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return kit::Digest::md5Hex(*text);
}
