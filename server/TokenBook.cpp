#include "server/TokenBook.h"

#include "crypto/Hex.h"
#include "crypto/SecureRandom.h"

namespace loopback {

std::string TokenBook::issue() {
  std::string token = kit::Hex::encode(kit::SecureRandom::bytes(16));
  std::lock_guard lock(mutex_);
  outstanding_.insert(token);
  return token;
}

TokenBook::Spend TokenBook::spend(const std::string& token) {
  std::lock_guard lock(mutex_);
  if (outstanding_.erase(token) > 0) {
    if (auto [at, added] = used_.insert(token); added) usedInOrder_.push_back(at);
    if (usedInOrder_.size() > kRememberedSpent) {
      used_.erase(usedInOrder_.front());
      usedInOrder_.pop_front();
    }
    return Spend::Spent;
  }
  return used_.count(token) ? Spend::AlreadyUsed : Spend::NeverIssued;
}

bool TokenBook::isOutstanding(const std::string& token) const {
  std::lock_guard lock(mutex_);
  return outstanding_.count(token) > 0;
}

}  // namespace loopback
