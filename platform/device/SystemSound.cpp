#include "device/SystemSound.h"

#include <mutex>

namespace kit {

namespace {

std::mutex& soundMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<unsigned>& record() {
  static std::vector<unsigned> sounds;
  return sounds;
}

}  // namespace

void SystemSound::play(unsigned soundId) {
  std::lock_guard lock(soundMutex());
  record().push_back(soundId);
}

std::vector<unsigned> SystemSound::played() {
  std::lock_guard lock(soundMutex());
  return record();
}

void SystemSound::clearPlayed() {
  std::lock_guard lock(soundMutex());
  record().clear();
}

}  // namespace kit
