/*
 * Keeps music and effects pauses as two independent flags and appends every request to one shared
 * call log, even when the request leaves its flag unchanged.
 */
#include "SimpleAudioEngine.h"

namespace kit::game {

SimpleAudioEngine& SimpleAudioEngine::getInstance() {
  static SimpleAudioEngine engine;
  return engine;
}

void SimpleAudioEngine::pauseBackgroundMusic() {
  musicPaused_ = true;
  calls_.push_back("pauseBackgroundMusic");
}

void SimpleAudioEngine::resumeBackgroundMusic() {
  musicPaused_ = false;
  calls_.push_back("resumeBackgroundMusic");
}

void SimpleAudioEngine::pauseAllEffects() {
  effectsPaused_ = true;
  calls_.push_back("pauseAllEffects");
}

void SimpleAudioEngine::resumeAllEffects() {
  effectsPaused_ = false;
  calls_.push_back("resumeAllEffects");
}

}  // namespace kit::game
