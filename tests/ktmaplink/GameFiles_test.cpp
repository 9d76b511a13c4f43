/*
 * Checks the file calls a game script makes through the bridge: existence, plain and compressed
 * reads, writes, and copies out of the app bundle. Relative paths are taken from Documents; a read
 * that finds nothing there falls back to the bundle and leaves a copy in Documents, which later
 * reads use. Paths that leave Documents get the failure answer of the call: false, nil or code 0.
 * The tests put and inspect files directly on disk, so the bridge's answers are compared with the
 * real state and not with other bridge answers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "BridgeCalls.h"
#include "GameFiles.h"
#include "foundation/BuildSettings.h"
#include "foundation/FileSystem.h"
#include "foundation/Sandbox.h"

using gametest::root;
using kit::Value;
namespace fs = std::filesystem;

namespace {

// The exact text of the bundle's notice.json, and also what notice.dat yields once decoded. The
// tests compare it whole, so a change to either bundle file has to be made here as well.
const char* kNotice =
    "{\"title\":\"楼层公告\",\"lines\":[\"12层 A区 本周五 18:00 消防演练\",\"大会议室 1201 周一上午为全员例会保留\"]}";

// Returns an empty string for a file that cannot be opened, so absence is checked with fs::exists
// instead.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

fs::path documents() { return kit::Sandbox::documents(); }

// Reads of one file fail, as for a file the app may not read.
class UnreadableFile : public kit::FileSystemWrapper {
 public:
  // Everything but the read of this one path goes on to the real file system.
  explicit UnreadableFile(fs::path path) : FileSystemWrapper(kit::FileSystem::real()), path_(std::move(path)) {}
  std::optional<std::string> read(const Path& path, std::string* error = nullptr) override {
    // The paths are compared as written, without normalising, so the test must spell the path the
    // way the bridge will ask for it.
    if (path == path_) return std::nullopt;
    return FileSystemWrapper::read(path, error);
  }

 private:
  fs::path path_;
};

class GameFilesTest : public gametest::BridgeTest {};

}  // namespace

TEST_F(GameFilesTest, AReadCopiesTheBundleFileToDocumentsOnceAndIsFileExistDoesNot) {
  // Asked before the first read, because that read creates the Documents copy. The answer is false
  // although the bundle has the file: only Documents counts here.
  EXPECT_FALSE(root("isFileExist:", {Value("data/floor/notice.json")}).asBool());
  EXPECT_FALSE(fs::exists(documents() / "data/floor/notice.json"));

  EXPECT_EQ(root("readFileOnSdcard:", {Value("data/floor/notice.json")}).asString(), kNotice);
  EXPECT_TRUE(root("isFileExist:", {Value("data/floor/notice.json")}).asBool());
  // The Documents copy is what later reads see.
  put(documents() / "data/floor/notice.json", "changed");
  EXPECT_EQ(root("readFileOnSdcard:", {Value("data/floor/notice.json")}).asString(), "changed");

  // A file in neither place answers nil and leaves no empty copy behind.
  EXPECT_TRUE(root("readFileOnSdcard:", {Value("data/floor/absent.json")}).isNil());
  EXPECT_FALSE(fs::exists(documents() / "data/floor/absent.json"));
}

TEST_F(GameFilesTest, AnUnreadableFileReadsAsEmptyText) {
  // The file really exists, so the failure comes from the read itself. Such a file answers empty
  // text, while an absent one answers nil.
  put(documents() / "saves/slot.json", "{}");
  UnreadableFile door(documents() / "saves/slot.json");
  kit::FileSystem::setShared(&door);
  EXPECT_EQ(root("readFileOnSdcard:", {Value("saves/slot.json")}), Value(""));
  // The shared file system is a pointer to a local object, so it has to be put back before door
  // goes out of scope. The check above is non-fatal, so this line is reached even when it fails.
  kit::FileSystem::setShared(nullptr);
}

TEST_F(GameFilesTest, WritesCreateFoldersAndReplaceFiles) {
  const Value created = Value::fromJSON(root("writeFileOnSdcard:content:", {Value("saves/a/b/slot.json"), Value("一")}).asString());
  // The whole dictionary is compared: a success carries the code alone, without a msg.
  EXPECT_EQ(created, Value::dictionary({{"code", 1}}));
  EXPECT_EQ(contents(documents() / "saves/a/b/slot.json"), "一");
  const Value replaced = Value::fromJSON(root("writeFileOnSdcard:content:", {Value("saves/a/b/slot.json"), Value("二")}).asString());
  // A second write to the same path replaces the content and does not append to it.
  EXPECT_EQ(replaced["code"].asInteger(), 1);
  EXPECT_EQ(contents(documents() / "saves/a/b/slot.json"), "二");

  // A folder where the file's folder should be cannot be made.
  put(documents() / "blocked", "a file");
  const Value blocked = Value::fromJSON(root("writeFileOnSdcard:content:", {Value("blocked/slot.json"), Value("x")}).asString());
  EXPECT_EQ(blocked["code"].asInteger(), 0);
  EXPECT_EQ(blocked["msg"].asString(), "failed to create the parent directory");
}

TEST_F(GameFilesTest, PathsThatLeaveDocumentsAreRefusedByEveryFileOperation) {
  const fs::path outside = kit::Sandbox::root() / "outside.txt";
  // The outside files exist, so a refusal below has to come from the path check and not from a
  // file that is merely missing.
  put(outside, "secret");
  // A sibling folder whose name begins with Documents' own is outside it.
  const fs::path sibling = documents().string() + "-x/outside.txt";
  put(sibling, "sibling");
  const std::string inside = (documents() / "ok.txt").string();
  // Climbing out directly, climbing out through an inner folder, absolute paths and the empty path
  // are all covered. "saves/../../outside.txt" starts inside but normalises to "../outside.txt".
  const std::vector<std::string> paths = {"../outside.txt", "saves/../../outside.txt", outside.string(),
                                          sibling.string(), "/etc/hostname", ""};
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(root("isFileExist:", {Value(path)}).asBool());
    EXPECT_TRUE(root("readFileOnSdcard:", {Value(path)}).isNil());
    EXPECT_TRUE(root("readCompressedFile:", {Value(path)}).isNil());
    EXPECT_EQ(Value::fromJSON(root("writeFileOnSdcard:content:", {Value(path), Value("x")}).asString())["code"].asInteger(), 0);
  }
  // The loop also tried to write "x" to these paths; the old text shows that code 0 really meant
  // nothing was written.
  EXPECT_EQ(contents(outside), "secret");
  EXPECT_EQ(contents(sibling), "sibling");
  // An absolute path inside Documents is Documents' own.
  EXPECT_EQ(Value::fromJSON(root("writeFileOnSdcard:content:", {Value(inside), Value("x")}).asString())["code"].asInteger(), 1);
  EXPECT_TRUE(root("isFileExist:", {Value(inside)}).asBool());
  // A script passing no text gets the failure answers.
  EXPECT_FALSE(root("isFileExist:", {Value(3.0)}).asBool());
  // A missing argument is treated like one of the wrong type: nil, with no error raised.
  EXPECT_TRUE(root("readFileOnSdcard:", {}).isNil());
}

TEST_F(GameFilesTest, CopiesComeOnlyFromTheBundleAndGoOnlyIntoDocuments) {
  const std::string bundleFile = (GameFiles::resourceBundle() / "data/floor/notice.json").string();
  const std::string target = (documents() / "copies/notice.json").string();
  put(documents() / "mine.txt", "mine");
  put(kit::Sandbox::root() / "outside.txt", "outside");
  // Both ends are checked after ".." is resolved: the bundle path followed by
  // "../BuildSettings.json" begins like a bundle path yet names a file outside it, and
  // "../escaped.json" does the same to Documents.
  struct Case {
    std::string source, destination;
    bool copied;
  } cases[] = {
      {bundleFile, target, true},
      {bundleFile, target, false},  // onto an existing file
      {(GameFiles::resourceBundle() / "data/floor/none.json").string(), (documents() / "none.json").string(), false},
      {(documents() / "mine.txt").string(), (documents() / "mine2.txt").string(), false},
      {(kit::Sandbox::root() / "outside.txt").string(), (documents() / "outside.txt").string(), false},
      {(GameFiles::resourceBundle() / "../BuildSettings.json").string(), (documents() / "settings.json").string(), false},
      {bundleFile, (kit::Sandbox::root() / "escaped.json").string(), false},
      {bundleFile, (documents() / "../escaped.json").string(), false},
      {bundleFile, documents().string() + "-x/escaped.json", false},
  };
  // The order of the rows matters: the first creates the target, and the second is refused only
  // because that file is then there.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source + " -> " + c.destination);
    EXPECT_EQ(root("copyAssetToSpecificPath:toSpecificPath:", {Value(c.source), Value(c.destination)}).asBool(),
              c.copied);
  }
  EXPECT_EQ(contents(target), kNotice);
  // Each refused row aimed at a name of its own, so a leftover file points to the row that made
  // it.
  for (const char* name : {"none.json", "mine2.txt", "outside.txt", "settings.json"})
    EXPECT_FALSE(fs::exists(documents() / name)) << name;
  EXPECT_FALSE(fs::exists(kit::Sandbox::root() / "escaped.json"));
  EXPECT_FALSE(fs::exists(documents().string() + "-x/escaped.json"));
}

TEST_F(GameFilesTest, ScrambledFilesAreDescrambledWithTheKeySettingAndInflated) {
  // The bytes are first descrambled with the key from the build settings and then inflated; only
  // the result of both steps equals the notice.
  EXPECT_EQ(root("readCompressedFile:", {Value("data/floor/notice.dat")}).asString(), kNotice);
  put(documents() / "data/empty.dat", "");
  // An empty file answers empty text, not the nil that undecodable bytes get.
  EXPECT_EQ(root("readCompressedFile:", {Value("data/empty.dat")}), Value(""));
  put(documents() / "data/plain.dat", "not scrambled at all");
  EXPECT_TRUE(root("readCompressedFile:", {Value("data/plain.dat")}).isNil());
  // Another key gives bytes that do not inflate.
  kit::BuildSettings::override("GameFileScrambleKey", "00000000-0000-0000-0000-00000000");
  // Any copy in Documents is removed so that the next read begins again from the bundle file, now
  // under the other key.
  fs::remove(documents() / "data/floor/notice.dat");
  EXPECT_TRUE(root("readCompressedFile:", {Value("data/floor/notice.dat")}).isNil());
}
