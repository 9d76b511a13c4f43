/*
 * Checks a sound file when the player is made, then imitates playback: play notes the file name in
 * a process-wide list and posts the end to the main run loop. The list has its own mutex, taken by
 * each function that touches it.
 */
#include "device/AudioPlayer.h"

#include <filesystem>
#include <mutex>

#include "device/SoundResource.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"

namespace kit {

namespace {

std::mutex& playedMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::string>& playedFiles() {
  static std::vector<std::string> files;
  return files;
}

// Between two tests of one process: nothing played, as in a new process.
const ResetForTesting kForgottenBetweenTests([] {
  std::lock_guard lock(playedMutex());
  playedFiles().clear();
});

}  // namespace

std::shared_ptr<AudioPlayer> AudioPlayer::initWithContentsOfFile(const std::string& path) {
  auto file = FileSystem::shared().read(path);
  // The first 16 bytes are all the format check gets; a shorter file passes on what it has.
  const std::string bytes = file ? file->substr(0, 16) : std::string();
  if (!file) {
    Log::warning("sound", "no sound file at " + path);
    return nullptr;
  }
  if (!SoundResource::looksLikeSound(bytes)) {
    Log::warning("sound", path + " is not a sound file");
    return nullptr;
  }
  return std::make_shared<AudioPlayer>(path);
}

bool AudioPlayer::prepareToPlay() {
  prepared_ = true;
  return true;
}

bool AudioPlayer::play() {
  prepared_ = true;
  playing_ = true;
  {
    std::lock_guard lock(playedMutex());
    playedFiles().push_back(std::filesystem::path(path_).filename().string());
  }
  // The posted closure owns the player, so the caller may let go at once. playing_ is cleared
  // before the delegate is told, so a delegate that starts another play from the callback isn't
  // overwritten.
  RunLoop::main().post([self = shared_from_this()] {
    self->playing_ = false;
    if (auto delegate = self->delegate_.lock()) delegate->audioPlayerDidFinishPlaying_successfully(*self, true);
  });
  return true;
}

std::vector<std::string> AudioPlayer::played() {
  std::lock_guard lock(playedMutex());
  return playedFiles();
}

void AudioPlayer::clearPlayed() {
  std::lock_guard lock(playedMutex());
  playedFiles().clear();
}

}  // namespace kit
