#include "analytics/KLADataService.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>

#include "analytics/KLAConstants.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/Sandbox.h"
#include "foundation/Strings.h"
#include "foundation/TestResets.h"

namespace {

constexpr const char* kLogCategory = "analytics";
constexpr const char* kDatabaseName = "KLALOG";

constexpr const char* kCreateSql = "CREATE TABLE IF NOT EXISTS %@ (ID INTEGER PRIMARY KEY AUTOINCREMENT,LOG TEXT)";
constexpr const char* kInsertSql = "INSERT INTO %@ VALUES(NULL,?)";
constexpr const char* kSelectSql = "SELECT id,log FROM %@ ORDER BY id LIMIT 0,?";
constexpr const char* kDeleteSql = "DELETE FROM %@ WHERE id in(SELECT id FROM %@ ORDER BY id LIMIT 0,?)";
constexpr const char* kCountSql = "SELECT COUNT(*) FROM %@";

std::string withTable(const char* pattern, const std::string& tableName) {
  return kit::replaceAll(pattern, "%@", kit::Database::quoteIdentifier(tableName));
}

// The pragma answers the mode now in force; it stays as it was when the
// log cannot be used.
bool useWriteAheadLog(kit::Database& database) {
  kit::Statement mode = database.prepare("PRAGMA journal_mode=WAL");
  return mode.step() && mode.columnText(0) == "wal";
}

}  // namespace

KLADataService& KLADataService::getDataService() {
  // Set between two tests of one process: the next use opens the next
  // test's file, as a new process would.
  static std::atomic<bool> forgotten{false};
  static std::atomic<KLADataService*> store = [] {
    auto* made = new KLADataService;  // lives for the process
    made->open();
    kit::addResetForTesting([] { forgotten = true; });
    return made;
  }();
  if (forgotten.exchange(false)) {
    auto* made = new KLADataService;
    made->open();
    delete store.exchange(made);
  }
  return *store.load();
}

KLADataService::KLADataService() = default;
KLADataService::~KLADataService() = default;

void KLADataService::open() {
  std::lock_guard lock(mutex_);
  // Appended to Library as the phone appends a path component: a leading
  // "/" does not make it a path of its own.
  std::string relative = KLAConstants::getDataFilePath();
  relative.erase(0, relative.find_first_not_of('/'));
  const std::filesystem::path folder = kit::Sandbox::library() / relative;
  kit::FileSystem::shared().makeFolders(folder);
  auto database = std::make_unique<kit::Database>();
  const bool newFile = kit::FileSystem::shared().fileSize(folder / kDatabaseName).value_or(0) == 0;
  kit::DatabaseStatus status = database->open(folder / kDatabaseName);
  if (status.isCorrupt()) {
    // Left in place it would fail the same way on every start, and nothing
    // would ever be recorded again.
    std::string error;
    const auto aside = kit::Database::setAsideDamagedFile(folder / kDatabaseName, &error);
    kit::Log::error(kLogCategory, "damaged log store (" + status.description() + ") " +
                                      (aside ? "set aside as " + aside->filename().string() + "; starting a new one"
                                             : "could not be set aside: " + error));
    if (aside) status = database->open(folder / kDatabaseName);
  }
  if (!status.ok()) {
    kit::Log::error(kLogCategory, "log store not opened, nothing will be recorded: " + status.description());
    return;
  }
  // Write-ahead log: a commit appends to the log without waiting for the
  // disk, and a crash loses at most the last rows, never the file's
  // consistency. A file of no rows is made ready (the log, then the tables)
  // without waiting for the disk at all: a crash meanwhile leaves a file
  // that is made again or set aside as damaged, and nothing recorded is in
  // it yet. A file system without shared memory keeps the rollback journal;
  // the store works either way.
  database->exec(newFile ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL");
  writeAheadLog_ = useWriteAheadLog(*database);
  if (!writeAheadLog_) kit::Log::warning(kLogCategory, "log store kept in rollback-journal mode");
  database_ = std::move(database);
  newFile_ = newFile;
  if (!newFile_) syncFromNowOnLocked();
}

void KLADataService::syncFromNowOnLocked() {
  newFile_ = false;
  if (database_) database_->exec(writeAheadLog_ ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
}

bool KLADataService::isOpen() const {
  std::lock_guard lock(mutex_);
  return database_ != nullptr;
}

kit::Statement* KLADataService::statement(const char* pattern, const std::string& tableName) {
  if (!database_) return nullptr;
  std::string sql = withTable(pattern, tableName);
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    auto prepared = std::make_unique<kit::Statement>(database_->prepare(sql));
    if (!prepared->isValid()) return nullptr;
    found = statements_.emplace(std::move(sql), std::move(prepared)).first;
  }
  kit::Statement* statement = found->second.get();
  statement->reset();
  statement->clearBindings();
  return statement;
}

void KLADataService::createTables(const std::vector<std::string>& tableNames) {
  std::lock_guard lock(mutex_);
  if (!database_) return;
  {
    kit::Transaction oneCommit(*database_);
    for (const auto& name : tableNames) database_->exec(withTable(kCreateSql, name));
    oneCommit.commit();
  }
  if (newFile_) syncFromNowOnLocked();
}

void KLADataService::createTable(const std::string& tableName) { createTables({tableName}); }

bool KLADataService::insertLocked(const std::string& tableName, const std::string& log) {
  // Each cause is logged the first time only: events keep coming, and a
  // line per event would bury everything else.
  auto failed = [&](const std::string& cause) {
    if (loggedCauses_.insert(cause).second) kit::Log::error(kLogCategory, "event not recorded: " + cause);
    return false;
  };
  if (!database_) return failed("no log store");
  if (newFile_) syncFromNowOnLocked();  // rows are written at the full syncing level only
  kit::Statement* insert = statement(kInsertSql, tableName);
  if (!insert) return failed("cannot prepare the insert into " + tableName);
  if (!insert->bindText(1, log)) return failed("cannot bind the event: " + insert->status().description());
  const kit::DatabaseStatus status = insert->run();
  if (!status.ok()) return failed(status.description());
  return true;
}

void KLADataService::insertIntoTable_log(const std::string& tableName, const std::optional<std::string>& log) {
  if (!log) return;
  std::lock_guard lock(mutex_);
  insertLocked(tableName, *log);
}

bool KLADataService::insertIntoTable_log_waitingAtMost(const std::string& tableName, const std::string& log,
                                                       double seconds) {
  std::unique_lock lock(mutex_, std::chrono::duration<double>(seconds));
  return lock.owns_lock() && insertLocked(tableName, log);
}

void KLADataService::insert(const std::optional<std::string>& log) {
  if (!log || kit::utf16Length(*log) > kMaxLogLength) return;
  insertIntoTable_log(KLAConstants::kEventTable, log);
}

kit::Value KLADataService::queryLogFormTable_limit(const std::string& tableName, std::int32_t limit) {
  std::lock_guard lock(mutex_);
  const std::int64_t total = countLocked(tableName);
  if (total == 0) return kit::Value();
  const std::int64_t n = std::max<std::int64_t>(0, std::min<std::int64_t>(total, limit));
  std::string bodys;
  if (kit::Statement* select = statement(kSelectSql, tableName); select && select->bindInt64(1, n)) {
    bodys = "[";
    bool first = true;
    while (select->step()) {
      if (select->isNull(1)) continue;
      if (!first) bodys += ",";
      bodys += select->columnText(1);
      first = false;
    }
    bodys += "]";
    select->reset();
  }
  return kit::Value(kit::Dictionary{{"num", std::to_string(n)}, {"bodys", bodys}});
}

void KLADataService::deleteOldestLocked(const std::string& tableName, std::int64_t count) {
  // SQLite reads a negative limit as none at all.
  if (count <= 0) return;
  kit::Statement* remove = statement(kDeleteSql, tableName);
  if (remove && remove->bindInt64(1, count)) remove->run();
}

void KLADataService::deleteLogFromTable_index(const std::string& tableName, std::int32_t count) {
  std::lock_guard lock(mutex_);
  deleteOldestLocked(tableName, count);
}

std::int64_t KLADataService::countLocked(const std::string& tableName) {
  kit::Statement* count = statement(kCountSql, tableName);
  if (!count || !count->step()) return 0;
  const std::int64_t total = count->columnInt64(0);
  count->reset();
  return total;
}

std::int64_t KLADataService::queryTotalNum(const std::string& tableName) {
  std::lock_guard lock(mutex_);
  return countLocked(tableName);
}

void KLADataService::clearData_over(const std::string& tableName, std::int64_t maximum) {
  std::lock_guard lock(mutex_);
  const std::int64_t total = countLocked(tableName);
  if (total > maximum) deleteOldestLocked(tableName, total - maximum);
}

void KLADataService::close() {
  std::lock_guard lock(mutex_);
  statements_.clear();
  if (database_) database_->close();
  database_.reset();
}
