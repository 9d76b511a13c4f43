#pragma once
// Lets a caller's callback run only while the gate is open. The gate is held
// while the callback runs, so close() from another thread returns only once
// that callback is over, and no callback starts after close() returns.
// Closing from inside the callback itself is allowed.
#include <mutex>

namespace kit {

class CallbackGate {
 public:
  template <class F>
  bool run(F&& fn) {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    fn();
    return true;
  }
  template <class F>
  void close(F&& whileClosing) {
    std::lock_guard lock(mutex_);
    closed_ = true;
    whileClosing();
  }
  bool isClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
  }

 private:
  mutable std::recursive_mutex mutex_;
  bool closed_ = false;
};

}  // namespace kit
