#pragma once
// AES of raw data under a text key. Stateless; any thread.
//
// Despite the names, AES-128: the key is the text's UTF-8 bytes (at most 32)
// zero-padded, of which the first 16 take part. ECB, PKCS#7.
#include <optional>
#include <string_view>

#include "foundation/Bytes.h"

class NSDataZuAdditions {
 public:
  static std::optional<kit::Bytes> AES256EncryptWithKey(const kit::Bytes& data, std::string_view key);
  // Nil for an empty cipher, a length that is not whole blocks, or bad padding.
  static std::optional<kit::Bytes> AES256DecryptWithKey(const kit::Bytes& data, std::string_view key);
};
