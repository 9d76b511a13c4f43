/*
 * Seals request texts as Base64 DES and opens them again. Both directions derive the cipher key
 * from the key text on each call and keep nothing between calls. Sealing filters the text to UTF-8
 * first and measures the filtered bytes; opening checks the cipher's size before any decryption
 * and the UTF-8 form after it.
 */
#include "core/DesEncryption.h"

#include <cstdint>
#include <cstring>

#include "crypto/Base64.h"
#include "crypto/Des.h"
#include "foundation/Bytes.h"
#include "foundation/Strings.h"

namespace {

// Length of the well-formed UTF-8 sequence at text[i], or 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) return 1;
  std::size_t length;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) lo = 0xA0;        // no overlong forms
    if (b0 == 0xED) hi = 0x9F;        // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;        // nothing above U+10FFFF
  } else {
    // Bytes 80 to C1 and F5 to FF cannot begin a sequence: stray continuation bytes, overlong
    // two-byte leads and values past the Unicode range.
    return 0;
  }
  // Must come before the reads of the following bytes, which would otherwise run past the end of a
  // cut-off text.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

// Parameter texts are ASCII as a rule: eight bytes at a time settle it.
bool isAscii(std::string_view text) {
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= n; i += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) & 0x80) return false;
  return true;
}

}  // namespace

std::string DesEncryption::utf8Only(std::string_view text) {
  if (isAscii(text) || kit::isValidUTF8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = sequenceLength(text, i);
    if (length == 0) {
      // Skips one byte only, so good text behind a broken lead byte survives: E4 41 loses E4 and
      // keeps "A".
      ++i;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

// With 8-byte blocks, 9023 plain bytes give (1127 + 1) * 8 = 9024 and fit; 9024 give (1128 + 1) *
// 8 = 9032 and are refused.
bool DesEncryption::fitsCipher(std::size_t plainBytes) {
  // PKCS#7 always adds 1 to 8 bytes.
  return (plainBytes / kit::Des::kBlockSize + 1) * kit::Des::kBlockSize <= kMaxCipherBytes;
}

std::optional<std::string> DesEncryption::encryptUseDES_key(std::string_view text, std::string_view key) {
  const std::string plain = utf8Only(text);
  if (!fitsCipher(plain.size())) return std::nullopt;
  return kit::Base64::encode(kit::Des::encryptEcbText(plain, kit::Des::keyFromText(key)));
}

std::optional<std::string> DesEncryption::decryptUseDES_key(std::string_view base64, std::string_view key) {
  const auto cipher = kit::Base64::decode(base64);
  if (!cipher || cipher->empty() || cipher->size() > kMaxDecryptBytes) return std::nullopt;
  const auto plain = kit::Des::decryptEcb(*cipher, kit::Des::keyFromText(key));
  if (!plain) return std::nullopt;
  std::string text = kit::textOf(*plain);
  if (!kit::isValidUTF8(text)) return std::nullopt;
  return text;
}
