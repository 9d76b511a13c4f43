#include "crypto/Des.h"

#include <nettle/des.h>

#include <algorithm>

#include "crypto/Pkcs7.h"

namespace kit {

namespace {

des_ctx contextFor(const Des::Key& key) {
  des_ctx ctx;
  // Returns 0 for a weak key but sets the context up all the same; the phone's
  // cipher accepts weak keys too.
  (void)des_set_key(&ctx, key.data());
  return ctx;
}

}  // namespace

Des::Key Des::keyFromText(std::string_view keyText) {
  Key key{};
  std::copy_n(keyText.begin(), std::min(keyText.size(), kKeySize), key.begin());
  return key;
}

Bytes Des::encryptEcb(const Bytes& plain, const Key& key) {
  Bytes data = Pkcs7::pad(plain, kBlockSize);
  const des_ctx ctx = contextFor(key);
  des_encrypt(&ctx, data.size(), data.data(), data.data());
  return data;
}

std::optional<Bytes> Des::decryptEcb(const Bytes& cipher, const Key& key) {
  if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
  Bytes data(cipher.size());
  const des_ctx ctx = contextFor(key);
  des_decrypt(&ctx, data.size(), data.data(), cipher.data());
  return Pkcs7::unpad(data, kBlockSize);
}

}  // namespace kit
