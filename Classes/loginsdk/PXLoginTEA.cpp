#include "loginsdk/PXLoginTEA.h"

#include <array>
#include <cstring>

#include "crypto/SecureRandom.h"

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr int kRounds = 16;
constexpr std::size_t kHeadAndSalt = 3;  // head byte + 2 salt bytes
constexpr std::size_t kTrailingZeros = 7;
constexpr std::size_t kOverhead = kHeadAndSalt + kTrailingZeros;

using Block = std::array<std::uint8_t, kTeaBlockLength>;

std::uint32_t word(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void putWord(std::uint32_t v, std::uint8_t* p) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

Block xorOf(const Block& a, const Block& b) {
  Block r;
  for (std::size_t i = 0; i < kTeaBlockLength; ++i) r[i] = a[i] ^ b[i];
  return r;
}

Block encrypted(const Block& in, const std::uint8_t* key) {
  Block out;
  teaEncryptBlock(in.data(), key, out.data());
  return out;
}

Block decrypted(const Block& in, const std::uint8_t* key) {
  Block out;
  teaDecryptBlock(in.data(), key, out.data());
  return out;
}

std::size_t padFor(std::size_t plainLength) {
  const std::size_t rest = (plainLength + kOverhead) % kTeaBlockLength;
  return rest == 0 ? 0 : kTeaBlockLength - rest;
}

}  // namespace

void teaEncryptBlock(const std::uint8_t* in, const std::uint8_t* key, std::uint8_t* out) {
  std::uint32_t y = word(in), z = word(in + 4);
  const std::uint32_t k0 = word(key), k1 = word(key + 4), k2 = word(key + 8), k3 = word(key + 12);
  std::uint32_t sum = kDelta;
  for (int i = 0; i < kRounds; ++i) {
    y += ((z << 4) + k0) ^ (z + sum) ^ ((z >> 5) + k1);
    z += ((y << 4) + k2) ^ (y + sum) ^ ((y >> 5) + k3);
    sum += kDelta;
  }
  putWord(y, out);
  putWord(z, out + 4);
}

void teaDecryptBlock(const std::uint8_t* in, const std::uint8_t* key, std::uint8_t* out) {
  std::uint32_t y = word(in), z = word(in + 4);
  const std::uint32_t k0 = word(key), k1 = word(key + 4), k2 = word(key + 8), k3 = word(key + 12);
  std::uint32_t sum = kDelta * kRounds;  // 0xE3779B90 modulo 2^32
  for (int i = 0; i < kRounds; ++i) {
    z -= ((y << 4) + k2) ^ (y + sum) ^ ((y >> 5) + k3);
    y -= ((z << 4) + k0) ^ (z + sum) ^ ((z >> 5) + k1);
    sum -= kDelta;
  }
  putWord(y, out);
  putWord(z, out + 4);
}

std::size_t teaEncryptedLength(std::size_t plainLength) { return plainLength + kOverhead + padFor(plainLength); }

void teaEncrypt(const std::uint8_t* plain, std::size_t length, const std::uint8_t* key, std::uint8_t* out,
                std::size_t* outLength) {
  teaEncrypt(plain, length, key, out, outLength, [](std::span<std::uint8_t> bytes) { kit::SecureRandom::fill(bytes); });
}

void teaEncrypt(const std::uint8_t* plain, std::size_t length, const std::uint8_t* key, std::uint8_t* out,
                std::size_t* outLength, const TeaRandomBytes& random) {
  const std::size_t pad = padFor(length);
  std::array<std::uint8_t, kHeadAndSalt + kTeaBlockLength> noise{};
  const std::size_t noiseLength = kHeadAndSalt + pad;
  random(std::span<std::uint8_t>(noise.data(), noiseLength));
  noise[0] = static_cast<std::uint8_t>((noise[0] & 0xF8) | pad);

  const std::size_t total = teaEncryptedLength(length);
  // Byte i of the plain stream: noise, the plain bytes, then zeros.
  auto streamByte = [&](std::size_t i) -> std::uint8_t {
    if (i < noiseLength) return noise[i];
    i -= noiseLength;
    return i < length ? plain[i] : 0;
  };

  Block previousCipher{}, previousMixed{};
  for (std::size_t at = 0; at < total; at += kTeaBlockLength) {
    Block block;
    for (std::size_t i = 0; i < kTeaBlockLength; ++i) block[i] = streamByte(at + i);
    const Block mixed = xorOf(block, previousCipher);
    const Block cipher = xorOf(encrypted(mixed, key), previousMixed);
    std::memcpy(out + at, cipher.data(), kTeaBlockLength);
    previousCipher = cipher;
    previousMixed = mixed;
  }
  *outLength = total;
}

int teaDecrypt(const std::uint8_t* cipher, std::size_t length, const std::uint8_t* key, std::uint8_t* out,
               std::size_t* outLength) {
  if (length < 2 * kTeaBlockLength || length % kTeaBlockLength != 0) return 0;

  Block first;
  std::memcpy(first.data(), cipher, kTeaBlockLength);
  Block mixed = decrypted(first, key);
  const std::size_t pad = mixed[0] & 7;
  if (length < pad + kOverhead) return 0;
  const std::size_t plainLength = length - pad - kOverhead;
  if (plainLength > *outLength) return 0;

  const std::size_t plainStart = kHeadAndSalt + pad;
  const std::size_t zerosStart = plainStart + plainLength;
  Block previousCipher{};
  for (std::size_t at = 0;;) {
    // The plain stream block at `at` is mixed XOR the previous cipher block.
    for (std::size_t i = 0; i < kTeaBlockLength; ++i) {
      const std::size_t pos = at + i;
      const std::uint8_t byte = mixed[i] ^ previousCipher[i];
      if (pos >= zerosStart) {
        if (byte != 0) return 0;
      } else if (pos >= plainStart) {
        out[pos - plainStart] = byte;
      }
    }
    std::memcpy(previousCipher.data(), cipher + at, kTeaBlockLength);
    at += kTeaBlockLength;
    if (at >= length) break;
    Block next;
    std::memcpy(next.data(), cipher + at, kTeaBlockLength);
    mixed = decrypted(xorOf(next, mixed), key);
  }
  *outLength = plainLength;
  return 1;
}
