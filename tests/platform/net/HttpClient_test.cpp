#include "net/HttpClient.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <set>

#include "LoopbackServer.h"
#include "foundation/BuildSettings.h"
#include "foundation/Dispatch.h"
#include "foundation/RunLoop.h"
#include "net/MultipartForm.h"
#include "testing/AppHarness.h"

using kit::HttpClient;
using kit::HttpError;
using kit::HttpMethod;
using kit::HttpOperation;
using kit::HttpRequest;
using kit::HttpResponse;
using kit::testing::AppHarness;
using nettest::LoopbackServer;

namespace {

struct Outcome {
  int calls = 0;
  bool onMainThread = false;
  HttpResponse response;
};

std::shared_ptr<Outcome> send(HttpClient& client, HttpRequest request, std::shared_ptr<HttpOperation>* op = nullptr) {
  auto out = std::make_shared<Outcome>();
  auto started = client.start(std::move(request), [out](const HttpResponse& r) {
    ++out->calls;
    out->onMainThread = kit::RunLoop::isMainThread();
    out->response = r;
  });
  if (op) *op = started;
  return out;
}

HttpResponse fetch(HttpClient& client, HttpRequest request) {
  auto out = send(client, std::move(request));
  EXPECT_TRUE(AppHarness::shared().pumpUntil([&] { return out->calls > 0; }, 10));
  EXPECT_TRUE(out->onMainThread);
  return out->response;
}

bool pumpWhile(const std::function<bool()>& stillTrue, double seconds) {
  return AppHarness::shared().holdsFor(stillTrue, seconds);
}

// What the server last saw.
struct Seen {
  std::mutex mutex;
  std::string method, target, contentType, body;
  httplib::Headers headers;
  void record(const httplib::Request& req) {
    std::lock_guard lock(mutex);
    method = req.method;
    target = req.target;
    contentType = req.get_header_value("Content-Type");
    body = req.body;
    headers = req.headers;
  }
};

}  // namespace

TEST(HttpClient, StatusesAreFinalAndARedirectIsFollowedOnlyWhenAsked) {
  LoopbackServer server;
  server.routes().Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.status = std::stoi(req.matches[1]);
    if (res.status == 302) res.set_header("Location", "/landing");
    if (res.status != 204) res.set_content("code " + std::string(req.matches[1]), "text/plain");
  });
  server.routes().Get("/landing", [](const httplib::Request&, httplib::Response& res) { res.set_content("landed", "text/plain"); });
  server.start();
  HttpClient client(4);

  struct Case {
    int status;
    bool succeeded;
  } cases[] = {{200, true}, {204, true}, {302, false}, {404, false}, {500, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    HttpResponse r = fetch(client, HttpRequest(HttpMethod::Get, server.url("/status/" + std::to_string(c.status))));
    EXPECT_EQ(r.statusCode, c.status);
    EXPECT_FALSE(r.error.has_value());
    EXPECT_EQ(r.succeeded(), c.succeeded);
    EXPECT_EQ(r.bodyText(), c.status == 204 ? "" : "code " + std::to_string(c.status));
  }

  HttpResponse unfollowed = fetch(client, HttpRequest(HttpMethod::Get, server.url("/status/302")));
  EXPECT_EQ(unfollowed.header("location"), "/landing");
  EXPECT_EQ(unfollowed.url, server.url("/status/302"));

  HttpRequest follow(HttpMethod::Get, server.url("/status/302"));
  follow.followRedirects = true;
  HttpResponse followed = fetch(client, follow);
  EXPECT_EQ(followed.statusCode, 200);
  EXPECT_EQ(followed.bodyText(), "landed");
  EXPECT_EQ(followed.url, server.url("/landing"));
}

TEST(HttpClient, HeaderFieldsTravelBothWaysAndAreFoundIgnoringCase) {
  LoopbackServer server;
  Seen seen;
  server.routes().Get("/headers", [&](const httplib::Request& req, httplib::Response& res) {
    seen.record(req);
    res.set_header("CONTENT_HEAD", "0000%23bye");
    res.set_header("X-Twice", "a");
    res.set_header("X-Twice", "b");
  });
  server.start();
  HttpClient client;
  HttpRequest request(HttpMethod::Get, server.url("/headers"));
  request.headers.set("deviceID", "Zm9v+/=");
  request.headers.set("APPVersion", "old");
  request.headers.set("appversion", "3.2.1");  // replaces, whatever the case
  HttpResponse r = fetch(client, request);

  ASSERT_EQ(r.statusCode, 200);
  EXPECT_EQ(r.header("content_head"), "0000%23bye");
  EXPECT_EQ(r.header("x-twice"), "a, b");
  EXPECT_FALSE(r.header("Set-Cookie").has_value());
  bool originalCase = false;
  for (const auto& [name, value] : r.headers) originalCase |= (name == "CONTENT_HEAD");
  EXPECT_TRUE(originalCase);

  std::lock_guard lock(seen.mutex);
  EXPECT_EQ(seen.headers.find("deviceID")->second, "Zm9v+/=");
  EXPECT_EQ(seen.headers.count("APPVersion"), 1u);
  EXPECT_EQ(seen.headers.find("APPVersion")->second, "3.2.1");
}

// Finished transfers' handles serve later requests: nothing of an earlier
// request (method, body, header fields, redirects) may reach a later one.
TEST(HttpClient, ARequestOnAReusedHandleCarriesNothingOfTheOneBefore) {
  LoopbackServer server;
  Seen seen;
  auto record = [&](const httplib::Request& req, httplib::Response& res) {
    seen.record(req);
    res.status = 302;
    res.set_header("Location", "/landing");
  };
  server.routes().Get("/moved", record);
  server.routes().Post("/moved", record);
  server.routes().Get("/landing", [](const httplib::Request&, httplib::Response& res) { res.set_content("landed", "text/plain"); });
  server.start();
  HttpClient client(1);

  HttpRequest first(HttpMethod::Post, server.url("/moved"));
  first.headers.set("X-First", "1");
  first.setParameterText("a=1");
  first.followRedirects = true;
  EXPECT_EQ(fetch(client, first).bodyText(), "landed");

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HttpResponse second = fetch(client, HttpRequest(HttpMethod::Get, server.url("/moved")));
    EXPECT_EQ(second.statusCode, 302) << "followed a redirect it was not asked to";
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.body, "");
    EXPECT_EQ(seen.headers.count("X-First"), 0u);
    EXPECT_EQ(seen.contentType, "");
  }
}

TEST(HttpClient, FailedConnectionsReportStatusZeroAndWhy) {
  HttpClient client;
  struct Case {
    std::string url;
    HttpError::Kind kind;
  } cases[] = {
      {"http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/x", HttpError::Kind::Refused},
      {"http://", HttpError::Kind::BadURL},
      {"file:///etc/passwd", HttpError::Kind::BadURL},
      {"", HttpError::Kind::BadURL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    HttpResponse r = fetch(client, HttpRequest(HttpMethod::Get, c.url));
    EXPECT_EQ(r.statusCode, 0);
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->kind, c.kind) << r.error->text;
    EXPECT_FALSE(r.error->text.empty());
    EXPECT_TRUE(r.body.empty());
    EXPECT_FALSE(r.succeeded());
  }
}

TEST(HttpClient, AReplyLaterThanTheTimeOutIsATimeout) {
  LoopbackServer server;
  auto& late = server.latch();
  server.routes().Get("/late", [&](const httplib::Request&, httplib::Response& res) {
    late.wait(10);
    res.set_content("too late", "text/plain");
  });
  server.start();
  HttpClient client;
  HttpRequest request(HttpMethod::Get, server.url("/late"));
  request.timeoutSeconds = 1;
  auto start = std::chrono::steady_clock::now();
  HttpResponse r = fetch(client, request);
  double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.statusCode, 0);
  ASSERT_TRUE(r.error.has_value());
  EXPECT_EQ(r.error->kind, HttpError::Kind::Timeout);
  EXPECT_GE(waited, 0.9);
  EXPECT_LT(waited, 5);
}

TEST(HttpClient, ACancelledOperationNeverCallsBack) {
  LoopbackServer server;
  auto& hold = server.latch();
  std::atomic<int> entered{0}, left{0}, fastHits{0};
  server.routes().Get("/hold", [&](const httplib::Request&, httplib::Response& res) {
    ++entered;
    hold.wait(10);
    res.set_content("held", "text/plain");
    ++left;
  });
  server.routes().Get("/fast", [&](const httplib::Request&, httplib::Response& res) {
    ++fastHits;
    res.set_content("fast", "text/plain");
  });
  server.start();
  HttpClient client(1);

  // Running, then a queued one behind it.
  std::shared_ptr<HttpOperation> running, queued;
  auto runningOut = send(client, HttpRequest(HttpMethod::Get, server.url("/hold")), &running);
  auto queuedOut = send(client, HttpRequest(HttpMethod::Get, server.url("/fast")), &queued);
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return entered == 1; }, 5));
  EXPECT_TRUE(running->isExecuting());
  EXPECT_EQ(queued->state(), HttpOperation::State::Queued);
  // The queued one first: cancelling the running one frees the slot at once.
  queued->cancel();
  running->cancel();
  EXPECT_TRUE(running->isCancelled());
  EXPECT_TRUE(queued->isCancelled());
  hold.open();
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return left == 1; }, 5));
  EXPECT_TRUE(pumpWhile([&] { return runningOut->calls == 0 && queuedOut->calls == 0; }, 0.3));
  EXPECT_EQ(fastHits, 0);
  EXPECT_EQ(client.operationCount(), 0u);

  // Finished on the worker, its completion already posted: cancel still wins.
  std::shared_ptr<HttpOperation> done;
  auto doneOut = send(client, HttpRequest(HttpMethod::Get, server.url("/fast")), &done);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done->isFinished() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  ASSERT_TRUE(done->isFinished());
  done->cancel();
  EXPECT_TRUE(pumpWhile([&] { return doneOut->calls == 0; }, 0.3));
  EXPECT_EQ(fastHits, 1);
}

TEST(HttpClient, NoMoreThanTheLimitRunAtOnceAndTheRestWaitInOrder) {
  LoopbackServer server;
  auto& hold = server.latch();
  std::mutex mutex;
  std::vector<int> arrivals;
  int active = 0, peak = 0;
  server.routes().Get("/work", [&](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(mutex);
      arrivals.push_back(std::stoi(req.get_param_value("i")));
      peak = std::max(peak, ++active);
    }
    hold.wait(10);
    {
      std::lock_guard lock(mutex);
      --active;
    }
    res.set_content(req.get_param_value("i"), "text/plain");
  });
  server.start();
  HttpClient client(4);
  std::vector<std::shared_ptr<Outcome>> outs;
  for (int i = 0; i < 10; ++i) outs.push_back(send(client, HttpRequest(HttpMethod::Get, server.url("/work?i=" + std::to_string(i)))));
  auto arrived = [&] {
    std::lock_guard lock(mutex);
    return arrivals.size();
  };
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return arrived() == 4; }, 5));
  EXPECT_TRUE(pumpWhile([&] { return arrived() == 4; }, 0.3)) << "a fifth started while four were held";
  EXPECT_EQ(client.operationCount(), 10u);
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(std::set<int>(arrivals.begin(), arrivals.end()), (std::set<int>{0, 1, 2, 3}));
  }
  hold.open();
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] {
    return std::all_of(outs.begin(), outs.end(), [](auto& o) { return o->calls == 1; });
  }, 10));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(outs[i]->response.bodyText(), std::to_string(i));
  std::lock_guard lock(mutex);
  EXPECT_EQ(peak, 4);
}

TEST(HttpClient, OneAtATimeRunsInTheOrderStarted) {
  LoopbackServer server;
  std::mutex mutex;
  std::vector<int> arrivals;
  server.routes().Post("/order", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    arrivals.push_back(std::stoi(req.body));
  });
  server.start();
  HttpClient client(1);
  std::vector<int> completions;
  for (int i = 0; i < 6; ++i) {
    HttpRequest request(HttpMethod::Post, server.url("/order"));
    request.setParameterText(std::to_string(i));
    client.start(request, [&completions, i](const HttpResponse&) { completions.push_back(i); });
  }
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return completions.size() == 6; }, 10));
  EXPECT_EQ(completions, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  std::lock_guard lock(mutex);
  EXPECT_EQ(arrivals, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(HttpClient, APausedQueuedOperationWaitsUntilResumed) {
  LoopbackServer server;
  auto& hold = server.latch();
  std::mutex mutex;
  std::vector<std::string> arrivals;
  server.routes().Get(R"(/(\w+))", [&](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(mutex);
      arrivals.push_back(req.matches[1]);
    }
    if (req.matches[1] == "first") hold.wait(10);
    res.set_content(req.matches[1], "text/plain");
  });
  server.start();
  HttpClient client(1);
  std::shared_ptr<HttpOperation> paused;
  auto first = send(client, HttpRequest(HttpMethod::Get, server.url("/first")));
  auto second = send(client, HttpRequest(HttpMethod::Get, server.url("/second")), &paused);
  auto third = send(client, HttpRequest(HttpMethod::Get, server.url("/third")));
  paused->pause();
  EXPECT_TRUE(paused->isPaused());
  hold.open();
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return first->calls == 1 && third->calls == 1; }, 10));
  EXPECT_EQ(second->calls, 0);
  EXPECT_TRUE(paused->isPaused());
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"first", "third"}));
  }
  paused->resume();
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return second->calls == 1; }, 10));
  EXPECT_EQ(second->response.bodyText(), "second");
  EXPECT_TRUE(paused->isFinished());
}

TEST(HttpClient, APausedRunningOperationGivesUpItsSlotAndStartsOverOnResume) {
  LoopbackServer server;
  auto& hold = server.latch();
  std::atomic<int> hits{0};
  server.routes().Get("/upload", [&](const httplib::Request&, httplib::Response& res) {
    int hit = ++hits;
    if (hit == 1) hold.wait(10);  // the attempt that gets paused
    res.set_content("attempt " + std::to_string(hit), "text/plain");
  });
  server.routes().Get("/other", [](const httplib::Request&, httplib::Response& res) { res.set_content("other", "text/plain"); });
  server.start();
  HttpClient client(1);
  std::shared_ptr<HttpOperation> op;
  auto out = send(client, HttpRequest(HttpMethod::Get, server.url("/upload")), &op);
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return hits == 1; }, 5));
  op->pause();
  EXPECT_TRUE(op->isPaused());
  // The only slot is free again while it is paused.
  auto other = send(client, HttpRequest(HttpMethod::Get, server.url("/other")));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return other->calls == 1; }, 5));
  EXPECT_EQ(other->response.bodyText(), "other");
  EXPECT_EQ(out->calls, 0);
  op->resume();
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return out->calls == 1; }, 5));
  EXPECT_EQ(out->response.bodyText(), "attempt 2");
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(op->response()->bodyText(), "attempt 2");
}

TEST(HttpClient, BodiesAndParametersAreSentAsBuilt) {
  LoopbackServer server;
  Seen seen;
  auto record = [&](const httplib::Request& req, httplib::Response& res) {
    seen.record(req);
    res.set_content("ok", "text/plain");
  };
  server.routes().Get("/echo", record);
  server.routes().Post("/echo", record);
  server.routes().Put("/echo", record);
  server.routes().Delete("/echo", record);
  server.routes().Get("/blob", [&](const httplib::Request& req, httplib::Response& res) {
    seen.record(req);
    res.set_content("abcdef", "application/octet-stream");
  });
  server.start();
  HttpClient client;
  const std::string base = server.url("/echo");

  struct Case {
    const char* name;
    std::function<HttpRequest()> build;
    std::string method, target, contentType, body;
  };
  const std::string binary("\x1f\x8b\x08\x00\x00\xff\r\n\x00z", 10);
  kit::Dictionary form{{"userName", "张三"}, {"a b", "x&y=z"}, {"n", 3}, {"list", kit::Value::array({1, "2"})}};
  Case cases[] = {
      {"form post",
       [&] {
         HttpRequest r(HttpMethod::Post, base);
         r.setFormParameters(form);
         return r;
       },
       "POST", "/echo", "application/x-www-form-urlencoded",
       "userName=%E5%BC%A0%E4%B8%89&a%20b=x%26y%3Dz&n=3&list%5B%5D=1&list%5B%5D=2"},
      {"prebuilt text post is sent unchanged",
       [&] {
         HttpRequest r(HttpMethod::Post, base + "?");
         r.setParameterText("encrypt=a+b/c=&checksum=0f&userName=u");
         return r;
       },
       "POST", "/echo?", "application/x-www-form-urlencoded", "encrypt=a+b/c=&checksum=0f&userName=u"},
      {"prebuilt text get goes after the existing question mark",
       [&] {
         HttpRequest r(HttpMethod::Get, base + "?");
         r.setParameterText("k=v");
         return r;
       },
       "GET", "/echo?&k=v", "", ""},
      {"form get starts the query",
       [&] {
         HttpRequest r(HttpMethod::Get, base);
         r.setFormParameters({{"q", "a/b"}});
         return r;
       },
       "GET", "/echo?q=a%2Fb", "", ""},
      {"json put",
       [&] {
         HttpRequest r(HttpMethod::Put, base);
         r.setJSONParameters(kit::Value::dictionary({{"path", "a/b"}, {"n", 1}}));
         return r;
       },
       "PUT", "/echo", "application/json", R"({"path":"a\/b","n":1})"},
      {"json delete puts the parameters in the address",
       [&] {
         HttpRequest r(HttpMethod::Delete, base);
         r.setJSONParameters(kit::Value::dictionary({{"id", 7}}));
         return r;
       },
       "DELETE", "/echo?id=7", "", ""},
      {"raw bytes keep every byte",
       [&] {
         HttpRequest r(HttpMethod::Post, base);
         r.setBody(kit::bytesOf(binary), "application/json");
         return r;
       },
       "POST", "/echo", "application/json", binary},
      {"empty post",
       [&] { return HttpRequest(HttpMethod::Post, base); },
       "POST", "/echo", "application/x-www-form-urlencoded", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpResponse r = fetch(client, c.build());
    ASSERT_EQ(r.statusCode, 200);
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, c.method);
    EXPECT_EQ(seen.target, c.target);
    EXPECT_EQ(seen.contentType, c.contentType);
    EXPECT_EQ(seen.body, c.body);
  }

  HttpResponse head = fetch(client, HttpRequest(HttpMethod::Head, server.url("/blob")));
  EXPECT_EQ(head.statusCode, 200);
  EXPECT_TRUE(head.body.empty());
  EXPECT_EQ(head.expectedContentLength(), 6);
  std::lock_guard lock(seen.mutex);
  EXPECT_EQ(seen.method, "HEAD");
}

TEST(HttpClient, AMultipartFormArrivesByteForByte) {
  nettest::RawCapture capture;
  kit::MultipartForm form("AaB03x");
  form.addText("userName", "zhangsan");
  form.addText("headImage", "1");
  const kit::Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0x00, 0xff};
  form.addFile("file", "icon.png", "image/png", png);
  HttpRequest request(HttpMethod::Post, capture.url("/servlet/userImageUpload?"));
  request.setMultipartForm(form);
  request.headers.set("Content-Length", "1");  // ignored: the length is the body's own
  request.headers.set("ERP", "");
  HttpClient client;
  HttpResponse r = fetch(client, request);
  ASSERT_EQ(r.statusCode, 200);

  const std::string expectedBody =
      "--AaB03x\r\n"
      "Content-Disposition: form-data; name=\"userName\"\r\n\r\n"
      "zhangsan\r\n"
      "--AaB03x\r\n"
      "Content-Disposition: form-data; name=\"headImage\"\r\n\r\n"
      "1\r\n"
      "--AaB03x\r\n"
      "Content-Disposition: form-data; name=\"file\"; filename=\"icon.png\"\r\n"
      "Content-Type: image/png\r\n\r\n" +
      std::string(png.begin(), png.end()) + "\r\n--AaB03x--";
  auto requests = capture.requests();
  ASSERT_EQ(requests.size(), 1u);
  const std::string& raw = requests[0];
  auto split = raw.find("\r\n\r\n");
  ASSERT_NE(split, std::string::npos);
  const std::string head = raw.substr(0, split + 2);
  EXPECT_EQ(raw.substr(split + 4), expectedBody);
  EXPECT_EQ(head.rfind("POST /servlet/userImageUpload? HTTP/1.1\r\n", 0), 0u) << head;
  EXPECT_NE(head.find("\r\nContent-Type: multipart/form-data; boundary=AaB03x\r\n"), std::string::npos) << head;
  EXPECT_NE(head.find("\r\nContent-Length: " + std::to_string(expectedBody.size()) + "\r\n"), std::string::npos) << head;
  EXPECT_EQ(head.find("Content-Length: 1\r\n"), std::string::npos);
  EXPECT_EQ(head.find("Expect:"), std::string::npos);
  EXPECT_NE(head.find("\r\nERP:"), std::string::npos) << "a field with an empty value is still sent";
}

TEST(HttpClient, HttpsTrustsTheGivenCertificateAndRefusesAnUnknownOne) {
  auto certs = nettest::makeSelfSignedCertificate(AppHarness::shared().sandbox() / "tmp" / "tls");
  LoopbackServer server(certs);
  server.routes().Get("/secure", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  server.start();
  const HttpRequest request(HttpMethod::Get, server.url("/secure"));

  HttpClient systemTrust;
  HttpResponse refused = fetch(systemTrust, request);
  EXPECT_EQ(refused.statusCode, 0);
  ASSERT_TRUE(refused.error.has_value());
  EXPECT_EQ(refused.error->kind, HttpError::Kind::Tls) << refused.error->text;
  EXPECT_TRUE(refused.body.empty());

  HttpClient fileTrust;
  fileTrust.setTrust(kit::TlsTrust::caFile(certs.cert));
  HttpResponse viaFile = fetch(fileTrust, request);
  EXPECT_FALSE(viaFile.error.has_value()) << viaFile.error->text;
  EXPECT_EQ(viaFile.bodyText(), "secret");

  std::ifstream in(certs.cert);
  std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  HttpClient pemTrust;
  pemTrust.setTrust(kit::TlsTrust::pem(pem));
  EXPECT_EQ(pemTrust.sendSynchronous(request).bodyText(), "secret");
  EXPECT_EQ(systemTrust.sendSynchronous(request).error->kind, HttpError::Kind::Tls);
}

TEST(HttpClient, ASynchronousRequestBlocksItsBackgroundQueueUntilTheReply) {
  LoopbackServer server;
  server.routes().Post("/kaalog/receiveMobileAppLog", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("got " + std::to_string(req.body.size()), "text/plain");
  });
  server.start();
  struct Result {
    std::atomic<bool> done{false};
    bool onMain = true;
    HttpResponse response;
  };
  auto result = std::make_shared<Result>();
  const std::string url = server.url("/kaalog/receiveMobileAppLog");
  kit::DispatchQueue::global(kit::DispatchQueue::Priority::Default).async([result, url] {
    HttpRequest request(HttpMethod::Post, url);
    request.timeoutSeconds = 15;
    request.setBody(kit::Bytes(300, 0x1f), "application/json");
    result->response = HttpClient::shared().sendSynchronous(request);
    result->onMain = kit::RunLoop::isMainThread();
    result->done = true;
  });
  // The main loop is not needed for the reply: wait without serving it.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!result->done && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(result->done);
  EXPECT_FALSE(result->onMain);
  EXPECT_EQ(result->response.statusCode, 200);
  EXPECT_EQ(result->response.bodyText(), "got 300");
}

TEST(HttpClient, RepliesToRequestsStartedOnAGlobalQueueArriveOnTheMainThread) {
  LoopbackServer server;
  server.routes().Get("/kloMobile/isInnerServer", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"errorCode":0})", "application/json");
  });
  server.start();
  HttpClient client(4);
  auto out = std::make_shared<Outcome>();
  std::atomic<bool> startedOnMain{true};
  const std::string url = server.url("/kloMobile/isInnerServer");
  kit::DispatchQueue::global().async([&client, out, url, &startedOnMain] {
    startedOnMain = kit::RunLoop::isMainThread();
    client.start(HttpRequest(HttpMethod::Get, url), [out](const HttpResponse& r) {
      ++out->calls;
      out->onMainThread = kit::RunLoop::isMainThread();
      out->response = r;
    });
  });
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return out->calls == 1; }, 10));
  EXPECT_FALSE(startedOnMain);
  EXPECT_TRUE(out->onMainThread);
  EXPECT_EQ(out->response.bodyText(), R"({"errorCode":0})");
}

namespace {
std::string gzipped(const std::string& plain) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, plain.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  z.avail_in = static_cast<uInt>(plain.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}
}  // namespace

// A small gzip reply that inflated to a gibibyte once took the app to 4 GB;
// the cap counts decoded bytes and fails the transfer as the network would.
TEST(HttpClient, AReplyBodyOverTheCapAfterDecodingIsANetworkError) {
  constexpr std::size_t kCap = 1 << 20;
  kit::BuildSettings::override("ReplyBodyMaxBytes", std::to_string(kCap));
  LoopbackServer server;
  server.routes().Get("/gz/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(gzipped(std::string(std::stoul(req.matches[1]), 'a')), "application/octet-stream");
    res.set_header("Content-Encoding", "gzip");
  });
  server.routes().Get("/plain/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "application/octet-stream");
  });
  server.start();
  HttpClient client;
  struct Case {
    std::string path;
    std::size_t decoded;
    bool kept;
  } cases[] = {
      {"/gz/" + std::to_string(kCap), kCap, true},
      {"/gz/" + std::to_string(kCap + 1), kCap + 1, false},
      {"/gz/" + std::to_string(64 * kCap), 64 * kCap, false},
      {"/plain/" + std::to_string(kCap + 1), kCap + 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    HttpResponse r = fetch(client, HttpRequest(HttpMethod::Get, server.url(c.path)));
    if (c.kept) {
      EXPECT_FALSE(r.error.has_value());
      EXPECT_EQ(r.body.size(), c.decoded);
      continue;
    }
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->kind, HttpError::Kind::Network);
    EXPECT_NE(r.error->text.find("larger than"), std::string::npos) << r.error->text;
    EXPECT_FALSE(r.succeeded());
  }
}
