#pragma once
// The delegate accessors every sender, share view and the dispatcher offer:
// a weak delegate of protocol P with the optional operations its class
// overrides (see ShareDelegateRef). Main thread only.
#include <cstddef>
#include <memory>

#include "ThirdFrame/KTLOShare/ShareDelegateRef.h"

template <class P>
class ShareDelegateHolder {
 public:
  std::shared_ptr<P> delegate() const { return delegate_.get(); }
  template <class T>
  void setDelegate(const std::shared_ptr<T>& delegate) {
    delegate_.set(delegate);
  }
  void setDelegate(std::nullptr_t) { delegate_.set(nullptr); }

 protected:
  ShareDelegateRef<P> delegate_;
};
