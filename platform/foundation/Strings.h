#pragma once
// Text operations with the phone's string semantics on UTF-8 std::strings.
// Lengths, indexes and ranges count UTF-16 code units, as the phone's strings
// do, so an emoji outside the BMP counts 2 and "二" counts 1. Ill-formed UTF-8
// input is read with one U+FFFD per ill-formed sequence, never rejected.
// All functions are stateless and safe to call from any thread.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// A span of UTF-16 code units.
struct Range {
  std::size_t location = 0;
  std::size_t length = 0;
  std::size_t end() const { return location + length; }
  bool operator==(const Range&) const = default;
};

// ---- UTF-16 view ----------------------------------------------------------

std::u16string toUTF16(std::string_view text);
// Lone surrogates become U+FFFD.
std::string fromUTF16(std::u16string_view units);
bool isValidUTF8(std::string_view bytes);

// The phone's `length`: UTF-16 code units.
std::size_t utf16Length(std::string_view text);
// The UTF-16 unit at index; nullopt past the end. Converts the whole text,
// so a loop over every unit should take toUTF16() once instead.
std::optional<char16_t> characterAtIndex(std::string_view text, std::size_t index);

// Substrings by UTF-16 position. Out-of-range parts are cut to the text
// (the phone would raise instead); a cut through a surrogate pair leaves
// U+FFFD for the half that remains.
std::string substring(std::string_view text, Range range);
std::string substringFromIndex(std::string_view text, std::size_t from);
std::string substringToIndex(std::string_view text, std::size_t to);

// First occurrence of needle as a UTF-16 range; nullopt when absent or when
// needle is empty (the phone finds nothing for an empty needle).
std::optional<Range> rangeOfString(std::string_view text, std::string_view needle);

// ---- Composed characters ----------------------------------------------------

// Grapheme clusters in order: "e" + U+0301 is one, a flag pair is one.
std::vector<std::string> composedCharacters(std::string_view text);
std::size_t composedCharacterCount(std::string_view text);

// ---- Trimming -----------------------------------------------------------------

enum class CharacterSet {
  Whitespace,              // space separators (Zs) and tab
  WhitespaceAndNewlines,   // the above plus U+000A-U+000D, U+0085, U+2028, U+2029
  SpaceSeparators,         // Zs only
};

bool isMember(char32_t codePoint, CharacterSet set);
std::string trim(std::string_view text, CharacterSet set = CharacterSet::WhitespaceAndNewlines);

// ---- Case, searching, splitting -------------------------------------------------

// Full Unicode case mapping, the same in every locale.
std::string lowercase(std::string_view text);
std::string uppercase(std::string_view text);

// Empty prefix, suffix or needle answers false, as on the phone.
bool hasPrefix(std::string_view text, std::string_view prefix);
bool hasSuffix(std::string_view text, std::string_view suffix);
bool contains(std::string_view text, std::string_view needle);

// componentsSeparatedByString: "a,,b" -> {"a", "", "b"}, "" -> {""};
// an empty separator gives the whole text as the one component.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
// Every non-overlapping occurrence, left to right; an empty target changes nothing.
std::string replaceAll(std::string_view text, std::string_view target, std::string_view replacement);

}  // namespace kit
