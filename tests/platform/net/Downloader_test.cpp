#include "net/Downloader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <fstream>
#include <iterator>

#include "LoopbackServer.h"
#include "foundation/FileSystem.h"
#include "foundation/Sandbox.h"
#include "testing/FaultyFileSystem.h"
#include "testing/AppHarness.h"

using kit::Downloader;
using kit::HttpError;
using kit::HttpMethod;
using kit::HttpRequest;
using kit::HttpResponse;
using kit::testing::AppHarness;
using nettest::LoopbackServer;

namespace {

struct Report {
  int finished = 0;
  int failed = 0;
  std::filesystem::path file;
  bool fileUnderTmp = false;
  std::string contents;
  int status = 0;
  std::optional<HttpError> error;
  std::int64_t lastReceived = -1, lastExpected = -2;
};

Downloader::Callbacks reportTo(const std::shared_ptr<Report>& report) {
  Downloader::Callbacks callbacks;
  callbacks.progress = [report](std::int64_t received, std::int64_t expected) {
    report->lastReceived = received;
    report->lastExpected = expected;
  };
  callbacks.finished = [report](const std::filesystem::path& file, const HttpResponse& response) {
    ++report->finished;
    report->file = file;
    report->fileUnderTmp = file.parent_path() == kit::Sandbox::tmp();
    std::ifstream in(file, std::ios::binary);
    report->contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    report->status = response.statusCode;
  };
  callbacks.failed = [report](const HttpError& error) {
    ++report->failed;
    report->error = error;
  };
  return callbacks;
}

std::size_t partialFiles() {
  std::size_t n = 0;
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(kit::Sandbox::tmp(), ec))
    n += entry.path().filename().string().rfind("download-", 0) == 0;
  return n;
}

HttpRequest get(const std::string& url) {
  HttpRequest request(HttpMethod::Get, url);
  request.timeoutSeconds = 30;
  return request;
}

}  // namespace

TEST(Downloader, TheBodyLandsInATemporaryFileThatIsRemovedAfterTheCallback) {
  LoopbackServer server;
  std::string map(150 * 1024, '\0');
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<char>(i * 7);
  server.routes().Get("/maps/floor1.db", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(map, "application/octet-stream");
  });
  server.start();
  auto report = std::make_shared<Report>();
  ASSERT_TRUE(Downloader::shared().start("I42", get(server.url("/maps/floor1.db")), reportTo(report)));
  EXPECT_TRUE(Downloader::shared().isRunning("I42"));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return report->finished == 1; }, 10));
  AppHarness::shared().pump();
  EXPECT_EQ(report->failed, 0);
  EXPECT_EQ(report->status, 200);
  EXPECT_TRUE(report->fileUnderTmp) << report->file;
  EXPECT_TRUE(report->contents == map);
  EXPECT_EQ(report->lastReceived, static_cast<std::int64_t>(map.size()));
  EXPECT_EQ(report->lastExpected, static_cast<std::int64_t>(map.size()));
  EXPECT_FALSE(std::filesystem::exists(report->file));
  EXPECT_FALSE(Downloader::shared().isRunning("I42"));
}

TEST(Downloader, AnyReplyIsTheDownloadAndOnlyAMissingReplyFails) {
  LoopbackServer server;
  server.routes().Get("/gone", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("not here", "application/octet-stream");
  });
  server.start();

  auto notFound = std::make_shared<Report>();
  ASSERT_TRUE(Downloader::shared().start("I1", get(server.url("/gone")), reportTo(notFound)));
  auto refused = std::make_shared<Report>();
  ASSERT_TRUE(Downloader::shared().start(
      "I2", get("http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/x"), reportTo(refused)));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return notFound->finished + refused->failed == 2; }, 10));
  EXPECT_EQ(notFound->status, 404);
  EXPECT_EQ(notFound->contents, "not here");
  EXPECT_EQ(refused->finished, 0);
  ASSERT_TRUE(refused->error.has_value());
  EXPECT_EQ(refused->error->kind, HttpError::Kind::Refused);
}

TEST(Downloader, OnlyOneDownloadRunsPerIdentifier) {
  LoopbackServer server;
  auto& hold = server.latch();
  server.routes().Get(R"(/file/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
    hold.wait(10);
    res.set_content("file " + std::string(req.matches[1]), "application/octet-stream");
  });
  server.start();
  auto first = std::make_shared<Report>(), duplicate = std::make_shared<Report>(), other = std::make_shared<Report>();
  ASSERT_TRUE(Downloader::shared().start("I7", get(server.url("/file/1")), reportTo(first)));
  EXPECT_FALSE(Downloader::shared().start("I7", get(server.url("/file/2")), reportTo(duplicate)));
  EXPECT_TRUE(Downloader::shared().start("I8", get(server.url("/file/3")), reportTo(other)));
  hold.open();
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return first->finished + other->finished == 2; }, 10));
  EXPECT_EQ(first->contents, "file 1");
  EXPECT_EQ(other->contents, "file 3");
  EXPECT_EQ(duplicate->finished + duplicate->failed, 0);

  // Once reported, the identifier is free again.
  ASSERT_TRUE(Downloader::shared().start("I7", get(server.url("/file/4")), reportTo(duplicate)));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return duplicate->finished == 1; }, 10));
  EXPECT_EQ(duplicate->contents, "file 4");
}

TEST(Downloader, ACancelledDownloadReportsNothingAndLeavesNoFile) {
  LoopbackServer server;
  auto& hold = server.latch();
  std::atomic<bool> providerDone{false};
  server.routes().Get("/big", [&](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("application/octet-stream", [&](size_t, httplib::DataSink& sink) {
      sink.write("part one", 8);
      hold.wait(10);
      sink.write("part two", 8);
      sink.done();
      providerDone = true;
      return true;
    });
  });
  server.start();
  auto report = std::make_shared<Report>();
  ASSERT_TRUE(Downloader::shared().start("I9", get(server.url("/big")), reportTo(report)));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return report->lastReceived == 8; }, 5));
  EXPECT_EQ(partialFiles(), 1u);
  Downloader::shared().cancel("I9");
  EXPECT_FALSE(Downloader::shared().isRunning("I9"));
  hold.open();
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return providerDone.load() && partialFiles() == 0; }, 5));
  AppHarness::shared().serveFor(0.2);
  EXPECT_EQ(report->finished + report->failed, 0);
  EXPECT_EQ(report->lastReceived, 8);
}

// A download that cannot be written whole fails and leaves nothing behind;
// one that the door commits is on disk before the callback sees it.
TEST(Downloader, AFailedWriteOrFsyncFailsTheDownloadAndLeavesNoFile) {
  LoopbackServer server;
  const std::string body(64 * 1024, 'g');
  server.routes().Get("/game.zip", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(body, "application/zip");
  });
  server.start();
  kit::testing::FaultyFileSystem faulty;
  kit::testing::ScopedFileSystem installed(faulty);
  struct Case {
    const char* what;
    std::function<void()> inject;
  } cases[] = {
      {"full disk", [&] { faulty.setDiskFull(true); }},
      {"failed fsync", [&] { faulty.failSyncs(1); }},
      {"failed rename", [&] { faulty.failRenames(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.inject();
    auto report = std::make_shared<Report>();
    ASSERT_TRUE(Downloader::shared().start("G1", get(server.url("/game.zip")), reportTo(report)));
    ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return report->finished + report->failed == 1; }, 10));
    EXPECT_EQ(report->finished, 0) << "a half-written download is never handed over";
    ASSERT_TRUE(report->error.has_value());
    EXPECT_NE(report->error->text.find("cannot write the download"), std::string::npos) << report->error->text;
    ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return partialFiles() == 0; }, 5)) << "no part file stays";
    faulty.crash();  // clears the fault
  }
  EXPECT_GE(faulty.injectedFaults(), 3);

  auto report = std::make_shared<Report>();
  ASSERT_TRUE(Downloader::shared().start("G1", get(server.url("/game.zip")), reportTo(report)));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return report->finished == 1; }, 10));
  EXPECT_TRUE(report->contents == body);
}
