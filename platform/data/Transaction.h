#pragma once
// A transaction for one scope: begins when made, commits on commit(), and
// rolls back when it goes out of scope uncommitted (an early return or a
// failed statement drops everything it did). It holds the database's lock
// for its whole life, so no other thread's statement lands inside it.
// Transactions do not nest: beginning one inside another fails.
// The Database must outlive it.
#include "data/Database.h"
#include "data/DatabaseStatus.h"

namespace kit {

class Transaction {
 public:
  enum class Kind { Deferred, Immediate, Exclusive };

  explicit Transaction(Database& database, Kind kind = Kind::Deferred);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Whether BEGIN worked; if not, status() says why and nothing is undone.
  bool isActive() const { return active_; }
  const DatabaseStatus& status() const { return status_; }

  // A failed commit rolls back; false and the reason in status().
  bool commit();
  void rollback();

 private:
  Database& database_;
  Database::Lock lock_;
  DatabaseStatus status_;
  bool active_ = false;
};

}  // namespace kit
