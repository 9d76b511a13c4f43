#include "foundation/Dispatch.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>

#include "foundation/Clock.h"
#include "foundation/RunLoop.h"
#include "foundation/WorkerThreads.h"

namespace kit {

namespace {

thread_local const void* tCurrentQueue = nullptr;
std::atomic<std::size_t> gWorkerTasks{0};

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

 protected:
  std::function<void(Task)> poster() const override {
    return [](Task task) { RunLoop::main().post(std::move(task)); };
  }
};

// A pool of worker threads fed from one queue; serial queues have one worker.
// The workers share the queue's state, so a task may drop the last owner of
// its own queue: the workers then drain what is left and end by themselves,
// adopted by WorkerThreads, which joins them. The queue is enlisted there too:
// the program's end drains it and joins its workers, and work given after
// that starts them again.
class WorkerQueue final : public DispatchQueue {
 public:
  WorkerQueue(std::string label, int workers) : DispatchQueue(std::move(label)), core_(std::make_shared<Core>()) {
    core_->workers = workers;
    token_ = WorkerThreads::enlist([weak = std::weak_ptr<Core>(core_)] {
      auto core = weak.lock();
      return core && drainAndJoin(core, false);
    });
  }
  ~WorkerQueue() override {
    WorkerThreads::leave(token_);
    drainAndJoin(core_, true);
  }

  void async(Task task) override { enqueue(core_, std::move(task)); }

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

  bool isCurrent() const override { return tCurrentQueue == core_.get(); }

 protected:
  std::function<void(Task)> poster() const override {
    return [core = core_](Task task) { enqueue(core, std::move(task)); };
  }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> ended;
  };
  struct Core {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<Task> queue;
    std::vector<Worker> threads;
    int workers = 1;
    int idle = 0;
    int live = 0;  // workers that have not left their loop, owned or adopted
    bool stopping = false;  // workers drain the queue and end
    bool closed = false;    // the queue object is gone
  };

  // Stops the workers once the queue is drained and joins them; one on this
  // very thread (its own task let the queue go) is adopted instead. Unless
  // closed, the queue takes work again after.
  static bool drainAndJoin(const std::shared_ptr<Core>& core, bool close) {
    std::vector<Worker> threads;
    {
      std::lock_guard lock(core->mutex);
      core->stopping = true;
      if (close) core->closed = true;
      threads.swap(core->threads);
    }
    core->cv.notify_all();
    for (auto& w : threads) {
      if (w.thread.get_id() == std::this_thread::get_id()) {
        WorkerThreads::adopt(std::move(w.thread), w.ended);
      } else {
        WorkerThreads::waitFor([&] { return w.ended->load(); });
        w.thread.join();
      }
    }
    if (!close) {
      std::lock_guard lock(core->mutex);
      if (core->closed) return !threads.empty();
      core->stopping = false;
      // Work that came while the workers were ending is not left behind.
      if (!core->queue.empty() && core->threads.empty()) startWorker(core);
    }
    return !threads.empty();
  }

  static void startWorker(const std::shared_ptr<Core>& core) {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    ++core->live;
    std::thread thread([core, ended] {
      work(core);
      ended->store(true);
    });
    core->threads.push_back({std::move(thread), std::move(ended)});
  }

  // A task that arrives after the queue object is gone (a delayed one) is
  // run by a worker still draining, or by one started just for it, which
  // WorkerThreads adopts.
  static void enqueue(const std::shared_ptr<Core>& core, Task task) {
    std::vector<Worker> ended;
    std::optional<Worker> orphan;
    {
      std::lock_guard lock(core->mutex);
      core->queue.push_back(std::move(task));
      ++gWorkerTasks;
      // Workers that ended while a drain was under way take no more work.
      for (auto it = core->threads.begin(); it != core->threads.end();) {
        if (it->ended->load()) {
          ended.push_back(std::move(*it));
          it = core->threads.erase(it);
        } else {
          ++it;
        }
      }
      if (core->closed) {
        if (core->live == 0) {
          core->stopping = true;
          startWorker(core);
          orphan = std::move(core->threads.back());
          core->threads.pop_back();
        }
      } else if (static_cast<int>(core->threads.size()) < core->workers && core->idle == 0) {
        startWorker(core);
      }
    }
    core->cv.notify_one();
    for (auto& w : ended) w.thread.join();
    if (orphan) WorkerThreads::adopt(std::move(orphan->thread), orphan->ended);
  }

  static void work(std::shared_ptr<Core> core) {
    tCurrentQueue = core.get();
    for (;;) {
      Task task;
      {
        std::unique_lock lock(core->mutex);
        ++core->idle;
        core->cv.wait(lock, [&] { return core->stopping || !core->queue.empty(); });
        --core->idle;
        if (core->queue.empty()) {  // stopping, and drained
          --core->live;
          break;
        }
        task = std::move(core->queue.front());
        core->queue.pop_front();
      }
      task();
      task = nullptr;
      --gWorkerTasks;
    }
    tCurrentQueue = nullptr;
  }

  std::shared_ptr<Core> core_;
  std::uint64_t token_ = 0;
};

}  // namespace

DispatchQueue& DispatchQueue::main() {
  static MainQueue queue;
  return queue;
}

DispatchQueue& DispatchQueue::global(Priority priority) {
  // Never destroyed (a static's destructor may still give them work); their
  // workers are joined by WorkerThreads::stopAll at the program's end.
  static WorkerQueue* queues[4] = {
      new WorkerQueue("global.high", 4), new WorkerQueue("global.default", 4),
      new WorkerQueue("global.low", 4), new WorkerQueue("global.background", 2)};
  return *queues[static_cast<int>(priority)];
}

std::size_t DispatchQueue::workerTasksUnderWay() { return gWorkerTasks.load(); }

std::shared_ptr<DispatchQueue> DispatchQueue::serial(std::string label) {
  return std::make_shared<WorkerQueue>(std::move(label), 1);
}

void DispatchQueue::asyncAfter(double delaySeconds, Task task) {
  // Delays are kept by the main loop's clock so manual time drives them too.
  RunLoop::main().postAfter(delaySeconds, [post = poster(), task = std::move(task)]() mutable { post(std::move(task)); });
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
