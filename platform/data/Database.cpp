/*
 * Runs one SQLite connection whose handle sits in a DatabaseConnection shared with the statements
 * that prepare() makes. Both ways of opening end in openHandle(), which closes the old handle
 * first and publishes the new one only after the schema has been read. Calls that use the handle
 * take the recursive lock and then check for null, so a closed database yields a status, zero or
 * false. userVersion() and setUserVersion() rely on prepare() and exec() for both steps.
 */
#include "data/Database.h"

#include <sqlite3.h>

#include <climits>

#include "data/DatabaseConnection.h"
#include "foundation/FileSystem.h"

namespace kit {

namespace {

// Comments don't count as blank, so a trailing "-- note" makes prepare() refuse the text.
bool onlyBlanks(const char* text, const char* end) {
  for (; text < end; ++text) {
    const char c = *text;
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ';') return false;
  }
  return true;
}

DatabaseStatus misuse(std::string message) { return DatabaseStatus(SQLITE_MISUSE, std::move(message)); }

}  // namespace

Database::Database() : connection_(std::make_shared<DatabaseConnection>()) {}

Database::~Database() { close(); }

DatabaseStatus Database::open(const Path& path, OpenMode mode) {
  if (path.empty()) return misuse("no database path given");
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (mode == OpenMode::ReadWrite) flags = SQLITE_OPEN_READWRITE;
  if (mode == OpenMode::ReadOnly) flags = SQLITE_OPEN_READONLY;
  // Absolute, so a name like "file:..." is never read as a URI.
  std::error_code ec;
  Path absolute = std::filesystem::absolute(path, ec);
  if (ec) return DatabaseStatus(SQLITE_CANTOPEN, "bad database path: " + ec.message());
  return openHandle(absolute.string(), flags, false, absolute);
}

std::optional<Database::Path> Database::setAsideDamagedFile(const Path& path, std::string* error) {
  FileSystem& fs = FileSystem::shared();
  auto aside = fs.setAside(path, error);
  if (!aside) return std::nullopt;
  // A journal or log left beside the new file would be played into it.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    Path companion = path;
    companion += suffix;
    if (!fs.exists(companion)) continue;
    // The suffix goes after the whole new name: if "a.db" became "a.db.corrupt-1", its log becomes
    // "a.db.corrupt-1-wal", the name SQLite looks for beside that file.
    Path moved = *aside;
    moved += suffix;
    if (!fs.rename(companion, moved)) fs.remove(companion);
  }
  return aside;
}

DatabaseStatus Database::openInMemory() {
  return openHandle(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY, true, {});
}

DatabaseStatus Database::openHandle(const std::string& name, int flags, bool inMemory, Path path) {
  // c_str() would end at the NUL and open a file with a shorter name.
  if (name.find('\0') != std::string::npos) return misuse("database path holds a NUL");
  Lock guard = lock();
  // The old connection is gone even if the new open fails; the object is then closed, with an
  // empty path.
  close();
  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can leave a handle even when opening fails, and it must be closed. The message
    // belongs to that handle, so the status copies it first; without a handle the text comes from
    // the code alone.
    DatabaseStatus status(rc, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
    sqlite3_close_v2(handle);
    return status;
  }
  sqlite3_extended_result_codes(handle, 1);
  sqlite3_busy_timeout(handle, kDefaultBusyTimeoutMs);
  // SQLite reads the file lazily; read the schema now so a damaged file or
  // one that is no database is refused here rather than at some later call.
  rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    DatabaseStatus status(rc, sqlite3_errmsg(handle));
    sqlite3_close_v2(handle);
    return status;
  }
  connection_->handle = handle;
  // Statements remember the generation they were prepared under, so the new number marks those of
  // an earlier handle as stale.
  ++connection_->generation;
  path_ = std::move(path);
  inMemory_ = inMemory;
  return {};
}

void Database::close() {
  Lock guard = lock();
  if (connection_->handle) connection_->closeHandle();
  path_.clear();
  inMemory_ = false;
}

bool Database::isOpen() const {
  Lock guard = lock();
  return connection_->handle != nullptr;
}

bool Database::isInMemory() const {
  Lock guard = lock();
  return connection_->handle && inMemory_;
}

Database::Path Database::path() const {
  Lock guard = lock();
  return path_;
}

Database::Lock Database::lock() const { return Lock(connection_->mutex); }

DatabaseStatus Database::closedStatus() const { return misuse("the database is not open"); }

DatabaseStatus Database::exec(std::string_view sql) {
  // sqlite3_exec would stop at the NUL and report success for the part before it.
  if (sql.find('\0') != std::string_view::npos) return misuse("SQL text holds a NUL");
  // A string_view need not end in a NUL, which sqlite3_exec requires, hence the copy.
  const std::string text(sql);
  Lock guard = lock();
  if (!connection_->handle) return closedStatus();
  char* error = nullptr;
  const int rc = sqlite3_exec(connection_->handle, text.c_str(), nullptr, nullptr, &error);
  if (rc == SQLITE_OK) return {};
  // SQLite allocates this message, so it is copied into the status before being freed;
  // sqlite3_free accepts null.
  DatabaseStatus status(rc, error ? error : sqlite3_errmsg(connection_->handle));
  sqlite3_free(error);
  return status;
}

Statement Database::prepare(std::string_view sql) {
  // Failures travel inside an ordinary Statement that keeps the SQL text and the status, so the
  // caller gets an object to question in either case.
  Statement failed;
  failed.sql_ = std::string(sql);
  // The length is handed to SQLite as an int, which sets the upper limit.
  if (sql.find('\0') != std::string_view::npos || sql.size() > static_cast<std::size_t>(INT_MAX)) {
    failed.status_ = misuse("SQL text holds a NUL or is too long");
    return failed;
  }
  Lock guard = lock();
  if (!connection_->handle) {
    failed.status_ = closedStatus();
    return failed;
  }
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(connection_->handle, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
  if (rc != SQLITE_OK) {
    failed.status_ = connection_->lastError(rc);
    return failed;
  }
  // SQLite reports success with a null statement when the text is empty or holds only comments.
  if (!stmt) {
    failed.status_ = misuse("no statement in the SQL text");
    return failed;
  }
  // Only the first statement is compiled, and tail points just past it within `sql`. "SELECT 1; ;"
  // passes, while "SELECT 1; SELECT 2" is refused; the compiled statement has no owner yet and
  // must be finalized here.
  if (tail && !onlyBlanks(tail, sql.data() + sql.size())) {
    sqlite3_finalize(stmt);
    failed.status_ = misuse("more than one statement in the SQL text");
    return failed;
  }
  return Statement(connection_, stmt, std::string(sql));
}

std::int64_t Database::lastInsertRowId() const {
  Lock guard = lock();
  return connection_->handle ? sqlite3_last_insert_rowid(connection_->handle) : 0;
}

int Database::changes() const {
  Lock guard = lock();
  return connection_->handle ? sqlite3_changes(connection_->handle) : 0;
}

DatabaseStatus Database::setBusyTimeout(int milliseconds) {
  Lock guard = lock();
  if (!connection_->handle) return closedStatus();
  const int rc = sqlite3_busy_timeout(connection_->handle, milliseconds);
  return rc == SQLITE_OK ? DatabaseStatus() : connection_->lastError(rc);
}

int Database::userVersion(DatabaseStatus* status) {
  Statement st = prepare("PRAGMA user_version");
  int version = 0;
  // If prepare() or step() fails, version stays 0; the status is what tells that apart from a
  // stored 0.
  if (st.step()) version = static_cast<int>(st.columnInt64(0));
  if (status) *status = st.status();
  return version;
}

DatabaseStatus Database::setUserVersion(int version) {
  // A pragma takes no parameters; the value is a number we format ourselves.
  return exec("PRAGMA user_version = " + std::to_string(version));
}

std::string Database::quoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    // A quote is written twice, so a"b becomes "a""b" and can't end the identifier early.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace kit
