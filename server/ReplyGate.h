#pragma once
// Holds a scripted reply back until the test opens the gate, so a test can
// keep one request in flight while others are answered, without racing a
// real-time delay. Thread-safe: listener threads wait, the test opens.
#include <condition_variable>
#include <mutex>
#include <optional>

namespace loopback {

class ReplyGate {
 public:
  void open();
  bool isOpen() const;
  // True once open; false when seconds passed first.
  bool waitOpen(double seconds) const;
  // The server hands the gate to a reply: the clock time its request came.
  void markWaiting(double since);
  std::optional<double> waitingSince() const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable opened_;
  bool open_ = false;
  std::optional<double> waitingSince_;
};

}  // namespace loopback
