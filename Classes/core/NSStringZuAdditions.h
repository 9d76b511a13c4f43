#pragma once
// Percent escapes and digests of texts. Stateless; any thread.
#include <optional>
#include <string>
#include <string_view>

class NSStringZuAdditions {
 public:
  // The text encodings the escapes can be taken over.
  enum class Encoding { UTF8, GB18030 };

  // Every byte of the text in the encoding outside ASCII letters, digits and
  // "-._~" as "%XX" (upper-case hex); nil when the text cannot be held in
  // the encoding.
  static std::optional<std::string> urlEncodeUsingEncoding(std::string_view text, Encoding encoding);
  static std::string urlEncodeWithEncodingUTF8(std::string_view text);
  // 32 lower-case hex digits of the MD5 of the UTF-8 text; nil for "".
  static std::optional<std::string> stringFromMD5(std::string_view text);
};
