// Cold start: from starting the application's process (ktlo-app, headless,
// in a fresh sandbox, against the loopback servers run by ktlo-server) to
// its first screen on the window, with the process's peak resident memory
// at that point (counter maxrss_kb). Its bare counterpart starts the same
// program and stops it on entering main(): loading the program and its
// libraries, which no launch step can take away. The bare program
// (coldstart_bare) links only what the first screen needs and stops on
// entering main() the same way. The programs are taken from the same build
// folder as this benchmark.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BareRatio.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path buildFolder() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

struct Child {
  pid_t pid = -1;
  FILE* out = nullptr;
};

// Starts the program with its standard output on a pipe.
Child spawn(const fs::path& program, std::vector<std::string> args, const std::vector<std::string>& extraEnv) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<std::string> all{program.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  Child child;
  const int rc = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return {};
  }
  child.out = fdopen(fds[0], "r");
  return child;
}

std::string readLine(FILE* in) {
  char buffer[512];
  if (!in || !std::fgets(buffer, sizeof buffer, in)) return {};
  return buffer;
}

// The loopback servers, started once for the whole run.
struct Servers {
  Child child;
  std::string outer, inner;
  fs::path state;

  bool start() {
    state = fs::temp_directory_path() / ("ktlo-coldstart-server-" + std::to_string(getpid()));
    child = spawn(buildFolder() / "ktlo-server",
                  {"--outer-port", "0", "--inner-port", "0", "--state", state.string()}, {});
    for (int i = 0; i < 8 && (outer.empty() || inner.empty()); ++i) {
      const std::string line = readLine(child.out);
      if (line.empty()) break;
      auto field = [&](const char* name) {
        std::string rest = line.substr(std::string(name).size());
        rest.erase(0, rest.find_first_not_of(' '));
        rest.erase(rest.find_last_not_of(" \n") + 1);
        return rest;
      };
      if (line.rfind("outer", 0) == 0) outer = field("outer");
      if (line.rfind("inner", 0) == 0) inner = field("inner");
    }
    return !outer.empty() && !inner.empty();
  }
  ~Servers() {
    if (child.pid > 0) {
      kill(child.pid, SIGTERM);
      waitpid(child.pid, nullptr, 0);
    }
    if (child.out) std::fclose(child.out);
    std::error_code ec;
    fs::remove_all(state, ec);
  }
};

Servers& servers() {
  static Servers s;
  static const bool started = s.start();
  (void)started;
  return s;
}

// Runs ktlo-app with the report flag, each time in a fresh sandbox, and
// times it up to its report line.
void timeStarts(benchmark::State& state, const char* reportFlag,
                const fs::path& app = buildFolder() / "tools" / "app" / "ktlo-app") {
  auto& s = servers();
  if (s.outer.empty()) {
    state.SkipWithError("ktlo-server did not start");
    return;
  }
  long peakKb = 0;
  int runs = 0;
  double childCpu = 0;  // seconds the program itself ran on a CPU, all threads
  for (auto _ : state) {
    const fs::path sandbox = fs::temp_directory_path() / ("ktlo-coldstart-" + std::to_string(getpid()) + "-" +
                                                          std::to_string(runs++));
    std::error_code ec;
    fs::remove_all(sandbox, ec);
    const auto begin = std::chrono::steady_clock::now();
    Child child = spawn(app, {"--sandbox", sandbox.string(), reportFlag},
                        {"KTLO_SETTING_ServerOuterBase=" + s.outer, "KTLO_SETTING_ServerInnerBase=" + s.inner});
    const std::string line = readLine(child.out);
    const auto end = std::chrono::steady_clock::now();
    int status = 0;
    rusage usage{};
    if (child.pid > 0) wait4(child.pid, &status, 0, &usage);
    childCpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (child.out) std::fclose(child.out);
    fs::remove_all(sandbox, ec);
    long kb = 0;
    if (std::sscanf(line.c_str(), "first-screen maxrss-kb %ld", &kb) != 1) {
      state.SkipWithError("ktlo-app did not report");
      return;
    }
    peakKb = std::max(peakKb, kb);
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  state.counters["maxrss_kb"] = static_cast<double>(peakKb);
  // Beside the wall-clock time: how much of it the program spent running
  // rather than waiting (for the disk, or for a CPU on a busy machine).
  if (runs > 0) state.counters["program_cpu_ms"] = childCpu * 1e3 / runs;
}

void BM_ColdStartToFirstScreen(benchmark::State& state) {
  timeStarts(state, "--first-screen-report");
  state.SetLabel("goal 20 ms, 40 MB");
}
BENCHMARK(BM_ColdStartToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ProgramStartToMain(benchmark::State& state) { timeStarts(state, "--entry-report"); }
BENCHMARK(BM_ProgramStartToMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
KTLO_BARE_PAIR(BM_ColdStartToFirstScreen, BM_ProgramStartToMain, 0);

void BM_BareProgramStartToMain(benchmark::State& state) {
  timeStarts(state, "--entry-report", buildFolder() / "bench" / "coldstart_bare");
}
BENCHMARK(BM_BareProgramStartToMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
KTLO_BARE_PAIR(BM_ProgramStartToMain, BM_BareProgramStartToMain, 1.5);
KTLO_BARE_PAIR(BM_ColdStartToFirstScreen, BM_BareProgramStartToMain, 1.5);

}  // namespace
