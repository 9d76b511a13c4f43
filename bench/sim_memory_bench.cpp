// The simulator over many steps: the demo employee signed in, then either
// the tabs switched round and round (each a step: a tap, half a second on
// the clock, the replies, the screen printed) or a web application opened
// on the page engine and closed again, over and over. The resident memory
// after 500 and after 5,000 steps (or opens) is reported (counters
// rss_500_kb, rss_5000_kb and growth_kb); what the app, the embedded
// server, the page engine and the simulator keep must stay bounded, so the
// growth stays within a few MB.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "foundation/Sandbox.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/Simulator.h"

namespace {

// VmRSS of this process, in kB.
long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Runs steps tab switches; false when one failed twice. A switch that a
// passing toast kept from the bar (a slow reply's error covers the window
// for its seconds) is tried again once the toast is gone.
bool switchTabs(Simulator& sim, int steps, int& done, int& retried) {
  for (int i = 0; i < steps; ++i, ++done) {
    const std::string step = "tab " + std::to_string(done % 4);
    if (sim.execute(step)) continue;
    ++retried;
    if (!sim.execute("wait 3") || !sim.execute(step)) return false;
  }
  return true;
}

// Opens the welfare application's container and goes back, steps times;
// false when a step failed twice. An open a passing toast kept from the
// screen is tried again once the toast is gone.
bool openWebApps(Simulator& sim, int steps, int& done, int& retried) {
  for (int i = 0; i < steps; ++i, ++done) {
    const std::string open = R"(open PlatformForH5ViewController {"appId":"201"})";
    if (!sim.execute(open)) {
      ++retried;
      if (!sim.execute("wait 3") || !sim.execute(open)) return false;
    }
    if (!sim.execute("back")) {
      ++retried;
      if (!sim.execute("wait 3") || !sim.execute("back")) return false;
    }
  }
  return true;
}

using Steps = bool (*)(Simulator& sim, int steps, int& done, int& retried);

void runSteps(benchmark::State& state, Steps steps) {
  for (auto _ : state) {
    SimOptions options;
    options.sandbox = std::filesystem::temp_directory_path() / "ktlo-sim-memory-bench";
    options.fresh = true;
    options.signedIn = true;
    std::ostringstream sink;
    auto* saved = std::cout.rdbuf(sink.rdbuf());
    Simulator sim(options);
    std::string error;
    if (!sim.start(error)) {
      std::cout.rdbuf(saved);
      state.SkipWithError(("the simulator did not start: " + error).c_str());
      return;
    }
    int done = 0, retried = 0;
    const bool drawn = sim.execute("draw 0,1,2,5") && sim.execute("draw 0,1,2,5");
    bool ok = drawn && steps(sim, 500, done, retried);
    const long after500 = residentKilobytes();
    for (int chunk = 0; ok && chunk < 9; ++chunk) {
      // Keep the printed screens from adding up in the sink.
      sink.str("");
      ok = steps(sim, 500, done, retried);
    }
    const long after5000 = residentKilobytes();
    std::cout.rdbuf(saved);
    if (!ok) {
      const std::string printed = sink.str();
      std::cerr << printed.substr(printed.size() > 4000 ? printed.size() - 4000 : 0);
      state.SkipWithError(("step " + std::to_string(done) + " failed").c_str());
      return;
    }
    state.counters["retried_steps"] = retried;
    state.counters["rss_500_kb"] = static_cast<double>(after500);
    state.counters["rss_5000_kb"] = static_cast<double>(after5000);
    state.counters["growth_kb"] = static_cast<double>(after5000 - after500);
  }
}
void BM_SimulatorStepsResidentMemory(benchmark::State& state) { runSteps(state, switchTabs); }
BENCHMARK(BM_SimulatorStepsResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SimulatorWebAppOpensResidentMemory(benchmark::State& state) { runSteps(state, openWebApps); }
BENCHMARK(BM_SimulatorWebAppOpensResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
