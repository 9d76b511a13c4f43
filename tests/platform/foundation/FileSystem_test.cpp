// The real file door: a write replaces the old file in one step and is
// synced as promised, a failed one leaves the old file and no temporary;
// private folders no two callers share, and the walk of every file below a
// folder.
#include "foundation/FileSystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/Sandbox.h"

namespace {

using kit::FileSystem;
using Kind = FileSystem::SystemCall::Kind;

// The fsyncs and renames the real door makes in a folder while it lives
// (other threads may write elsewhere meanwhile).
class CallLog {
 public:
  explicit CallLog(const FileSystem::Path& folder) {
    FileSystem::observeRealCallsForTesting([this, folder](const FileSystem::SystemCall& call) {
      if (call.path == folder || call.path.parent_path() == folder) calls_.push_back(call);
    });
  }
  ~CallLog() { stop(); }
  const std::vector<FileSystem::SystemCall>& stop() {
    FileSystem::observeRealCallsForTesting(nullptr);
    return calls_;
  }

 private:
  std::vector<FileSystem::SystemCall> calls_;
};

// Writes past this many bytes fail with EFBIG, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit saved_{};
  void (*oldSignal_)(int);
};

std::string readDescriptor(int fd) {
  std::string out(64, '\0');
  const ssize_t n = ::pread(fd, out.data(), out.size(), 0);
  out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return out;
}

// The new file is synced before it is renamed over the old one, and the
// folder after; a reader holding the old file keeps the old bytes whole.
TEST(FileSystem, AWriteReplacesTheOldFileInOneStepAfterItsSync) {
  auto& fs = FileSystem::real();
  const auto folder = kit::Sandbox::tmp() / "door";
  ASSERT_TRUE(fs.makeFolders(folder));
  const auto path = folder / "record.json";
  ASSERT_TRUE(fs.writeAtomically(path, "old"));
  const int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(reader, 0);

  CallLog log(folder);
  std::string error;
  ASSERT_TRUE(fs.writeAtomically(path, "the new record", &error)) << error;
  const auto calls = log.stop();
  EXPECT_EQ(fs.read(path), "the new record");
  EXPECT_EQ(readDescriptor(reader), "old");
  ::close(reader);
  EXPECT_EQ(fs.list(folder), (std::vector<std::string>{"record.json"}));

  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, Kind::Sync);
  EXPECT_EQ(calls[0].path.parent_path(), folder);
  EXPECT_NE(calls[0].path, path);
  EXPECT_EQ(calls[1].kind, Kind::Rename);
  EXPECT_EQ(calls[1].path, calls[0].path);
  EXPECT_EQ(calls[1].to, path);
  EXPECT_EQ(calls[2].kind, Kind::Sync);
  EXPECT_EQ(calls[2].path, folder);
  for (const auto& call : calls) EXPECT_TRUE(call.ok);

  // Without sync the file is still renamed into place, and nothing synced.
  CallLog unsynced(folder);
  ASSERT_TRUE(fs.writeAtomically(path, "quick", FileSystem::WriteOptions{0644, false}));
  const auto quick = unsynced.stop();
  EXPECT_EQ(fs.read(path), "quick");
  ASSERT_EQ(quick.size(), 1u);
  EXPECT_EQ(quick[0].kind, Kind::Rename);
  EXPECT_EQ(quick[0].to, path);
}

TEST(FileSystem, AWriterCommitsLikeAWriteAndAnAbandonedOneLeavesTheOldFile) {
  auto& fs = FileSystem::real();
  const auto folder = kit::Sandbox::tmp() / "door";
  ASSERT_TRUE(fs.makeFolders(folder));
  const auto path = folder / "game.zip";
  ASSERT_TRUE(fs.writeAtomically(path, "old"));

  CallLog log(folder);
  auto writer = fs.openForWriting(path, FileSystem::WriteOptions{});
  ASSERT_TRUE(writer);
  ASSERT_TRUE(writer->append("first "));
  ASSERT_TRUE(writer->append("second"));
  EXPECT_EQ(fs.read(path), "old");
  std::string error;
  ASSERT_TRUE(writer->commit(&error)) << error;
  const auto calls = log.stop();
  EXPECT_EQ(fs.read(path), "first second");
  EXPECT_EQ(fs.list(folder), (std::vector<std::string>{"game.zip"}));
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, Kind::Sync);
  EXPECT_EQ(calls[1].kind, Kind::Rename);
  EXPECT_EQ(calls[1].path, calls[0].path);
  EXPECT_EQ(calls[1].to, path);
  EXPECT_EQ(calls[2].kind, Kind::Sync);
  EXPECT_EQ(calls[2].path, folder);

  auto dropped = fs.openForWriting(path, FileSystem::WriteOptions{});
  ASSERT_TRUE(dropped);
  ASSERT_TRUE(dropped->append("part"));
  dropped.reset();
  EXPECT_EQ(fs.read(path), "first second");
  EXPECT_EQ(fs.list(folder), (std::vector<std::string>{"game.zip"}));
}

// A write the disk refuses part-way leaves the old file and no temporary.
TEST(FileSystem, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  auto& fs = FileSystem::real();
  const auto folder = kit::Sandbox::tmp() / "door";
  ASSERT_TRUE(fs.makeFolders(folder));
  const auto path = folder / "record.json";
  ASSERT_TRUE(fs.writeAtomically(path, "old"));
  const std::string big(4096, 'x');
  std::string error;
  bool appended = true;
  {
    FileSizeLimit limit(1024);
    CallLog log(folder);
    EXPECT_FALSE(fs.writeAtomically(path, big, &error));
    auto writer = fs.openForWriting(path, FileSystem::WriteOptions{});
    ASSERT_TRUE(writer);
    appended = writer->append(big);
    EXPECT_FALSE(writer->commit());
    EXPECT_TRUE(log.stop().empty());
  }
  EXPECT_FALSE(appended);
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  EXPECT_EQ(fs.read(path), "old");
  EXPECT_EQ(fs.list(folder), (std::vector<std::string>{"record.json"}));

  // The same write under the limit goes through.
  FileSizeLimit roomy(8192);
  EXPECT_TRUE(fs.writeAtomically(path, big));
  EXPECT_EQ(fs.fileSize(path), 4096u);
}

TEST(FileSystem, AUniqueFolderIsNewEachTimeAndPrivate) {
  auto& fs = FileSystem::shared();
  const auto parent = kit::Sandbox::tmp();
  const auto first = fs.makeUniqueFolder(parent, "probe");
  const auto second = fs.makeUniqueFolder(parent, "probe");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(first->parent_path(), parent);
  EXPECT_EQ(first->filename().string().rfind("probe-", 0), 0u);
  struct stat st {};
  ASSERT_EQ(::stat(first->c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  std::string error;
  EXPECT_FALSE(fs.makeUniqueFolder(parent / "missing" / "below", "probe", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST(FileSystem, TheFilesBelowAFolderAreEveryFileAtAnyDepthSorted) {
  auto& fs = FileSystem::shared();
  const auto root = kit::Sandbox::tmp() / "walk";
  ASSERT_TRUE(fs.makeFolders(root / "b" / "deep"));
  ASSERT_TRUE(fs.makeFolders(root / "empty"));
  for (const char* file : {"z.txt", "b/a.png", "b/deep/c.mp3", "b-c.txt"})
    ASSERT_TRUE(fs.writeAtomically(root / file, "x"));
  // By parts: the folder "b" before "b-c.txt", though '-' is below '/'.
  EXPECT_EQ(fs.filesBelow(root), (std::vector<FileSystem::Path>{root / "b" / "a.png", root / "b" / "deep" / "c.mp3",
                                                                root / "b-c.txt", root / "z.txt"}));
  EXPECT_TRUE(fs.filesBelow(root / "nothing here").empty());
}

// The real door reads the kinds from the listing; the same answers as the
// plain calls give (any other door uses those), links counted as what they
// lead to.
TEST(FileSystem, AListingWithKindsTellsFilesFromFoldersAsThePlainCallsDo) {
  auto& real = FileSystem::shared();
  kit::FileSystemWrapper plain(real);  // answers through list, isFile and isFolder
  const auto root = kit::Sandbox::tmp() / "kinds";
  ASSERT_TRUE(real.makeFolders(root / "folder"));
  ASSERT_TRUE(real.writeAtomically(root / "file.png", "x"));
  ASSERT_EQ(::symlink("folder", (root / "to-folder").c_str()), 0);
  ASSERT_EQ(::symlink("file.png", (root / "to-file").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", (root / "dangling").c_str()), 0);
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);

  struct Expected {
    const char* name;
    bool file, folder;
  };
  const std::vector<Expected> expected{{"dangling", false, false}, {"file.png", true, false},
                                       {"folder", false, true},    {"pipe", false, false},
                                       {"to-file", true, false},   {"to-folder", false, true}};
  for (FileSystem* door : {&real, static_cast<FileSystem*>(&plain)}) {
    SCOPED_TRACE(door == &real ? "real" : "plain");
    const auto entries = door->listWithKinds(root);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ((*entries)[i].name, expected[i].name);
      EXPECT_EQ((*entries)[i].file, expected[i].file) << expected[i].name;
      EXPECT_EQ((*entries)[i].folder, expected[i].folder) << expected[i].name;
    }
    std::string error;
    EXPECT_FALSE(door->listWithKinds(root / "nothing here", &error));
    EXPECT_NE(error.find("cannot list"), std::string::npos) << error;
  }
}

}  // namespace
