#include "crypto/Des.h"

#include <nettle/des.h>

#include <algorithm>

#include "crypto/Pkcs7.h"

namespace kit {

namespace {

// Key schedules, kept per thread for the last few keys used: requests are
// sealed under the session key and their headers under the header key,
// again and again.
const des_ctx& contextFor(const Des::Key& key) {
  struct Schedule {
    Des::Key key;
    des_ctx ctx;
  };
  constexpr std::size_t kKept = 4;
  thread_local Schedule kept[kKept];
  thread_local std::size_t count = 0, next = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (kept[i].key == key) return kept[i].ctx;
  Schedule& made = kept[next];
  next = (next + 1) % kKept;
  count = std::min(count + 1, kKept);
  // Returns 0 for a weak key but sets the context up all the same; the
  // phone's cipher accepts weak keys too.
  (void)des_set_key(&made.ctx, key.data());
  made.key = key;
  return made.ctx;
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
