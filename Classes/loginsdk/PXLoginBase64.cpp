/*
 * Encodes bytes as Base64 text and decodes it back, with flags choosing alphabet, padding and line
 * breaks. Encoding passes either the whole input or one line at a time to encodeChunk; decoding
 * collects four characters into 24 bits and emits three bytes.
 */
#include "loginsdk/PXLoginBase64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrlSafe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// A multiple of 3, so only the last line can have a partial group and padding.
constexpr std::size_t kChunkBytes = 57;  // 76 characters a line

const char* alphabetFor(int flags) { return (flags & kPXLoginBase64UrlSafe) ? kUrlSafe : kStandard; }

// Index of each ASCII byte in the alphabet, -1 for bytes outside it.
std::array<std::int8_t, 128> reverseOf(const char* alphabet) {
  std::array<std::int8_t, 128> table{};
  table.fill(-1);
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}

// A remainder of one byte gives two characters and one of two bytes gives three. The single byte
// 0x4D splits into 19 and 16, "TQ", and padding makes it "TQ==".
void encodeChunk(const std::uint8_t* in, std::size_t count, const char* alphabet, bool pad, std::string& out) {
  std::size_t i = 0;
  for (; i + 3 <= count; i += 3) {
    const std::uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += alphabet[(v >> 6) & 63];
    out += alphabet[v & 63];
  }
  const std::size_t rest = count - i;
  if (rest == 0) return;
  const std::uint32_t v = (in[i] << 16) | (rest == 2 ? in[i + 1] << 8 : 0);
  out += alphabet[(v >> 18) & 63];
  out += alphabet[(v >> 12) & 63];
  if (rest == 2) out += alphabet[(v >> 6) & 63];
  if (pad) out.append(rest == 2 ? 1 : 2, '=');
}

}  // namespace

std::string PXLoginBase64::base64StringFromData_flags(const kit::Bytes& data, int flags) {
  const char* alphabet = alphabetFor(flags);
  const bool pad = !(flags & kPXLoginBase64NoPadding);
  const bool oneLine = flags & kPXLoginBase64OneLine;
  const char* lineBreak = (flags & kPXLoginBase64CrLf) ? "\r\n" : "\n";

  std::string out;
  // Room for the padded text plus two characters per possible break: 58 bytes reserve 80 + 2.
  out.reserve((data.size() + 2) / 3 * 4 + data.size() / kChunkBytes * 2);
  if (oneLine) {
    encodeChunk(data.data(), data.size(), alphabet, pad, out);
    return out;
  }
  for (std::size_t at = 0; at < data.size(); at += kChunkBytes) {
    // The break goes before each line but the first, so the text never ends with one.
    if (at > 0) out += lineBreak;
    const std::size_t count = std::min(kChunkBytes, data.size() - at);
    encodeChunk(data.data() + at, count, alphabet, pad, out);
  }
  return out;
}

kit::Bytes PXLoginBase64::dataFromBase64String_flags(std::string_view text, int flags) {
  static const auto standard = reverseOf(kStandard);
  static const auto urlSafe = reverseOf(kUrlSafe);
  const auto& table = (flags & kPXLoginBase64UrlSafe) ? urlSafe : standard;

  kit::Bytes out;
  out.reserve(text.size() / 4 * 3 + 2);
  std::uint32_t group = 0;
  int kept = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Must precede the lookup, since the table has only 128 entries.
    if (byte >= 0x80) return {};
    const std::int8_t index = table[byte];
    if (index < 0) continue;
    group = (group << 6) | static_cast<std::uint32_t>(index);
    if (++kept == 4) {
      out.push_back(static_cast<std::uint8_t>(group >> 16));
      out.push_back(static_cast<std::uint8_t>(group >> 8));
      out.push_back(static_cast<std::uint8_t>(group));
      group = 0;
      kept = 0;
    }
  }
  // Three leftover characters hold 18 bits, two bytes and 2 spare bits; two hold 12, one byte and
  // 4 spare bits. "TQ" gives 19 * 64 + 16 = 1232, and 1232 >> 4 is 0x4D. A single leftover
  // character holds too few bits and is dropped.
  if (kept == 3) {
    out.push_back(static_cast<std::uint8_t>(group >> 10));
    out.push_back(static_cast<std::uint8_t>(group >> 2));
  } else if (kept == 2) {
    out.push_back(static_cast<std::uint8_t>(group >> 4));
  }
  return out;
}

std::string PXLoginBase64::base64StringFromData(const kit::Bytes& data) {
  return base64StringFromData_flags(data, kPXLoginBase64UrlText);
}

kit::Bytes PXLoginBase64::dataFromBase64String(std::string_view text) {
  return dataFromBase64String_flags(text, kPXLoginBase64UrlText);
}
