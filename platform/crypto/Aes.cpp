/*
 * Encrypts and decrypts byte buffers with Nettle's AES, in ECB or CBC mode. The public calls only
 * choose a mode; encrypt() pads before the shared run(), and decrypt() checks the length before it
 * and strips the padding after it. Failures come back as an empty optional, and no state is kept
 * between calls.
 */
#include "crypto/Aes.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nettle/nettle-meta.h>

#include <algorithm>

#include "crypto/Pkcs7.h"

namespace kit {

namespace {

enum class Mode { Ecb, Cbc };
enum class Direction { Encrypt, Decrypt };

// The key's length alone picks the variant: 16, 24 or 32 bytes. The null for other sizes makes
// run() stop before it reads any key bytes.
const nettle_cipher* cipherForKey(const Bytes& key) {
  switch (key.size()) {
    case AES128_KEY_SIZE: return &nettle_aes128;
    case AES192_KEY_SIZE: return &nettle_aes192;
    case AES256_KEY_SIZE: return &nettle_aes256;
    default: return nullptr;
  }
}

// Runs the block cipher over whole blocks; `data` is already padded (encrypt)
// or checked for length (decrypt).
std::optional<Bytes> run(Mode mode, Direction direction, const Bytes& data, const Bytes& key,
                         const Bytes& iv) {
  const nettle_cipher* cipher = cipherForKey(key);
  if (cipher == nullptr) return std::nullopt;
  // Only CBC looks at the IV, so ECB callers can pass an empty one.
  if (mode == Mode::Cbc && !iv.empty() && iv.size() != Aes::kBlockSize) return std::nullopt;

  // Large enough for the AES-256 schedule, with the alignment the contexts need.
  aes256_ctx storage;
  static_assert(sizeof(aes256_ctx) >= sizeof(aes128_ctx) && sizeof(aes256_ctx) >= sizeof(aes192_ctx));
  void* ctx = &storage;
  const bool encrypt = direction == Direction::Encrypt;
  (encrypt ? cipher->set_encrypt_key : cipher->set_decrypt_key)(ctx, key.data());
  nettle_cipher_func* f = encrypt ? cipher->encrypt : cipher->decrypt;

  // The output is as long as the input, because padding is added or removed outside this function.
  Bytes out(data.size());
  if (mode == Mode::Ecb) {
    f(ctx, data.size(), out.data(), data.data());
  } else {
    // Nettle overwrites the chaining block as it goes, so it works on a local copy and the
    // caller's IV stays unchanged. An empty IV leaves the copy all zero.
    std::uint8_t chain[Aes::kBlockSize] = {};
    if (!iv.empty()) std::copy(iv.begin(), iv.end(), chain);
    (encrypt ? cbc_encrypt : cbc_decrypt)(ctx, f, Aes::kBlockSize, chain, data.size(), out.data(),
                                          data.data());
  }
  return out;
}

std::optional<Bytes> encrypt(Mode mode, const Bytes& plain, const Bytes& key, const Bytes& iv) {
  // Padding is always added: 16 plain bytes become 32, and an empty input becomes one block of 16.
  return run(mode, Direction::Encrypt, Pkcs7::pad(plain, Aes::kBlockSize), key, iv);
}

std::optional<Bytes> decrypt(Mode mode, const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  // Nettle asserts that the length is a whole number of blocks, so this check must come before
  // run().
  if (cipher.empty() || cipher.size() % Aes::kBlockSize != 0) return std::nullopt;
  std::optional<Bytes> padded = run(mode, Direction::Decrypt, cipher, key, iv);
  if (!padded) return std::nullopt;
  return Pkcs7::unpad(*padded, Aes::kBlockSize);
}

}  // namespace

Bytes Aes::bytesFromText(std::string_view text, std::size_t size) {
  // "abc" with size 16 gives three bytes and 13 zeros; a longer text is cut at `size` bytes, even
  // inside a multi-byte character.
  Bytes out(size, 0);
  std::copy_n(text.begin(), std::min(text.size(), size), out.begin());
  return out;
}

std::optional<Bytes> Aes::encryptEcb(const Bytes& plain, const Bytes& key) {
  return encrypt(Mode::Ecb, plain, key, {});
}

std::optional<Bytes> Aes::decryptEcb(const Bytes& cipher, const Bytes& key) {
  return decrypt(Mode::Ecb, cipher, key, {});
}

std::optional<Bytes> Aes::encryptCbc(const Bytes& plain, const Bytes& key, const Bytes& iv) {
  return encrypt(Mode::Cbc, plain, key, iv);
}

std::optional<Bytes> Aes::decryptCbc(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  return decrypt(Mode::Cbc, cipher, key, iv);
}

}  // namespace kit
