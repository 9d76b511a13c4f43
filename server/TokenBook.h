#pragma once
// The one-time tokens handed out by "getRandomToken": each opens exactly one
// sealed request. Tokens live in memory only. Thread-safe.
#include <mutex>
#include <set>
#include <string>

namespace loopback {

class TokenBook {
 public:
  enum class Spend { Spent, NeverIssued, AlreadyUsed };

  // A fresh token: 32 lower-case hex digits from the kernel's generator.
  std::string issue();
  // Marks the token used; only the first call for an issued token answers Spent.
  Spend spend(const std::string& token);
  bool isOutstanding(const std::string& token) const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> outstanding_;
  std::set<std::string> used_;
};

}  // namespace loopback
