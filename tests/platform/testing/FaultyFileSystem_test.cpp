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

class FaultyDoor : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = kit::Sandbox::tmp() / "door";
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
  const auto file = folder / "list.plist";
  ASSERT_TRUE(faulty.writeAtomically(file, "old contents"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.inject(faulty);
    std::string error;
    EXPECT_FALSE(faulty.writeAtomically(file, "new contents", &error));
    EXPECT_NE(error.find("injected"), std::string::npos) << error;
    EXPECT_EQ(faulty.read(file), "old contents");
    EXPECT_EQ(faulty.list(folder), std::vector<std::string>{"list.plist"}) << "no temporary file left";
    faulty.crash();  // clears the fault
  }
  EXPECT_EQ(faulty.injectedFaults(), 3);
  EXPECT_TRUE(faulty.writeAtomically(file, "new contents"));
  EXPECT_EQ(faulty.read(file), "new contents");
}

TEST_F(FaultyDoor, ACrashDropsWhatWasNotDurableAndKeepsWhatWas) {
  const auto synced = folder / "synced", unsynced = folder / "unsynced", moved = folder / "moved";
  const auto created = folder / "created";
  ASSERT_TRUE(faulty.writeAtomically(synced, "s1"));
  ASSERT_TRUE(faulty.writeAtomically(unsynced, "u1"));
  ASSERT_TRUE(faulty.writeAtomically(moved, "m1"));

  ASSERT_TRUE(faulty.writeAtomically(synced, "s2"));
  ASSERT_TRUE(faulty.writeAtomically(unsynced, "u2", FileSystem::WriteOptions{0644, false}));
  ASSERT_TRUE(faulty.writeAtomically(created, "c1", FileSystem::WriteOptions{0644, false}));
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
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(faulty.writeAtomically(file, "damaged " + std::to_string(n)));
    auto aside = faulty.setAside(file);
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->filename().string(), "prefs.plist.corrupt-" + std::to_string(n));
    EXPECT_EQ(faulty.read(*aside), "damaged " + std::to_string(n));
    EXPECT_FALSE(faulty.exists(file));
  }
  ASSERT_TRUE(faulty.writeAtomically(file, "kept"));
  faulty.failRenames(1);
  std::string error;
  EXPECT_FALSE(faulty.setAside(file, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(faulty.read(file), "kept");
}

}  // namespace
