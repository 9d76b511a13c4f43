#pragma once
// Percent escapes over the UTF-8 bytes of a text, hex digits upper-case.
#include <optional>
#include <string>
#include <string_view>

namespace kit {

enum class PercentSet {
  // Keeps only ASCII letters, digits and "-._~": what a form value or a
  // sealed parameter needs, so "+", "/", "=", "&", "%" and space are escaped.
  Unreserved,
  // Keeps everything a URL may hold as it stands (reserved characters
  // ";/?:@&=+$,#" and "!*'()" included) and escapes the rest: space, '"',
  // '%', "<>[\]^`{|}", controls and every non-ASCII byte.
  URLLegal,
};

std::string percentEncode(std::string_view text, PercentSet keep = PercentSet::Unreserved);

// Replaces every "%XX" (either case) by its byte; "+" stays "+". nullopt when
// a "%" is not followed by two hex digits or the bytes are not UTF-8.
std::optional<std::string> percentDecode(std::string_view text);

}  // namespace kit
