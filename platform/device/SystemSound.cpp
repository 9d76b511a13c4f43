#include "device/SystemSound.h"

#include <mutex>

#include "foundation/TestResets.h"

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

// Between two tests of one process: nothing played, as in a new process.
const ResetForTesting kForgottenBetweenTests([] {
  std::lock_guard lock(soundMutex());
  record().clear();
});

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
