#pragma once
// Time in the simulator: the application runs on the test harness's manual
// clock, so a script's steps see the same timers fire at the same moments
// on every run. Only advance() moves the clock; replies from the servers
// still arrive in real time, so while a request is in flight the main loop
// is served in real time (the clock standing still) until it is answered.
//
// Main thread only.
#include <cstddef>
#include <functional>
#include <optional>

namespace kit {
class ManualClock;
}

class MainLoopPump {
 public:
  // What the embedded server holds back: replies waiting for a gate (not
  // "busy": nothing will come until they are let go), and the clock times
  // at which delayed ones are let go.
  struct Holds {
    std::function<std::size_t()> waiting;
    std::function<std::optional<double>()> nextDue;
    std::function<void(double now)> reached;
  };

  // Real seconds a step may wait for the network before it goes on: a
  // guard against a request that never ends, long enough for a busy machine.
  static constexpr double kNetworkPatience = 60;

  explicit MainLoopPump(kit::ManualClock& clock) : clock_(clock) {}
  void setHolds(Holds holds) { holds_ = std::move(holds); }

  // Moves the clock by seconds, timer by timer; after each timer that
  // started a request, waits for the replies first.
  void advance(double seconds);
  // Serves the main loop (the clock standing still) until no request is in
  // flight, no background-queue work is under way and nothing has run for a
  // moment of real time. False when the
  // network was still busy after kNetworkPatience.
  bool settle();

 private:
  bool networkBusy() const;
  // Serves the loop while a request is in flight.
  bool waitForNetwork();

  kit::ManualClock& clock_;
  Holds holds_;
};
