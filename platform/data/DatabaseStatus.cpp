/*
 * Sorts SQLite result codes into kinds of failure and formats them for logs.
 */
#include "data/DatabaseStatus.h"

#include <sqlite3.h>

namespace kit {

namespace {
// An extended code keeps its primary code in the low byte: 2067 (a unique constraint) & 0xff is
// 19, SQLITE_CONSTRAINT.
int primary(int code) { return code & 0xff; }
}  // namespace

bool DatabaseStatus::isCorrupt() const {
  return primary(code_) == SQLITE_CORRUPT || primary(code_) == SQLITE_NOTADB;
}

bool DatabaseStatus::isBusy() const { return primary(code_) == SQLITE_BUSY || primary(code_) == SQLITE_LOCKED; }

bool DatabaseStatus::isConstraintViolation() const { return primary(code_) == SQLITE_CONSTRAINT; }

std::string DatabaseStatus::description() const {
  if (ok()) return "ok";
  return message_ + " (code " + std::to_string(code_) + ")";
}

}  // namespace kit
