#pragma once
// A weak delegate of protocol P and the optional operations its class
// overrides, taken from the static type handed to set(). The senders, the
// share views and the dispatcher hold their delegates this way, so a caller
// that has gone receives nothing and one that lacks an operation is not
// called. Main thread only.
#include <cstddef>
#include <memory>

template <class P>
class ShareDelegateRef {
 public:
  template <class T>
  void set(const std::shared_ptr<T>& delegate) {
    ref_ = std::shared_ptr<P>(delegate);
    operations_ = delegate ? P::template implementedBy<T>() : 0;
  }
  void set(std::nullptr_t) {
    ref_.reset();
    operations_ = 0;
  }

  std::shared_ptr<P> get() const { return ref_.lock(); }
  // The delegate when it is set, still alive and implements the operation.
  std::shared_ptr<P> answering(unsigned operation) const {
    if ((operations_ & operation) == 0) return nullptr;
    return ref_.lock();
  }

 private:
  std::weak_ptr<P> ref_;
  unsigned operations_ = 0;
};
