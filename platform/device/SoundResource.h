#pragma once
// Short sounds from the application's resources played as system sounds,
// as the phone's audio services do with a file registered by path. Nothing
// is heard: each play is recorded (by resource file name) for tests and the
// simulator, and also goes through SystemSound under the id it was given.
// A name the bundle does not hold, or a file that is not a sound, is refused
// with a log line. Thread-safe.
#include <optional>
#include <string>
#include <vector>

namespace kit {

class SoundResource {
 public:
  // Ids handed out start here, clear of the system's own sound numbers.
  static constexpr unsigned kFirstId = 0x10000;

  // Registers "<name>.<type>" of the main bundle; nullopt when it is missing
  // or not a sound file.
  static std::optional<unsigned> createSystemSoundID(const std::string& name, const std::string& type);
  // Plays a registered sound; false (nothing recorded) for an unknown id.
  static bool playSystemSound(unsigned soundId);
  // The file names ("complete.mp3") played so far, in order.
  static std::vector<std::string> played();
  static void clearPlayed();

  // Whether the bytes begin like an MP3 stream (an ID3 tag or an MPEG audio
  // frame header), a WAV or a CAF file.
  static bool looksLikeSound(const std::string& bytes);
};

}  // namespace kit
