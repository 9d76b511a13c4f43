#pragma once
// Salted one-way form of a short secret (the gesture passcode), kept as one
// text: "pbkdf2-sha256$<iterations>$<salt>$<digest>", salt and digest in
// padded standard Base64. Every stored value has its own random salt.
// The text holds no part of the secret itself; it is still not to be logged.
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace kit {

class PasswordHash {
 public:
  static constexpr unsigned kDefaultIterations = 100000;
  // Stored texts asking for more are taken as corrupt rather than hashed.
  static constexpr unsigned kMaxIterations = 10000000;
  static constexpr std::size_t kSaltSize = 16;
  static constexpr std::size_t kDigestSize = 32;

  // A fresh random salt each call, so two hashes of one secret differ.
  static std::string hash(std::string_view secret, unsigned iterations = kDefaultIterations);

  // The same with a given salt; for known-answer checks. The iterations are
  // brought into 1..kMaxIterations.
  static std::string hashWithSalt(std::string_view secret, const Bytes& salt, unsigned iterations);

  // True when `stored` is a text made by hash() and `secret` digests to it.
  // A malformed or corrupt stored text is false, never an error. The digests
  // are compared in constant time.
  static bool verify(std::string_view secret, std::string_view stored);

  // PBKDF2 (RFC 8018) with HMAC-SHA-256; zero iterations count as one.
  static Bytes pbkdf2Sha256(std::string_view secret, const Bytes& salt, unsigned iterations,
                            std::size_t length);
};

}  // namespace kit
