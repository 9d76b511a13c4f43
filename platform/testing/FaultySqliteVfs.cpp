/*
 * A SQLite VFS that wraps the default one, fails writes and syncs on demand, and can throw away
 * whatever was never synced. SQLite calls the plain functions below, which forward to the real VFS
 * and report opens, syncs and deletions to the one FaultySqliteVfs through gOwner. That object
 * keeps the last durable contents of each named file in durable_, and crash() writes them back to
 * disk. The faults, their count and durable_ are guarded by its mutex. Databases opened through it
 * must be closed before it is destroyed, since their file methods go on using gOwner.
 */
#include "testing/FaultySqliteVfs.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kit::testing {

namespace {

// SQLite's callbacks for an open file carry no pointer to the wrapper, so they find it here; the
// constructor allows one instance at a time.
FaultySqliteVfs* gOwner = nullptr;

// A file of the VFS: its methods, then the real VFS's file right after it.
struct File {
  // Has to stay the first member: SQLite holds a pointer to this base, and fileOf() casts it back
  // to the whole File.
  sqlite3_file base;
  std::string* path;  // null for files without a name (temporary ones)
  // One File further on lies the real VFS's own file object, in the extra room that szOsFile asks
  // SQLite to allocate.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* fileOf(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

// A file that cannot be opened gives nullopt, while an empty one gives an empty string; crash()
// removes the first and recreates the second.
std::optional<std::string> readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int xClose(sqlite3_file* f) {
  File* file = fileOf(f);
  const int rc = file->real()->pMethods ? file->real()->pMethods->xClose(file->real()) : SQLITE_OK;
  delete file->path;
  file->path = nullptr;
  return rc;
}
int xRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return fileOf(f)->real()->pMethods->xRead(fileOf(f)->real(), out, amount, offset);
}
int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // The full disk is met by writes alone; truncating and syncing still reach the real file.
  if (gOwner->diskFull()) return SQLITE_FULL;
  return fileOf(f)->real()->pMethods->xWrite(fileOf(f)->real(), data, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  return fileOf(f)->real()->pMethods->xTruncate(fileOf(f)->real(), size);
}
int xSync(sqlite3_file* f, int flags) {
  File* file = fileOf(f);
  // The fault comes before the real sync, so the durable contents on record stay those of the last
  // sync that succeeded.
  if (gOwner->takeSyncFault()) return SQLITE_IOERR_FSYNC;
  const int rc = file->real()->pMethods->xSync(file->real(), flags);
  // Files without a name have no path to restore, so they are left out of the record.
  if (rc == SQLITE_OK && file->path) gOwner->synced(*file->path);
  return rc;
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return fileOf(f)->real()->pMethods->xFileSize(fileOf(f)->real(), size);
}
int xLock(sqlite3_file* f, int level) { return fileOf(f)->real()->pMethods->xLock(fileOf(f)->real(), level); }
int xUnlock(sqlite3_file* f, int level) { return fileOf(f)->real()->pMethods->xUnlock(fileOf(f)->real(), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) {
  return fileOf(f)->real()->pMethods->xCheckReservedLock(fileOf(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
  return fileOf(f)->real()->pMethods->xFileControl(fileOf(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f) { return fileOf(f)->real()->pMethods->xSectorSize(fileOf(f)->real()); }
int xDeviceCharacteristics(sqlite3_file* f) {
  return fileOf(f)->real()->pMethods->xDeviceCharacteristics(fileOf(f)->real());
}
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return fileOf(f)->real()->pMethods->xShmMap(fileOf(f)->real(), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return fileOf(f)->real()->pMethods->xShmLock(fileOf(f)->real(), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { fileOf(f)->real()->pMethods->xShmBarrier(fileOf(f)->real()); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
  return fileOf(f)->real()->pMethods->xShmUnmap(fileOf(f)->real(), deleteFlag);
}

// Version 2 covers the shared-memory methods, which write-ahead logging uses. The two nulls at the
// end are xFetch and xUnfetch, which SQLite looks at only from version 3 on.
const sqlite3_io_methods kMethods = {
    2,           xClose,     xRead,         xWrite,  xTruncate, xSync,       xFileSize,
    xLock,       xUnlock,    xCheckReservedLock,     xFileControl,          xSectorSize,
    xDeviceCharacteristics,  xShmMap,       xShmLock, xShmBarrier, xShmUnmap, nullptr, nullptr,
};

sqlite3_vfs* realVfs(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

int xOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = fileOf(f);
  // SQLite calls xClose only when pMethods is set, so it stays null until the real open has
  // succeeded.
  file->base.pMethods = nullptr;
  file->path = nullptr;
  // Must come before the real open, which may create the file: a new file is then recorded as
  // absent, and a crash before its first sync removes it.
  if (name) gOwner->opened(name);
  const int rc = realVfs(vfs)->xOpen(realVfs(vfs), name, file->real(), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  if (name) file->path = new std::string(name);
  file->base.pMethods = &kMethods;
  return SQLITE_OK;
}
int xDelete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  const int rc = realVfs(vfs)->xDelete(realVfs(vfs), name, syncDir);
  // A deletion counts as durable at once, whatever syncDir says.
  if (rc == SQLITE_OK) gOwner->deleted(name);
  return rc;
}
int xAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return realVfs(vfs)->xAccess(realVfs(vfs), name, flags, out);
}
int xFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return realVfs(vfs)->xFullPathname(realVfs(vfs), name, size, out);
}
void* xDlOpen(sqlite3_vfs* vfs, const char* name) { return realVfs(vfs)->xDlOpen(realVfs(vfs), name); }
void xDlError(sqlite3_vfs* vfs, int size, char* out) { realVfs(vfs)->xDlError(realVfs(vfs), size, out); }
void (*xDlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  return realVfs(vfs)->xDlSym(realVfs(vfs), handle, symbol);
}
void xDlClose(sqlite3_vfs* vfs, void* handle) { realVfs(vfs)->xDlClose(realVfs(vfs), handle); }
int xRandomness(sqlite3_vfs* vfs, int size, char* out) { return realVfs(vfs)->xRandomness(realVfs(vfs), size, out); }
int xSleep(sqlite3_vfs* vfs, int micros) { return realVfs(vfs)->xSleep(realVfs(vfs), micros); }
int xCurrentTime(sqlite3_vfs* vfs, double* out) { return realVfs(vfs)->xCurrentTime(realVfs(vfs), out); }
int xGetLastError(sqlite3_vfs* vfs, int size, char* out) {
  return realVfs(vfs)->xGetLastError ? realVfs(vfs)->xGetLastError(realVfs(vfs), size, out) : 0;
}
int xCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
  return realVfs(vfs)->xCurrentTimeInt64(realVfs(vfs), out);
}

}  // namespace

FaultySqliteVfs::FaultySqliteVfs() : vfs_(new sqlite3_vfs{}), real_(sqlite3_vfs_find(nullptr)) {
  // A second instance would take gOwner from the first, and without a default VFS there is nothing
  // to wrap; either stops the process.
  if (gOwner || !real_) std::abort();
  gOwner = this;
  sqlite3_vfs& v = *vfs_;
  v.iVersion = 2;
  // SQLite allocates this many bytes per open file: with a 16-byte File and a real file object of
  // 120 bytes, it reserves 136 and the real one starts at byte 16.
  v.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  v.mxPathname = real_->mxPathname;
  v.zName = "ktlo-faulty";
  v.pAppData = real_;
  v.xOpen = xOpen;
  v.xDelete = xDelete;
  v.xAccess = xAccess;
  v.xFullPathname = xFullPathname;
  v.xDlOpen = xDlOpen;
  v.xDlError = xDlError;
  v.xDlSym = xDlSym;
  v.xDlClose = xDlClose;
  v.xRandomness = xRandomness;
  v.xSleep = xSleep;
  v.xCurrentTime = xCurrentTime;
  v.xGetLastError = xGetLastError;
  v.xCurrentTimeInt64 = xCurrentTimeInt64;
  // The 1 makes this the default VFS, so connections that name none go through it.
  sqlite3_vfs_register(vfs_, 1);
}

FaultySqliteVfs::~FaultySqliteVfs() {
  // Unregistered before it is deleted, so SQLite's list never holds a freed VFS; the real one then
  // becomes the default again.
  sqlite3_vfs_unregister(vfs_);
  sqlite3_vfs_register(real_, 1);
  delete vfs_;
  gOwner = nullptr;
}

void FaultySqliteVfs::setDiskFull(bool full) {
  std::lock_guard lock(mutex_);
  diskFull_ = full;
}

void FaultySqliteVfs::failSyncs(int count) {
  std::lock_guard lock(mutex_);
  syncFaults_ = count;
}

int FaultySqliteVfs::injectedFaults() const {
  std::lock_guard lock(mutex_);
  return injected_;
}

bool FaultySqliteVfs::diskFull() {
  std::lock_guard lock(mutex_);
  // Asking counts as a fault when the disk is full, as xWrite fails on that answer.
  if (diskFull_) ++injected_;
  return diskFull_;
}

bool FaultySqliteVfs::takeSyncFault() {
  std::lock_guard lock(mutex_);
  if (syncFaults_ <= 0) return false;
  --syncFaults_;
  ++injected_;
  return true;
}

void FaultySqliteVfs::opened(const std::string& path) {
  std::lock_guard lock(mutex_);
  // Only the first open records the contents; reopening a file with unsynced writes must not make
  // them pass for durable.
  if (!durable_.count(path)) durable_.emplace(path, readWhole(path));
}

void FaultySqliteVfs::synced(const std::string& path) {
  std::lock_guard lock(mutex_);
  // Reads the whole file again, so each sync costs time and memory in proportion to the file's
  // size.
  durable_[path] = readWhole(path);
}

void FaultySqliteVfs::deleted(const std::string& path) {
  std::lock_guard lock(mutex_);
  durable_[path] = std::nullopt;
}

void FaultySqliteVfs::crash() {
  std::lock_guard lock(mutex_);
  // The record is not cleared: what is restored here stays the durable state for a later crash.
  // With "A" synced and "AB" written since, the file goes back to "A".
  for (const auto& [path, contents] : durable_) {
    std::error_code ec;
    if (!contents) {
      std::filesystem::remove(path, ec);
      continue;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << *contents;
  }
  diskFull_ = false;
  syncFaults_ = 0;
}

}  // namespace kit::testing
