#include "foundation/Dispatch.h"

#include <future>

#include "foundation/Clock.h"
#include "foundation/RunLoop.h"

namespace kit {

namespace {

thread_local const DispatchQueue* tCurrentQueue = nullptr;

class MainQueue final : public DispatchQueue {
 public:
  MainQueue() : DispatchQueue("com.apple.main-thread") {}
  void async(Task task) override { RunLoop::main().post(std::move(task)); }
  void sync(Task task) override {
    if (isCurrent()) {
      task();
      return;
    }
    std::promise<void> done;
    RunLoop::main().post([&] {
      task();
      done.set_value();
    });
    done.get_future().wait();
  }
  bool isCurrent() const override { return RunLoop::isMainThread(); }
};

// A pool of worker threads fed from one queue; serial queues have one worker.
class WorkerQueue final : public DispatchQueue {
 public:
  WorkerQueue(std::string label, int workers) : DispatchQueue(std::move(label)), workers_(workers) {}
  ~WorkerQueue() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) {
      if (t.get_id() == std::this_thread::get_id()) t.detach();
      else if (t.joinable()) t.join();
    }
  }

  void async(Task task) override {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(task));
      if (static_cast<int>(threads_.size()) < workers_ && idle_ == 0)
        threads_.emplace_back([this] { work(); });
    }
    cv_.notify_one();
  }

  void sync(Task task) override {
    if (isCurrent()) {
      task();
      return;
    }
    std::promise<void> done;
    async([&] {
      task();
      done.set_value();
    });
    done.get_future().wait();
  }

  bool isCurrent() const override { return tCurrentQueue == this; }

 private:
  void work() {
    tCurrentQueue = this;
    for (;;) {
      Task task;
      {
        std::unique_lock lock(mutex_);
        ++idle_;
        cv_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (queue_.empty()) return;  // stopping, and drained
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      task();
    }
  }

  const int workers_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<Task> queue_;
  std::vector<std::thread> threads_;
  int idle_ = 0;
  bool stopping_ = false;
};

}  // namespace

DispatchQueue& DispatchQueue::main() {
  static MainQueue queue;
  return queue;
}

DispatchQueue& DispatchQueue::global(Priority priority) {
  // Leaked on purpose: workers may still run while static destructors do.
  static WorkerQueue* queues[4] = {
      new WorkerQueue("global.high", 4), new WorkerQueue("global.default", 4),
      new WorkerQueue("global.low", 4), new WorkerQueue("global.background", 2)};
  return *queues[static_cast<int>(priority)];
}

std::shared_ptr<DispatchQueue> DispatchQueue::serial(std::string label) {
  return std::make_shared<WorkerQueue>(std::move(label), 1);
}

void DispatchQueue::asyncAfter(double delaySeconds, Task task) {
  // Delays are kept by the main loop's clock so manual time drives them too.
  RunLoop::main().postAfter(delaySeconds, [this, task = std::move(task)]() mutable { async(std::move(task)); });
}

void dispatchOnce(std::once_flag& flag, const std::function<void()>& block) { std::call_once(flag, block); }

// ---- OperationQueue ----------------------------------------------------------

OperationQueue::OperationQueue(int maxConcurrent) : max_(maxConcurrent > 0 ? maxConcurrent : 1) {}

OperationQueue::~OperationQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queued_.clear();
  }
  idle_.notify_all();
  for (auto& t : threads_)
    if (t.joinable()) t.join();
}

void OperationQueue::setMaxConcurrentOperationCount(int count) {
  {
    std::lock_guard lock(mutex_);
    max_ = count > 0 ? count : 1;
  }
  pump();
}

int OperationQueue::maxConcurrentOperationCount() const {
  std::lock_guard lock(mutex_);
  return max_;
}

void OperationQueue::addOperation(Operation op) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queued_.push_back(std::move(op));
  }
  pump();
}

// Workers are made as needed up to the cap and then kept; each takes the
// next queued operation while fewer than the cap are running.
void OperationQueue::pump() {
  std::lock_guard lock(mutex_);
  std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(max_), queued_.size() + running_);
  while (!stopping_ && threads_.size() < wanted) threads_.emplace_back([this] { work(); });
  idle_.notify_all();
}

void OperationQueue::work() {
  for (;;) {
    Operation op;
    {
      std::unique_lock lock(mutex_);
      idle_.wait(lock, [&] { return stopping_ || (!queued_.empty() && running_ < max_); });
      if (stopping_) return;
      op = std::move(queued_.front());
      queued_.pop_front();
      ++running_;
    }
    op();
    {
      std::lock_guard lock(mutex_);
      --running_;
    }
    idle_.notify_all();
  }
}

void OperationQueue::cancelAllOperations() {
  std::lock_guard lock(mutex_);
  queued_.clear();
  idle_.notify_all();
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return running_ == 0 && queued_.empty(); });
}

std::size_t OperationQueue::operationCount() const {
  std::lock_guard lock(mutex_);
  return queued_.size() + static_cast<std::size_t>(running_);
}

}  // namespace kit
