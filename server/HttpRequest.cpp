#include "server/HttpRequest.h"

#include <strings.h>

namespace loopback {

const char* nameOf(ListenerKind kind) {
  switch (kind) {
    case ListenerKind::Outer: return "outer";
    case ListenerKind::Inner: return "inner";
    case ListenerKind::Https: return "https";
  }
  return "?";
}

namespace {
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}
}  // namespace

std::string headerValue(const Headers& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (sameName(key, name)) return value;
  }
  return {};
}

bool hasHeader(const Headers& headers, std::string_view name) {
  for (const auto& entry : headers) {
    if (sameName(entry.first, name)) return true;
  }
  return false;
}

const std::string& HttpRequest::formText() const {
  return (method == "GET" || method == "HEAD" || method == "DELETE") ? query : body;
}

}  // namespace loopback
