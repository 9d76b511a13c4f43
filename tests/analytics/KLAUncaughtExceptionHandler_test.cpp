// Crash capture. Each crash runs in a child process forked before the test
// starts any thread; the parent reads the row the child left in the store
// and the signal it died of.
#include "analytics/KLAUncaughtExceptionHandler.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <thread>

#include "AnalyticsTestSupport.h"
#include "analytics/KLADeviceInfo.h"
#include "analytics/KLAException.h"
#include "analytics/KLALibrary.h"

namespace {

using analyticstest::harness;
using analyticstest::storedRows;

constexpr const char* kSignalName = "UncaughtExceptionHandlerSignalExceptionName";

void startLibrary() {
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  KLALibrary::startWithAppkey_accesskey_channelName_reportPolicy(analyticstest::kAppKey, analyticstest::kAccessKey,
                                                                 "App Store", 2);
  analyticstest::waitForSessionCount(1);
}

// Keeps the main loop turning, as the application's does, while a
// background thread crashes.
void serveMainLoop() {
  harness().serveFor(10);
}

struct Death {
  bool signalled = false;
  int signal = 0;
  int exitCode = 0;
};

// Forks, runs the crash in the child with the library started, and waits.
Death runCrashingChild(const std::function<void()>& crash) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    startLibrary();
    crash();
    serveMainLoop();
    ::_exit(42);  // the crash did not end the process
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  Death death;
  death.signalled = WIFSIGNALED(status);
  death.signal = death.signalled ? WTERMSIG(status) : 0;
  death.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  return death;
}

void segmentationFault() {
  void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  *static_cast<volatile int*>(page) = 1;
}

void throwRuntimeError() { throw std::runtime_error("thrown on main"); }
void (*volatile gThrower)() = throwRuntimeError;
// Nothing above this frame may catch: the exception is uncaught.
void callWithoutCatching() noexcept { gThrower(); }

kit::Value onlyErrorRow() {
  kit::Value rows = storedRows("KLAERRORLOG");
  EXPECT_EQ(rows.count(), 1u);
  return rows[0];
}

TEST(CrashCapture, AnUncaughtExceptionOnABackgroundThreadLeavesItsRowAndEndsTheProcess) {
  Death death = runCrashingChild(
      [] { std::thread([] { KLAException("KLATestException", "thrown on a worker").raise(); }).detach(); });
  ASSERT_TRUE(death.signalled) << "exit code " << death.exitCode;
  EXPECT_EQ(death.signal, SIGABRT);

  kit::Value row = onlyErrorRow();
  EXPECT_EQ(row["error_name"].asString(), "KLATestException,thrown on a worker");
  const std::string message = row["error_msg"].asString();
  EXPECT_EQ(message.rfind("KLATestException,thrown on a worker,", 0), 0u) << message;
  EXPECT_NE(message.find("test_analytics"), std::string::npos) << "the raising thread's frames: " << message;
  EXPECT_EQ(row["app_key"].asString(), analyticstest::kAppKey);
  EXPECT_EQ(row["d"].asString(), "iPhone6,2");
  EXPECT_EQ(row["c"].asString(), "3.2.0");
  EXPECT_EQ(row["os"].asString(), "iOS|9.3");
  EXPECT_EQ(row["time"].asInteger(), 1767603600000);
}

TEST(CrashCapture, AnUncaughtExceptionOnTheMainThreadIsRecordedWithoutWaitingForItself) {
  Death death = runCrashingChild(callWithoutCatching);
  ASSERT_TRUE(death.signalled) << "exit code " << death.exitCode;
  EXPECT_EQ(death.signal, SIGABRT);
  kit::Value row = onlyErrorRow();
  EXPECT_EQ(row["error_name"].asString(), "std::runtime_error,thrown on main");
  EXPECT_GT(row["error_msg"].asString().size(), row["error_name"].asString().size() + 1) << "a stack follows";
}

TEST(CrashCapture, ASegmentationFaultOnTheMainThreadLeavesTheSignalRow) {
  Death death = runCrashingChild(segmentationFault);
  ASSERT_TRUE(death.signalled) << "exit code " << death.exitCode;
  EXPECT_EQ(death.signal, SIGSEGV);
  kit::Value row = onlyErrorRow();
  EXPECT_EQ(row["error_name"].asString(), std::string(kSignalName) + ",Application received signal 11");
}

TEST(CrashCapture, ASegmentationFaultOnABackgroundThreadLeavesTheSignalRow) {
  Death death = runCrashingChild([] { std::thread(segmentationFault).detach(); });
  ASSERT_TRUE(death.signalled) << "exit code " << death.exitCode;
  EXPECT_EQ(death.signal, SIGSEGV);
  kit::Value row = onlyErrorRow();
  EXPECT_EQ(row["error_name"].asString(), std::string(kSignalName) + ",Application received signal 11");
}

TEST(CrashCapture, EveryHandledSignalEndsTheProcessWithItselfAfterItsRow) {
  const auto& signals = KLAUncaughtExceptionHandler::handledSignals();
  // Every child first, so none inherits the parent's open store.
  for (int signo : signals) {
    Death death = runCrashingChild([signo] { ::raise(signo); });
    EXPECT_TRUE(death.signalled && death.signal == signo)
        << "signal " << signo << ": died of " << death.signal << ", exit code " << death.exitCode;
  }
  kit::Value rows = storedRows("KLAERRORLOG");
  ASSERT_EQ(rows.count(), signals.size());
  for (std::size_t i = 0; i < signals.size(); ++i)
    EXPECT_EQ(rows[i]["error_name"].asString(),
              std::string(kSignalName) + ",Application received signal " + std::to_string(signals[i]));
}

TEST(CrashCapture, ASignalTheProcessIgnoresStaysIgnored) {
  std::signal(SIGPIPE, SIG_IGN);  // as the embedded loopback server sets it
  Death death = runCrashingChild([] {
    ::raise(SIGPIPE);
    ::_exit(7);
  });
  std::signal(SIGPIPE, SIG_DFL);
  EXPECT_FALSE(death.signalled) << "died of " << death.signal;
  EXPECT_EQ(death.exitCode, 7);
  EXPECT_EQ(storedRows("KLAERRORLOG").count(), 0u);
}

TEST(CrashCapture, TheSignalsAreThoseLinuxHas) {
  std::vector<int> expected = {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS, SIGPIPE};
#ifdef SIGEMT
  expected.insert(expected.begin() + 4, SIGEMT);
#endif
  EXPECT_EQ(KLAUncaughtExceptionHandler::handledSignals(), expected);
}

TEST(CrashCapture, WithTheSwitchOffNoHandlerIsInstalled) {
  const auto& signals = KLAUncaughtExceptionHandler::handledSignals();
  std::vector<struct sigaction> before(signals.size());
  for (std::size_t i = 0; i < signals.size(); ++i) ::sigaction(signals[i], nullptr, &before[i]);
  KLALibrary::setCrashReportEnabled(false);
  startLibrary();
  for (std::size_t i = 0; i < signals.size(); ++i) {
    struct sigaction action {};
    ::sigaction(signals[i], nullptr, &action);
    EXPECT_EQ(action.sa_handler, before[i].sa_handler) << signals[i];
  }
}

TEST(CrashCapture, AReportedExceptionIsStoredAndTheProcessGoesOn) {
  KLALibrary::setCrashReportEnabled(false);
  KLALibrary::reportException(KLAException("Early", "before the start"));  // no store yet
  startLibrary();
  harness().advance(2);
  try {
    KLAException("KLACaught", "handled by the app", kit::Value(), {"frame one", "frame two"}).raise();
  } catch (const KLAException& caught) {
    KLAException given("KLACaught", "handled by the app", kit::Value(), {"frame one", "frame two"});
    KLALibrary::reportException(given);
    KLALibrary::reportException(caught);
  }
  kit::Value rows = storedRows("KLAERRORLOG");
  ASSERT_EQ(rows.count(), 2u);
  EXPECT_EQ(rows[0], kit::Value::fromJSON(R"({"app_key":"12345","d":"iPhone6,2","c":"3.2.0","os":"iOS|9.3",
      "error_name":"KLACaught,handled by the app",
      "error_msg":"KLACaught,handled by the app,frame one\nframe two","time":1767603602000})"));
  EXPECT_NE(rows[1]["error_msg"].asString().find("test_analytics"), std::string::npos) << "the raised stack";
}

TEST(ExceptionRow, NameAndStackLimits) {
  KLADeviceInfo::getDevice().setAPP_KEY(analyticstest::kAppKey);
  const std::string reason(2000, 'r');
  kit::Value cut = kit::Value::fromJSON(KLAUtil::handleException_withCallStack(KLAException("N", reason), {}));
  EXPECT_EQ(cut["error_name"].asString().size(), 1024u);
  EXPECT_EQ(cut["error_name"].asString(), "N," + std::string(1022, 'r'));
  EXPECT_EQ(cut["error_msg"].asString(), cut["error_name"].asString() + ",");

  const std::vector<std::string> longStack(2000, "0123456789");  // 21,999 characters joined
  kit::Value handedIn = kit::Value::fromJSON(KLAUtil::handleException_withCallStack(KLAException("N", "r"), longStack));
  EXPECT_EQ(handedIn["error_msg"].asString().size(), std::string("N,r,").size() + 10240);

  KLAException own("N", "r", kit::Value(), longStack);
  kit::Value ownStack = kit::Value::fromJSON(KLAUtil::handleException_withCallStack(own, {"ignored"}));
  EXPECT_EQ(ownStack["error_msg"].asString().size(), std::string("N,r,").size() + 21999) << "its own stack is not cut";
}

TEST(ExceptionRow, BacktraceKeepsAtMostFiveFrames) {
  EXPECT_LE(KLAUncaughtExceptionHandler::backtrace().size(), 5u);
  EXPECT_FALSE(KLAUncaughtExceptionHandler::backtrace().empty());
}

}  // namespace
