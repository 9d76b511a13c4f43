/*
 * Escapes text byte by byte through tables built at compile time, and turns escapes back into
 * bytes, refusing malformed ones.
 */
#include "foundation/PercentEncoding.h"

#include <string_view>

#include "foundation/Strings.h"

namespace kit {

namespace {

constexpr bool isAlnum(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Which bytes a set keeps as they are, one table per set.
struct KeptBytes {
  bool kept[256] = {};
  constexpr explicit KeptBytes(std::string_view marks) {
    for (int c = 0; c < 256; ++c) kept[c] = isAlnum(static_cast<unsigned char>(c));
    // Where char is signed, a byte above 0x7F would index before the table without this cast.
    for (char c : marks) kept[static_cast<unsigned char>(c)] = true;
  }
};

constexpr KeptBytes kUnreserved("-._~");
constexpr KeptBytes kURLLegal("-._~!*'();/?:@&=+$,#");

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentEncode(std::string_view text, PercentSet keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const bool* kept = (keep == PercentSet::Unreserved ? kUnreserved : kURLLegal).kept;
  // Sized for the worst case, three characters per byte, then cut to the length used.
  std::string out(text.size() * 3, '\0');
  char* end = out.data();
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (kept[c]) {
      *end++ = ch;
    } else {
      end[0] = '%';
      // High four bits first: "/" is 0x2F and becomes "%2F".
      end[1] = kHex[c >> 4];
      end[2] = kHex[c & 0xF];
      end += 3;
    }
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

std::optional<std::string> percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must exist: "%4" has size 2 and fails, "%41" has size 3 and gives "A".
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = hexValue(text[i + 1]);
    const int lo = hexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>((hi << 4) | lo);
    i += 2;
  }
  // Checked only at the end because one character may span several escapes, as in "%C3%A9".
  if (!isValidUTF8(out)) return std::nullopt;
  return out;
}

}  // namespace kit
