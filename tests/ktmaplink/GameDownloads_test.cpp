/*
 * Drives the bridge's startDownload call against a loopback server and checks both the file on
 * disk and the report the script receives. A download is started through the bridge, then the app
 * is pumped until the script queue yields one text of the form name(json), which is split into the
 * callback's name and its report. A success reports state 4 with the absolute path and the sizes,
 * a failure state 3 with the relative path and an error text. The fixture owns the server, and a
 * test that needs a fault, a held reply or a dead port arranges it before starting the download.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "BridgeCalls.h"
#include "DownloadTask.h"
#include "foundation/Sandbox.h"
#include "server/ReplyFault.h"
#include "server/ReplyGate.h"
#include "server/Server.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"

using gametest::root;
using kit::Value;
using kit::testing::AppHarness;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened yields an empty string, so a missing file and an empty one look the
// same to a caller.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The parent folders are made first because an ofstream does not create them; a file already there
// is truncated.
void put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class GameDownloads : public gametest::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    server = testsupport::startCompanyServer();
    // A fatal failure here makes gtest skip the test body but still run TearDown, which therefore
    // has to cope with a null server.
    ASSERT_TRUE(server);
  }
  void TearDown() override {
    // The pointer is null when start-up failed, and also when a test has already stopped and reset
    // the server itself.
    if (server) server->stop();
  }

  std::string url(const std::string& path) const { return server->baseUrl(loopback::ListenerKind::Outer) + path; }

  // Gives back no result: the outcome arrives later as a script text, which reported() collects.
  void download(const std::string& address, const std::string& folder, const std::string& file,
                const std::string& function = "onFloor") {
    root("startDownload:savePath:saveFileName:funcName:", {Value(address), Value(folder), Value(file), Value(function)});
  }

  // The one script text the download put on the queue, split into the
  // function's name and its report.
  std::pair<std::string, Value> reported() {
    // The predicate keeps the text it fetched, because getJsCode takes the text off the queue and
    // a second call would not return it again.
    Value code;
    EXPECT_TRUE(AppHarness::shared().pumpUntil([&] {
      code = root("getJsCode");
      return !code.isNil();
    }, 15));
    const std::string& text = code.asString();
    const auto open = text.find('(');
    // The npos test comes first, so back() is not reached for an empty text.
    if (open == std::string::npos || text.back() != ')') {
      ADD_FAILURE() << "not a call: " << text;
      return {};
    }
    // Drops the name, the opening bracket and the final one. For "f({})" the size is 5 and open is
    // 1, so the report is the 5 - 1 - 2 = 2 characters from index 2, "{}".
    return {text.substr(0, open), Value::fromJSON(std::string_view(text).substr(open + 1, text.size() - open - 2))};
  }

  std::string demoPicture() const {
    return contents(loopback::ServerOptions::defaultDataFolder() / "files/static/game/floor.png");
  }

  std::unique_ptr<loopback::Server> server;
};

}  // namespace

TEST_F(GameDownloads, TheFileIsSavedIntoANewFolderAndTheScriptHearsItOnce) {
  download(url("/static/game/floor.png"), "maps/pictures", "floor.png");
  const auto [function, report] = reported();
  EXPECT_EQ(function, "onFloor");
  const fs::path saved = kit::Sandbox::documents() / "maps/pictures/floor.png";
  EXPECT_EQ(report["downloadState"].asInteger(), 4);
  EXPECT_EQ(report["savedFile"].asString(), saved.string());
  const std::string picture = demoPicture();
  // Without this guard a missing demo picture would compare equal to a missing saved file, since
  // both read as empty.
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(report["contentSize"].asInteger(), static_cast<std::int64_t>(picture.size()));
  EXPECT_EQ(report["downloadSize"].asInteger(), static_cast<std::int64_t>(picture.size()));
  EXPECT_FALSE(report.contains("error"));
  EXPECT_TRUE(contents(saved) == picture);
  // One more pump gives a second callback the chance to be queued; nil afterwards shows that the
  // script was called once.
  AppHarness::shared().pump();
  EXPECT_TRUE(root("getJsCode").isNil());
  // Fatal on purpose: the next line dereferences begin(), which needs at least one record.
  ASSERT_EQ(DownloadTask::downloadTasks().size(), 1u);
  const auto& [identifier, record] = *DownloadTask::downloadTasks().begin();
  EXPECT_EQ(identifier.front(), 'I');
  EXPECT_EQ(record["webUri"].asString(), url("/static/game/floor.png"));
  EXPECT_EQ(record["savePath"].asString(), "maps/pictures");
  EXPECT_EQ(record["saveFileName"].asString(), "floor.png");
  EXPECT_EQ(record["funcName"].asString(), "onFloor");
}

TEST_F(GameDownloads, ADownloadOntoAnExistingFileReplacesIt) {
  put(kit::Sandbox::documents() / "notice.json", "old");
  // An empty folder name saves straight into Documents.
  download(url("/static/game/notice.json"), "", "notice.json");
  const auto [function, report] = reported();
  EXPECT_EQ(report["downloadState"].asInteger(), 4);
  EXPECT_EQ(contents(kit::Sandbox::documents() / "notice.json"),
            contents(loopback::ServerOptions::defaultDataFolder() / "files/static/game/notice.json"));
}

TEST_F(GameDownloads, FailuresReportStateThreeWithTheRelativePathAndSaveNothing) {
  put(kit::Sandbox::documents() / "maps/kept.png", "kept");
  // A regular file holds this name, so the "no folder" case cannot create its target directory
  // even though the server would deliver the picture.
  put(kit::Sandbox::documents() / "blocked", "a file where a folder should be");
  struct Case {
    const char* name;
    std::function<void(loopback::Server&)> fault;
    std::string address;
    std::string folder, file;
  } cases[] = {
      {"HTTP 500",
       [](loopback::Server& s) {
         loopback::ReplyFault fault;
         fault.status = 500;
         s.faultNext("files", fault);
       },
       "/static/game/floor.png", "maps", "kept.png"},
      {"HTTP 404", nullptr, "/static/game/nothing.png", "maps", "nothing.png"},
      {"dropped",
       [](loopback::Server& s) {
         loopback::ReplyFault fault;
         fault.drop = true;
         s.faultNext("files", fault);
       },
       "/static/game/floor.png", "maps", "dropped.png"},
      {"no folder", nullptr, "/static/game/floor.png", "blocked", "floor.png"},
  };
  // The cases run in order against the same server and sandbox. A fault is armed before its
  // download starts; a null fault leaves the server's ordinary behaviour, as for the path that
  // answers 404.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fault) c.fault(*server);
    download(url(c.address), c.folder, c.file, "onFailed");
    const auto [function, report] = reported();
    EXPECT_EQ(function, "onFailed");
    EXPECT_EQ(report["downloadState"].asInteger(), 3);
    // A failure names the file as folder, slash and file name just as the script passed them,
    // whereas a success gives the full path under Documents.
    EXPECT_EQ(report["savedFile"].asString(), c.folder + "/" + c.file);
    EXPECT_FALSE(report["error"].asString().empty());
    EXPECT_FALSE(report.contains("contentSize"));
    EXPECT_FALSE(report.contains("downloadSize"));
  }
  // The HTTP 500 case aimed at this existing file, so its old bytes show that an error reply does
  // not overwrite what was there.
  EXPECT_EQ(contents(kit::Sandbox::documents() / "maps/kept.png"), "kept");
  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "maps/nothing.png"));
  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "maps/dropped.png"));
}

TEST_F(GameDownloads, AServerThatDoesNotAnswerInTimeIsAFailedDownload) {
  // The limit must stay well below the 15 that reported() waits, or the helper would give up
  // before the download does.
  DownloadTask::setResourceTimeout(0.5);
  auto gate = std::make_shared<loopback::ReplyGate>();
  server->holdNext("files", gate);
  download(url("/static/game/floor.png"), "maps", "late.png");
  const auto [function, report] = reported();
  // Opened only once the failure is in hand, so the reply cannot arrive in time and turn the case
  // into a success.
  gate->open();
  EXPECT_EQ(report["downloadState"].asInteger(), 3);
  EXPECT_EQ(report["savedFile"].asString(), "maps/late.png");
  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "maps/late.png"));
}

TEST_F(GameDownloads, AnUnreachableAddressOrASavePathOutsideDocumentsFails) {
  // The port is read while the server still exists; after the stop it serves as an address where
  // this server no longer listens. The reset also tells TearDown that nothing is left to stop.
  const int port = server->port(loopback::ListenerKind::Outer);
  server->stop();
  server.reset();
  struct Case {
    // The expected path is the plain join of folder and file, not normalised: "../.." and
    // "escape.png" give "../../escape.png".
    std::string address, folder, file, relative;
  } cases[] = {
      {"http://127.0.0.1:" + std::to_string(port) + "/static/game/floor.png", "maps", "floor.png", "maps/floor.png"},
      {"http://127.0.0.1:9/x.png", "../..", "escape.png", "../../escape.png"},
      {"http://127.0.0.1:9/x.png", "maps", "../escape.png", "maps/../escape.png"},
      {"not an address", "maps", "bad.png", "maps/bad.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address + " " + c.folder + " " + c.file);
    download(c.address, c.folder, c.file);
    const auto [function, report] = reported();
    EXPECT_EQ(report["downloadState"].asInteger(), 3);
    EXPECT_EQ(report["savedFile"].asString(), c.relative);
  }
  EXPECT_FALSE(fs::exists(kit::Sandbox::root() / "escape.png"));
  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "maps/floor.png"));
}
