#pragma once
// Crash capture: a handler for uncaught C++ exceptions (the terminate
// handler) and for the fatal signals. A crash writes one exception row into
// "KLAERRORLOG" and then lets the process die as it would have: the signal
// is delivered again under its default action, an exception is re-raised
// to the terminate handler that was there before.
//
// Rows are written on the main thread: a crashing background thread hands
// the exception to the main run loop and waits. When the main thread is the
// one that crashed (or does not take the exception within a few seconds),
// the row is written without it, so a crash never hangs the process.
// Signals are handed from the signal handler, which may only do
// async-signal-safe work, to a writer thread started at install.
//
// The signals taken are SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS and
// SIGPIPE; SIGEMT too on systems that have it (Linux on x86 and ARM does
// not). A signal the process already ignores at install stays ignored.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

class KLAException;

class KLAUncaughtExceptionHandler {
 public:
  static constexpr const char* kSignalExceptionName = "UncaughtExceptionHandlerSignalExceptionName";
  static constexpr const char* kSignalKey = "UncaughtExceptionHandlerSignalKey";
  // Signals after this many are left to the system.
  static constexpr std::int32_t kMaxSignals = 10;
  // Real seconds a crashing thread waits for the main thread to take over,
  // and the row's insert for the store's lock.
  static constexpr double kMainThreadWaitSeconds = 3;
  static constexpr double kStoreWaitSeconds = 2;

  static const std::vector<int>& handledSignals();
  // Sets the terminate handler and the signal handlers (except for signals
  // found ignored); call on the main thread. Safe to call again.
  static void install();
  // Puts the previous terminate handler back, and the default action of the
  // signals install() took.
  static void uninstall();
  // Signals taken by the handler so far.
  static std::int32_t signalCount();
  // The calling thread's stack: of up to 128 frames the first four are
  // skipped and at most five kept.
  static std::vector<std::string> backtrace();

  // original: the thrown object to raise again at the end (none for a
  // signal); without one the exception itself is raised.
  explicit KLAUncaughtExceptionHandler(std::exception_ptr original = nullptr) : original_(std::move(original)) {}

  // Stores the exception's row, removes the handlers and ends the process:
  // a signal's exception sends its signal to the process, any other is
  // raised again.
  void handleException(const KLAException& exception);

 private:
  std::exception_ptr original_;
};
