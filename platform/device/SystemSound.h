#pragma once
// System sounds by number, as the phone plays them; 4095 is the vibration.
// Nothing is heard here: each play is recorded so tests and the simulator
// can tell what the user would have felt. Thread-safe.
#include <vector>

namespace kit {

class SystemSound {
 public:
  static constexpr unsigned kVibrate = 4095;

  static void play(unsigned soundId);
  // Every sound played so far, in order.
  static std::vector<unsigned> played();
  static void clearPlayed();
};

}  // namespace kit
