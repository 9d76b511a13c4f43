#pragma once
// One reply as the caller sees it: status (0 when no reply came), header
// fields, body bytes, the final address and the transport error, if any.
// A body the server compressed is handed over decoded; the header fields
// stay as the server sent them.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "net/HttpError.h"
#include "net/HttpHeaders.h"

namespace kit {

struct HttpResponse {
  int statusCode = 0;
  HttpHeaders headers;
  Bytes body;
  std::string url;  // after redirects, when the request followed them
  std::optional<HttpError> error;

  // A reply came and its status is 200 to 299.
  bool succeeded() const { return !error && statusCode >= 200 && statusCode <= 299; }
  std::optional<std::string> header(std::string_view name) const { return headers.get(name); }
  std::string bodyText() const { return textOf(body); }
  // From "Content-Length"; -1 when absent or unreadable.
  std::int64_t expectedContentLength() const;
};

}  // namespace kit
