#pragma once
// One cookie as the shared cookie store keeps it. The name may hold any text
// but ";" (pages and servers have set "a=b" as a whole name with an empty
// value); the domain is a host ("127.0.0.1") or a dotted suffix
// (".example.com") that also matches the hosts below it.
#include <optional>
#include <string>

namespace kit {

struct HTTPCookie {
  // Seconds since 1970 of the phone's "distant future".
  static constexpr double kDistantFuture = 64092211200.0;

  std::string name;
  std::string value;
  std::string domain;
  std::string path = "/";
  std::optional<double> expiresDate;  // seconds since 1970; none: ends with the session
  bool secure = false;
  bool httpOnly = false;

  // A cookie is the same one as another when name, domain and path agree.
  bool sameAs(const HTTPCookie& other) const {
    return name == other.name && domain == other.domain && path == other.path;
  }
  bool operator==(const HTTPCookie&) const = default;
  // Whether it would be sent to the address (host, path and secure flag).
  bool matchesURL(const std::string& url) const;
};

}  // namespace kit
