#pragma once
// Task queues in place of the phone's dispatch queues and operation queues.
// The main queue is the main run loop; global queues are thread pools by
// priority; serial queues run one task at a time on their own thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kit {

class DispatchQueue {
 public:
  using Task = std::function<void()>;
  enum class Priority { High, Default, Low, Background };

  virtual ~DispatchQueue() = default;
  static DispatchQueue& main();
  static DispatchQueue& global(Priority priority = Priority::Default);
  // A new serial queue; tasks still queued when the last owner lets go run
  // before its thread ends.
  static std::shared_ptr<DispatchQueue> serial(std::string label);

  // Tasks queued or running on the global and serial queues of the process
  // (not the main queue): work that will still post its result back.
  static std::size_t workerTasksUnderWay();

  virtual void async(Task task) = 0;
  // Runs the task on the queue and waits for it. On the queue's own thread
  // (where the phone would deadlock) it runs inline.
  virtual void sync(Task task) = 0;
  // Runs the task on this queue after the delay (on the main loop's clock).
  // The delay holds the queue's state, not the queue object: a serial queue
  // whose last owner lets go meanwhile still runs the task, as the phone's
  // queues are kept by the blocks waiting for them.
  void asyncAfter(double delaySeconds, Task task);
  virtual bool isCurrent() const = 0;
  const std::string& label() const { return label_; }

 protected:
  explicit DispatchQueue(std::string label) : label_(std::move(label)) {}
  // Puts a task on this queue's state; may outlive the queue object.
  virtual std::function<void(Task)> poster() const = 0;

 private:
  std::string label_;
};

// Runs the block once per flag for the process, as dispatch_once does.
void dispatchOnce(std::once_flag& flag, const std::function<void()>& block);

// A queue of operations with a cap on how many run at once; the rest wait in
// the order added. Operations run on the queue's worker threads.
class OperationQueue {
 public:
  using Operation = std::function<void()>;
  explicit OperationQueue(int maxConcurrent = 4);
  ~OperationQueue();  // waits for running operations; drops queued ones
  OperationQueue(const OperationQueue&) = delete;
  OperationQueue& operator=(const OperationQueue&) = delete;

  void setMaxConcurrentOperationCount(int count);
  int maxConcurrentOperationCount() const;
  void addOperation(Operation op);
  // Queued operations are dropped; running ones finish.
  void cancelAllOperations();
  void waitUntilAllOperationsAreFinished();
  std::size_t operationCount() const;  // queued plus running

 private:
  void pump();
  void work();
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<Operation> queued_;
  int running_ = 0;
  int max_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace kit
