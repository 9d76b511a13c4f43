/*
 * Implements the real file system on POSIX calls and std::filesystem, and the helpers that work on
 * any FileSystem. Whole-file writes and piecewise writers take the same path: a temporary file in
 * the target's folder, an optional fsync, close, rename over the target, then an optional fsync of
 * the folder. The fsyncs and renames go through two small functions that also tell a test's
 * observer. The shared door is one atomic pointer, where null means the real file system.
 */
#include "foundation/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace kit {

namespace {

// The error number is a parameter because a close or unlink between the failed call and this one
// may change errno. For ENOENT the text reads like "cannot open /a/b: No such file or directory".
void setError(std::string* error, const std::string& what, const FileSystem::Path& path, int code) {
  if (error) *error = what + " " + path.string() + ": " + std::strerror(code);
}

// Lets report() return without taking the mutex while nobody observes.
std::atomic<bool> gObserved{false};
std::mutex gObserverMutex;
std::function<void(const FileSystem::SystemCall&)> gObserver;  // guarded by gObserverMutex

void report(FileSystem::SystemCall::Kind kind, const FileSystem::Path& path, const FileSystem::Path& to, bool ok) {
  if (!gObserved.load(std::memory_order_acquire)) return;
  // Callers read errno after report() returns, and the observer may change it, so it is put back
  // below.
  const int code = errno;
  {
    std::lock_guard<std::mutex> lock(gObserverMutex);
    // Checked again under the lock, since the observer may have been taken away after the flag was
    // read. It runs with the mutex held, so it must not sync or rename through the real door, or
    // it would deadlock.
    if (gObserver) gObserver({kind, path, to, ok});
  }
  errno = code;
}

// fsync and rename as the door makes them, told to a test's observer.
int syncDescriptor(int fd, const FileSystem::Path& path) {
  const int result = ::fsync(fd);
  report(FileSystem::SystemCall::Kind::Sync, path, {}, result == 0);
  return result;
}

int renamePath(const FileSystem::Path& from, const FileSystem::Path& to) {
  const int result = ::rename(from.c_str(), to.c_str());
  report(FileSystem::SystemCall::Kind::Rename, from, to, result == 0);
  return result;
}

// write() may take fewer bytes than asked: with 10 bytes to write and 4 taken, p moves on by 4 and
// the loop goes round for the other 6. Empty input succeeds without a call. On failure errno is
// left for the caller.
bool writeAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

FileSystem::Path folderOf(const FileSystem::Path& path) {
  FileSystem::Path folder = path.parent_path();
  // A bare name such as "a.txt" has an empty parent, which open() would refuse; "." names the same
  // folder.
  return folder.empty() ? FileSystem::Path(".") : folder;
}

// A name no other writer in this process or another one picks.
FileSystem::Path temporaryBeside(const FileSystem::Path& path) {
  static std::atomic<unsigned> counter{0};
  // The name stays in the target's folder because rename() cannot cross file systems. In process
  // 42 the first one for /d/a.txt is /d/a.txt.tmp-42-0.
  return folderOf(path) /
         (path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// The new file beside the path, written as the pieces come.
class PosixWriter final : public FileSystem::Writer {
 public:
  // Takes ownership of the open descriptor and of the temporary file. fd_ is the state: 0 or more
  // while writing, -1 once the writer has ended. It keeps a reference to fs, which must outlive
  // it.
  PosixWriter(FileSystem& fs, FileSystem::Path path, FileSystem::Path tmp, int fd, FileSystem::WriteOptions options)
      : fs_(fs), path_(std::move(path)), tmp_(std::move(tmp)), fd_(fd), options_(options) {}
  ~PosixWriter() override { abandon(); }

  bool append(std::string_view bytes, std::string* error) override {
    if (fd_ < 0) {
      if (error) *error = "the writer for " + path_.string() + " has ended";
      return false;
    }
    if (writeAll(fd_, bytes.data(), bytes.size())) return true;
    // The reason is put together before abandon(), whose close and unlink may change errno.
    setError(error, "cannot write", path_, errno);
    abandon();
    return false;
  }

  bool commit(std::string* error) override {
    if (fd_ < 0) {
      if (error) *error = "the writer for " + path_.string() + " has ended";
      return false;
    }
    // The contents are synced before the rename; otherwise a crash could leave the new name on a
    // file whose bytes never reached the disk.
    bool ok = !options_.sync || syncDescriptor(fd_, tmp_) == 0;
    int code = errno;
    // close() can report a write error that came late, so its failure stops the rename. If the
    // sync had already failed, that first error number is the one kept.
    if (::close(fd_) != 0 && ok) ok = false, code = errno;
    // Marks the writer as ended whatever follows, so the destructor neither closes the descriptor
    // again nor removes the file.
    fd_ = -1;
    if (ok && renamePath(tmp_, path_) != 0) ok = false, code = errno;
    if (!ok) {
      setError(error, "cannot write", path_, code);
      ::unlink(tmp_.c_str());
      return false;
    }
    // The rename is a change to the folder, so it takes a sync of the folder to make it last.
    return !options_.sync || fs_.syncFolder(folderOf(path_), error);
  }

  void abandon() override {
    // After commit() or an earlier abandon() there is nothing left to undo, which lets the
    // destructor call this every time.
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(tmp_.c_str());
  }

 private:
  FileSystem& fs_;
  const FileSystem::Path path_, tmp_;
  int fd_;
  const FileSystem::WriteOptions options_;
};

class PosixFileSystem final : public FileSystem {
 public:
  std::unique_ptr<Writer> openForWriting(const Path& path, const WriteOptions& options, std::string* error) override {
    Path tmp = temporaryBeside(path);
    // O_EXCL makes the call fail if the name already exists, so a file left by someone else is
    // never written into. O_CLOEXEC keeps the descriptor out of programs started by exec.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.mode);
    if (fd < 0) {
      setError(error, "cannot create", tmp, errno);
      return nullptr;
    }
    return std::make_unique<PosixWriter>(*this, path, std::move(tmp), fd, options);
  }

  std::optional<std::string> read(const Path& path, std::string* error) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      setError(error, "cannot open", path, errno);
      return std::nullopt;
    }
    std::string out;
    char buffer[65536];
    // Reads until read() returns 0 and does not ask for the size first, so files that report a
    // size of 0 yet have contents, as under /proc, are read whole.
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        const int code = errno;
        ::close(fd);
        setError(error, "cannot read", path, code);
        return std::nullopt;
      }
      if (n == 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
  }

  using FileSystem::writeAtomically;
  bool writeAtomically(const Path& path, std::string_view bytes, const WriteOptions& options,
                       std::string* error) override {
    const Path tmp = temporaryBeside(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.mode);
    if (fd < 0) {
      setError(error, "cannot create", tmp, errno);
      return false;
    }
    // The same order of steps as PosixWriter::commit(): each runs only if the ones before it
    // succeeded, and code keeps the first failure.
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    if (ok && options.sync) ok = syncDescriptor(fd, tmp) == 0;
    int code = errno;
    if (::close(fd) != 0 && ok) ok = false, code = errno;
    if (ok && renamePath(tmp, path) != 0) ok = false, code = errno;
    if (!ok) {
      setError(error, "cannot write", path, code);
      ::unlink(tmp.c_str());
      return false;
    }
    return !options.sync || syncFolder(folderOf(path), error);
  }

  bool rename(const Path& from, const Path& to, std::string* error) override {
    if (renamePath(from, to) == 0) return true;
    setError(error, "cannot rename " + from.string() + " to", to, errno);
    return false;
  }

  bool remove(const Path& path, std::string* error) override {
    // The C library's remove() takes both files and empty folders.
    if (::remove(path.c_str()) == 0 || errno == ENOENT) return true;
    setError(error, "cannot remove", path, errno);
    return false;
  }

  bool removeAll(const Path& path, std::string* error) override {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (!ec) return true;
    setError(error, "cannot remove", path, ec.value());
    return false;
  }

  std::optional<std::vector<std::string>> list(const Path& folder, std::string* error) override {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
      setError(error, "cannot list", folder, errno);
      return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    // readdir() gives names in no set order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::optional<std::vector<Entry>> listWithKinds(const Path& folder, std::string* error) override {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
      setError(error, "cannot list", folder, errno);
      return std::nullopt;
    }
    std::vector<Entry> entries;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      Entry e{name};
      // The directory entry usually tells the kind, which saves a stat() for each name. Only links
      // and file systems that give no kind need one; stat() follows the link. A dangling link, a
      // socket or a pipe stays in the list with both flags false.
      if (entry->d_type == DT_REG) {
        e.file = true;
      } else if (entry->d_type == DT_DIR) {
        e.folder = true;
      } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
        struct stat st;
        if (::stat((folder / name).c_str(), &st) == 0) {
          e.file = S_ISREG(st.st_mode);
          e.folder = S_ISDIR(st.st_mode);
        }
      }
      entries.push_back(std::move(e));
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
  }

  bool makeFolders(const Path& folder, std::string* error) override {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (std::filesystem::is_directory(folder)) return true;
    // ENOTDIR stands in when no error was reported but the path is still not a folder.
    setError(error, "cannot make the folder", folder, ec ? ec.value() : ENOTDIR);
    return false;
  }

  std::optional<Path> makeUniqueFolder(const Path& parent, const std::string& prefix, std::string* error) override {
    // mkdtemp() writes the chosen letters over the X's in place, so it needs a buffer it may
    // change; afterwards pattern holds the real name.
    std::string pattern = (parent / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      setError(error, "cannot make a folder in", parent, errno);
      return std::nullopt;
    }
    return Path(pattern);
  }

  bool exists(const Path& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
  }

  bool isFolder(const Path& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  std::optional<std::uint64_t> fileSize(const Path& path) override {
    struct stat st;
    // A folder also has a size, so the kind is checked too; isFile() relies on this to tell files
    // from folders.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
  }

  bool copyFile(const Path& from, const Path& to, std::string* error) override {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) return true;
    setError(error, "cannot copy " + from.string() + " to", to, ec.value());
    return false;
  }

  bool setPermissions(const Path& path, unsigned mode, std::string* error) override {
    // Unlike the mode given to open(), this one is not reduced by the umask.
    if (::chmod(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
    setError(error, "cannot set the permissions of", path, errno);
    return false;
  }

  bool syncFolder(const Path& folder, std::string* error) override {
    // fsync() needs a descriptor, and a folder can only be opened for reading.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      setError(error, "cannot open the folder", folder, errno);
      return false;
    }
    const bool ok = syncDescriptor(fd, folder) == 0;
    const int code = errno;
    ::close(fd);
    if (!ok) setError(error, "cannot sync the folder", folder, code);
    return ok;
  }
};

std::atomic<FileSystem*> gShared{nullptr};

}  // namespace

FileSystem& FileSystem::real() {
  static PosixFileSystem* fs = new PosixFileSystem;  // lives for the process
  return *fs;
}

FileSystem& FileSystem::shared() {
  FileSystem* fs = gShared.load(std::memory_order_acquire);
  return fs ? *fs : real();
}

// The release here pairs with the acquire in shared(), so a thread that sees the pointer also sees
// the object behind it fully built.
void FileSystem::setShared(FileSystem* fs) { gShared.store(fs, std::memory_order_release); }

void FileSystem::observeRealCallsForTesting(std::function<void(const SystemCall&)> observer) {
  // report() holds this mutex while the observer runs, so taking it waits for a running call to
  // end.
  std::lock_guard<std::mutex> lock(gObserverMutex);
  gObserved.store(static_cast<bool>(observer), std::memory_order_release);
  gObserver = std::move(observer);
}

std::optional<FileSystem::Path> FileSystem::setAside(const Path& path, std::string* error) {
  // Tries 1 to 999: if a.db.corrupt-1 exists, a.db becomes a.db.corrupt-2. A failed rename ends
  // the search at once instead of trying the next number.
  for (int n = 1; n < 1000; ++n) {
    Path aside = path;
    aside += ".corrupt-" + std::to_string(n);
    if (exists(aside)) continue;
    if (!rename(path, aside, error)) return std::nullopt;
    // Makes the new name last through a crash; the result of the sync does not change what is
    // returned.
    syncFolder(folderOf(path));
    return aside;
  }
  if (error) *error = "no free name to set " + path.string() + " aside";
  return std::nullopt;
}

std::optional<std::vector<FileSystem::Entry>> FileSystem::listWithKinds(const Path& folder, std::string* error) {
  auto names = list(folder, error);
  if (!names) return std::nullopt;
  std::vector<Entry> entries;
  for (auto& name : *names) {
    const Path entry = folder / name;
    const bool file = isFile(entry);
    // A file is not asked about a second time, so the two flags are never both true. The name is
    // moved out only after the full path was built from it.
    entries.push_back(Entry{std::move(name), file, !file && isFolder(entry)});
  }
  return entries;
}

std::vector<FileSystem::Path> FileSystem::filesBelow(const Path& folder) {
  std::vector<Path> out;
  std::vector<Path> pending{folder};
  // Bounded by what the folders hold; a link that loops back is not
  // followed again (each folder is listed once).
  std::vector<Path> seen;
  while (!pending.empty()) {
    const Path current = pending.back();
    pending.pop_back();
    std::error_code ec;
    // Only the check for repeats uses the resolved path; the results are built from current, so
    // they keep the form of the folder passed in.
    const Path canonical = std::filesystem::weakly_canonical(current, ec);
    if (std::find(seen.begin(), seen.end(), canonical) != seen.end()) continue;
    seen.push_back(canonical);
    auto entries = listWithKinds(current);
    // A folder that cannot be listed is passed over and the others still count.
    if (!entries) continue;
    for (const auto& entry : *entries) {
      if (entry.file) out.push_back(current / entry.name);
      else if (entry.folder) pending.push_back(current / entry.name);
    }
  }
  // The order of path comparison (part by part), on the plain texts: a
  // separator sorts before any other character. path::compare splits both
  // paths on every call, the most of an index build.
  auto rank = [](char c) { return c == '/' ? 0 : static_cast<unsigned char>(c) + 1; };
  std::sort(out.begin(), out.end(), [&](const Path& a, const Path& b) {
    const std::string &x = a.native(), &y = b.native();
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i)
      if (x[i] != y[i]) return rank(x[i]) < rank(y[i]);
    // When one path is the start of the other, the shorter comes first.
    return x.size() < y.size();
  });
  return out;
}

bool FileSystem::move(const Path& from, const Path& to, std::string* error) {
  // No error is asked for here, because a failed rename, as between two mounts, is expected; the
  // caller gets the reason of the copy if that fails too.
  if (rename(from, to)) return true;
  if (!copyFile(from, to, error)) return false;
  remove(from);
  return true;
}

}  // namespace kit
