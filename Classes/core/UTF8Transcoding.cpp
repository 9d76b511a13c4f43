#include "core/UTF8Transcoding.h"

#include "foundation/PercentEncoding.h"

std::string UTF8Transcoding::urlEncodeUsingEncoding(std::string_view text) {
  return kit::percentEncode(text, kit::PercentSet::Unreserved);
}

std::optional<std::string> UTF8Transcoding::decodeString(std::string_view text) {
  return kit::percentDecode(text);
}
