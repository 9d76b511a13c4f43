/*
 * Holds a queue of posted tasks and a map of timers ordered by due time for each thread's loop.
 * Any thread may add work under the mutex; the serving thread moves one task out at a time and
 * runs it with the mutex released, so a task may itself post, cancel or run the loop. runOnce()
 * sleeps only after a round that ran nothing, and runUntil() repeats it. A timer's entries in
 * timers_ and timerIndex_ are added and removed under one lock.
 */
#include "foundation/RunLoop.h"

#include <chrono>

#include "foundation/Clock.h"

namespace kit {

namespace {
std::once_flag gMainOnce;
RunLoop* gMain = nullptr;
thread_local RunLoop* tCurrent = nullptr;
}  // namespace

RunLoop& RunLoop::main() {
  std::call_once(gMainOnce, [] {
    gMain = new RunLoop(std::this_thread::get_id());  // lives for the process
    if (!tCurrent) tCurrent = gMain;
  });
  return *gMain;
}

// Asks main() first, so if no loop exists yet the calling thread becomes the main one.
RunLoop& RunLoop::current() {
  if (!tCurrent) {
    RunLoop& m = main();
    if (m.isCurrent()) {
      tCurrent = &m;
    } else {
      // Destroyed when its thread ends, so a reference to it must not be used beyond that.
      static thread_local std::unique_ptr<RunLoop> own(new RunLoop(std::this_thread::get_id()));
      tCurrent = own.get();
    }
  }
  return *tCurrent;
}

bool RunLoop::isMainThread() { return main().isCurrent(); }

void RunLoop::post(Task task) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(task));
  }
  wake_.notify_all();
}

RunLoop::TimerId RunLoop::postAfter(double delaySeconds, Task task) {
  // A negative delay counts as 0: at clock 100, a delay of -3 is due at 100.
  return postAt(Clock::nowSeconds() + (delaySeconds > 0 ? delaySeconds : 0), std::move(task));
}

RunLoop::TimerId RunLoop::postAt(double clockTime, Task task) {
  TimerId id;
  {
    std::lock_guard lock(mutex_);
    // Ids rise, and Due compares them when times are equal, so two timers set for the same moment
    // fire in the order they were added.
    id = nextId_++;
    Due due{clockTime, id};
    timers_.emplace(due, std::move(task));
    timerIndex_.emplace(id, due);
  }
  wake_.notify_all();
  return id;
}

bool RunLoop::takeOut(TimerId id, Task& out) {
  std::lock_guard lock(mutex_);
  auto it = timerIndex_.find(id);
  if (it == timerIndex_.end()) return false;
  // The index stores the exact key used in timers_, so this lookup succeeds as long as both maps
  // change together.
  auto timer = timers_.find(it->second);
  out = std::move(timer->second);
  timers_.erase(timer);
  timerIndex_.erase(it);
  return true;
}

bool RunLoop::cancel(TimerId id) {
  Task task;
  return takeOut(id, task);
}

RunLoop::Task RunLoop::takeTimer(TimerId id) {
  Task task;
  takeOut(id, task);
  return task;
}

void RunLoop::discardPendingForTesting() {
  // The tasks' captures are released outside the lock: they may post, and
  // what they post goes too, so the next test inherits nothing.
  for (;;) {
    std::deque<Task> posted;
    std::map<Due, Task> timers;
    {
      std::lock_guard lock(mutex_);
      if (posted_.empty() && timers_.empty()) return;
      posted.swap(posted_);
      timers.swap(timers_);
      timerIndex_.clear();
    }
  }
}

// The queue is checked again after each task, so a task posted by a running task is served in this
// same call.
std::size_t RunLoop::runPosted() {
  std::size_t ran = 0;
  for (;; ++ran) {
    Task task;
    {
      std::lock_guard lock(mutex_);
      if (posted_.empty()) return ran;
      task = std::move(posted_.front());
      posted_.pop_front();
    }
    task();
  }
}

std::optional<std::pair<double, RunLoop::TimerId>> RunLoop::takeDue(Task& out) {
  std::lock_guard lock(mutex_);
  if (timers_.empty()) return std::nullopt;
  auto it = timers_.begin();
  // The clock is read afresh for each timer, so one that falls due while an earlier one runs is
  // fired in the same pass.
  if (it->first.at > Clock::nowSeconds()) return std::nullopt;
  auto due = it->first;
  out = std::move(it->second);
  timers_.erase(it);
  timerIndex_.erase(due.id);
  return std::make_pair(due.at, due.id);
}

std::size_t RunLoop::fireDueTimers() {
  std::size_t ran = 0;
  Task task;
  while (takeDue(task)) {
    task();
    // Lets the captures go while the lock is free; otherwise the next takeDue() would release them
    // under the mutex when it assigns to out.
    task = nullptr;
    ++ran;
  }
  return ran;
}

std::optional<double> RunLoop::nextDueTime() const {
  std::lock_guard lock(mutex_);
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first.at;
}

void RunLoop::setExternalSource(std::function<bool()> dispatch, double pollInterval) {
  external_ = std::move(dispatch);
  externalInterval_ = pollInterval;
}

bool RunLoop::runOnce(double maxWaitSeconds) {
  const bool outside = external_ && external_();
  std::size_t ran = runPosted() + fireDueTimers();
  if (ran || outside) return true;
  double wait = maxWaitSeconds;
  if (external_) wait = std::min(wait, externalInterval_);
  Clock& clock = Clock::current();
  // A manual clock does not advance with real time, so the gap to the next timer says nothing
  // about how long to sleep. With a running clock at 10 and a timer due at 10.25, a wait of 1
  // shrinks to 0.25.
  if (!clock.isManual()) {
    if (auto next = nextDueTime()) wait = std::min(wait, std::max(0.0, *next - clock.now()));
  }
  if (wait > 0) {
    std::unique_lock lock(mutex_);
    // The condition is tested under the lock before sleeping, so work posted since the round above
    // is not missed, and a spurious wake goes back to waiting.
    wake_.wait_for(lock, std::chrono::duration<double>(wait), [&] {
      if (!posted_.empty()) return true;
      return !timers_.empty() && timers_.begin()->first.at <= Clock::nowSeconds();
    });
  }
  return runPosted() + fireDueTimers() > 0;
}

bool RunLoop::runUntil(const std::function<bool()>& condition, double deadline) {
  using steady = std::chrono::steady_clock;
  Clock& clock = Clock::current();
  // Under a manual clock at 100 with deadline 102, the loop gives up after two real seconds even
  // if the clock still reads 100.
  const double span = deadline - clock.now();
  const auto realEnd = steady::now() + std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(span > 0 ? span : 0));
  for (;;) {
    // Tested before the deadline, so a condition that already holds succeeds even when the
    // deadline has passed.
    if (condition()) return true;
    if (clock.now() >= deadline) return false;
    if (clock.isManual() && steady::now() >= realEnd) return false;
    // Short rounds let a condition that changes without any post be noticed soon.
    runOnce(0.01);
  }
}

}  // namespace kit
