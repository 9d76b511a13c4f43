/*
 * Stands between callers and a target file system, failing calls on demand and remembering enough
 * to undo unsynced changes. A write, rename or copy first meets the armed faults that apply to it;
 * an unsynced change then has the path's old state put in undurable_ before the target is touched.
 * A synced write or syncFolder() takes paths off that record, and crash() puts back what is left
 * on it. One mutex guards the faults, the count and the record; fail(), remember() and current()
 * take no lock and rely on the caller holding it.
 */
#include "testing/FaultyFileSystem.h"

namespace kit::testing {

namespace {

FileSystem::Path folderOf(const FileSystem::Path& path) {
  // A bare name such as "notes.txt" has an empty parent; "." lets it match syncFolder(".").
  FileSystem::Path folder = path.parent_path();
  return folder.empty() ? FileSystem::Path(".") : folder;
}

}  // namespace

void FaultyFileSystem::setDiskFull(bool full) {
  std::lock_guard lock(mutex_);
  diskFull_ = full;
}

void FaultyFileSystem::failRenames(int count) {
  std::lock_guard lock(mutex_);
  renameFaults_ = count;
}

void FaultyFileSystem::failSyncs(int count) {
  std::lock_guard lock(mutex_);
  syncFaults_ = count;
}

int FaultyFileSystem::injectedFaults() const {
  std::lock_guard lock(mutex_);
  return injected_;
}

bool FaultyFileSystem::fail(std::string* error, const std::string& what, const Path& path) {
  ++injected_;
  if (error) *error = what + " " + path.string() + ": injected fault";
  return false;
}

std::optional<std::string> FaultyFileSystem::current(const Path& path) {
  if (!target().exists(path) || target().isFolder(path)) return std::nullopt;
  return target().read(path);
}

void FaultyFileSystem::remember(const Path& path) {
  // The first entry wins: with "a" durable, unsynced writes of "b" and then "c" leave "a"
  // recorded, and a crash goes back to "a".
  if (!undurable_.count(path)) undurable_.emplace(path, current(path));
}

bool FaultyFileSystem::writeAtomically(const Path& path, std::string_view bytes, const WriteOptions& options,
                                       std::string* error) {
  std::lock_guard lock(mutex_);
  // Checked first, so a full disk uses up none of the counted rename or sync faults.
  if (diskFull_) return fail(error, "no space left writing", path);
  if (renameFaults_ > 0) {
    --renameFaults_;
    return fail(error, "cannot rename over", path);
  }
  if (options.sync && syncFaults_ > 0) {
    --syncFaults_;
    return fail(error, "cannot sync", path);
  }
  if (!options.sync) remember(path);
  if (!target().writeAtomically(path, bytes, options, error)) return false;
  // Only after success: if the synced write fails, an earlier unsynced change must stay on record
  // for a crash to undo.
  if (options.sync) undurable_.erase(path);
  return true;
}

// The target's writer behind the door's faults: a full disk fails the
// appends, the rename and fsync faults fail the commit, and an unsynced
// commit stays undurable until a crash puts the old file back.
class FaultyFileSystem::FaultyWriter final : public FileSystem::Writer {
 public:
  FaultyWriter(FaultyFileSystem& door, Path path, WriteOptions options, std::unique_ptr<Writer> target)
      : door_(door), path_(std::move(path)), options_(options), target_(std::move(target)) {}

  bool append(std::string_view bytes, std::string* error) override {
    {
      // The lock covers the fault check alone and is released before the target's append.
      // Abandoning the target here ends the writer for good: later appends answer "has ended",
      // even once the disk has space again, and are not counted as injected faults.
      std::lock_guard lock(door_.mutex_);
      if (door_.diskFull_ && target_) {
        target_->abandon();
        target_.reset();
        return door_.fail(error, "no space left writing", path_);
      }
    }
    if (!target_) return ended(error);
    return target_->append(bytes, error);
  }

  bool commit(std::string* error) override {
    std::lock_guard lock(door_.mutex_);
    if (!target_) return ended(error);
    // Moved out of the member, so the writer is spent however this commit ends; a second commit or
    // a later append gets the "has ended" error.
    auto target = std::move(target_);
    if (door_.renameFaults_ > 0) {
      --door_.renameFaults_;
      target->abandon();
      return door_.fail(error, "cannot rename over", path_);
    }
    if (options_.sync && door_.syncFaults_ > 0) {
      --door_.syncFaults_;
      target->abandon();
      return door_.fail(error, "cannot sync", path_);
    }
    if (!options_.sync) door_.remember(path_);
    if (!target->commit(error)) return false;
    if (options_.sync) door_.undurable_.erase(path_);
    return true;
  }

  void abandon() override {
    if (target_) target_->abandon();
    target_.reset();
  }

 private:
  bool ended(std::string* error) const {
    if (error) *error = "the writer for " + path_.string() + " has ended";
    return false;
  }

  FaultyFileSystem& door_;
  const Path path_;
  const WriteOptions options_;
  std::unique_ptr<Writer> target_;
};

std::unique_ptr<FileSystem::Writer> FaultyFileSystem::openForWriting(const Path& path, const WriteOptions& options,
                                                                     std::string* error) {
  // Opening injects no fault: a disk that is already full shows at the first append.
  auto target = FileSystemWrapper::openForWriting(path, options, error);
  if (!target) return nullptr;
  return std::make_unique<FaultyWriter>(*this, path, options, std::move(target));
}

bool FaultyFileSystem::rename(const Path& from, const Path& to, std::string* error) {
  std::lock_guard lock(mutex_);
  if (renameFaults_ > 0) {
    --renameFaults_;
    return fail(error, "cannot rename " + from.string() + " to", to);
  }
  // Both names change, one vanishing and the other being created or replaced, so a crash needs the
  // old state of each.
  remember(from);
  remember(to);
  return target().rename(from, to, error);
}

bool FaultyFileSystem::remove(const Path& path, std::string* error) {
  std::lock_guard lock(mutex_);
  remember(path);
  return target().remove(path, error);
}

bool FaultyFileSystem::copyFile(const Path& from, const Path& to, std::string* error) {
  std::lock_guard lock(mutex_);
  if (diskFull_) return fail(error, "no space left copying to", to);
  remember(to);
  return target().copyFile(from, to, error);
}

bool FaultyFileSystem::syncFolder(const Path& folder, std::string* error) {
  std::lock_guard lock(mutex_);
  if (syncFaults_ > 0) {
    --syncFaults_;
    return fail(error, "cannot sync the folder", folder);
  }
  if (!target().syncFolder(folder, error)) return false;
  // Renames and removals in the folder are durable now; a file's unsynced
  // contents are not (that takes its own fsync).
  for (auto it = undurable_.begin(); it != undurable_.end();) {
    const auto now = current(it->first);
    const bool moved = !now.has_value() || !it->second.has_value();
    // Paths compare by spelling, so the folder has to be written as the files' own parent path is:
    // "data/" does not match "data". erase() answers the next entry, hence no increment on that
    // branch.
    if (folderOf(it->first) == folder && moved) it = undurable_.erase(it);
    else ++it;
  }
  return true;
}

void FaultyFileSystem::crash() {
  std::lock_guard lock(mutex_);
  for (const auto& [path, durable] : undurable_) {
    // Goes straight to the target, so faults still armed at this point cannot fail the restoring.
    if (durable) target().writeAtomically(path, *durable, WriteOptions{0600, true});
    else target().remove(path);
  }
  undurable_.clear();
  diskFull_ = false;
  renameFaults_ = 0;
  // The count of injected faults is kept, so a test can still read it after the crash.
  syncFaults_ = 0;
}

}  // namespace kit::testing
