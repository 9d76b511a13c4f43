#pragma once
// The analytics log store: one SQLite database "KLALOG" in the data folder
// under the sandbox's Library folder, with one table per kind of row. Rows
// are opaque JSON texts kept in arrival order; the oldest are handed out as
// one JSON array text, deleted after an upload and trimmed to a maximum.
//
// One store per process (getDataService(), never released; between two
// tests of one process the next test opens its own). Every operation
// holds the store's lock from start to end, so no two statements ever run
// on the connection at once; callable from any thread. When the database
// could not be opened (a damaged file is left as it is, and logged) every
// operation does nothing. Table names are quoted into the statements; rows
// and counts are bound.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/Value.h"

namespace kit {
class Database;
class Statement;
}  // namespace kit

class KLADataService {
 public:
  // Longer rows are dropped by insert().
  static constexpr std::size_t kMaxLogLength = 10240;

  // Opens the store on first use: creates the data folder (KLAConstants)
  // under Library and opens "KLALOG" there. (The phone also marks the
  // folder excluded from backups; Linux has no such mark.)
  static KLADataService& getDataService();

  KLADataService(const KLADataService&) = delete;
  KLADataService& operator=(const KLADataService&) = delete;
  ~KLADataService();

  bool isOpen() const;

  void createTables(const std::vector<std::string>& tableNames);
  void createTable(const std::string& tableName);
  // Appends the row; nil does nothing.
  void insertIntoTable_log(const std::string& tableName, const std::optional<std::string>& log);
  // The same with a bound on the wait for the store's lock: the crash
  // handler must not hang on a lock that the crashed thread holds. False
  // when the row was not stored.
  bool insertIntoTable_log_waitingAtMost(const std::string& tableName, const std::string& log, double seconds);
  // Into "KLALOG" when at most kMaxLogLength characters (UTF-16) long.
  void insert(const std::optional<std::string>& log);
  // Nil for an empty table; else {"num": "<n read>", "bodys": "[row,row,...]"}
  // with the oldest min(count, limit) rows.
  kit::Value queryLogFormTable_limit(const std::string& tableName, std::int32_t limit);
  // Deletes the `count` oldest rows.
  void deleteLogFromTable_index(const std::string& tableName, std::int32_t count);
  // 0 when the count fails.
  std::int64_t queryTotalNum(const std::string& tableName);
  // Deletes the oldest surplus so that at most `maximum` rows remain.
  void clearData_over(const std::string& tableName, std::int64_t maximum);
  void close();

 private:
  KLADataService();
  void open();
  // Callers hold mutex_. Leaves the new file's setting-up level for the
  // store's own: the log's, or the journal's full syncing.
  void syncFromNowOnLocked();
  // Callers hold mutex_. The statement for the text with the table's
  // quoted name in place of "%@", prepared once and kept; null when it
  // cannot be prepared.
  kit::Statement* statement(const char* pattern, const std::string& tableName);
  bool insertLocked(const std::string& tableName, const std::string& log);
  std::int64_t countLocked(const std::string& tableName);
  void deleteOldestLocked(const std::string& tableName, std::int64_t count);

  // Recursive: a crash inside an operation may record its row on the same thread.
  mutable std::recursive_timed_mutex mutex_;
  std::unique_ptr<kit::Database> database_;  // empty when opening failed
  // The file was made by this open and holds no row yet: its tables are
  // made without waiting for the disk.
  bool newFile_ = false;
  bool writeAheadLog_ = false;
  std::map<std::string, std::unique_ptr<kit::Statement>> statements_;
  std::set<std::string> loggedCauses_;  // insert failures logged once each
};
