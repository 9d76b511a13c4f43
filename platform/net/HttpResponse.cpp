/*
 * Reads the announced body length from the header fields.
 */
#include "net/HttpResponse.h"

#include <charconv>

namespace kit {

std::int64_t HttpResponse::expectedContentLength() const {
  auto text = headers.get("Content-Length");
  if (!text) return -1;
  std::int64_t n = -1;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
  // The whole text must be one number: "12" gives 12, while "12, 12" from a repeated field gives
  // -1.
  if (ec != std::errc() || end != text->data() + text->size() || n < 0) return -1;
  return n;
}

}  // namespace kit
