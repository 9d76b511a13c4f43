#pragma once
// An SQLite VFS for fault tests, made the default while it lives so every
// store opened meanwhile writes through it: it can make the disk full, fail
// fsyncs, and crash, putting every file it saw back as it was at its last
// fsync (a file never synced disappears, unless it was there before). Close
// the stores' connections before crash(), as the process would be gone.
//
// One at a time per process; the main thread creates and destroys it, with
// no connection open that was opened through it.
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3_vfs;

namespace kit::testing {

class FaultySqliteVfs {
 public:
  FaultySqliteVfs();
  ~FaultySqliteVfs();
  FaultySqliteVfs(const FaultySqliteVfs&) = delete;
  FaultySqliteVfs& operator=(const FaultySqliteVfs&) = delete;

  // Every later write of a page or journal fails with SQLITE_FULL.
  void setDiskFull(bool full);
  // The next count fsyncs fail with SQLITE_IOERR_FSYNC.
  void failSyncs(int count);
  // Puts every file back as last synced; clears the faults.
  void crash();
  int injectedFaults() const;

  // Called by the VFS's files.
  bool diskFull();
  bool takeSyncFault();
  void opened(const std::string& path);
  void synced(const std::string& path);
  void deleted(const std::string& path);

 private:
  mutable std::mutex mutex_;
  sqlite3_vfs* vfs_;
  sqlite3_vfs* real_;
  bool diskFull_ = false;
  int syncFaults_ = 0;
  int injected_ = 0;
  // The contents of each file at its last fsync (nullopt: no file).
  std::map<std::string, std::optional<std::string>> durable_;
};

}  // namespace kit::testing
