#pragma once
// A test program runs its tests one after another in one process as well as
// one per process. A singleton that keeps a user's or a test's state adds
// how it forgets that state, when it is first made (or, for plain globals,
// as the program starts); the test harness runs them all between two
// tests, so the next one starts as a new process would. The application
// never runs them.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace kit {

// Safe from any thread. The hooks run in the reverse order of their adding
// (the last made forgets first, as statics are destroyed), each once per
// run, on the main thread.
void addResetForTesting(std::function<void()> reset);
void runResetsForTesting();

// A plain global's hook, added as the program starts:
//   const kit::ResetForTesting kForgottenBetweenTests([] { state() = State(); });
class ResetForTesting {
 public:
  explicit ResetForTesting(std::function<void()> reset) { addResetForTesting(std::move(reset)); }
};

// A shared instance made by `make` at its first use (once: a null answer
// stands). Between two tests of one process it is let go, and the next use
// makes another. Made with new and never destroyed, so that the hook
// outlives every test.
template <class T>
class ForgettableInstance {
 public:
  explicit ForgettableInstance(std::function<std::shared_ptr<T>()> make) : make_(std::move(make)) {
    addResetForTesting([this] {
      std::shared_ptr<T> old;
      {
        std::lock_guard lock(mutex_);
        old.swap(instance_);
        made_ = false;
      }
    });
  }
  std::shared_ptr<T> get() {
    std::lock_guard lock(mutex_);
    if (!made_) {
      instance_ = make_();
      made_ = true;
    }
    return instance_;
  }

 private:
  std::function<std::shared_ptr<T>()> make_;
  std::recursive_mutex mutex_;
  std::shared_ptr<T> instance_;
  bool made_ = false;
};

}  // namespace kit
