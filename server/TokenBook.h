#pragma once
// The one-time tokens handed out by "getRandomToken": each opens exactly one
// sealed request. Tokens live in memory only. Thread-safe.
#include <cstddef>
#include <deque>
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
  // The latest kRememberedSpent spent tokens answer AlreadyUsed; an older
  // one is forgotten (a server that runs for days must not keep them all)
  // and answers NeverIssued, refused all the same.
  Spend spend(const std::string& token);
  bool isOutstanding(const std::string& token) const;

  static constexpr std::size_t kRememberedSpent = 4096;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> outstanding_;
  std::set<std::string> used_;
  std::deque<std::set<std::string>::iterator> usedInOrder_;  // oldest first
};

}  // namespace loopback
