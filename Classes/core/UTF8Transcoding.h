#pragma once
// Percent escapes for the sealed parameters and the texts screens put into
// parameter strings. Stateless; callable from any thread.
#include <optional>
#include <string>
#include <string_view>

class UTF8Transcoding {
 public:
  // Every UTF-8 byte outside ASCII letters, digits and "-._~" becomes "%XX"
  // (upper-case hex), so "+", "/", "=", "&", "%", "#" and space are escaped.
  static std::string urlEncodeUsingEncoding(std::string_view text);

  // The text with its "%XX" escapes replaced by the bytes they stand for
  // ("+" stays "+"); nil when an escape is malformed or the result is not
  // UTF-8.
  static std::optional<std::string> decodeString(std::string_view text);
};
