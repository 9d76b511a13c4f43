/*
 * Runs the script's SQL on one connection and turns the results into arrays of text or JSON. Plain
 * queries and updates hold the connection's lock from preparing to the last read. Paged queries
 * are handed to a PageQueryTask with its own thread, and the script collects their rows from the
 * task's queue by identifier, page by page. SQL errors are logged and not thrown.
 */
#include "DbResource.h"

#include <random>

#include "ZlibInflate.h"
#include "data/Database.h"
#include "foundation/Log.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"

namespace {

constexpr const char* kLog = "game";
constexpr std::string_view kCompressedPrefix = "compress_";

int drawBelow(int bound) {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

}  // namespace

DbResource::DbResource() : database_(std::make_shared<kit::Database>()) {}

DbResource::~DbResource() = default;

void DbResource::logError(const kit::Database& db, const kit::DatabaseStatus& status) {
  kit::Log::error(kLog, "Database returned error " + std::to_string(status.code()) + ": " + status.message());
}

// One invalid sequence empties the whole text; no part of it is kept.
std::string DbResource::textOf(std::string bytes) { return kit::isValidUTF8(bytes) ? bytes : std::string(); }

void DbResource::openDataBase(const std::string& fullPath) {
  db_full_path_ = fullPath;
  // Identifiers handed out before this opening are no longer known afterwards.
  queryTasks_.clear();
  auto status = database_->open(fullPath);
  if (!status.ok()) logError(*database_, status);
}

void DbResource::closeDatabase() {
  if (database_->isOpen()) database_->close();
}

DbResource::Rows DbResource::execQuery(const std::string& sql) {
  Rows rows;
  // Held until the function returns, so a paged query's thread cannot use the connection between
  // two steps.
  auto lock = database_->lock();
  kit::Statement statement = database_->prepare(sql);
  if (!statement.isValid()) {
    logError(*database_, statement.status());
    return rows;
  }
  const int columns = statement.columnCount();
  std::vector<bool> compressed;
  // Decided once from the column names, before any row is read: "compress_data" is inflated,
  // "data" is read as text.
  for (int i = 0; i < columns; ++i) compressed.push_back(statement.columnName(i).starts_with(kCompressedPrefix));
  while (statement.step()) {
    kit::Array row;
    bool keep = true;
    for (int i = 0; i < columns && keep; ++i) {
      if (!compressed[i]) {
        row.emplace_back(textOf(statement.columnText(i)));
        continue;
      }
      const kit::Bytes stream = statement.columnBlob(i);
      if (stream.empty()) {
        // Ends the column loop through its condition and drops the whole row, including columns
        // already read.
        keep = false;
        continue;
      }
      // A stream that does not inflate reads as "": the row's other columns stay.
      auto inflated = inflateZlibStream(stream);
      row.emplace_back(inflated ? textOf(kit::textOf(*inflated)) : std::string());
    }
    if (keep) rows.emplace_back(std::move(row));
  }
  // step() gives false at the end and on an error alike; the status tells them apart. Rows read
  // before an error are still returned.
  if (!statement.status().ok()) logError(*database_, statement.status());
  return rows;
}

std::optional<std::string> DbResource::createPageQuery(const std::string& sql) {
  // This check also makes the drawing loop below end: with fewer than 1000 identifiers taken, at
  // least one is free.
  if (queryTasks_.size() >= static_cast<std::size_t>(kQueryIdentifiers)) {
    kit::Log::warning(kLog, "all paged-query identifiers are in use");
    return std::nullopt;
  }
  std::string identifier;
  do {
    identifier = "Q" + std::to_string(drawBelow(kQueryIdentifiers));
  } while (queryTasks_.contains(identifier));
  auto task = std::make_shared<PageQueryTask>();
  queryTasks_[identifier] = task;
  task->setupThread_dbParam(sql, database_);
  return identifier;
}

std::optional<DbResource::Rows> DbResource::queryNextPage_pageSize(const std::string& queryId,
                                                                   const kit::Value& pageSize) {
  auto it = queryTasks_.find(queryId);
  if (it == queryTasks_.end()) return std::nullopt;
  auto task = it->second;
  Rows page;
  const std::int64_t size = pageSize.isString() ? kit::integerValue(pageSize.asString()) : kit::integerOf(pageSize);
  auto& queue = task->getDataQueue();
  // Counts attempts, not rows. With pageSize 20 and 5 rows waiting while the query runs, up to 20
  // tries are made and the page may hold just those 5. A size of zero or less gives an empty page.
  for (std::int64_t attempt = 0; attempt < size; ++attempt) {
    // The flag first: cleared, the queue holds every row that is left.
    const bool running = task->getTaskRunning();
    if (auto row = queue.take()) {
      page.emplace_back(std::move(*row));
    } else if (!running) {
      break;
    }
  }
  // The flag is again read before the count: the other way round, a row added in between could be
  // lost with the task.
  if (!task->getTaskRunning() && queue.count() == 0) queryTasks_.erase(queryId);
  return page;
}

std::optional<std::string> DbResource::execUpdate(const std::string& sql) {
  // Held until the row id and the change count are read, since another statement on this
  // connection could alter both.
  auto lock = database_->lock();
  kit::Statement statement = database_->prepare(sql);
  if (!statement.isValid()) {
    logError(*database_, statement.status());
    return std::nullopt;
  }
  const bool row = statement.step();
  // A statement that gives a row, such as a SELECT, counts as failed here; its status is fine, so
  // one is made up for the log.
  if (row || !statement.status().ok()) {
    kit::DatabaseStatus status = statement.status().ok() ? kit::DatabaseStatus(100, "the statement gave rows")
                                                          : statement.status();
    logError(*database_, status);
    return std::nullopt;
  }
  // The whole 64-bit row id: ids past 2^31 stay right.
  kit::Value result = kit::Value::dictionary(
      {{"lastInsertId", kit::Value(static_cast<long long>(database_->lastInsertRowId()))},
       {"affectedRows", kit::Value(database_->changes())}});
  return result.toJSON(true);
}
