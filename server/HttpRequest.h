#pragma once
// One HTTP request as the loopback servers see it, handed to route handlers.
// Bodies and queries are kept exactly as sent: the HTTP layer decodes no
// form, multipart or compressed body, so handlers can check the bytes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace loopback {

// Which listener took the request: the outer server, the inner-network
// server, or the HTTPS listener.
enum class ListenerKind { Outer, Inner, Https };
const char* nameOf(ListenerKind kind);

// Header fields in the order the HTTP layer lists them (sorted by name).
// The HTTP library decodes percent escapes in request header values, so a
// value's escapes cannot be seen here.
using Headers = std::vector<std::pair<std::string, std::string>>;

// The first value of a header, matching the name case-insensitively; "" when absent.
std::string headerValue(const Headers& headers, std::string_view name);
bool hasHeader(const Headers& headers, std::string_view name);

struct HttpRequest {
  ListenerKind listener = ListenerKind::Outer;
  std::string method;  // "GET", "POST", "HEAD", "PUT", "DELETE", ...
  std::string path;    // percent-decoded, without the query
  std::string query;   // the raw text after "?", as sent
  std::string body;    // the raw body, as sent
  Headers headers;
  std::vector<std::string> captures;  // the groups of the matching route's pattern

  std::string header(std::string_view name) const { return headerValue(headers, name); }
  bool has(std::string_view name) const { return hasHeader(headers, name); }
  // Where form fields travel: the query for GET, HEAD and DELETE, else the body.
  const std::string& formText() const;
  // True when formText() is the query, whose values come percent-encoded.
  bool formInQuery() const { return &formText() == &query; }
};

}  // namespace loopback
