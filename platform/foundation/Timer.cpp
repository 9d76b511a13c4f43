#include "foundation/Timer.h"

#include <cmath>

#include "foundation/Clock.h"

namespace kit {

std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, Block block) {
  // The phone raises a non-positive interval to a tenth of a millisecond.
  if (interval <= 0) interval = 0.0001;
  std::shared_ptr<Timer> timer(new Timer(interval, repeats, std::move(block), RunLoop::current()));
  timer->self_ = timer;
  timer->schedule(Clock::nowSeconds() + interval);
  return timer;
}

void Timer::schedule(double at) {
  fireDate_ = at;
  std::weak_ptr<Timer> weak = weak_from_this();
  pending_ = loop_.postAt(at, [weak] {
    if (auto t = weak.lock()) t->onDue();
  });
}

void Timer::onDue() {
  pending_ = 0;
  if (!valid_) return;
  auto keep = shared_from_this();
  if (repeats_) {
    // Missed firings collapse into one, as on the phone.
    double next = fireDate_ + interval_;
    double now = Clock::nowSeconds();
    if (next <= now) next = now + interval_ - std::fmod(now - fireDate_, interval_);
    schedule(next);
  }
  if (block_) block_(*this);
  if (!repeats_) invalidate();
}

void Timer::fire() {
  if (!valid_) return;
  auto keep = shared_from_this();
  if (block_) block_(*this);
  if (!repeats_) invalidate();
}

void Timer::invalidate() {
  if (!valid_) return;
  valid_ = false;
  if (pending_) loop_.cancel(pending_);
  pending_ = 0;
  block_ = nullptr;
  self_.reset();
}

}  // namespace kit
