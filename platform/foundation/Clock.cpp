/*
 * Holds the process-wide clock behind a mutex and lets a ManualClock step through the main run
 * loop's timers.
 */
#include "foundation/Clock.h"

#include <chrono>
#include <mutex>

#include "foundation/RunLoop.h"

namespace kit {

namespace {
std::mutex gClockMutex;
std::shared_ptr<Clock>& clockSlot() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}
}  // namespace

Clock& Clock::current() {
  std::lock_guard lock(gClockMutex);
  return *clockSlot();
}

void Clock::install(std::shared_ptr<Clock> clock) {
  std::lock_guard lock(gClockMutex);
  clockSlot() = std::move(clock);
}

double SystemClock::now() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void ManualClock::advance(double seconds) {
  // A negative step counts as 0, so time never runs backwards here.
  const double target = now_.load() + (seconds > 0 ? seconds : 0);
  RunLoop& loop = RunLoop::main();
  const bool onMain = loop.isCurrent();
  // Posted work may schedule timers that fall due within this step, so it runs before the first
  // look.
  if (onMain) loop.runPosted();
  while (onMain) {
    auto next = loop.nextDueTime();
    if (!next || *next > target) break;
    // An overdue timer fires without turning the clock back.
    if (*next > now_.load()) now_.store(*next);
    loop.fireDueTimers();
    loop.runPosted();
  }
  now_.store(target);
  if (onMain) {
    loop.fireDueTimers();
    loop.runPosted();
  }
}

}  // namespace kit
