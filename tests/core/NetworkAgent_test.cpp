// The process-wide sender: at most four requests on the wire at once, the
// table of running requests, cancelling them all, and the serializer that
// carries the identity headers from one request to the next.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/KTLOBaseRequest.h"
#include "core/KTLONetworkAgent.h"
#include "foundation/UserDefaults.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Application.h"

using kit::Value;
using kit::testing::AppHarness;
using loopback::Reply;

namespace {

constexpr const char* kUser = "alice";

// A route that holds every request until the test opens it, counting how
// many are held at once.
class Gate {
 public:
  loopback::Reply hold(const loopback::HttpRequest&, loopback::RecordedRequest& record) {
    record.messageName = "heldProbe";
    std::unique_lock lock(mutex_);
    ++inside_;
    most_ = std::max(most_, inside_);
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return open_; });
    --inside_;
    return Reply::success(Value());
  }
  bool waitInside(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return inside_ >= count; });
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int most() {
    std::lock_guard lock(mutex_);
    return most_;
  }
  int inside() {
    std::lock_guard lock(mutex_);
    return inside_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int inside_ = 0;
  int most_ = 0;
  bool open_ = false;
};

class NetworkAgent : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startServer(testsupport::plainHttpWithoutDemoData(), [this](loopback::Server& s) {
      s.route("GET", "/kloMobile/heldProbe",
              [this](const loopback::HttpRequest& request, loopback::RecordedRequest& record) {
                return gate.hold(request, record);
              });
    });
    ASSERT_TRUE(server);
    ASSERT_TRUE(testsupport::launchApp(*server));
    kit::UserDefaults::standardUserDefaults().setObject_forKey(Value(kUser), "userName");
    kit::UserDefaults::standardUserDefaults().setObject_forKey(Value("1111"), "exit");
  }
  void TearDown() override {
    gate.open();
    if (server) server->stop();
  }

  std::shared_ptr<KTLOBaseRequest> request(const std::string& message) {
    return KTLOBaseRequest::initWithRequestParaDictionary(
        Value::dictionary({{"baseUrl", server->baseUrl(loopback::ListenerKind::Outer)}, {"messageName", message}}));
  }

  Gate gate;
  std::unique_ptr<loopback::Server> server;
};

}  // namespace

TEST_F(NetworkAgent, AtMostFourRequestsRunAtOnceAndEveryOneIsAnsweredOnce) {
  constexpr int kRequests = 10;
  std::vector<std::shared_ptr<KTLOBaseRequest>> requests;
  std::vector<int> calls(kRequests, 0);
  for (int i = 0; i < kRequests; ++i) {
    auto r = request("heldProbe");
    r->startWithCompletionBlockWithSuccess_failure(
        [&calls, i](const std::shared_ptr<KTLOBaseRequest>&) { ++calls[i]; },
        [&calls, i](const std::shared_ptr<KTLOBaseRequest>&) { calls[i] += 100; });
    requests.push_back(r);
  }
  EXPECT_EQ(KTLONetworkAgent::sharedInstance().requestsRecord().size(), static_cast<std::size_t>(kRequests));

  ASSERT_TRUE(gate.waitInside(4));
  int executing = 0;
  for (auto& r : requests) executing += r->isExecuting() ? 1 : 0;
  EXPECT_EQ(executing, 4);
  EXPECT_EQ(gate.inside(), 4);
  // The first four in the order started hold the slots.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(requests[i]->isExecuting()) << i;

  gate.open();
  ASSERT_TRUE(
      AppHarness::shared().pumpUntil([&] { return KTLONetworkAgent::sharedInstance().requestsRecord().empty(); }, 20));
  AppHarness::shared().pump();
  EXPECT_EQ(calls, std::vector<int>(kRequests, 1));
  EXPECT_LE(gate.most(), 4);
  EXPECT_EQ(server->requests().named("heldProbe").size(), static_cast<std::size_t>(kRequests));
}

TEST_F(NetworkAgent, CancellingAllStopsEveryRecordedRequestAndCallsNothing) {
  int calls = 0;
  std::vector<std::shared_ptr<KTLOBaseRequest>> requests;
  for (int i = 0; i < 6; ++i) {
    auto r = request("heldProbe");
    r->startWithCompletionBlockWithSuccess_failure([&](const std::shared_ptr<KTLOBaseRequest>&) { ++calls; },
                                                   [&](const std::shared_ptr<KTLOBaseRequest>&) { ++calls; });
    requests.push_back(r);
  }
  ASSERT_TRUE(gate.waitInside(4));
  KTLONetworkAgent::sharedInstance().cancelAllRequests();
  EXPECT_TRUE(KTLONetworkAgent::sharedInstance().requestsRecord().empty());
  for (auto& r : requests) {
    EXPECT_FALSE(r->successCompletionBlock());
    EXPECT_TRUE(r->requestOperation()->isCancelled());
  }
  gate.open();

  // A later request has its answer; the cancelled ones never do.
  bool answered = false;
  request("getRandomToken")
      ->startWithCompletionBlockWithSuccess_failure([&](const std::shared_ptr<KTLOBaseRequest>&) { answered = true; },
                                                    [&](const std::shared_ptr<KTLOBaseRequest>&) { answered = true; });
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return answered; }, 10));
  AppHarness::shared().pump();
  EXPECT_EQ(calls, 0);
}

TEST_F(NetworkAgent, TheIdentityHeadersAreWrittenWhenASerializerIsMade) {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  auto sendAndRecord = [&](std::int32_t serializerType) {
    bool done = false;
    auto r = request("getRandomToken");
    r->setRequestSerializerType(serializerType);
    r->startWithCompletionBlockWithSuccess_failure([&](const std::shared_ptr<KTLOBaseRequest>&) { done = true; },
                                                   [&](const std::shared_ptr<KTLOBaseRequest>&) { done = true; });
    EXPECT_TRUE(AppHarness::shared().pumpUntil([&] { return done; }, 10));
    return server->requests().last("getRandomToken")->identity.ERP;
  };
  EXPECT_EQ(sendAndRecord(KTLOBaseRequest::kFormSerializer), "alice");
  defaults.setObject_forKey(Value("bob"), "userName");
  // Another type keeps the serializer made for the request before, and its headers.
  EXPECT_EQ(sendAndRecord(2), "alice");
  EXPECT_EQ(sendAndRecord(KTLOBaseRequest::kFormSerializer), "bob");
  defaults.setObject_forKey(Value("carol"), "userName");
  EXPECT_EQ(sendAndRecord(KTLOBaseRequest::kJSONSerializer), "carol");
}
