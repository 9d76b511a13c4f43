#pragma once
// One delegate property of the login client service: a weak reference to
// an adopter of protocol P and the optional operations its class
// overrides, taken from the static type handed to set(). Set on the main
// thread, read from the workers' reply handlers; locks.
#include <cstddef>
#include <memory>
#include <mutex>

template <class P>
class PXLoginWeakDelegate {
 public:
  template <class T>
  void set(const std::shared_ptr<T>& delegate) {
    std::lock_guard<std::mutex> lock(mutex_);
    delegate_ = std::shared_ptr<P>(delegate);
    operations_ = delegate ? P::template implementedBy<T>() : 0;
  }
  void set(std::nullptr_t) {
    std::lock_guard<std::mutex> lock(mutex_);
    delegate_.reset();
    operations_ = 0;
  }

  std::shared_ptr<P> get() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return delegate_.lock();
  }
  // The delegate when it is set, still alive and implements `operation`.
  std::shared_ptr<P> answering(unsigned operation) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if ((operations_ & operation) == 0) return nullptr;
    return delegate_.lock();
  }

 private:
  mutable std::mutex mutex_;
  std::weak_ptr<P> delegate_;
  unsigned operations_ = 0;
};
