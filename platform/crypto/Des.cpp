#include "crypto/Des.h"

#include <nettle/des.h>

#include <algorithm>

#include "crypto/Pkcs7.h"

namespace kit {

namespace {

// The key schedule, kept per thread for the last key used: requests are
// sealed under the same session or header key again and again.
const des_ctx& contextFor(const Des::Key& key) {
  thread_local struct {
    Des::Key key;
    des_ctx ctx;
    bool made = false;
  } last;
  if (!last.made || last.key != key) {
    // Returns 0 for a weak key but sets the context up all the same; the
    // phone's cipher accepts weak keys too.
    (void)des_set_key(&last.ctx, key.data());
    last.key = key;
    last.made = true;
  }
  return last.ctx;
}

// PKCS#7 pads the plain bytes in place; then the blocks are encrypted in place.
Bytes encryptPadded(const std::uint8_t* plain, std::size_t size, const Des::Key& key) {
  const std::size_t pad = Des::kBlockSize - size % Des::kBlockSize;
  Bytes data(size + pad, static_cast<std::uint8_t>(pad));
  std::copy_n(plain, size, data.begin());
  des_encrypt(&contextFor(key), data.size(), data.data(), data.data());
  return data;
}

}  // namespace

Des::Key Des::keyFromText(std::string_view keyText) {
  Key key{};
  std::copy_n(keyText.begin(), std::min(keyText.size(), kKeySize), key.begin());
  return key;
}

Bytes Des::encryptEcb(const Bytes& plain, const Key& key) { return encryptPadded(plain.data(), plain.size(), key); }

Bytes Des::encryptEcbText(std::string_view plain, const Key& key) {
  return encryptPadded(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size(), key);
}

std::optional<Bytes> Des::decryptEcb(const Bytes& cipher, const Key& key) {
  if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
  Bytes data(cipher.size());
  des_decrypt(&contextFor(key), data.size(), data.data(), cipher.data());
  return Pkcs7::unpad(data, kBlockSize);
}

}  // namespace kit
