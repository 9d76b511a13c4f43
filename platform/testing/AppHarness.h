#pragma once
// What every test stands on: the process's fresh sandbox, the manual clock,
// and pumping the main run loop until something holds. The test main sets
// these up before any test runs, so singletons that load at first use (user
// defaults, stores) already see the test's sandbox.
#include <signal.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Clock.h"

namespace kit::testing {

class AppHarness {
 public:
  // The test clock starts here: Monday 2026-01-05 09:00:00 UTC.
  static constexpr double kStartTime = 1767603600.0;

  // Creates a fresh sandbox under the system's temporary folder, installs
  // a manual clock and claims the main run loop for this thread. Called by
  // the test main; safe to call again (the same harness is answered).
  static AppHarness& shared();

  const std::filesystem::path& sandbox() const { return sandbox_; }
  ManualClock& clock() { return *clock_; }

  // Moves the manual clock, firing main-loop timers that fall due on the way.
  void advance(double seconds);
  // Runs what has been posted to the main loop so far.
  void pump();
  // Real seconds past which a wait is taken for a hang.
  static constexpr double kHangGuardSeconds = 90.0;

  // Serves the main loop until the condition holds: the event the test
  // waits for (replies from the loopback servers arrive in real time). The
  // deadline only guards against a hang, so a busy machine does not fail a
  // test: the longer of realSeconds and kHangGuardSeconds. False past it.
  bool pumpUntil(const std::function<bool()>& condition, double realSeconds = kHangGuardSeconds);
  // Serves the main loop while the condition holds, for realSeconds at most:
  // for a test that checks that nothing (more) comes meanwhile. Answers
  // whether it held throughout.
  bool holdsFor(const std::function<bool()>& condition, double realSeconds);
  // Serves the main loop for realSeconds (a thread that is to find it
  // turning, as the application's does).
  void serveFor(double realSeconds) {
    holdsFor([] { return true; }, realSeconds);
  }

  // After each test, so the next one of a run that holds them all starts
  // with no application launched: terminates it if launched (its screens go
  // on this thread) and joins every worker thread.
  void endTest();
  // After endTest, for the next test of the same process: what a new
  // process starts with. A fresh sandbox (the earlier ones removed by
  // tearDown), user defaults loaded from it, the clock back at kStartTime,
  // no main-loop task or timer pending, no build setting overridden, the
  // KTLO_ settings of the environment and a broken pipe's action as the
  // process started, the network status this machine's, and the singletons
  // that keep a user's or a test's state forgotten (their hooks:
  // foundation/TestResets.h).
  void startAfresh();
  // endTest, then removes the sandbox unless KTLO_KEEP_SANDBOX is set.
  void tearDown();

 private:
  AppHarness();
  std::filesystem::path sandbox_;
  std::vector<std::filesystem::path> earlier_;
  std::map<std::string, std::string> settings_;  // the KTLO_ variables the process started with
  struct sigaction pipeAction_ {};                // what a broken pipe did as the process started
  std::shared_ptr<ManualClock> clock_;
};

}  // namespace kit::testing
