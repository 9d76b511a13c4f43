#include "testing/AppHarness.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "foundation/BuildSettings.h"
#include "foundation/FileSystem.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "foundation/TestResets.h"
#include "foundation/UserDefaults.h"
#include "foundation/WorkerThreads.h"
#include "net/Reachability.h"
#include "ui/Application.h"

namespace kit::testing {

namespace {
// The real door: the sandbox is made before a test puts another in front,
// and removed after.
std::filesystem::path makeTempSandbox() {
  auto& fs = FileSystem::real();
  if (auto made = fs.makeUniqueFolder(std::filesystem::temp_directory_path(), "ktlo-test")) return *made;
  std::random_device rd;
  auto path = std::filesystem::temp_directory_path() / ("ktlo-test-" + std::to_string(rd()));
  fs.makeFolders(path);
  return path;
}

// The process's own settings (KTLO_...), which a test may change for itself.
std::map<std::string, std::string> ownSettings() {
  std::map<std::string, std::string> out;
  for (char** entry = environ; *entry; ++entry) {
    std::string_view text(*entry);
    const auto equals = text.find('=');
    if (text.starts_with("KTLO_") && equals != std::string_view::npos)
      out.emplace(text.substr(0, equals), text.substr(equals + 1));
  }
  return out;
}
}  // namespace

AppHarness& AppHarness::shared() {
  static AppHarness* harness = new AppHarness;
  return *harness;
}

AppHarness::AppHarness() : settings_(ownSettings()) {
  ::sigaction(SIGPIPE, nullptr, &pipeAction_);
  RunLoop::main();
  sandbox_ = makeTempSandbox();
  Sandbox::use(sandbox_);
  ::setenv("KTLO_SANDBOX", sandbox_.c_str(), 1);
  clock_ = std::make_shared<ManualClock>(kStartTime);
  Clock::install(clock_);
}

void AppHarness::advance(double seconds) { clock_->advance(seconds); }

void AppHarness::pump() {
  RunLoop& loop = RunLoop::main();
  while (loop.runPosted() + loop.fireDueTimers() > 0) {
  }
}

namespace {
// Serves the main loop until done answers true or the time is up; answers
// whether done did.
bool serveUntil(const std::function<bool()>& done, double realSeconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  RunLoop& loop = RunLoop::main();
  for (;;) {
    AppHarness::shared().pump();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    loop.runOnce(0.005);
  }
}
}  // namespace

bool AppHarness::pumpUntil(const std::function<bool()>& condition, double realSeconds) {
  return serveUntil(condition, std::max(realSeconds, kHangGuardSeconds));
}

bool AppHarness::holdsFor(const std::function<bool()>& condition, double realSeconds) {
  return !serveUntil([&] { return !condition(); }, realSeconds);
}

void AppHarness::endTest() {
  if (Application::shared().hasLaunched()) Application::shared().terminate();
  WorkerThreads::stopAll();
  pump();
}

void AppHarness::startAfresh() {
  Reachability::setNetworkStatus(std::nullopt);
  pump();
  RunLoop::main().discardPendingForTesting();
  clock_->set(kStartTime);
  BuildSettings::resetOverridesForTesting();
  UserDefaults::resetStandardUserDefaultsForTesting();
  for (const auto& [name, value] : ownSettings())
    if (!settings_.contains(name)) ::unsetenv(name.c_str());
  for (const auto& [name, value] : settings_) ::setenv(name.c_str(), value.c_str(), 1);
  // A loopback server ignores a broken pipe from its start on.
  ::sigaction(SIGPIPE, &pipeAction_, nullptr);
  // The last sandbox stays until the process ends: a store opened there
  // may still write to its files.
  earlier_.push_back(sandbox_);
  sandbox_ = makeTempSandbox();
  Sandbox::use(sandbox_);
  ::setenv("KTLO_SANDBOX", sandbox_.c_str(), 1);
  // Last, so what a singleton loads again comes from the new sandbox and
  // defaults; what their goodbyes posted runs now, not in the next test.
  runResetsForTesting();
  pump();
}

void AppHarness::tearDown() {
  // No worker runs past main's return nor writes into the sandbox as it is
  // removed.
  endTest();
  if (std::getenv("KTLO_KEEP_SANDBOX")) return;
  for (const auto& earlier : earlier_) FileSystem::real().removeAll(earlier);
  FileSystem::real().removeAll(sandbox_);
}

}  // namespace kit::testing
