/*
 * Runs the image cache against a local HTTP server and checks where each answer comes from: the
 * network, memory or disk. Loads go through load, which records the callback in a shared Loaded,
 * and mostly through loadNow, which also pumps the main loop until that callback has come. Hit
 * counters in the server's routes tell a cached answer from a fetched one. Each server gets its
 * routes before it starts, and nothing is heard from a load until the main loop is pumped.
 */
#include "net/RemoteImageCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>

#include "LoopbackServer.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "testing/AppHarness.h"

using kit::HttpError;
using kit::RemoteImageCache;
using kit::testing::AppHarness;
using nettest::LoopbackServer;

namespace {

// Counts callbacks instead of setting a flag, so that a second call for the same load shows up as
// 2.
struct Loaded {
  int calls = 0;
  bool onMain = false;
  RemoteImageCache::Result result;
};

std::shared_ptr<Loaded> load(RemoteImageCache& cache, const std::string& url) {
  // The callback owns a share of the record, so one that comes after the caller has stopped
  // waiting still writes to live memory.
  auto out = std::make_shared<Loaded>();
  cache.load(url, [out](const RemoteImageCache::Result& r) {
    ++out->calls;
    out->onMain = kit::RunLoop::isMainThread();
    out->result = r;
  });
  return out;
}

RemoteImageCache::Result loadNow(RemoteImageCache& cache, const std::string& url) {
  auto out = load(cache, url);
  // EXPECT is used because ASSERT cannot return from a function with a result. After a time-out
  // the caller gets a default Result, with the failure already noted.
  EXPECT_TRUE(AppHarness::shared().pumpUntil([&] { return out->calls > 0; }, 10));
  EXPECT_EQ(out->calls, 1);
  EXPECT_TRUE(out->onMain);
  return out->result;
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // With an error code passed in, a folder that does not exist gives an empty loop instead of an
  // exception, so it counts as holding no files.
  for (auto& entry : std::filesystem::directory_iterator(folder, ec)) out.push_back(entry.path());
  return out;
}

const kit::Bytes kPicture = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};

}  // namespace

TEST(RemoteImageCache, ServesFromMemoryThenFromDiskAfterTheMemoryIsDropped) {
  LoopbackServer server;
  // The handler counts on a server thread while the test reads on its own, hence the atomic.
  std::atomic<int> hits{0};
  server.routes().Get("/photos/head.png", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    // Built from an iterator pair because the picture holds zero bytes, at which a C string would
    // end.
    res.set_content(std::string(kPicture.begin(), kPicture.end()), "image/png");
  });
  server.start();
  auto& cache = RemoteImageCache::shared();
  EXPECT_EQ(cache.folder(), kit::Sandbox::caches() / "RemoteImages");
  // The query comes from outside; it must not reach the file name.
  const std::string url = server.url("/photos/head.png?u=../../../etc/passwd");

  auto fetched = loadNow(cache, url);
  ASSERT_TRUE(fetched.ok()) << fetched.error->text;
  EXPECT_EQ(*fetched.bytes, kPicture);
  EXPECT_EQ(hits, 1);
  auto files = filesIn(cache.folder());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename().string(), RemoteImageCache::cacheKey(url));
  EXPECT_EQ(files[0].filename().string().size(), 64u);
  std::ifstream in(files[0], std::ios::binary);
  EXPECT_EQ(kit::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), kPicture);

  EXPECT_EQ(*loadNow(cache, url).bytes, kPicture);
  // With memory dropped, only the file can answer without the server, so hits staying at 1 proves
  // the disk path.
  cache.clearMemory();
  EXPECT_EQ(*loadNow(cache, url).bytes, kPicture);
  EXPECT_EQ(hits, 1) << "memory and disk hits never reach the network";

  cache.clearMemory();
  cache.clearDisk();
  EXPECT_FALSE(cache.cachedBytes(url).has_value());
  EXPECT_EQ(*loadNow(cache, url).bytes, kPicture);
  EXPECT_EQ(hits, 2);
}

TEST(RemoteImageCache, AFailedFetchReportsWhyAndKeepsNothing) {
  LoopbackServer server;
  server.routes().Get("/missing.png", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("<html>not found</html>", "text/html");
  });
  server.routes().Get("/empty.png", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "image/png"); });
  server.start();
  // A folder of its own lets the last check expect no files at all, whatever the shared cache has
  // stored.
  auto cache = RemoteImageCache::create(AppHarness::shared().sandbox() / "images", kit::HttpClient::shared());
  struct Case {
    std::string url;
    HttpError::Kind kind;
  } cases[] = {
      {server.url("/missing.png"), HttpError::Kind::BadStatus},
      {server.url("/empty.png"), HttpError::Kind::BadStatus},
      {"http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/a.png", HttpError::Kind::Refused},
      {"not an address", HttpError::Kind::BadURL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto result = loadNow(*cache, c.url);
    EXPECT_FALSE(result.ok());
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->kind, c.kind) << result.error->text;
    EXPECT_FALSE(cache->cachedBytes(c.url).has_value());
  }
  EXPECT_TRUE(filesIn(cache->folder()).empty());
}

TEST(RemoteImageCache, OverlappingLoadsOfOneAddressShareOneFetch) {
  LoopbackServer server;
  auto& hold = server.latch();
  std::atomic<int> hits{0};
  server.routes().Get("/icon.png", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    hold.wait(10);
    res.set_content(std::string(kPicture.begin(), kPicture.end()), "image/png");
  });
  server.start();
  auto cache = RemoteImageCache::create(AppHarness::shared().sandbox() / "icons", kit::HttpClient::shared());
  auto a = load(*cache, server.url("/icon.png"));
  auto b = load(*cache, server.url("/icon.png"));
  // Both loads are out before the reply is released, so they do overlap. A second fetch would
  // bring hits to 2 by the end.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return hits == 1; }, 5));
  hold.open();
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return a->calls == 1 && b->calls == 1; }, 5));
  EXPECT_EQ(*a->result.bytes, kPicture);
  EXPECT_EQ(*b->result.bytes, kPicture);
  EXPECT_EQ(hits, 1);
}
