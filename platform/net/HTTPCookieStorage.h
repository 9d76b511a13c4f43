#pragma once
// The application's shared cookie store: every web view of the process reads
// and writes its cookies here, so a cookie the app sets reaches the pages and
// a cookie a page sets is seen by the app. Kept in memory for the process.
//
// Main thread only. Observers hear of every change, after it is made.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/HTTPCookie.h"

namespace kit {

class HTTPCookieStorage {
 public:
  using Observer = std::function<void()>;

  static HTTPCookieStorage& sharedHTTPCookieStorage();

  // Replaces the cookie with the same name, domain and path. A cookie that
  // has expired deletes that one instead.
  void setCookie(const HTTPCookie& cookie);
  void deleteCookie(const HTTPCookie& cookie);
  // Every cookie, in the order first set.
  const std::vector<HTTPCookie>& cookies() const { return cookies_; }
  std::vector<HTTPCookie> cookiesForURL(const std::string& url) const;
  // Replaces the whole content in one change (a page engine handing back
  // what its pages set); nothing is heard when it is the same.
  void replaceAll(std::vector<HTTPCookie> cookies);
  // Counts changes, so a page engine can tell whether it holds the latest.
  std::uint64_t version() const { return version_; }

  std::uint64_t addObserver(Observer observer);
  void removeObserver(std::uint64_t id);

 private:
  void changed();

  std::vector<HTTPCookie> cookies_;
  std::uint64_t version_ = 0;
  std::map<std::uint64_t, Observer> observers_;
  std::uint64_t nextObserver_ = 1;
};

}  // namespace kit
