/*
 * Encrypts and decrypts login packets with a 16-round TEA block cipher, chained so that a block
 * depends on the ones before it. encrypt frames the data with a head byte, padding, two random
 * bytes and seven closing zeros, then enciphers block by block. decrypt undoes the chain, reads
 * the pad length from the head byte and uses the zeros to tell a wrong key or damaged text. Both
 * carry two chaining values, the previous cipher block and the previous cipher input, which start
 * as zeros.
 */
#include "server/accounts/AccountTea.h"

#include <array>
#include <cstdint>

#include "crypto/SecureRandom.h"

namespace loopback {

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
constexpr int kRounds = 16;
constexpr std::size_t kBlock = 8;
constexpr std::size_t kZeroTail = 7;

using Block = std::array<std::uint8_t, kBlock>;

std::uint32_t word(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void putWord(std::uint32_t value, std::uint8_t* p) {
  p[0] = static_cast<std::uint8_t>(value >> 24);
  p[1] = static_cast<std::uint8_t>(value >> 16);
  p[2] = static_cast<std::uint8_t>(value >> 8);
  p[3] = static_cast<std::uint8_t>(value);
}

struct Key {
  std::uint32_t k[4];
  // Reads bytes 0 to 15 as four big-endian words; the caller must pass at least 16.
  explicit Key(const kit::Bytes& bytes) {
    for (int i = 0; i < 4; ++i) k[i] = word(bytes.data() + 4 * i);
  }
};

Block encipher(const Block& in, const Key& key) {
  std::uint32_t y = word(in.data()), z = word(in.data() + 4), sum = 0;
  for (int i = 0; i < kRounds; ++i) {
    sum += kDelta;
    y += ((z << 4) + key.k[0]) ^ (z + sum) ^ ((z >> 5) + key.k[1]);
    z += ((y << 4) + key.k[2]) ^ (y + sum) ^ ((y >> 5) + key.k[3]);
  }
  Block out{};
  putWord(y, out.data());
  putWord(z, out.data() + 4);
  return out;
}

Block decipher(const Block& in, const Key& key) {
  // Starts from the sum encipher ends with, 16 times kDelta modulo 2^32, which is 0xE3779B90; the
  // rounds then run backwards, z before y.
  std::uint32_t y = word(in.data()), z = word(in.data() + 4), sum = kDelta * kRounds;
  for (int i = 0; i < kRounds; ++i) {
    z -= ((y << 4) + key.k[2]) ^ (y + sum) ^ ((y >> 5) + key.k[3]);
    y -= ((z << 4) + key.k[0]) ^ (z + sum) ^ ((z >> 5) + key.k[1]);
    sum -= kDelta;
  }
  Block out{};
  putWord(y, out.data());
  putWord(z, out.data() + 4);
  return out;
}

Block blockAt(const kit::Bytes& bytes, std::size_t at) {
  Block b{};
  for (std::size_t i = 0; i < kBlock; ++i) b[i] = bytes[at + i];
  return b;
}

Block exclusiveOr(const Block& a, const Block& b) {
  Block out{};
  for (std::size_t i = 0; i < kBlock; ++i) out[i] = a[i] ^ b[i];
  return out;
}

}  // namespace

kit::Bytes AccountTea::encrypt(const kit::Bytes& plain, const kit::Bytes& key) {
  // Pads so that 1 + pad + 2 + size + 7 is a multiple of 8: 5 plain bytes give 15 % 8 = 7, so pad
  // 1 and 16 bytes in total; 6 give pad 0.
  std::size_t pad = (plain.size() + 10) % kBlock;
  if (pad != 0) pad = kBlock - pad;
  kit::Bytes noise = kit::SecureRandom::bytes(1 + pad + 2);
  kit::Bytes stream;
  // The low three bits carry the pad length, 0 to 7; the upper five stay random.
  stream.push_back(static_cast<std::uint8_t>((noise[0] & 0xF8) | pad));
  stream.insert(stream.end(), noise.begin() + 1, noise.end());
  stream.insert(stream.end(), plain.begin(), plain.end());
  stream.insert(stream.end(), kZeroTail, 0);

  const Key k(key);
  kit::Bytes out;
  Block previousCipher{}, previousMixed{};
  for (std::size_t at = 0; at < stream.size(); at += kBlock) {
    const Block mixed = exclusiveOr(blockAt(stream, at), previousCipher);
    const Block cipher = exclusiveOr(encipher(mixed, k), previousMixed);
    out.insert(out.end(), cipher.begin(), cipher.end());
    previousCipher = cipher;
    previousMixed = mixed;
  }
  return out;
}

std::optional<kit::Bytes> AccountTea::decrypt(const kit::Bytes& cipher, const kit::Bytes& key) {
  if (cipher.size() < 2 * kBlock || cipher.size() % kBlock != 0) return std::nullopt;
  const Key k(key);
  kit::Bytes stream;
  Block previousCipher{}, previousMixed{};
  for (std::size_t at = 0; at < cipher.size(); at += kBlock) {
    const Block c = blockAt(cipher, at);
    const Block mixed = decipher(exclusiveOr(c, previousMixed), k);
    const Block plain = exclusiveOr(mixed, previousCipher);
    stream.insert(stream.end(), plain.begin(), plain.end());
    previousCipher = c;
    previousMixed = mixed;
  }
  const std::size_t pad = stream[0] & 7;
  // With 16 bytes of cipher text a pad of 7 would need 17, and the subtraction below would wrap
  // around.
  if (cipher.size() < pad + 10) return std::nullopt;
  const std::size_t head = 1 + pad + 2;
  const std::size_t length = cipher.size() - pad - 10;
  for (std::size_t i = head + length; i < stream.size(); ++i) {
    if (stream[i] != 0) return std::nullopt;
  }
  return kit::Bytes(stream.begin() + static_cast<std::ptrdiff_t>(head),
                    stream.begin() + static_cast<std::ptrdiff_t>(head + length));
}

}  // namespace loopback
