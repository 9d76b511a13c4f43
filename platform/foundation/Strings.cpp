/*
 * Decodes UTF-8 one code point at a time and builds the UTF-16 positions, conversions and trimming
 * on that single reading, so they agree on how ill-formed bytes count. Searching, splitting and
 * replacing work on the raw bytes instead, and rangeOfString() turns its byte offset into UTF-16
 * units at the end. Case mapping and composed characters go through ICU strings. The one thing
 * kept between calls is a break iterator per thread.
 */
#include "foundation/Strings.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace kit {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls f(codePoint, byteStart, byteEnd) for each code point; each ill-formed
// sequence comes through as one U+FFFD so lengths and conversions agree.
template <class F>
void forEachCodePoint(std::string_view s, F&& f) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  std::int64_t i = 0;
  const auto n = static_cast<std::int64_t>(s.size());
  while (i < n) {
    const std::int64_t start = i;
    UChar32 c;
    // U8_NEXT moves i past the sequence it read and sets c negative when that is ill-formed. "é"
    // arrives as U+00E9 with bytes 0 to 2, a lone 0xFF as U+FFFD with bytes 0 to 1.
    U8_NEXT(p, i, n, c);
    f(c < 0 ? kReplacement : static_cast<char32_t>(c), static_cast<std::size_t>(start), static_cast<std::size_t>(i));
  }
}

// Expects a code point up to U+10FFFF that is not a surrogate; fromUTF16() replaces lone
// surrogates before calling.
void appendUTF8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC gives E2 82 AC: the top 4 bits, then two groups of 6.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

icu::UnicodeString toICU(std::string_view text) {
  const std::u16string units = toUTF16(text);
  return icu::UnicodeString(units.data(), static_cast<int32_t>(units.size()));
}

std::string fromICU(const icu::UnicodeString& s) {
  return fromUTF16(std::u16string_view(s.getBuffer(), static_cast<std::size_t>(s.length())));
}

bool isNewline(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

// Includes the no-break space U+00A0 but not tab, which is a control character; isMember() adds
// tab itself.
bool isSpaceSeparator(char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR; }

// Creating a character break iterator loads rule data; keep one per thread.
icu::BreakIterator* characterBreaks() {
  // An iterator carries its text and position, so threads cannot share one. If creation fails, the
  // null stays for the thread's life and composedCharacters() falls back each time.
  thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) it.reset();
    return it;
  }();
  return iterator.get();
}

}  // namespace

// ---- UTF-16 view ----------------------------------------------------------

std::u16string toUTF16(std::string_view text) {
  std::u16string out;
  // Enough for any input, since no sequence yields more units than it has bytes: four bytes give
  // two units, shorter ones give one.
  out.reserve(text.size());
  forEachCodePoint(text, [&](char32_t c, std::size_t, std::size_t) {
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // U+1F600 becomes the pair D83D DE00.
      out += static_cast<char16_t>(U16_LEAD(c));
      out += static_cast<char16_t>(U16_TRAIL(c));
    }
  });
  return out;
}

std::string fromUTF16(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  std::size_t i = 0;
  while (i < units.size()) {
    char32_t c = units[i++];
    // Only a lead directly followed by a trail is joined. Otherwise one unit is consumed and the
    // next is read in its own right, so D83D 0041 gives U+FFFD and then "A".
    if (U16_IS_LEAD(c) && i < units.size() && U16_IS_TRAIL(units[i])) {
      c = static_cast<char32_t>(U16_GET_SUPPLEMENTARY(c, units[i]));
      ++i;
    } else if (U16_IS_SURROGATE(c)) {
      c = kReplacement;
    }
    appendUTF8(out, c);
  }
  return out;
}

// Checks the decoder's result directly, because forEachCodePoint() would make a genuine U+FFFD in
// the text look the same as an ill-formed sequence. Empty input is valid.
bool isValidUTF8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::int64_t i = 0;
  const auto n = static_cast<std::int64_t>(bytes.size());
  while (i < n) {
    UChar32 c;
    U8_NEXT(p, i, n, c);
    if (c < 0) return false;
  }
  return true;
}

// Equals toUTF16(text).size() without building the string.
std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  forEachCodePoint(text, [&](char32_t c, std::size_t, std::size_t) { units += c < 0x10000 ? 1 : 2; });
  return units;
}

std::optional<char16_t> characterAtIndex(std::string_view text, std::size_t index) {
  const std::u16string units = toUTF16(text);
  if (index >= units.size()) return std::nullopt;
  return units[index];
}

std::string substring(std::string_view text, Range range) {
  const std::u16string units = toUTF16(text);
  // Cutting the location first keeps the subtraction below from wrapping, and location + length is
  // never computed, so huge lengths are fine. For "abc", Range{2, 5} gives from 2 and count 1, so
  // "c"; a location of 9 gives "".
  const std::size_t from = std::min(range.location, units.size());
  const std::size_t count = std::min(range.length, units.size() - from);
  return fromUTF16(std::u16string_view(units).substr(from, count));
}

std::string substringFromIndex(std::string_view text, std::size_t from) {
  // The longest length whose end() still fits in size_t.
  return substring(text, Range{from, static_cast<std::size_t>(-1) - from});
}

std::string substringToIndex(std::string_view text, std::size_t to) { return substring(text, Range{0, to}); }

std::optional<Range> rangeOfString(std::string_view text, std::string_view needle) {
  if (needle.empty()) return std::nullopt;
  // Compares bytes without normalizing, so a precomposed "é" is not found in "e" + U+0301. In
  // "二b", "b" is at byte 3, and the prefix measures one unit, so the location is 1.
  const std::size_t at = text.find(needle);
  if (at == std::string_view::npos) return std::nullopt;
  return Range{utf16Length(text.substr(0, at)), utf16Length(needle)};
}

// ---- Composed characters ----------------------------------------------------

std::vector<std::string> composedCharacters(std::string_view text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  const icu::UnicodeString s = toICU(text);
  icu::BreakIterator* it = characterBreaks();
  if (!it) {  // no break data: fall back to code points
    forEachCodePoint(text, [&](char32_t c, std::size_t, std::size_t) {
      out.emplace_back();
      appendUTF8(out.back(), c);
    });
    return out;
  }
  it->setText(s);
  int32_t start = it->first();
  // Neighbouring boundaries enclose one cluster. A flag is two code points of two units each, so
  // boundaries 0 and 4 give one entry.
  for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next())
    out.push_back(fromICU(icu::UnicodeString(s, start, end - start)));
  it->setText(icu::UnicodeString());  // drop the reference to the local text
  return out;
}

// Builds every cluster just to count them; a caller that needs both should take the vector once.
std::size_t composedCharacterCount(std::string_view text) { return composedCharacters(text).size(); }

// ---- Trimming -----------------------------------------------------------------

bool isMember(char32_t c, CharacterSet set) {
  switch (set) {
    case CharacterSet::Whitespace: return c == '\t' || isSpaceSeparator(c);
    case CharacterSet::WhitespaceAndNewlines: return c == '\t' || isNewline(c) || isSpaceSeparator(c);
    case CharacterSet::SpaceSeparators: return isSpaceSeparator(c);
  }
  return false;
}

std::string trim(std::string_view text, CharacterSet set) {
  // text.size() stands for "nothing kept yet". For "  a b " the first kept character sets keepFrom
  // to 2 and the last sets keepTo to 5, giving "a b" with its inner space. Text made up wholly of
  // set members leaves keepTo at 0 and returns empty.
  std::size_t keepFrom = text.size();
  std::size_t keepTo = 0;
  forEachCodePoint(text, [&](char32_t c, std::size_t start, std::size_t end) {
    if (isMember(c, set)) return;
    if (keepFrom == text.size()) keepFrom = start;
    keepTo = end;
  });
  if (keepTo <= keepFrom) return {};
  // Copied from the original bytes, so ill-formed sequences inside the kept part stay as they
  // were.
  return std::string(text.substr(keepFrom, keepTo - keepFrom));
}

// ---- Case, searching, splitting -------------------------------------------------

std::string lowercase(std::string_view text) {
  icu::UnicodeString s = toICU(text);
  s.toLower(icu::Locale::getRoot());
  return fromICU(s);
}

std::string uppercase(std::string_view text) {
  icu::UnicodeString s = toICU(text);
  // The result can be longer than the input: "ß" becomes "SS".
  s.toUpper(icu::Locale::getRoot());
  return fromICU(s);
}

bool hasPrefix(std::string_view text, std::string_view prefix) {
  // substr cuts to the text's end, so a prefix longer than the text simply compares unequal.
  return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

bool hasSuffix(std::string_view text, std::string_view suffix) {
  // The size test must come before the subtraction, which would otherwise wrap and make substr
  // throw.
  return !suffix.empty() && text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool contains(std::string_view text, std::string_view needle) {
  return !needle.empty() && text.find(needle) != std::string_view::npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
    parts.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  // Runs even when from equals the text's size, so "a," gives {"a", ""}: one part more than there
  // are separators.
  parts.emplace_back(text.substr(from));
  return parts;
}

// Undoes split() for the same non-empty separator. No parts and a single empty part both give "".
std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

std::string replaceAll(std::string_view text, std::string_view target, std::string_view replacement) {
  if (target.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  // The search goes on in the original text, so inserted replacements are not searched again: "aa"
  // with "a" replaced by "aa" gives "aaaa", and "aaa" with "aa" replaced by "b" gives "ba".
  for (std::size_t at = text.find(target); at != std::string_view::npos; at = text.find(target, from)) {
    out += text.substr(from, at - from);
    out += replacement;
    from = at + target.size();
  }
  out += text.substr(from);
  return out;
}

}  // namespace kit
