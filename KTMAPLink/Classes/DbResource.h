#pragma once
// One open game database: plain queries, paged queries and changing
// statements, as the script asks for them. SQL comes from the game's own
// script, which owns its statements; it runs as written.
//
// Main thread, apart from the paged queries' threads, which share the
// connection: every use of it runs under the connection's lock.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "PageQueryTask.h"
#include "foundation/Value.h"

namespace kit {
class Database;
class DatabaseStatus;
}  // namespace kit

class DbResource {
 public:
  using Rows = kit::Array;  // each row an array of texts, in column order

  DbResource();
  ~DbResource();
  DbResource(const DbResource&) = delete;
  DbResource& operator=(const DbResource&) = delete;

  // Opens the file (a failing open shows later, as failing statements).
  void openDataBase(const std::string& fullPath);
  void closeDatabase();
  // A "compress_" column holds a zlib stream given as its text; a row whose
  // such column is NULL or empty is left out.
  Rows execQuery(const std::string& sql);
  // The new query's identifier, "Q0" to "Q999"; nothing when all of them
  // are taken by unfinished queries.
  std::optional<std::string> createPageQuery(const std::string& sql);
  // The next rows (up to pageSize, a number or numeric text) of a query, or
  // nothing for an unknown identifier. Never waits: a short page while the
  // query still runs is not its end; the identifier is forgotten once its
  // last row has been read.
  std::optional<Rows> queryNextPage_pageSize(const std::string& queryId, const kit::Value& pageSize);
  // Pretty JSON {"lastInsertId", "affectedRows"}, or nothing when the
  // statement fails or does not run to its end in one step.
  std::optional<std::string> execUpdate(const std::string& sql);

  const std::string& db_full_path() const { return db_full_path_; }
  // The connection, for holding its lock across calls.
  kit::Database& database() { return *database_; }
  // The unfinished query under an identifier, or null.
  std::shared_ptr<PageQueryTask> queryTask(const std::string& queryId) const {
    auto it = queryTasks_.find(queryId);
    return it == queryTasks_.end() ? nullptr : it->second;
  }

  // "Database returned error %d: %s".
  static void logError(const kit::Database& db, const kit::DatabaseStatus& status);
  // Column text as the script sees it: "" for text that is not UTF-8.
  static std::string textOf(std::string bytes);

  static constexpr int kQueryIdentifiers = 1000;

 private:
  std::shared_ptr<kit::Database> database_;
  std::string db_full_path_;
  std::map<std::string, std::shared_ptr<PageQueryTask>> queryTasks_;
};
