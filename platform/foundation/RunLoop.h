#pragma once
// One run loop per thread. The main loop serves screens, replies, toasts and
// timers; other threads post work to it. Timers are due in kit::Clock time.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace kit {

class RunLoop {
 public:
  using Task = std::function<void()>;
  using TimerId = std::uint64_t;

  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  // The main loop belongs to the thread that first asks for it; the process
  // entry (and the test main) asks first.
  static RunLoop& main();
  // This thread's loop, created on first use.
  static RunLoop& current();
  static bool isMainThread();

  bool isCurrent() const { return std::this_thread::get_id() == owner_; }

  // Thread-safe: queues a task for this loop's thread.
  void post(Task task);
  // Thread-safe: runs the task once the clock reaches now + delay.
  TimerId postAfter(double delaySeconds, Task task);
  TimerId postAt(double clockTime, Task task);
  // Thread-safe; a cancelled task never runs. Returns whether it was pending.
  // Its captures are let go outside the loop's lock: they may post or cancel.
  bool cancel(TimerId id);
  // Thread-safe: takes a pending timer's task out unrun, for the caller to
  // run early; empty when it was not pending.
  Task takeTimer(TimerId id);

  // Runs the tasks posted so far (and those they post, in order); returns how many ran.
  std::size_t runPosted();
  // Runs every delayed task due at the clock's reading, in due order.
  std::size_t fireDueTimers();
  std::optional<double> nextDueTime() const;

  // One round: posted tasks, due timers; when idle, waits up to maxWait real
  // seconds for a post or the next timer. Returns whether anything ran.
  bool runOnce(double maxWaitSeconds);
  // Serves the loop until the condition holds or the clock reaches the
  // deadline (clock time). Under a manual clock the deadline is also taken as
  // real seconds from the call, since nobody moves the clock while we block.
  bool runUntil(const std::function<bool()>& condition, double deadline);

  // Work that arrives outside the loop's own queue (a toolkit's event
  // loop): every round dispatches it without blocking, answering whether
  // anything ran, and while it is set an idle round waits at most
  // pollInterval real seconds. An empty dispatch removes it.
  void setExternalSource(std::function<bool()> dispatch, double pollInterval);

  // Drops every posted task and pending timer unrun, so a test that follows
  // another in the same process finds the loop as a new process does.
  void discardPendingForTesting();

 private:
  explicit RunLoop(std::thread::id owner) : owner_(owner) {}
  std::optional<std::pair<double, TimerId>> takeDue(Task& out);
  // Moves a pending timer's task out under the lock; whether it was pending.
  bool takeOut(TimerId id, Task& out);

  struct Due {
    double at;
    TimerId id;
    bool operator<(const Due& o) const { return at < o.at || (at == o.at && id < o.id); }
  };

  const std::thread::id owner_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> posted_;
  std::map<Due, Task> timers_;
  std::map<TimerId, Due> timerIndex_;
  TimerId nextId_ = 1;
  std::function<bool()> external_;  // the loop's own thread only
  double externalInterval_ = 0;
};

}  // namespace kit
