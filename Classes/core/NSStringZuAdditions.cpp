#include "core/NSStringZuAdditions.h"

#include <unicode/ucnv.h>

#include "core/UTF8Transcoding.h"
#include "crypto/Digest.h"
#include "foundation/PercentEncoding.h"
#include "foundation/Strings.h"

namespace {

// The text's bytes in GB18030; nil when ICU cannot convert it.
std::optional<std::string> toGB18030(std::string_view text) {
  if (!kit::isValidUTF8(text)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // GB18030 takes at most 4 bytes per code point, UTF-8 at least 1.
  std::string out(text.size() * 4 + 4, '\0');
  const int32_t length = ucnv_convert("GB18030", "UTF-8", out.data(), static_cast<int32_t>(out.size()), text.data(),
                                      static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  out.resize(static_cast<std::size_t>(length));
  return out;
}

}  // namespace

std::optional<std::string> NSStringZuAdditions::urlEncodeUsingEncoding(std::string_view text, Encoding encoding) {
  if (encoding == Encoding::UTF8) return urlEncodeWithEncodingUTF8(text);
  const auto bytes = toGB18030(text);
  if (!bytes) return std::nullopt;
  return kit::percentEncode(*bytes, kit::PercentSet::Unreserved);
}

std::string NSStringZuAdditions::urlEncodeWithEncodingUTF8(std::string_view text) {
  return UTF8Transcoding::urlEncodeUsingEncoding(text);
}

std::optional<std::string> NSStringZuAdditions::stringFromMD5(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return kit::Digest::md5Hex(text);
}
