#pragma once
// One SQLite connection: a database file (created when missing) or a private
// in-memory database. Application code reaches SQLite only through this,
// Statement and Transaction.
//
// Nothing throws. A failed call returns a DatabaseStatus with SQLite's code
// and message; a damaged file or one that is not a database fails at open()
// (or at the first statement that reaches the damage), never crashes.
//
// Threads: the connection may be used from any thread, one call at a time;
// an internal lock serialises the calls of every thread. An operation made
// of several calls (a count and then a read, an insert and then
// lastInsertRowId()) holds lock() for its whole length so no other thread's
// statement runs in between. A Transaction holds the lock for its life.
// A Statement object itself belongs to one thread at a time.
//
// Outside input is bound to statement parameters, never spliced into SQL
// text; names of tables and columns that the caller owns go through
// quoteIdentifier().
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "data/DatabaseStatus.h"
#include "data/Statement.h"

namespace kit {

class DatabaseConnection;

class Database {
 public:
  using Path = std::filesystem::path;
  enum class OpenMode { ReadWriteCreate, ReadWrite, ReadOnly };
  // Waiting this long for another connection's lock before a call fails busy.
  static constexpr int kDefaultBusyTimeoutMs = 5000;

  // Holds the connection for a caller's multi-statement operation; movable,
  // released when it goes out of scope.
  using Lock = std::unique_lock<std::recursive_mutex>;

  Database();
  ~Database();  // closes
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens the file (closing any connection first). The file is read once
  // here, so a file that is not a database is refused at once.
  DatabaseStatus open(const Path& path, OpenMode mode = OpenMode::ReadWriteCreate);
  // A new empty database that lives as long as the connection.
  DatabaseStatus openInMemory();
  // Statements still alive fail from now on; they may be destroyed later.
  void close();
  bool isOpen() const;
  bool isInMemory() const;
  // Empty when closed or in memory.
  Path path() const;

  Lock lock() const;

  // Runs one or more statements that take no parameters (schema changes,
  // pragmas). Rows they produce are dropped.
  DatabaseStatus exec(std::string_view sql);
  // Exactly one statement; text after it other than blanks and ';' is
  // refused. Check the result's isValid() / status().
  Statement prepare(std::string_view sql);

  // Both belong to this connection as a whole: read them under lock(),
  // right after the statement they describe.
  std::int64_t lastInsertRowId() const;
  int changes() const;

  DatabaseStatus setBusyTimeout(int milliseconds);
  // PRAGMA user_version; 0 (and the failure in *status) when it cannot be read.
  int userVersion(DatabaseStatus* status = nullptr);
  DatabaseStatus setUserVersion(int version);

  // "name" with inner quotes doubled, for names of tables and columns.
  static std::string quoteIdentifier(std::string_view name);

  // Renames a damaged database file to "<name>.corrupt-N" (see
  // FileSystem::setAside), with its journal and write-ahead log beside it,
  // so a new store can start under the old name and the old one is kept
  // for a look. No connection may have the file open. The new name, or
  // nullopt (with the reason) when the file could not be moved.
  static std::optional<Path> setAsideDamagedFile(const Path& path, std::string* error = nullptr);

 private:
  DatabaseStatus openHandle(const std::string& name, int flags, bool inMemory, Path path);
  DatabaseStatus closedStatus() const;

  std::shared_ptr<DatabaseConnection> connection_;
  Path path_;  // guarded by the connection's lock
  bool inMemory_ = false;
};

}  // namespace kit
