/*
 * Guards two remembered settings with one mutex.
 */
#include "device/AudioSession.h"

namespace kit {

AudioSession& AudioSession::sharedInstance() {
  // Never deleted, so it stays usable while other statics are destroyed at exit.
  static AudioSession* session = new AudioSession;
  return *session;
}

void AudioSession::setCategory(const std::string& category) {
  std::lock_guard lock(mutex_);
  category_ = category;
}

// Returns a copy, because a reference would be read outside the lock.
std::string AudioSession::category() const {
  std::lock_guard lock(mutex_);
  return category_;
}

void AudioSession::setActive(bool active) {
  std::lock_guard lock(mutex_);
  active_ = active;
}

bool AudioSession::isActive() const {
  std::lock_guard lock(mutex_);
  return active_;
}

}  // namespace kit
