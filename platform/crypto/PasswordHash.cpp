/*
 * Turns a secret into a text that carries all that is needed to check it again. hash() draws a
 * salt and leaves the rest to hashWithSalt(), which derives the digest and joins the fields.
 * verify() takes them apart through parse() and derives afresh with the stored salt and count, so
 * texts made with another iteration count still verify.
 */
#include "crypto/PasswordHash.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "crypto/Base64.h"
#include "crypto/SecureRandom.h"

namespace kit {

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr char kSeparator = '$';

struct Stored {
  unsigned iterations = 0;
  Bytes salt;
  Bytes digest;
};

// Empty fields are kept: "a$$b" gives three parts and an empty text gives one, which makes the
// field count in parse() exact. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<unsigned> parseIterations(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end check is what refuses
  // "100x"; an overflow arrives as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > PasswordHash::kMaxIterations) return std::nullopt;
  return value;
}

std::optional<Stored> parse(std::string_view text) {
  const std::vector<std::string_view> parts = split(text, kSeparator);
  if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
  Stored stored;
  const std::optional<unsigned> iterations = parseIterations(parts[1]);
  std::optional<Bytes> salt = Base64::decode(parts[2]);
  std::optional<Bytes> digest = Base64::decode(parts[3]);
  // verify() compares kDigestSize bytes of this digest, so a shorter one would be read past its
  // end.
  if (!iterations || !salt || !digest || digest->size() != PasswordHash::kDigestSize) {
    return std::nullopt;
  }
  stored.iterations = *iterations;
  stored.salt = std::move(*salt);
  stored.digest = std::move(*digest);
  return stored;
}

}  // namespace

std::string PasswordHash::hash(std::string_view secret, unsigned iterations) {
  return hashWithSalt(secret, SecureRandom::bytes(kSaltSize), iterations);
}

std::string PasswordHash::hashWithSalt(std::string_view secret, const Bytes& salt, unsigned iterations) {
  // Clamping before the count is written keeps it within what parseIterations() accepts; otherwise
  // verify() would refuse the text.
  iterations = std::clamp(iterations, 1u, kMaxIterations);
  const Bytes digest = pbkdf2Sha256(secret, salt, iterations, kDigestSize);
  std::string out(kScheme);
  out += kSeparator;
  out += std::to_string(iterations);
  out += kSeparator;
  out += Base64::encode(salt);
  out += kSeparator;
  out += Base64::encode(digest);
  return out;
}

bool PasswordHash::verify(std::string_view secret, std::string_view stored) {
  const std::optional<Stored> parsed = parse(stored);
  if (!parsed) return false;
  const Bytes digest = pbkdf2Sha256(secret, parsed->salt, parsed->iterations, kDigestSize);
  return memeql_sec(digest.data(), parsed->digest.data(), kDigestSize) != 0;
}

Bytes PasswordHash::pbkdf2Sha256(std::string_view secret, const Bytes& salt, unsigned iterations,
                                 std::size_t length) {
  Bytes out(length);
  iterations = std::max(iterations, 1u);  // nettle asserts on zero
  pbkdf2_hmac_sha256(secret.size(), reinterpret_cast<const std::uint8_t*>(secret.data()), iterations,
                     salt.size(), salt.data(), out.size(), out.data());
  return out;
}

}  // namespace kit
