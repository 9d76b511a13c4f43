#include "server/Router.h"

#include <mutex>

namespace loopback {

namespace {

std::vector<std::string> splitMethods(const std::string& methods) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= methods.size()) {
    std::size_t end = methods.find('|', start);
    if (end == std::string::npos) end = methods.size();
    if (end > start) out.push_back(methods.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

bool takes(const std::vector<std::string>& methods, const std::string& method) {
  for (const auto& m : methods) {
    if (m == "*" || m == method || (m == "GET" && method == "HEAD")) return true;
  }
  return false;
}

}  // namespace

void Router::add(const std::string& method, const std::string& pathPattern, RouteHandler handler) {
  Route route{splitMethods(method), std::regex(pathPattern, std::regex::ECMAScript), std::move(handler)};
  std::unique_lock lock(mutex_);
  routes_.push_back(std::move(route));
}

RouteHandler Router::find(HttpRequest& request) const {
  std::shared_lock lock(mutex_);
  for (auto it = routes_.rbegin(); it != routes_.rend(); ++it) {
    if (!takes(it->methods, request.method)) continue;
    std::smatch match;
    if (!std::regex_match(request.path, match, it->pattern)) continue;
    request.captures.clear();
    for (std::size_t i = 1; i < match.size(); ++i) request.captures.push_back(match[i].str());
    return it->handler;
  }
  return nullptr;
}

}  // namespace loopback
