/*
 * A mutex guards the flag and the waiting time; open() sets the flag for good and wakes all
 * waiters.
 */
#include "server/ReplyGate.h"

#include <chrono>

namespace loopback {

void ReplyGate::open() {
  {
    std::lock_guard lock(mutex_);
    open_ = true;
  }
  opened_.notify_all();
}

bool ReplyGate::isOpen() const {
  std::lock_guard lock(mutex_);
  return open_;
}

bool ReplyGate::waitOpen(double seconds) const {
  std::unique_lock lock(mutex_);
  // The flag is tested before sleeping, so a gate opened earlier returns at once.
  return opened_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return open_; });
}

void ReplyGate::markWaiting(double since) {
  std::lock_guard lock(mutex_);
  waitingSince_ = since;
}

std::optional<double> ReplyGate::waitingSince() const {
  std::lock_guard lock(mutex_);
  return waitingSince_;
}

}  // namespace loopback
