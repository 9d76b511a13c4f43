#pragma once
// Holds a scripted reply back until the test opens the gate, so a test can
// keep one request in flight while others are answered, without racing a
// real-time delay. Thread-safe: listener threads wait, the test opens.
#include <condition_variable>
#include <mutex>

namespace loopback {

class ReplyGate {
 public:
  void open();
  bool isOpen() const;
  // True once open; false when seconds passed first.
  bool waitOpen(double seconds) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable opened_;
  bool open_ = false;
};

}  // namespace loopback
