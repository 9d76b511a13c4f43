#pragma once
// The process-wide time source. Every timer, delay, animation and "time away"
// reads it, so tests can install a ManualClock and move time by hand.
#include <atomic>
#include <memory>

namespace kit {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1970, UTC.
  virtual double now() const = 0;
  virtual bool isManual() const { return false; }

  static Clock& current();
  static double nowSeconds() { return current().now(); }
  // Replaces the process-wide clock; call before any timer is scheduled.
  static void install(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
 public:
  double now() const override;
};

// Time moves only through advance() or set(). advance() is called on the main
// thread and fires the main run loop's timers that fall due, in due order,
// with the clock reading each timer's due time as it fires.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double start) : now_(start) {}
  double now() const override { return now_.load(); }
  bool isManual() const override { return true; }
  void advance(double seconds);
  void set(double seconds) { now_.store(seconds); }

 private:
  std::atomic<double> now_;
};

}  // namespace kit
