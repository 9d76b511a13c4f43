#pragma once
// The process's audio session: its category and whether it is active. Kept
// as state only (nothing is routed), so tests and the simulator can read
// what the app asked for. Thread-safe.
#include <mutex>
#include <string>

namespace kit {

class AudioSession {
 public:
  static constexpr const char* kCategorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
  static constexpr const char* kCategoryAmbient = "AVAudioSessionCategoryAmbient";
  static constexpr const char* kCategoryPlayback = "AVAudioSessionCategoryPlayback";

  static AudioSession& sharedInstance();

  void setCategory(const std::string& category);
  std::string category() const;
  void setActive(bool active);
  bool isActive() const;

 private:
  AudioSession() = default;
  mutable std::mutex mutex_;
  std::string category_;
  bool active_ = false;
};

}  // namespace kit
