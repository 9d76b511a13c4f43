// The benchmark programs' main: Google Benchmark's console output, with the
// ratio of each paired benchmark to its bare counterpart (BareRatio.h).
#include "BareRatio.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

namespace {

// Both names are bare function names without arguments, since ReportRuns compares them with
// function_name.
struct Pair {
  std::string project;
  std::string bare;
  double goal;
};

// A function-local static, because KTLO_BARE_PAIR calls pairWithBare from static initialisers in
// other source files: the list is built on first use, whatever order those run in.
std::vector<Pair>& pairs() {
  static std::vector<Pair> all;
  return all;
}

struct Times {
  double real = 0;  // wall-clock seconds per iteration
  double cpu = 0;   // this process's CPU seconds per iteration
};

// A run without iterations gives zeros instead of a division by zero; ReportRuns then skips a pair
// whose bare time is zero.
Times perIteration(const benchmark::BenchmarkReporter::Run& run) {
  if (run.iterations <= 0) return {};
  const auto n = static_cast<double>(run.iterations);
  return {run.real_accumulated_time / n, run.cpu_accumulated_time / n};
}

// The key under which times are kept: BM_X with argument 1024 becomes BM_X/1024, so only runs of
// equal arguments meet.
std::string withArgs(const std::string& function, const std::string& args) {
  return args.empty() ? function : function + "/" + args;
}

// 0.0025 gives 2.500 ms; 0.0005 is below a millisecond and gives 500.000 us.
std::string readable(double seconds) {
  char text[32];
  if (seconds >= 1e-3) std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
  else std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
  return text;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // One run, or the median of repeated runs.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // Failed runs, single repetitions of a repeated benchmark and the other aggregates are left
      // out, so they cannot overwrite the time that counts.
      if (run.error_occurred || !(single || median)) continue;
      const std::string& function = run.run_name.function_name;
      const std::string& args = run.run_name.args;
      // Stored before the pairs are searched, so that whichever side ends second finds both times.
      // A benchmark in several pairs is stored once and printed for each pair that is complete.
      times_[withArgs(function, args)] = perIteration(run);
      for (const Pair& pair : pairs()) {
        if (pair.project != function && pair.bare != function) continue;
        const auto project = times_.find(withArgs(pair.project, args));
        const auto bare = times_.find(withArgs(pair.bare, args));
        // The side that ends first stops here, as its partner has no time yet.
        if (project == times_.end() || bare == times_.end() || bare->second.real <= 0) continue;
        const double ratio = project->second.real / bare->second.real;
        // A ratio of 0 means that the bare side had no measured CPU time.
        const double cpuRatio = bare->second.cpu > 0 ? project->second.cpu / bare->second.cpu : 0;
        std::string goal;
        if (pair.goal > 0) {
          char text[48];
          std::snprintf(text, sizeof text, " (goal %.2f: %s)", pair.goal, ratio <= pair.goal ? "met" : "above");
          goal = text;
        }
        std::fprintf(stdout, "  ratio %s / %s = %.2f%s, in CPU time %.2f\n", project->first.c_str(),
                     bare->first.c_str(), ratio, goal.c_str(), cpuRatio);
        std::fflush(stdout);
        results_.push_back({project->first, bare->first, project->second, bare->second, ratio, cpuRatio, pair.goal});
      }
    }
  }

  // Prints the table from the results gathered by ReportRuns, in the order in which the pairs were
  // completed; without a completed pair there is no table.
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (results_.empty()) return;
    std::fprintf(stdout, "\n%-34s %-34s %12s %12s %6s %6s %5s\n", "benchmark", "bare counterpart", "time", "bare",
                 "ratio", "cpu", "goal");
    for (const Result& r : results_) {
      std::fprintf(stdout, "%-34s %-34s %12s %12s %6.2f %6.2f ", r.projectName.c_str(), r.bareName.c_str(),
                   readable(r.project.real).c_str(), readable(r.bare.real).c_str(), r.ratio, r.cpuRatio);
      if (r.goal > 0) std::fprintf(stdout, "%5.2f%s\n", r.goal, r.ratio <= r.goal ? "" : "  above");
      else std::fprintf(stdout, "%5s\n", "-");
    }
    std::fflush(stdout);
  }

 private:
  struct Result {
    std::string projectName, bareName;
    Times project, bare;
    double ratio, cpuRatio, goal;
  };
  std::map<std::string, Times> times_;
  std::vector<Result> results_;
};

}  // namespace

int pairWithBare(const char* project, const char* bare, double goal) {
  // The names are copied into strings. A goal of 0 keeps the pair but drops the verdict, and the
  // table shows a dash.
  pairs().push_back({project, bare, goal});
  return 0;
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Colour only on a terminal, so output sent to a file or pipe carries no escape codes.
  bench::RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                      : benchmark::ConsoleReporter::OO_None);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
