/*
 * Runs BEGIN, COMMIT and ROLLBACK as plain statements, with active_ recording whether a rollback
 * is still owed.
 */
#include "data/Transaction.h"

#include <sqlite3.h>

namespace kit {

namespace {
const char* beginStatement(Transaction::Kind kind) {
  switch (kind) {
    case Transaction::Kind::Immediate: return "BEGIN IMMEDIATE";
    case Transaction::Kind::Exclusive: return "BEGIN EXCLUSIVE";
    case Transaction::Kind::Deferred: break;
  }
  return "BEGIN DEFERRED";
}
}  // namespace

// The lock is taken before BEGIN and, being a member, released only after the destructor's body
// has rolled back.
Transaction::Transaction(Database& database, Kind kind) : database_(database), lock_(database.lock()) {
  status_ = database_.exec(beginStatement(kind));
  active_ = status_.ok();
}

Transaction::~Transaction() {
  if (active_) rollback();
}

bool Transaction::commit() {
  if (!active_) {
    // An earlier failure, such as BEGIN's, is kept as the reason.
    if (status_.ok()) status_ = DatabaseStatus(SQLITE_MISUSE, "no transaction is active");
    return false;
  }
  status_ = database_.exec("COMMIT");
  // The rollback's own result is dropped, so status_ still explains the failed COMMIT.
  if (!status_.ok()) {
    // A commit that failed (busy, disk full) may leave the transaction open.
    database_.exec("ROLLBACK");
    active_ = false;
    return false;
  }
  active_ = false;
  return true;
}

void Transaction::rollback() {
  if (!active_) return;
  database_.exec("ROLLBACK");
  active_ = false;
}

}  // namespace kit
