// The program ends while work is under way on every kind of worker thread:
// a storage queue, the request agent's client (a reply held), analytics'
// queues, the crash-report writer and the page engine. The work is started
// in a child run of this program, which terminates the application and
// lets main return at once; each worker is stopped and joined before the
// statics die, so the child ends cleanly (under the sanitizers too: no
// use after free, no report).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/KLAUncaughtExceptionHandler.h"
#include "core/KTLONetworkAgent.h"
#include "foundation/BuildSettings.h"
#include "foundation/Sandbox.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "net/HttpRequest.h"
#include "net/Reachability.h"
#include "server/ReplyGate.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Application.h"
#include "ui/WebView.h"

extern char** environ;

namespace {

constexpr const char* kChildVariable = "KTLO_EXIT_WITH_WORK_CHILD";
constexpr int kRows = 400;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// Runs this program again on one test, with the child variable set; answers
// its exit status and what it wrote.
int runChild(const std::string& filter, std::string& output) {
  const std::string log = (kit::Sandbox::tmp() / "exit-child.txt").string();
  std::vector<std::string> args = {"/proc/self/exe", "--gtest_filter=" + filter};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // The child makes a sandbox of its own, as every test program does.
    if (entry.rfind("KTLO_SANDBOX=", 0) == 0) continue;
    env.push_back(entry);
  }
  env.push_back(std::string(kChildVariable) + "=1");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  output = text.str();
  return status;
}

}  // namespace

TEST(ExitWithWorkInFlight, EveryWorkerIsJoinedBeforeTheProgramEnds) {
  if (std::getenv(kChildVariable)) GTEST_SKIP() << "the child run";
  std::string output;
  const int status = runChild("ExitWithWorkInFlight.Child", output);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0)
                                 << "\n" << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(output.find("work under way on every kind of thread"), std::string::npos) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
  for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "ThreadSanitizer"})
    EXPECT_EQ(output.find(report), std::string::npos) << output;
}

// Run only as the child of the test above.
TEST(ExitWithWorkInFlight, Child) {
  if (!std::getenv(kChildVariable)) GTEST_SKIP() << "run by EveryWorkerIsJoinedBeforeTheProgramEnds";
  auto server = testsupport::startCompanyServer();
  ASSERT_TRUE(server);
  // The launch's inner-network probe stays in flight on the agent's client.
  auto gate = std::make_shared<loopback::ReplyGate>();
  server->holdNext("isInnerServer", gate);
  kit::BuildSettings::override("ServerOuterBase", server->baseUrl(loopback::ListenerKind::Outer));
  kit::BuildSettings::override("ServerInnerBase", server->baseUrl(loopback::ListenerKind::Inner));
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
  kit::WebView::setPageEngine(kit::WebView::PageEngine::WebKit);
  // The launch starts analytics (its session on a global queue).
  ASSERT_TRUE(kit::Application::shared().launch(std::make_shared<AppDelegate>()));
  KLAUncaughtExceptionHandler::install();
  ASSERT_TRUE(harness().pumpUntil([&] { return gate->waitingSince().has_value(); }));
  ASSERT_FALSE(KTLONetworkAgent::sharedInstance().requestsRecord().empty());

  // A storage queue with inserts queued behind one another.
  auto storage = KTLOAppLogicCoreDataStorage::shareStorage();
  ASSERT_TRUE(storage);
  std::vector<KTLOFunctionData> rows(kRows);
  for (int i = 0; i < kRows; ++i) rows[i].appID = kit::Value("app-" + std::to_string(i));
  storage->insertFunctionsDataArray(rows);
  storage.reset();

  // A page loading in the page engine.
  auto web = std::make_shared<kit::WebView>();
  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, server->baseUrl(loopback::ListenerKind::Outer) + "/"));

  std::printf("work under way on every kind of thread\n");
  std::fflush(stdout);
  // The application's end, at once: its screens go on this thread and every
  // worker is joined, the held request cancelled.
  kit::Application::shared().terminate();
  EXPECT_EQ(KTLONetworkAgent::sharedInstance().manager().operationCount(), 0u)
      << "the agent's client still has its request";
  // What was queued for the store was saved before its worker stopped.
  std::vector<KTLOFunctionData> saved;
  KTLOAppLogicCoreDataStorage::shareStorage()->selectAllFunctionDataInDataArray(saved);
  const auto ours = std::count_if(saved.begin(), saved.end(), [](const KTLOFunctionData& row) {
    return row.appID.isString() && row.appID.asString().rfind("app-", 0) == 0;
  });
  EXPECT_EQ(ours, kRows) << "of " << saved.size() << " rows";
  web.reset();
  server->stop();
}
