#include "analytics/KLAUncaughtExceptionHandler.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <typeinfo>

#include "analytics/KLAConstants.h"
#include "analytics/KLADataService.h"
#include "analytics/KLAException.h"
#include "analytics/KLAUtil.h"
#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"
#include "foundation/TextForms.h"
#include "foundation/WorkerThreads.h"

namespace {

constexpr int kBacktraceDepth = 128;
constexpr int kBacktraceSkip = 4;
constexpr int kBacktraceKeep = 5;
// In a signal handler's own stack: the handler and the signal trampoline.
constexpr int kSignalFramesSkip = 2;
constexpr int kSignalFramesTaken = 64;

// What the signal handler hands to the writer thread: plain data, written
// in one pipe write (well under PIPE_BUF, so it arrives whole).
struct SignalNote {
  int signo;
  int onMainThread;
  int frameCount;
  void* frames[kSignalFramesTaken];
};

std::terminate_handler gPreviousTerminate = nullptr;
std::atomic<bool> gInstalled{false};
std::atomic<std::int32_t> gSignalCount{0};
// One crash is handled: whichever thread claims it first.
std::atomic<bool> gClaimed{false};
std::atomic<pid_t> gMainThreadId{0};
// The signals whose handler this library set (not those found ignored).
std::atomic<std::uint32_t> gTakenSignals{0};
int gNotePipe[2] = {-1, -1};  // signal handler -> writer thread
int gAckPipe[2] = {-1, -1};   // writer thread -> signalled thread
// The write end of the note pipe while the writer runs, else -1: what the
// signal handler reads.
std::atomic<int> gNoteWrite{-1};
// The writer thread, joined by WorkerThreads::stopAll (which closes the
// note pipe, so the writer's read ends); install() starts it again.
std::mutex gWriterMutex;
std::thread* gWriter = nullptr;
std::once_flag gEnlistOnce;
// Set on the threads that write a crash's row: a crash there is not waited for.
thread_local bool tHandlingCrash = false;

pid_t currentThreadId() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

void restoreDefaultAction(int signo) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signo, &action, nullptr);
}

std::vector<std::string> symbolsOf(void* const* frames, int count, int skip) {
  std::vector<std::string> symbols;
  if (count <= skip) return symbols;
  const int kept = std::min(count - skip, kBacktraceKeep);
  if (char** texts = ::backtrace_symbols(frames + skip, kept)) {
    for (int i = 0; i < kept; ++i) symbols.emplace_back(texts[i]);
    std::free(texts);
  }
  return symbols;
}

std::string demangled(const char* mangled) {
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && readable) ? readable : mangled;
  std::free(readable);
  return name;
}

// The thrown object as the library records it.
KLAException describe(const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const KLAException& e) {
    return e;
  } catch (const std::exception& e) {
    return KLAException(demangled(typeid(e).name()), e.what());
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return KLAException(type ? demangled(type->name()) : "unknown exception", "");
  }
}

[[noreturn]] void callPreviousTerminate() {
  if (gPreviousTerminate) gPreviousTerminate();
  std::abort();
}

bool claim() {
  bool expected = false;
  return gClaimed.compare_exchange_strong(expected, true);
}

[[noreturn]] void sleepForever() {
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

// Runs the handler on the main thread and waits; on the calling thread when
// it is the main thread, when the crash stopped the main thread, or when the
// main loop does not take it in time. A thread that finds the crash already
// claimed waits for the process to end.
void handOver(const KLAException& exception, const std::exception_ptr& original, bool mainThreadIsStopped) {
  auto run = [exception, original] {
    tHandlingCrash = true;
    KLAUncaughtExceptionHandler(original).handleException(exception);
  };
  if (!mainThreadIsStopped && !kit::RunLoop::isMainThread()) {
    kit::RunLoop::main().post([run] {
      if (claim()) run();
    });
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(KLAUncaughtExceptionHandler::kMainThreadWaitSeconds);
    while (!gClaimed.load() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!claim()) sleepForever();
  run();
}

void terminateHandler() {
  std::exception_ptr thrown = std::current_exception();
  if (!thrown || tHandlingCrash) callPreviousTerminate();
  tHandlingCrash = true;
  KLAException exception = describe(thrown);
  // Taken here, on the thread that threw.
  if (exception.callStackSymbols().empty()) exception.setCallStackSymbols(KLAUncaughtExceptionHandler::backtrace());
  handOver(exception, thrown, false);
  callPreviousTerminate();
}

// Async-signal-safe only: atomics, write, read, sigaction, raise, and
// backtrace (its library is loaded at install).
void signalHandler(int signo) {
  const int savedErrno = errno;
  if (gSignalCount.fetch_add(1) + 1 > KLAUncaughtExceptionHandler::kMaxSignals) {
    errno = savedErrno;
    return;
  }
  const int noteWrite = gNoteWrite.load();
  if (!tHandlingCrash && noteWrite >= 0) {
    SignalNote note{};
    note.signo = signo;
    note.onMainThread = currentThreadId() == gMainThreadId.load() ? 1 : 0;
    note.frameCount = ::backtrace(note.frames, kSignalFramesTaken);
    if (::write(noteWrite, &note, sizeof note) == static_cast<ssize_t>(sizeof note)) {
      char ack = 0;
      while (::read(gAckPipe[0], &ack, 1) < 0 && errno == EINTR) {
      }
    }
  }
  // Delivered again when the handler returns, under the default action.
  restoreDefaultAction(signo);
  ::raise(signo);
}

bool readNote(SignalNote& note) {
  auto* bytes = reinterpret_cast<char*>(&note);
  std::size_t got = 0;
  while (got < sizeof note) {
    ssize_t n = ::read(gNotePipe[0], bytes + got, sizeof note - got);
    if (n > 0)
      got += static_cast<std::size_t>(n);
    else if (n < 0 && errno == EINTR)
      continue;
    else
      return false;
  }
  return true;
}

void writerLoop() {
  tHandlingCrash = true;
  SignalNote note{};
  while (readNote(note)) {
    KLAException exception(KLAUncaughtExceptionHandler::kSignalExceptionName,
                           kit::format("Application received signal %d", {note.signo}),
                           kit::Value(kit::Dictionary{{KLAUncaughtExceptionHandler::kSignalKey, note.signo}}),
                           symbolsOf(note.frames, note.frameCount, kSignalFramesSkip));
    handOver(exception, nullptr, note.onMainThread != 0);
    const char ack = 1;
    [[maybe_unused]] ssize_t written = ::write(gAckPipe[1], &ack, 1);
  }
}

void closePipes() {
  for (int* fd : {&gNotePipe[0], &gNotePipe[1], &gAckPipe[0], &gAckPipe[1]}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

bool stopWriter() {
  std::lock_guard lock(gWriterMutex);
  if (!gWriter) return false;
  // The writer reads to the end of the pipe, then its loop ends.
  gNoteWrite.store(-1);
  ::close(gNotePipe[1]);
  gNotePipe[1] = -1;
  gWriter->join();
  delete gWriter;
  gWriter = nullptr;
  closePipes();
  return true;
}

void startWriter() {
  std::call_once(gEnlistOnce, [] { kit::WorkerThreads::enlist(stopWriter); });
  std::lock_guard lock(gWriterMutex);
  if (gWriter) return;
  if (::pipe2(gNotePipe, O_CLOEXEC) != 0 || ::pipe2(gAckPipe, O_CLOEXEC) != 0) {
    closePipes();
    return;
  }
  gWriter = new std::thread(writerLoop);
  gNoteWrite.store(gNotePipe[1]);
}

}  // namespace

const std::vector<int>& KLAUncaughtExceptionHandler::handledSignals() {
  // Never destroyed: a crash while the process exits still reads it.
  static const auto* signals = new std::vector<int>{
      SIGABRT, SIGILL,  SIGSEGV, SIGFPE,
#ifdef SIGEMT
      SIGEMT,
#endif
      SIGBUS,  SIGPIPE,
  };
  return *signals;
}

void KLAUncaughtExceptionHandler::install() {
  // Started again after the program's end stopped it (a later launch).
  startWriter();
  if (gInstalled.exchange(true)) return;
  // backtrace() loads its unwinder on first use; not inside a signal handler.
  void* warmUp[2];
  ::backtrace(warmUp, 2);
  if (kit::RunLoop::isMainThread()) gMainThreadId.store(currentThreadId());
  std::terminate_handler previous = std::set_terminate(terminateHandler);
  if (previous != terminateHandler) gPreviousTerminate = previous;
  std::uint32_t taken = 0;
  for (int signo : handledSignals()) {
    // A signal the process ignores (the loopback server ignores SIGPIPE)
    // would not end it: no crash to record, and it stays ignored.
    struct sigaction current {};
    if (::sigaction(signo, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = signalHandler;
    sigemptyset(&action.sa_mask);
    if (::sigaction(signo, &action, nullptr) == 0) taken |= 1u << signo;
  }
  gTakenSignals.store(taken);
}

void KLAUncaughtExceptionHandler::uninstall() {
  std::set_terminate(gPreviousTerminate);
  const std::uint32_t taken = gTakenSignals.exchange(0);
  for (int signo : handledSignals())
    if (taken & (1u << signo)) restoreDefaultAction(signo);
  gInstalled.store(false);
}

namespace {
// Between two tests of one process: nothing installed and no crash seen, as
// in a new process (the writer is stopped with the other workers).
const kit::ResetForTesting kForgottenBetweenTests([] {
  if (gInstalled) KLAUncaughtExceptionHandler::uninstall();
  gSignalCount = 0;
  gClaimed = false;
});
}  // namespace

std::int32_t KLAUncaughtExceptionHandler::signalCount() { return gSignalCount.load(); }

std::vector<std::string> KLAUncaughtExceptionHandler::backtrace() {
  void* frames[kBacktraceDepth];
  const int count = ::backtrace(frames, kBacktraceDepth);
  return symbolsOf(frames, count, kBacktraceSkip);
}

void KLAUncaughtExceptionHandler::handleException(const KLAException& exception) {
  const std::vector<std::string> stack =
      exception.callStackSymbols().empty() ? backtrace() : std::vector<std::string>();
  const std::string row = KLAUtil::handleException_withCallStack(exception, stack);
  KLADataService::getDataService().insertIntoTable_log_waitingAtMost(KLAConstants::kErrorTable, row, kStoreWaitSeconds);
  uninstall();
  if (exception.name() == kSignalExceptionName) {
    ::kill(::getpid(), kit::intOf(exception.userInfo()[kSignalKey]));
    return;
  }
  try {
    std::rethrow_exception(original_ ? original_ : std::make_exception_ptr(exception));
  } catch (...) {
    // The terminate handler that was there before reports it and aborts.
    callPreviousTerminate();
  }
}
