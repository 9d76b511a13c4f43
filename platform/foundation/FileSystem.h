#pragma once
// The one door to the file system. Every file the app, the platform layer
// and the loopback servers read or write goes through FileSystem::shared(),
// so a test can put a fault-injecting implementation in front of the real
// one (kit::testing::FaultyFileSystem) and show what a full disk, a failed
// rename or fsync, or a crash does to each store.
//
// Every call reports failure by its return value with the reason in *error
// (errno's text and the path); nothing throws. Paths are used as given.
//
// Threads: the real implementation may be called from any thread. setShared()
// is for tests and start-up only, before other threads use the door.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class FileSystem {
 public:
  using Path = std::filesystem::path;

  struct WriteOptions {
    // Permission bits of a new file (the umask still applies).
    unsigned mode = 0644;
    // fsync the file before it replaces the old one, and its folder after.
    bool sync = true;
  };

  // A file written in pieces (a download): the bytes go to a new file
  // beside the final path, and only commit() puts that file under the path,
  // so a reader never sees a part. Going without commit() (abandon() or the
  // destructor) removes the new file and leaves the old one as it was.
  // One thread at a time.
  class Writer {
   public:
    virtual ~Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // Appends to the new file; false once a call failed or the writer ended.
    virtual bool append(std::string_view bytes, std::string* error = nullptr) = 0;
    // With options.sync: the file on disk, renamed over the path, the
    // folder synced, as writeAtomically does. On failure nothing is under
    // the path but what was there before, and the new file is gone.
    virtual bool commit(std::string* error = nullptr) = 0;
    virtual void abandon() = 0;

   protected:
    Writer() = default;
  };

  virtual ~FileSystem() = default;

  // The door in use: the real file system unless a test put another in place.
  static FileSystem& shared();
  // Puts fs in front of every caller; nullptr restores the real one. The
  // caller keeps fs alive until it is replaced.
  static void setShared(FileSystem* fs);
  // The real file system, for wrappers.
  static FileSystem& real();

  // Tests only: each fsync and rename the real door makes, as it makes it,
  // so a test can see the promised syncs and renames are made. An empty
  // observer stops it; once that returns, no call to the old one is running.
  struct SystemCall {
    enum class Kind { Sync, Rename };
    Kind kind;
    Path path;  // the file or folder synced, or the name renamed
    Path to;    // a rename's new name
    bool ok;
  };
  static void observeRealCallsForTesting(std::function<void(const SystemCall&)> observer);

  // The whole file; nullopt when missing or unreadable.
  virtual std::optional<std::string> read(const Path& path, std::string* error = nullptr) = 0;
  // Writes bytes to a new file beside path and renames it over path, so a
  // reader sees the old contents or the new ones, never a part. With
  // options.sync the new file is on disk before the rename and the rename
  // before this returns. The folder must exist. On failure the old file is
  // left as it was and no temporary file remains.
  virtual bool writeAtomically(const Path& path, std::string_view bytes, const WriteOptions& options,
                               std::string* error = nullptr) = 0;
  // A writer for path (see Writer); null, with the reason, when the new file
  // cannot be made. The folder must exist.
  virtual std::unique_ptr<Writer> openForWriting(const Path& path, const WriteOptions& options,
                                                 std::string* error = nullptr) = 0;
  // Replaces to when it exists. Not synced: callers that need the rename to
  // survive a crash call syncFolder() on to's folder.
  virtual bool rename(const Path& from, const Path& to, std::string* error = nullptr) = 0;
  // A file or an empty folder; a missing one counts as removed.
  virtual bool remove(const Path& path, std::string* error = nullptr) = 0;
  // A folder and everything in it; a missing one counts as removed.
  virtual bool removeAll(const Path& path, std::string* error = nullptr) = 0;
  // The names in folder (no "." or ".."), sorted; nullopt when it cannot be read.
  virtual std::optional<std::vector<std::string>> list(const Path& folder, std::string* error = nullptr) = 0;
  // The names in folder with what each is (a link counts as what it leads
  // to), sorted by name; nullopt when it cannot be read. Built on list(),
  // isFile() and isFolder(); the real door reads the kinds from the listing.
  struct Entry {
    std::string name;
    bool file = false;
    bool folder = false;
  };
  virtual std::optional<std::vector<Entry>> listWithKinds(const Path& folder, std::string* error = nullptr);
  // The folder and any missing parents; true when it exists afterwards.
  virtual bool makeFolders(const Path& folder, std::string* error = nullptr) = 0;
  // A new folder "<prefix>-XXXXXX" in parent that no other caller gets,
  // readable by its owner only; nullopt when it cannot be made.
  virtual std::optional<Path> makeUniqueFolder(const Path& parent, const std::string& prefix,
                                               std::string* error = nullptr) = 0;
  virtual bool exists(const Path& path) = 0;
  virtual bool isFolder(const Path& path) = 0;
  // Byte size of a file; nullopt when missing.
  virtual std::optional<std::uint64_t> fileSize(const Path& path) = 0;
  // Copies a file over to (not atomic; for moves across file systems).
  virtual bool copyFile(const Path& from, const Path& to, std::string* error = nullptr) = 0;
  virtual bool syncFolder(const Path& folder, std::string* error = nullptr) = 0;
  // Sets the permission bits of a file or folder (0700 for a private folder).
  virtual bool setPermissions(const Path& path, unsigned mode, std::string* error = nullptr) = 0;

  // Helpers built on the calls above, so they behave the same behind any door.
  bool writeAtomically(const Path& path, std::string_view bytes, std::string* error = nullptr) {
    return writeAtomically(path, bytes, WriteOptions{}, error);
  }
  // A damaged file renamed to "<name>.corrupt-N" beside it (the first free
  // N from 1), kept for a later look; the new name, or nullopt when it could
  // not be moved.
  std::optional<Path> setAside(const Path& path, std::string* error = nullptr);
  // A regular file (not a folder) is there.
  bool isFile(const Path& path) { return fileSize(path).has_value(); }
  // Every regular file in folder and the folders below it, sorted; empty
  // when the folder cannot be read.
  std::vector<Path> filesBelow(const Path& folder);
  // Moves a file: a rename, or a copy and remove when the rename fails.
  bool move(const Path& from, const Path& to, std::string* error = nullptr);
};

// Forwards every call to a target (LevelDB's EnvWrapper): a test door
// overrides only the calls it changes. The target must outlive the wrapper.
class FileSystemWrapper : public FileSystem {
 public:
  explicit FileSystemWrapper(FileSystem& target) : target_(target) {}
  FileSystem& target() { return target_; }

  std::optional<std::string> read(const Path& path, std::string* error = nullptr) override {
    return target_.read(path, error);
  }
  using FileSystem::writeAtomically;
  bool writeAtomically(const Path& path, std::string_view bytes, const WriteOptions& options,
                       std::string* error = nullptr) override {
    return target_.writeAtomically(path, bytes, options, error);
  }
  std::unique_ptr<Writer> openForWriting(const Path& path, const WriteOptions& options,
                                         std::string* error = nullptr) override {
    return target_.openForWriting(path, options, error);
  }
  bool rename(const Path& from, const Path& to, std::string* error = nullptr) override {
    return target_.rename(from, to, error);
  }
  bool remove(const Path& path, std::string* error = nullptr) override { return target_.remove(path, error); }
  bool removeAll(const Path& path, std::string* error = nullptr) override { return target_.removeAll(path, error); }
  std::optional<std::vector<std::string>> list(const Path& folder, std::string* error = nullptr) override {
    return target_.list(folder, error);
  }
  bool makeFolders(const Path& folder, std::string* error = nullptr) override {
    return target_.makeFolders(folder, error);
  }
  std::optional<Path> makeUniqueFolder(const Path& parent, const std::string& prefix,
                                       std::string* error = nullptr) override {
    return target_.makeUniqueFolder(parent, prefix, error);
  }
  bool exists(const Path& path) override { return target_.exists(path); }
  bool isFolder(const Path& path) override { return target_.isFolder(path); }
  std::optional<std::uint64_t> fileSize(const Path& path) override { return target_.fileSize(path); }
  bool copyFile(const Path& from, const Path& to, std::string* error = nullptr) override {
    return target_.copyFile(from, to, error);
  }
  bool syncFolder(const Path& folder, std::string* error = nullptr) override {
    return target_.syncFolder(folder, error);
  }
  bool setPermissions(const Path& path, unsigned mode, std::string* error = nullptr) override {
    return target_.setPermissions(path, mode, error);
  }

 private:
  FileSystem& target_;
};

}  // namespace kit
