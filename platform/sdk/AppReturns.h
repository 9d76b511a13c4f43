#pragma once
// How a chat app's answer comes back: the app opens this application with a
// return address, and the SDK, handed that address, calls its delegate.
// This book keeps each answer a test or the simulator injects under a
// serial, makes the return address naming it ("<scheme>://response?id=N"),
// and gives the answer back, once, for an address it made. It also keeps
// where the application hands those addresses (a weak delegate).
//
// One book per SDK, main thread only. Answers wait here until an address
// naming them is handled; one handled once is gone.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>


namespace kit {

template <class Response, class Delegate>
class AppReturns {
 public:
  void handOverTo(std::weak_ptr<Delegate> delegate) { handler_ = std::move(delegate); }
  std::shared_ptr<Delegate> handler() const { return handler_.lock(); }

  // Keeps the answer; the return address that names it.
  std::string keep(const std::string& scheme, std::shared_ptr<Response> response) {
    const std::uint64_t id = next_++;
    pending_[id] = {scheme, std::move(response)};
    return scheme + kMarker + std::to_string(id);
  }

  // The answer an address made by keep() names, taken out; null for any
  // other address (another app's, a forged or a used one).
  std::shared_ptr<Response> take(const std::string& url) {
    const auto at = url.find(kMarker);
    if (at == std::string::npos) return nullptr;
    const std::string digits = url.substr(at + std::char_traits<char>::length(kMarker));
    if (digits.empty() || digits.size() > 19 || digits.find_first_not_of("0123456789") != std::string::npos)
      return nullptr;
    auto found = pending_.find(std::stoull(digits));
    if (found == pending_.end() || found->second.scheme != url.substr(0, at)) return nullptr;
    auto response = std::move(found->second.response);
    pending_.erase(found);
    return response;
  }

  std::size_t pendingCount() const { return pending_.size(); }

 private:
  static constexpr const char* kMarker = "://response?id=";
  struct Entry {
    std::string scheme;
    std::shared_ptr<Response> response;
  };
  std::weak_ptr<Delegate> handler_;
  std::map<std::uint64_t, Entry> pending_;
  std::uint64_t next_ = 1;
};

}  // namespace kit
