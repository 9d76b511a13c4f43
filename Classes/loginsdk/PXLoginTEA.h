#pragma once
// The login packets' block cipher: TEA with 16 rounds on big-endian words,
// run in the account service's chaining mode with random padding. The key
// is 16 bytes, a block 8.
//
// Cipher text layout: one head byte (random, low 3 bits = pad count), pad
// random bytes, 2 random bytes, the plain bytes, 7 zero bytes; chained so
// that each block depends on the previous cipher and plain blocks.
// Stateless; safe from any thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

inline constexpr std::size_t kTeaKeyLength = 16;
inline constexpr std::size_t kTeaBlockLength = 8;

// `in` and `out` may be the same 8 bytes.
void teaEncryptBlock(const std::uint8_t* in, const std::uint8_t* key, std::uint8_t* out);
void teaDecryptBlock(const std::uint8_t* in, const std::uint8_t* key, std::uint8_t* out);

// Cipher length of `plainLength` bytes: plainLength + 10 rounded up to a
// multiple of 8.
std::size_t teaEncryptedLength(std::size_t plainLength);

// Fills its span with the cipher's random head, pad and salt bytes.
using TeaRandomBytes = std::function<void(std::span<std::uint8_t>)>;

// Writes teaEncryptedLength(length) bytes to `out` and stores that count in
// *outLength. The random bytes come from the kernel's generator, or from
// `random` when given (fixed pads for known-answer checks).
void teaEncrypt(const std::uint8_t* plain, std::size_t length, const std::uint8_t* key, std::uint8_t* out,
                std::size_t* outLength);
void teaEncrypt(const std::uint8_t* plain, std::size_t length, const std::uint8_t* key, std::uint8_t* out,
                std::size_t* outLength, const TeaRandomBytes& random);

// *outLength holds the capacity of `out` on entry and the plain length on
// success. Returns 1 on success; 0 when the cipher is shorter than 16 bytes
// or not a multiple of 8, when its pad leaves no room or the plain text
// wouldn't fit, or when the 7 trailing bytes don't decrypt to zero (a wrong
// key, as a rule). Never reads past `length` input bytes nor writes past the
// capacity; on failure the output is not to be used.
int teaDecrypt(const std::uint8_t* cipher, std::size_t length, const std::uint8_t* key, std::uint8_t* out,
               std::size_t* outLength);
