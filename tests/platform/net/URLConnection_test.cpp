/*
 * Drives URLConnection against a local server and compares the exact order of delegate calls, the
 * thread they come on, and what happens after an error status, a refused connection or a cancel. A
 * Recorder serves as delegate in each test and turns the calls into short event strings. Callbacks
 * need a running loop, so every test either pumps the harness or runs the current RunLoop until
 * the connection is finished. Where timing matters, a latch in the server's handler holds the
 * reply back until the test opens it.
 */
#include "net/URLConnection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "LoopbackServer.h"
#include "foundation/Clock.h"
#include "foundation/Dispatch.h"
#include "foundation/RunLoop.h"
#include "testing/AppHarness.h"

using kit::HttpError;
using kit::HttpMethod;
using kit::HttpRequest;
using kit::HttpResponse;
using kit::URLConnection;
using kit::testing::AppHarness;
using nettest::LoopbackServer;

namespace {

// Writes down every delegate call, and whether each came on the expected thread.
class Recorder : public kit::URLConnectionDelegate {
 public:
  // The default argument is evaluated by the caller, so the expected thread is the one that
  // constructs the recorder. A test that starts its connection on a worker must construct the
  // recorder there too.
  explicit Recorder(std::thread::id thread = std::this_thread::get_id()) : thread_(thread) {}

  void connection_didReceiveResponse(const std::shared_ptr<URLConnection>& c, const HttpResponse& r) override {
    note(c, "response " + std::to_string(r.statusCode));
    response = r;
  }
  void connection_didReceiveData(const std::shared_ptr<URLConnection>& c, const kit::Bytes& data) override {
    // The body may come in any number of pieces, so a run of them is noted as one "data" event.
    // Later pieces of a run change only body, not calls or onThread.
    if (events.empty() || events.back() != "data") note(c, "data");
    body += kit::textOf(data);
  }
  void connectionDidFinishLoading(const std::shared_ptr<URLConnection>& c) override { note(c, "finish"); }
  void connection_didFailWithError(const std::shared_ptr<URLConnection>& c, const HttpError& e) override {
    note(c, std::string("fail ") + HttpError::kindName(e.kind));
  }

  std::vector<std::string> events;
  std::string body;
  HttpResponse response;
  bool onThread = true;
  int calls = 0;

 private:
  void note(const std::shared_ptr<URLConnection>& c, std::string event) {
    ++calls;
    // Once false this stays false, so one call on a wrong thread is still visible at the end.
    onThread &= std::this_thread::get_id() == thread_ && c != nullptr;
    events.push_back(std::move(event));
  }
  std::thread::id thread_;
};

}  // namespace

TEST(URLConnection, DelegateHearsResponseDataAndFinishWhileTheMainLoopServesTimers) {
  LoopbackServer server;
  auto& hold = server.latch();
  const std::string page(200 * 1024, 'x');
  server.routes().Post("/kloMobile/daKaLog", [&](const httplib::Request& req, httplib::Response& res) {
    hold.wait(10);
    // The request body is echoed after the page, so the final body check covers the upload as well
    // as the download.
    res.set_content(page + req.body, "application/octet-stream");
  });
  server.start();

  auto recorder = std::make_shared<Recorder>();
  HttpRequest request(HttpMethod::Post, server.url("/kloMobile/daKaLog"));
  request.timeoutSeconds = 5;
  request.setParameterText("encrypt=abc");
  auto connection = URLConnection::start(request, recorder);
  // The reply waits for a timer of the main loop: only a loop that keeps
  // serving its timers while it waits ever sees the reply.
  bool timerFired = false;
  kit::RunLoop::main().postAfter(0, [&] {
    timerFired = true;
    hold.open();
  });
  auto& loop = kit::RunLoop::current();
  ASSERT_TRUE(loop.isCurrent() && kit::RunLoop::isMainThread());
  // The second argument is a point in time, not a duration, which is why the current time is
  // added.
  EXPECT_TRUE(loop.runUntil([&] { return connection->isFinished(); }, kit::Clock::nowSeconds() + 5));
  EXPECT_TRUE(timerFired);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"response 200", "data", "finish"}));
  EXPECT_EQ(recorder->body, page + "encrypt=abc");
  EXPECT_EQ(recorder->response.header("content-type"), "application/octet-stream");
  EXPECT_TRUE(recorder->onThread);
}

TEST(URLConnection, AnErrorStatusStillFinishesAndOnlyAMissingReplyFails) {
  LoopbackServer server;
  server.routes().Post("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such page", "text/plain");
  });
  server.start();
  struct Case {
    std::string url;
    std::vector<std::string> events;
  } cases[] = {
      {server.url("/missing"), {"response 404", "data", "finish"}},
      {"http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/", {"fail refused"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto recorder = std::make_shared<Recorder>();
    auto connection = URLConnection::start(HttpRequest(HttpMethod::Post, c.url), recorder);
    ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return connection->isFinished(); }, 5));
    // One more turn of the loop lets a surplus callback be recorded before the events are
    // compared.
    AppHarness::shared().pump();
    EXPECT_EQ(recorder->events, c.events);
  }
}

TEST(URLConnection, CancelFromAnotherThreadEndsEveryLaterCallback) {
  LoopbackServer server;
  auto& hold = server.latch();
  std::atomic<bool> providerDone{false};
  server.routes().Get("/stream", [&](const httplib::Request&, httplib::Response& res) {
    // Not a text type, so the server sends each chunk as it comes, uncompressed.
    res.set_chunked_content_provider("application/octet-stream", [&](size_t, httplib::DataSink& sink) {
      sink.write("first", 5);
      // Keeps the stream open after the first chunk, so the cancel falls in the middle of a
      // running reply.
      hold.wait(10);
      sink.write("second", 6);
      sink.done();
      // Set whatever the writes returned, because the client may have gone by then and the test
      // only needs to know that the server is through.
      providerDone = true;
      return true;
    });
  });
  server.start();
  auto recorder = std::make_shared<Recorder>();
  auto connection = URLConnection::start(HttpRequest(HttpMethod::Get, server.url("/stream")), recorder);
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return recorder->body == "first"; }, 5));
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"response 200", "data"}));
  EXPECT_GT(recorder.use_count(), 1) << "a running connection keeps its delegate";
  // sync blocks until the cancel has run on the queue's thread. The main loop does not turn in
  // between, so the checks below see the effect of the cancel alone.
  kit::DispatchQueue::global().sync([&] { connection->cancel(); });
  EXPECT_TRUE(connection->isFinished());
  EXPECT_EQ(recorder.use_count(), 1) << "a cancelled connection lets go of its delegate";
  const int callsBefore = recorder->calls;
  hold.open();
  // First the server must have tried to send the second chunk, then the loop is served a little
  // longer. A callback that slipped past the cancel would have had its chance by then.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return providerDone.load(); }, 5));
  AppHarness::shared().serveFor(0.2);
  EXPECT_EQ(recorder->calls, callsBefore);
  EXPECT_EQ(recorder->body, "first");
}

TEST(URLConnection, ACallbackArrivesOnTheLoopOfTheThreadThatStartedIt) {
  LoopbackServer server;
  server.routes().Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("from x", "text/plain"); });
  server.start();
  std::shared_ptr<Recorder> recorder;
  bool finished = false;
  // Recorder, connection and loop all belong to the worker. The main thread reads recorder and
  // finished only after the join, so neither needs a lock.
  std::thread worker([&] {
    recorder = std::make_shared<Recorder>();
    auto connection = URLConnection::start(HttpRequest(HttpMethod::Get, server.url("/x")), recorder);
    finished = kit::RunLoop::current().runUntil([&] { return connection->isFinished(); }, kit::Clock::nowSeconds() + 5);
  });
  worker.join();
  ASSERT_TRUE(finished);
  // Turns the main loop as well, so a callback posted there by mistake would show up as an extra
  // event or a wrong thread.
  AppHarness::shared().pump();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"response 200", "data", "finish"}));
  EXPECT_EQ(recorder->body, "from x");
  EXPECT_TRUE(recorder->onThread) << "a callback came on another thread than the starter";
}
