#pragma once
// The owners of the process's worker threads. Owners that live for the
// process (the global queues, serial queues, HTTP clients, the crash-report
// writer) enlist how to stop and join their threads, so that the end of the
// program (Application::terminate, the test harness's tear-down, the
// programs' exit) joins every one of them before static objects die: no
// worker runs after main returns.
//
// A stop is not a close: work given to an owner afterwards starts its
// threads again (a later test, a later launch in the same process).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace kit {

class WorkerThreads {
 public:
  // Stops and joins the owner's threads; answers whether any was running.
  // Called on the thread that calls stopAll, never while the list's lock is
  // held, so it may enlist, leave or give work to another owner.
  using Stop = std::function<bool()>;

  // The token leaves the list again; an owner leaves before it is destroyed.
  static std::uint64_t enlist(Stop stopAndJoin);
  static void leave(std::uint64_t token);

  // A thread whose owner went away on that very thread (which cannot join
  // itself): it ends by itself once it has drained its work and sets ended;
  // it is joined then, at the latest by stopAll.
  static void adopt(std::thread thread, std::shared_ptr<const std::atomic<bool>> ended);

  // Stops every enlisted owner and joins the adopted threads, again while a
  // round's work (a drained task that starts a request) started any anew.
  // On the main thread, what the workers post to the main loop meanwhile
  // is run, so a task waiting for the main thread still ends.
  static void stopAll();

  // Waits for ended while serving the main loop when called on its thread.
  static void waitFor(const std::function<bool()>& ended);
};

}  // namespace kit
