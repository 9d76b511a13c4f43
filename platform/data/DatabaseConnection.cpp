/*
 * Closes the shared SQLite handle and turns its current error into a status, both under the
 * recursive mutex.
 */
#include "data/DatabaseConnection.h"

#include <sqlite3.h>

#include "data/DatabaseStatus.h"

namespace kit {

DatabaseConnection::~DatabaseConnection() { closeHandle(); }

void DatabaseConnection::closeHandle() {
  std::lock_guard lock(mutex);
  // With statements still open, close_v2 defers the real close until the last is finalized.
  if (handle) sqlite3_close_v2(handle);
  handle = nullptr;
  ++generation;
}

DatabaseStatus DatabaseConnection::lastError(int code) const {
  std::lock_guard lock(mutex);
  if (!handle) return DatabaseStatus(code, sqlite3_errstr(code));
  return DatabaseStatus(code, sqlite3_errmsg(handle));
}

}  // namespace kit
