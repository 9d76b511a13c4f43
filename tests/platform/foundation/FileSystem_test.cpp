// The real file door's folder helpers: private folders no two callers
// share, and the walk of every file below a folder.
#include "foundation/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/Sandbox.h"

namespace {

using kit::FileSystem;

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

}  // namespace
