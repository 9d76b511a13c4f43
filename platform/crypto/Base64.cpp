/*
 * Turns bytes into Base64 text and back by regrouping 8-bit bytes as 6-bit values, three bytes to
 * four characters. Encoding has a general form with options and a one-pass form that writes
 * percent escapes directly. Strict and lenient decoding differ in which characters they accept,
 * but both look them up in the same reverse tables and hand the collected values to one routine
 * that rebuilds the bytes. The tables are built on first use and only read afterwards.
 */
#include "crypto/Base64.h"

#include <array>
#include <cstring>

namespace kit {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr int kNotInAlphabet = -1;

std::string_view alphabetOf(Base64::Alphabet alphabet) {
  return alphabet == Base64::Alphabet::Standard ? kStandard : kUrlSafe;
}

// Index of every byte value in the alphabet, kNotInAlphabet for the rest.
std::array<int, 256> reverseOf(std::string_view alphabet) {
  std::array<int, 256> table;
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
  }
  return table;
}

const std::array<int, 256>& reverseTable(Base64::Alphabet alphabet) {
  static const std::array<int, 256> standard = reverseOf(kStandard);
  static const std::array<int, 256> urlSafe = reverseOf(kUrlSafe);
  return alphabet == Base64::Alphabet::Standard ? standard : urlSafe;
}

std::string_view endingOf(Base64::LineEnding ending) {
  switch (ending) {
    case Base64::LineEnding::CrLf: return "\r\n";
    case Base64::LineEnding::Lf: return "\n";
    case Base64::LineEnding::Cr: return "\r";
  }
  // Reached only by a value outside the enumeration, which then gets the default ending.
  return "\r\n";
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Turns collected 6-bit values into bytes; a trailing group of 2 or 3 values
// gives 1 or 2 bytes, a lone value nothing.
Bytes bytesOfSextets(const std::vector<std::uint8_t>& sextets) {
  Bytes out;
  out.reserve(sextets.size() * 3 / 4);
  std::size_t i = 0;
  for (; i + 4 <= sextets.size(); i += 4) {
    // Four 6-bit values make 24 bits, taken out from the top as three bytes. "QUJD" is 16, 20, 9,
    // 3, which gives 0x414243, the bytes of "ABC".
    const std::uint32_t group = sextets[i] << 18 | sextets[i + 1] << 12 | sextets[i + 2] << 6 | sextets[i + 3];
    out.push_back(static_cast<std::uint8_t>(group >> 16));
    out.push_back(static_cast<std::uint8_t>(group >> 8));
    out.push_back(static_cast<std::uint8_t>(group));
  }
  const std::size_t rest = sextets.size() - i;
  // Two values hold 12 bits, of which the first 8 make the byte: "QQ" is 16 and 16, so 16 << 2 |
  // 16 >> 4 = 65, the letter "A".
  if (rest >= 2) out.push_back(static_cast<std::uint8_t>(sextets[i] << 2 | sextets[i + 1] >> 4));
  if (rest == 3) out.push_back(static_cast<std::uint8_t>(sextets[i + 1] << 4 | sextets[i + 2] >> 2));
  return out;
}

}  // namespace

std::string Base64::encode(const Bytes& bytes) { return encode(bytes, Options{}); }

std::string Base64::encode(const Bytes& bytes, const Options& options) {
  const std::string_view alphabet = alphabetOf(options.alphabet);
  // The part that divides by three is encoded in bulk and the one or two bytes left over
  // separately: 5 bytes split into 3 and 2, giving 4 characters, then 3 more and one "=".
  const std::size_t whole = bytes.size() / 3 * 3;
  const std::size_t rest = bytes.size() - whole;
  std::string flat(whole / 3 * 4, '\0');
  char* out = flat.data();
  for (std::size_t i = 0; i < whole; i += 3, out += 4) {
    const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    out[0] = alphabet[group >> 18 & 0x3f];
    out[1] = alphabet[group >> 12 & 0x3f];
    out[2] = alphabet[group >> 6 & 0x3f];
    out[3] = alphabet[group & 0x3f];
  }
  if (rest > 0) {
    // Missing bytes count as zero bits. The single byte 0x41 gives the group 0x410000, whose top
    // two 6-bit values are both 16, so the text is "QQ==".
    const std::uint32_t group = bytes[whole] << 16 | (rest == 2 ? bytes[whole + 1] << 8 : 0);
    flat.push_back(alphabet[group >> 18 & 0x3f]);
    flat.push_back(alphabet[group >> 12 & 0x3f]);
    if (rest == 2) flat.push_back(alphabet[group >> 6 & 0x3f]);
    if (options.padding) flat.append(3 - rest, '=');
  }
  // A zero line length has to leave here: below it would divide by zero and the loop would never
  // advance.
  if (options.lineLength == 0 || flat.size() <= options.lineLength) return flat;

  const std::string_view ending = endingOf(options.lineEnding);
  std::string lines;
  lines.reserve(flat.size() + flat.size() / options.lineLength * ending.size());
  // Padding is already in the text, so it counts toward line lengths. 100 characters at 64 per
  // line give lines of 64 and 36 with one ending between them.
  for (std::size_t at = 0; at < flat.size(); at += options.lineLength) {
    if (at > 0) lines.append(ending);
    lines.append(flat, at, options.lineLength);
  }
  return lines;
}

namespace {

// What one 6-bit value becomes in a form value, as four bytes to store at
// once: its character, or the three of its escape; then how many count.
struct FormCharacter {
  char text[4];
  std::uint32_t length;
};

const std::array<FormCharacter, 64>& formCharacters() {
  static const std::array<FormCharacter, 64> forms = [] {
    std::array<FormCharacter, 64> all{};
    for (std::size_t i = 0; i < 64; ++i) all[i] = {{kStandard[i]}, 1};
    // Only the last two characters of the alphabet, "+" and "/", need an escape; the other 62
    // stand for themselves.
    all[62] = {{'%', '2', 'B'}, 3};
    all[63] = {{'%', '2', 'F'}, 3};
    return all;
  }();
  return forms;
}

inline char* putFormCharacter(char* end, const FormCharacter* forms, std::uint32_t sextet) {
  // The mask lets callers pass the group merely shifted, with higher bits still in it.
  const FormCharacter& form = forms[sextet & 0x3f];
  // Four bytes are always stored but `end` moves by 1 or 3, so the next store overwrites the
  // surplus. This needs a writable byte beyond the last escape: three 0xFF bytes give four
  // escapes, 12 characters, and the last store touches a 13th byte.
  std::memcpy(end, form.text, 4);
  return end + form.length;
}

}  // namespace

std::string Base64::encodePercentEncoded(const Bytes& bytes) {
  const FormCharacter* forms = formCharacters().data();
  const std::size_t whole = bytes.size() / 3 * 3;
  const std::size_t rest = bytes.size() - whole;
  // Room for the worst case and one spare byte for the last four-byte
  // store; cut to what was written at the end.
  std::string out((bytes.size() + 2) / 3 * 12 + 1, '\0');
  char* end = out.data();
  const std::uint8_t* in = bytes.data();
  for (std::size_t i = 0; i < whole; i += 3) {
    const std::uint32_t group = in[i] << 16 | in[i + 1] << 8 | in[i + 2];
    end = putFormCharacter(end, forms, group >> 18);
    end = putFormCharacter(end, forms, group >> 12);
    end = putFormCharacter(end, forms, group >> 6);
    end = putFormCharacter(end, forms, group);
  }
  if (rest > 0) {
    const std::uint32_t group = in[whole] << 16 | (rest == 2 ? in[whole + 1] << 8 : 0);
    end = putFormCharacter(end, forms, group >> 18);
    end = putFormCharacter(end, forms, group >> 12);
    if (rest == 2) end = putFormCharacter(end, forms, group >> 6);
    // One remaining byte takes two escaped pads and two bytes take one. These copies are exactly
    // three bytes long, so they need no spare room.
    for (std::size_t pad = rest; pad < 3; ++pad, end += 3) std::memcpy(end, "%3D", 3);
  }
  // Drops the unused room, including any surplus bytes from the last store.
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

std::optional<Bytes> Base64::decode(std::string_view text, Alphabet alphabet) {
  const std::array<int, 256>& table = reverseTable(alphabet);
  std::vector<std::uint8_t> sextets;
  sextets.reserve(text.size());
  std::size_t pads = 0;
  for (char c : text) {
    if (isSpace(c)) continue;
    if (c == '=') {
      ++pads;
      continue;
    }
    const int value = table[static_cast<unsigned char>(c)];
    if (value == kNotInAlphabet || pads > 0) return std::nullopt;  // unknown, or data after "="
    sextets.push_back(static_cast<std::uint8_t>(value));
  }
  const std::size_t rest = sextets.size() % 4;
  // A lone value carries 6 bits, too few for a byte.
  if (rest == 1) return std::nullopt;
  // Padding must complete the last group: "QQ==" has 2 + 2 and passes, "QQ=" has 2 + 1 and fails,
  // and "QUJD=" fails because its group was already full. "QQ" without padding passes.
  if (pads > 0 && (rest == 0 || rest + pads != 4)) return std::nullopt;
  return bytesOfSextets(sextets);
}

Bytes Base64::decodeLenient(std::string_view text, Alphabet alphabet) {
  const std::array<int, 256>& table = reverseTable(alphabet);
  std::vector<std::uint8_t> sextets;
  sextets.reserve(text.size());
  for (char c : text) {
    // "=" is skipped like any other stranger and does not end a group, so "QQ==QQ==" reads as
    // "QQQQ" and gives 0x41, 0x04, 0x10 rather than two letters "A".
    const int value = table[static_cast<unsigned char>(c)];
    if (value != kNotInAlphabet) sextets.push_back(static_cast<std::uint8_t>(value));
  }
  return bytesOfSextets(sextets);
}

}  // namespace kit
