#pragma once
// The engine's audio: the game plays nothing here, but pausing and resuming
// its music and effects is kept, so the host's background steps can be seen.
#include <string>
#include <vector>

namespace kit::game {

class SimpleAudioEngine {
 public:
  static SimpleAudioEngine& getInstance();

  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void pauseAllEffects();
  void resumeAllEffects();

  bool isBackgroundMusicPaused() const { return musicPaused_; }
  bool areEffectsPaused() const { return effectsPaused_; }
  // Every call in order ("pauseBackgroundMusic" ...).
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  bool musicPaused_ = false;
  bool effectsPaused_ = false;
  std::vector<std::string> calls_;
};

}  // namespace kit::game
