#include "core/NSDataZuAdditions.h"

#include "crypto/Aes.h"

namespace {

kit::Bytes keyOf(std::string_view key) { return kit::Aes::bytesFromText(key, kit::Aes::kBlockSize); }

}  // namespace

std::optional<kit::Bytes> NSDataZuAdditions::AES256EncryptWithKey(const kit::Bytes& data, std::string_view key) {
  return kit::Aes::encryptEcb(data, keyOf(key));
}

std::optional<kit::Bytes> NSDataZuAdditions::AES256DecryptWithKey(const kit::Bytes& data, std::string_view key) {
  return kit::Aes::decryptEcb(data, keyOf(key));
}
