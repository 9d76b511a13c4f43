#pragma once
// The text forms of the mobile-office requests: "&"-joined key=value pairs,
// percent escapes, and the UTF-8 check of opened texts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace loopback {

class FormText {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  // Splits at every "&", then each part at its first "=" (a part without "="
  // is a key with an empty value); empty parts are skipped. Nothing is decoded.
  static Pairs split(std::string_view text);

  // Every byte outside ASCII letters, digits and "-", ".", "_", "~" becomes
  // "%" and two upper-case hex digits.
  static std::string percentEncode(std::string_view text);
  // nullopt when an escape is malformed. "+" stays "+".
  static std::optional<std::string> percentDecode(std::string_view text);
  // True when the text holds only the characters percentEncode() writes.
  static bool isPercentEncoded(std::string_view text);

  static bool isUtf8(std::string_view text);
};

}  // namespace loopback
