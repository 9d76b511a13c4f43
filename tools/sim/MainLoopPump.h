#pragma once
// Time in the simulator: the application runs on the test harness's manual
// clock, so a script's steps see the same timers fire at the same moments
// on every run. Only advance() moves the clock; replies from the servers
// still arrive in real time, so while a request is in flight the main loop
// is served in real time (the clock standing still) until it is answered.
//
// Main thread only.
namespace kit {
class ManualClock;
}

class MainLoopPump {
 public:
  // Real seconds a step may wait for the network before it goes on.
  static constexpr double kNetworkPatience = 15;

  explicit MainLoopPump(kit::ManualClock& clock) : clock_(clock) {}

  // Moves the clock by seconds, timer by timer; after each timer that
  // started a request, waits for the replies first.
  void advance(double seconds);
  // Serves the main loop (the clock standing still) until no request is in
  // flight and nothing has run for a moment of real time. False when the
  // network was still busy after kNetworkPatience.
  bool settle();

 private:
  static bool networkBusy();
  // Serves the loop while a request is in flight.
  bool waitForNetwork();

  kit::ManualClock& clock_;
};
