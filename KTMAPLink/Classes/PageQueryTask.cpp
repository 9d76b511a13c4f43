#include "PageQueryTask.h"

#include "DbResource.h"
#include "data/Database.h"

void PageQueryTask::setupThread_dbParam(std::string sql, std::shared_ptr<kit::Database> db) {
  taskRunning_.store(true, std::memory_order_release);
  dataQueue_.clear();
  sql_ = std::move(sql);
  db_ = std::move(db);
  // A queue of its own, so a long query holds up no other; the queue joins
  // its thread, and the program's end waits for the query.
  queue_ = kit::DispatchQueue::serial("PageQueryTask");
  queue_->async([self = shared_from_this()] { self->run(); });
}

void PageQueryTask::run() {
  {
    kit::Statement statement = db_->prepare(sql_);
    if (!statement.isValid()) {
      DbResource::logError(*db_, statement.status());
    } else {
      const int columns = statement.columnCount();
      while (statement.step()) {
        Row row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i) row.emplace_back(DbResource::textOf(statement.columnText(i)));
        dataQueue_.append(std::move(row));
      }
      if (!statement.status().ok()) DbResource::logError(*db_, statement.status());
    }
  }
  taskRunning_.store(false, std::memory_order_release);
}
