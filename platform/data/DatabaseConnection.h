#pragma once
// Internal to the data layer: the SQLite handle that a Database and its
// statements share. Statements keep it alive, so one that outlives its
// Database (or a close) fails cleanly instead of touching a freed handle.
// Everything here is read and written under `mutex`.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;

namespace kit {

class DatabaseStatus;

class DatabaseConnection {
 public:
  DatabaseConnection() = default;
  ~DatabaseConnection();
  DatabaseConnection(const DatabaseConnection&) = delete;
  DatabaseConnection& operator=(const DatabaseConnection&) = delete;

  // Closes the handle; statements still prepared on it finalize it later.
  void closeHandle();
  // The connection's current error as a status (requires the lock).
  DatabaseStatus lastError(int code) const;

  // Recursive, so a caller holding the lock for a whole operation can still
  // make the individual calls, which lock again.
  mutable std::recursive_mutex mutex;
  sqlite3* handle = nullptr;
  // Bumped by every open and close; a statement prepared under another
  // generation refuses to run.
  std::uint64_t generation = 0;
};

}  // namespace kit
