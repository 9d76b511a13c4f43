// The fault-injecting file door itself: each fault fails the write and
// leaves the old file as it was, and a crash drops exactly what was not
// made durable.
#include "testing/FaultyFileSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/Sandbox.h"

namespace {

using kit::FileSystem;
using kit::testing::FaultyFileSystem;

// gtest builds a new fixture object for each test, so every test starts with its own faulty and
// faults armed in one are not carried on through this member.
class FaultyDoor : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = kit::Sandbox::tmp() / "door";
    // A fatal failure here makes gtest skip the test body, so no test runs against a folder that
    // could not be made.
    ASSERT_TRUE(faulty.makeFolders(folder));
  }
  FileSystem::Path folder;
  FaultyFileSystem faulty;
};

TEST_F(FaultyDoor, EachFaultFailsTheWriteAndKeepsTheOldFileWhole) {
  struct Case {
    const char* what;
    std::function<void(FaultyFileSystem&)> inject;
  } cases[] = {
      {"full disk", [](FaultyFileSystem& f) { f.setDiskFull(true); }},
      {"failed rename", [](FaultyFileSystem& f) { f.failRenames(1); }},
      {"failed fsync", [](FaultyFileSystem& f) { f.failSyncs(1); }},
  };
  // The round relies on this first write being durable: the crash at the end of each case must
  // leave "old contents" in place as the starting point of the next.
  const auto file = folder / "list.plist";
  ASSERT_TRUE(faulty.writeAtomically(file, "old contents"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.inject(faulty);
    std::string error;
    EXPECT_FALSE(faulty.writeAtomically(file, "new contents", &error));
    // The word "injected" ties the failure to the armed fault; a real disk error would also return
    // false but would not carry it.
    EXPECT_NE(error.find("injected"), std::string::npos) << error;
    EXPECT_EQ(faulty.read(file), "old contents");
    // Comparing the whole listing catches a leftover under whatever name the writer gave its
    // temporary file.
    EXPECT_EQ(faulty.list(folder), std::vector<std::string>{"list.plist"}) << "no temporary file left";
    // Without this, the full disk of the first case would still be on in the second and the rename
    // fault would not be tested by itself.
    faulty.crash();  // clears the fault
  }
  // Three cases give three faults, so a failed write counts once and a crash does not reset the
  // count.
  EXPECT_EQ(faulty.injectedFaults(), 3);
  EXPECT_TRUE(faulty.writeAtomically(file, "new contents"));
  EXPECT_EQ(faulty.read(file), "new contents");
}

TEST_F(FaultyDoor, ACrashDropsWhatWasNotDurableAndKeepsWhatWas) {
  const auto synced = folder / "synced", unsynced = folder / "unsynced", moved = folder / "moved";
  const auto created = folder / "created";
  // These three use the default options, which sync, so s1, u1 and m1 are what a crash can fall
  // back to.
  ASSERT_TRUE(faulty.writeAtomically(synced, "s1"));
  ASSERT_TRUE(faulty.writeAtomically(unsynced, "u1"));
  ASSERT_TRUE(faulty.writeAtomically(moved, "m1"));

  ASSERT_TRUE(faulty.writeAtomically(synced, "s2"));
  // The false turns syncing off: u2 is readable until the crash, which then brings back u1. The
  // new file below has no earlier durable state, so it vanishes altogether.
  ASSERT_TRUE(faulty.writeAtomically(unsynced, "u2", FileSystem::WriteOptions{0644, false}));
  ASSERT_TRUE(faulty.writeAtomically(created, "c1", FileSystem::WriteOptions{0644, false}));
  // A rename is a change to the folder, so without a sync of the folder the crash undoes it and
  // "moved" is back under its old name.
  ASSERT_TRUE(faulty.rename(moved, folder / "moved-away"));
  faulty.crash();

  EXPECT_EQ(faulty.read(synced), "s2");
  EXPECT_EQ(faulty.read(unsynced), "u1");
  EXPECT_FALSE(faulty.exists(created));
  EXPECT_EQ(faulty.read(moved), "m1");
  EXPECT_FALSE(faulty.exists(folder / "moved-away"));

  // A rename made durable by its folder's sync survives.
  ASSERT_TRUE(faulty.rename(moved, folder / "moved-away"));
  ASSERT_TRUE(faulty.syncFolder(folder));
  faulty.crash();
  EXPECT_FALSE(faulty.exists(moved));
  EXPECT_EQ(faulty.read(folder / "moved-away"), "m1");
}

TEST_F(FaultyDoor, ADamagedFileIsSetAsideUnderTheFirstFreeName) {
  const auto file = folder / "prefs.plist";
  // Earlier copies stay in the folder, so round 2 finds corrupt-1 taken and must move on to
  // corrupt-2, and round 3 to corrupt-3.
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(faulty.writeAtomically(file, "damaged " + std::to_string(n)));
    auto aside = faulty.setAside(file);
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->filename().string(), "prefs.plist.corrupt-" + std::to_string(n));
    EXPECT_EQ(faulty.read(*aside), "damaged " + std::to_string(n));
    EXPECT_FALSE(faulty.exists(file));
  }
  ASSERT_TRUE(faulty.writeAtomically(file, "kept"));
  // Setting aside is done by a rename, so one failed rename is enough to refuse it, and the file
  // has to stay readable under its own name.
  faulty.failRenames(1);
  std::string error;
  EXPECT_FALSE(faulty.setAside(file, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(faulty.read(file), "kept");
}

}  // namespace

namespace {

// Writes the pieces through a writer and commits; false at the first step
// that failed.
bool writeInPieces(FileSystem& fs, const FileSystem::Path& file, const std::vector<std::string>& pieces,
                   FileSystem::WriteOptions options = {}, std::string* error = nullptr) {
  // The writer is a local, so an early return destroys it uncommitted; the tests below count on
  // that to leave neither a partial file nor a temporary one.
  auto writer = fs.openForWriting(file, options, error);
  if (!writer) return false;
  for (const auto& piece : pieces)
    if (!writer->append(piece, error)) return false;
  return writer->commit(error);
}

TEST_F(FaultyDoor, AStreamedFileThatFailsLeavesNoHalfFileUnderItsName) {
  struct Case {
    const char* what;
    std::function<void(FaultyFileSystem&)> inject;
    // Chooses what must be found after the failure: the old contents, or no file at all.
    bool existedBefore;
  } cases[] = {
      {"full disk, new file", [](FaultyFileSystem& f) { f.setDiskFull(true); }, false},
      {"failed fsync, new file", [](FaultyFileSystem& f) { f.failSyncs(1); }, false},
      {"full disk over an old file", [](FaultyFileSystem& f) { f.setDiskFull(true); }, true},
      {"failed rename over an old file", [](FaultyFileSystem& f) { f.failRenames(1); }, true},
      {"failed fsync over an old file", [](FaultyFileSystem& f) { f.failSyncs(1); }, true},
  };
  const auto file = folder / "download.zip";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // In the first round download.zip does not exist yet, so this needs remove to report success
    // for a missing file too.
    ASSERT_TRUE(faulty.remove(file));
    if (c.existedBefore) {
      ASSERT_TRUE(faulty.writeAtomically(file, "old contents"));
    }
    c.inject(faulty);
    std::string error;
    // Only the overall result is checked, so the fault may strike at opening, at an append or at
    // the commit.
    EXPECT_FALSE(writeInPieces(faulty, file, {"first piece, ", "second piece"}, {}, &error));
    EXPECT_NE(error.find("injected"), std::string::npos) << error;
    if (c.existedBefore) {
      EXPECT_EQ(faulty.read(file), "old contents");
      EXPECT_EQ(faulty.list(folder), std::vector<std::string>{"download.zip"}) << "no temporary file left";
    } else {
      EXPECT_FALSE(faulty.exists(file));
      EXPECT_EQ(faulty.list(folder), std::vector<std::string>{}) << "no temporary file left";
    }
    // The removal and the write that prepare the next case must succeed, so the fault has to be
    // cleared first.
    faulty.crash();
  }
}

TEST_F(FaultyDoor, AStreamedFileIsSeenOnlyWhenCommittedAndASyncedCommitSurvivesACrash) {
  const auto file = folder / "game.zip";
  ASSERT_TRUE(faulty.writeAtomically(file, "version 1"));
  {
    auto writer = faulty.openForWriting(file, {});
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->append("version "));
    EXPECT_EQ(faulty.read(file), "version 1") << "the old file stays while the new one is written";
    ASSERT_TRUE(writer->append("2"));
    ASSERT_TRUE(writer->commit());
    EXPECT_FALSE(writer->append("more")) << "a committed writer takes nothing more";
  }
  faulty.crash();
  EXPECT_EQ(faulty.read(file), "version 2");

  // Unsynced, a commit is lost in a crash; abandoned, nothing changes.
  ASSERT_TRUE(writeInPieces(faulty, file, {"version 3"}, FileSystem::WriteOptions{0644, false}));
  // A commit without a sync is visible to readers at once; it is the crash that tells it apart
  // from a durable one.
  EXPECT_EQ(faulty.read(file), "version 3");
  faulty.crash();
  EXPECT_EQ(faulty.read(file), "version 2");
  {
    auto writer = faulty.openForWriting(file, {});
    ASSERT_TRUE(writer);
    // Leaving the block destroys the writer with its text uncommitted, which must discard "version
    // 4" and its temporary file.
    ASSERT_TRUE(writer->append("version 4"));
  }  // gone without a commit
  EXPECT_EQ(faulty.read(file), "version 2");
  EXPECT_EQ(faulty.list(folder), std::vector<std::string>{"game.zip"});
}

}  // namespace
