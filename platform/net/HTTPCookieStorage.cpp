/*
 * Holds cookies in memory, picks those that fit an address and tells observers about changes.
 * Every change to the list ends in changed(), which raises the version before calling the
 * observers; calls that alter nothing return earlier. Expired cookies are filtered out when read,
 * not removed by a timer.
 */
#include "net/HTTPCookieStorage.h"

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/Strings.h"

namespace kit {

namespace {
struct Target {
  std::string scheme, host, path;
};

Target targetOf(const std::string& url) {
  Target t;
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return t;
  t.scheme = lowercase(url.substr(0, schemeEnd));
  const std::size_t start = schemeEnd + 3;
  const std::size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  // A "]" after the last colon means the colon is part of an IPv6 host: "[::1]" stays whole, while
  // "[::1]:80" loses ":80".
  if (auto colon = authority.rfind(':'); colon != std::string::npos && authority.find(']', colon) == std::string::npos)
    authority.resize(colon);
  t.host = lowercase(authority);
  if (end != std::string::npos && url[end] == '/') {
    const std::size_t pathEnd = url.find_first_of("?#", end);
    t.path = url.substr(end, pathEnd == std::string::npos ? std::string::npos : pathEnd - end);
  }
  if (t.path.empty()) t.path = "/";
  return t;
}

bool expired(const HTTPCookie& cookie) { return cookie.expiresDate && *cookie.expiresDate <= Clock::nowSeconds(); }
}  // namespace

bool HTTPCookie::matchesURL(const std::string& url) const {
  const Target t = targetOf(url);
  if (t.host.empty()) return false;
  if (secure && t.scheme != "https") return false;
  const std::string d = lowercase(domain);
  if (hasPrefix(d, ".")) {
    // ".example.com" fits "example.com" and "a.example.com" but not "badexample.com", since the
    // suffix compared includes the dot.
    if (t.host != d.substr(1) && !hasSuffix(t.host, d)) return false;
  } else if (t.host != d) {
    return false;
  }
  if (path.empty() || path == "/") return true;
  if (!hasPrefix(t.path, path)) return false;
  // The prefix must end at a folder boundary: "/a" fits "/a" and "/a/b", not "/ab". The index is
  // in range because the address path is longer than the prefix once the first test fails.
  return t.path.size() == path.size() || path.back() == '/' || t.path[path.size()] == '/';
}

HTTPCookieStorage& HTTPCookieStorage::sharedHTTPCookieStorage() {
  static auto* storage = new HTTPCookieStorage;
  return *storage;
}

void HTTPCookieStorage::setCookie(const HTTPCookie& cookie) {
  auto it = std::find_if(cookies_.begin(), cookies_.end(), [&](const HTTPCookie& c) { return c.sameAs(cookie); });
  // Setting an already expired cookie is how a server deletes one, so it removes the stored match
  // and is never stored itself.
  if (expired(cookie)) {
    if (it == cookies_.end()) return;
    cookies_.erase(it);
  } else if (it != cookies_.end()) {
    if (*it == cookie) return;
    *it = cookie;
  } else {
    cookies_.push_back(cookie);
  }
  changed();
}

void HTTPCookieStorage::deleteCookie(const HTTPCookie& cookie) {
  auto it = std::find_if(cookies_.begin(), cookies_.end(), [&](const HTTPCookie& c) { return c.sameAs(cookie); });
  if (it == cookies_.end()) return;
  cookies_.erase(it);
  changed();
}

std::vector<HTTPCookie> HTTPCookieStorage::cookiesForURL(const std::string& url) const {
  std::vector<HTTPCookie> out;
  for (const auto& c : cookies_)
    if (!expired(c) && c.matchesURL(url)) out.push_back(c);
  return out;
}

void HTTPCookieStorage::replaceAll(std::vector<HTTPCookie> cookies) {
  // The comparison includes order, so the same cookies in another order count as a change.
  if (cookies == cookies_) return;
  cookies_ = std::move(cookies);
  changed();
}

std::uint64_t HTTPCookieStorage::addObserver(Observer observer) {
  const auto id = nextObserver_++;
  observers_.emplace(id, std::move(observer));
  return id;
}

void HTTPCookieStorage::removeObserver(std::uint64_t id) { observers_.erase(id); }

void HTTPCookieStorage::changed() {
  ++version_;
  // A copy: an observer may add or remove observers.
  auto observers = observers_;
  // Working from the copy also means that an observer removed during this round is still called in
  // it, and one added waits for the next change.
  for (auto& [id, observer] : observers) observer();
}

}  // namespace kit
