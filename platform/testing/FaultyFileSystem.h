#pragma once
// A file door for fault tests (LevelDB's fault-injection Env): in front of
// the real file system it can make the disk full, fail renames or fsyncs,
// and crash, which drops every change that was not made durable. Install it
// with kit::FileSystem::setShared(&faulty) and remove it (setShared(nullptr))
// before it goes away.
//
// Durable means: written by writeAtomically or a writer's commit with sync
// (the file and its folder reach the disk), or a rename or removal whose
// folder was synced afterwards. A writer's appends fail on a full disk; its
// commit takes the rename and fsync faults as writeAtomically does. A crash puts every other changed path back as it was when it
// was last durable: the old contents, or no file.
//
// Threads: any; one lock serialises the calls.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/FileSystem.h"

namespace kit::testing {

class FaultyFileSystem : public FileSystemWrapper {
 public:
  explicit FaultyFileSystem(FileSystem& target = FileSystem::real()) : FileSystemWrapper(target) {}

  // Every later write fails as on a full disk (nothing is changed).
  void setDiskFull(bool full);
  // The next count renames fail, those inside writeAtomically included.
  void failRenames(int count);
  // The next count fsyncs fail (of a written file or of a folder).
  void failSyncs(int count);
  // Drops what is not durable; the faults set above are cleared.
  void crash();
  // How many calls failed on purpose so far.
  int injectedFaults() const;

  using FileSystem::writeAtomically;
  bool writeAtomically(const Path& path, std::string_view bytes, const WriteOptions& options,
                       std::string* error = nullptr) override;
  std::unique_ptr<Writer> openForWriting(const Path& path, const WriteOptions& options,
                                         std::string* error = nullptr) override;
  bool rename(const Path& from, const Path& to, std::string* error = nullptr) override;
  bool remove(const Path& path, std::string* error = nullptr) override;
  bool copyFile(const Path& from, const Path& to, std::string* error = nullptr) override;
  bool syncFolder(const Path& folder, std::string* error = nullptr) override;

 private:
  class FaultyWriter;

  bool fail(std::string* error, const std::string& what, const Path& path);
  // Keeps the path's durable state before its first change since then.
  void remember(const Path& path);
  std::optional<std::string> current(const Path& path);

  mutable std::mutex mutex_;
  bool diskFull_ = false;
  int renameFaults_ = 0;
  int syncFaults_ = 0;
  int injected_ = 0;
  // Paths changed since they were last durable, with that durable state.
  std::map<Path, std::optional<std::string>> undurable_;
};

// Puts a door in front of every caller for a scope (a test's body) and
// restores the real one when it ends, even when an assertion ends it early.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& door) { FileSystem::setShared(&door); }
  ~ScopedFileSystem() { FileSystem::setShared(nullptr); }
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;
};

}  // namespace kit::testing
