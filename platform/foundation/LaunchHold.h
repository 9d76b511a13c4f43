#pragma once
// While the application launches, its first screen waits for no disk:
// stores of start-up state (the user defaults, the device identifier) leave
// the writes they would make and sync at once to the main run loop's next
// turn, which comes once the first screen is up, or to the program's normal
// exit if that comes first. kit::Application holds it around the launch;
// holds nest. Callable from any thread.
namespace kit {

class LaunchHold {
 public:
  LaunchHold();
  ~LaunchHold();
  LaunchHold(const LaunchHold&) = delete;
  LaunchHold& operator=(const LaunchHold&) = delete;

  static bool isHeld();
};

}  // namespace kit
