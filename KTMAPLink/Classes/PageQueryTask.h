#pragma once
// One paged query: its statement runs on a queue of its own and queues its
// rows (arrays of column texts) for the script to take page by page.
// taskRunning is set before the thread starts and cleared only after the
// last row is queued, so a reader that reads the flag cleared and then finds
// the queue empty has had every row.
//
// The task and its connection are kept alive by the query's block until it ends.
#include <atomic>
#include <memory>
#include <string>

#include "SyncQueue.h"
#include "foundation/Dispatch.h"
#include "foundation/Value.h"

namespace kit {
class Database;
}

class PageQueryTask : public std::enable_shared_from_this<PageQueryTask> {
 public:
  using Row = kit::Array;

  void setupThread_dbParam(std::string sql, std::shared_ptr<kit::Database> db);
  // The query loop (on the task's thread).
  void run();
  bool getTaskRunning() const { return taskRunning_.load(std::memory_order_acquire); }
  SyncQueue<Row>& getDataQueue() { return dataQueue_; }
  void endThread() {}

 private:
  SyncQueue<Row> dataQueue_;
  std::atomic<bool> taskRunning_{false};
  std::string sql_;
  std::shared_ptr<kit::Database> db_;
  std::shared_ptr<kit::DispatchQueue> queue_;
};
