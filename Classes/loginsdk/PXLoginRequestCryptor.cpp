#include "loginsdk/PXLoginRequestCryptor.h"

#include <algorithm>
#include <array>
#include <new>

#include "crypto/SecureRandom.h"
#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginTEA.h"

namespace {

constexpr char kKeyAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr unsigned kAlphabetSize = 62;
// Bytes at or above this would favour the first characters: drawn again.
constexpr unsigned kUnbiasedLimit = 256 - 256 % kAlphabetSize;

// The key bytes, then the cipher text, when `withKey`.
std::optional<std::string> sealed(const kit::Bytes& plain, std::string_view key, bool withKey) {
  try {
    const kit::Bytes k = PXLoginRequestCryptor::keyBytes(key);
    const std::size_t head = withKey ? kTeaKeyLength : 0;
    kit::Bytes out(head + teaEncryptedLength(plain.size()));
    if (withKey) std::copy(k.begin(), k.end(), out.begin());
    std::size_t cipherLength = 0;
    teaEncrypt(plain.data(), plain.size(), k.data(), out.data() + head, &cipherLength);
    out.resize(head + cipherLength);
    return PXLoginBase64::base64StringFromData_flags(out, kPXLoginBase64Packet);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

kit::Bytes PXLoginRequestCryptor::keyBytes(std::string_view key) {
  kit::Bytes bytes(kTeaKeyLength, 0);
  std::copy_n(key.begin(), std::min(key.size(), kTeaKeyLength), bytes.begin());
  return bytes;
}

std::string PXLoginRequestCryptor::getRandomKey() {
  std::string key;
  std::array<std::uint8_t, 32> pool{};
  while (key.size() < kTeaKeyLength) {
    kit::SecureRandom::fill(pool);
    for (const std::uint8_t byte : pool) {
      if (byte >= kUnbiasedLimit || key.size() == kTeaKeyLength) continue;
      key += kKeyAlphabet[byte % kAlphabetSize];
    }
  }
  return key;
}

std::optional<std::string> PXLoginRequestCryptor::encryptMsg_key(const kit::Bytes& packet, std::string_view key) {
  return sealed(packet, key, true);
}

std::optional<std::string> PXLoginRequestCryptor::encryptData_key(const kit::Bytes& data, std::string_view key) {
  return sealed(data, key, false);
}

std::optional<kit::Bytes> PXLoginRequestCryptor::decryptMsg_key(std::string_view text, std::string_view key) {
  const kit::Bytes cipher = PXLoginBase64::dataFromBase64String_flags(text, kPXLoginBase64Packet);
  const kit::Bytes k = keyBytes(key);
  kit::Bytes plain(cipher.size());
  std::size_t length = plain.size();
  if (teaDecrypt(cipher.data(), cipher.size(), k.data(), plain.data(), &length) != 1) return std::nullopt;
  plain.resize(length);
  return plain;
}
