#pragma once
// A player for one sound file, as the phone's audio player: made from a
// file (null when the file is missing or not a sound), prepared, played;
// its delegate hears the end. Nothing is heard: a play is recorded (by file
// name) and ends on the main run loop's next turn, successfully.
//
// Shared; the delegate is weak. While playing, the main loop's pending end
// keeps the player alive. Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace kit {

class AudioPlayer;

class AudioPlayerDelegate {
 public:
  virtual ~AudioPlayerDelegate() = default;
  virtual void audioPlayerDidFinishPlaying_successfully(AudioPlayer& player, bool successfully) {}
};

class AudioPlayer : public std::enable_shared_from_this<AudioPlayer> {
 public:
  static std::shared_ptr<AudioPlayer> initWithContentsOfFile(const std::string& path);

  const std::string& path() const { return path_; }
  void setDelegate(std::weak_ptr<AudioPlayerDelegate> delegate) { delegate_ = std::move(delegate); }
  bool prepareToPlay();
  bool isPrepared() const { return prepared_; }
  bool play();
  bool isPlaying() const { return playing_; }

  // The file names played so far by every player, in order.
  static std::vector<std::string> played();
  static void clearPlayed();

  explicit AudioPlayer(std::string path) : path_(std::move(path)) {}

 private:
  std::string path_;
  std::weak_ptr<AudioPlayerDelegate> delegate_;
  bool prepared_ = false;
  bool playing_ = false;
};

}  // namespace kit
