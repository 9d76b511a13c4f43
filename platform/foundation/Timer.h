#pragma once
// A one-shot or repeating timer on the run loop of the thread that schedules
// it. The loop holds the timer until it is invalidated (or fires once, for a
// one-shot), as the phone's run loop retains its timers.
#include <functional>
#include <memory>

#include "foundation/RunLoop.h"

namespace kit {

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Block = std::function<void(Timer&)>;

  // Scheduled on the current thread's run loop.
  static std::shared_ptr<Timer> scheduled(double interval, bool repeats, Block block);

  // Runs the block now; a one-shot timer is then invalidated, a repeating
  // one keeps its schedule.
  void fire();
  void invalidate();
  bool isValid() const { return valid_; }
  double interval() const { return interval_; }
  double fireDate() const { return fireDate_; }

 private:
  Timer(double interval, bool repeats, Block block, RunLoop& loop)
      : interval_(interval), repeats_(repeats), block_(std::move(block)), loop_(loop) {}
  void schedule(double at);
  void onDue();

  double interval_;
  bool repeats_;
  Block block_;
  RunLoop& loop_;
  bool valid_ = true;
  double fireDate_ = 0;
  RunLoop::TimerId pending_ = 0;
  std::shared_ptr<Timer> self_;  // the run loop's hold while scheduled
};

}  // namespace kit
