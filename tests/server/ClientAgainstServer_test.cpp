// The kit HTTP client speaking to the loopback servers, as the app will.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"
#include "net/HttpClient.h"
#include "testing/AppHarness.h"

using kit::testing::AppHarness;
using loopback::ListenerKind;
using loopback::Reply;

namespace {

struct Exchange {
  bool done = false;
  kit::HttpResponse response;
};

class ClientAgainstServer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.start()); }

  kit::HttpRequest withIdentity(kit::HttpMethod method, std::string url) {
    kit::HttpRequest request(method, std::move(url));
    for (const auto& [name, value] : app.headers()) request.headers.set(name, value);
    return request;
  }

  kit::HttpResponse send(kit::HttpRequest request) {
    auto exchange = std::make_shared<Exchange>();
    client.start(std::move(request), [exchange](const kit::HttpResponse& r) {
      exchange->response = r;
      exchange->done = true;
    });
    EXPECT_TRUE(AppHarness::shared().pumpUntil([&] { return exchange->done; }, 10));
    return exchange->response;
  }

  std::string base() { return server.baseUrl(ListenerKind::Outer); }

  std::string freshToken() {
    auto reply = send(withIdentity(kit::HttpMethod::Get, base() + "/kloMobile/getRandomToken?"));
    return kit::Value::fromJSONData(reply.body)["content"]["randomToken"].asString();
  }

  loopback::Server server;
  kit::HttpClient client{4};
  servertest::App app;
};

}  // namespace

TEST_F(ClientAgainstServer, TokenThenSealedPostIsOpenedAndTheTokenSpent) {
  server.seedSession(app.userName, app.sessionKey);
  server.script("daKaLog", Reply::success(kit::Value::dictionary({{"ok", 1}})));

  auto tokenReply = send(withIdentity(kit::HttpMethod::Get, base() + "/kloMobile/getRandomToken?"));
  ASSERT_EQ(tokenReply.statusCode, 200);
  const std::string token = kit::Value::fromJSONData(tokenReply.body)["content"]["randomToken"].asString();
  ASSERT_FALSE(token.empty());

  auto request = withIdentity(kit::HttpMethod::Post, base() + "/kloMobile/daKaLog?");
  request.setParameterText(app.seal("userName=alice&daKaType=1", token));
  auto reply = send(request);
  EXPECT_EQ(reply.statusCode, 200);
  EXPECT_EQ(kit::Value::fromJSONData(reply.body)["errorCode"].asString(), "0");

  auto records = server.requests().named("daKaLog");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].refused) << records[0].reason;
  EXPECT_EQ(records[0].params["daKaType"].asString(), "1");
  EXPECT_EQ(records[0].sealedText, "userName=alice&daKaType=1&token=" + token);

  // The same token a second time is refused.
  auto replay = send(request);
  EXPECT_EQ(kit::Value::fromJSONData(replay.body)["errorCode"].asString(), "1");
  EXPECT_TRUE(server.requests().named("daKaLog").back().refused);
}

TEST_F(ClientAgainstServer, ScriptedStatusesAndFaultsReachTheClient) {
  struct Case {
    Reply reply;
    int status;
  } cases[] = {
      {Reply::text("").withStatus(204), 204},
      {Reply::text("moved").withStatus(302).withHeader("Location", "/elsewhere"), 302},
      {Reply::error("missing", 404), 404},
      {Reply::error("boom", 500), 500},
  };
  server.seedSession(app.userName, app.sessionKey);
  for (auto& c : cases) {
    server.script("probe", c.reply);
    auto reply = send(withIdentity(kit::HttpMethod::Get, base() + "/kloMobile/probe?" + app.seal("a=1", freshToken())));
    EXPECT_EQ(reply.statusCode, c.status);
  }
}

TEST_F(ClientAgainstServer, ADroppedConnectionIsStatusZeroWithAnError) {
  // On a fresh connection: libcurl resends once on a reused one that died.
  server.seedSession(app.userName, app.sessionKey);
  const std::string token = freshToken();
  server.script("probe", Reply::dropped());
  kit::HttpClient fresh;
  auto exchange = std::make_shared<Exchange>();
  fresh.start(withIdentity(kit::HttpMethod::Get, base() + "/kloMobile/probe?" + app.seal("a=1", token)),
              [exchange](const kit::HttpResponse& r) {
                exchange->response = r;
                exchange->done = true;
              });
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return exchange->done; }, 10));
  EXPECT_EQ(exchange->response.statusCode, 0);
  EXPECT_TRUE(exchange->response.error.has_value());
}

TEST_F(ClientAgainstServer, TheInnerServerCanBeOutOfReach) {
  const std::string inner = server.baseUrl(ListenerKind::Inner);
  server.stopListener(ListenerKind::Inner);
  auto reply = send(withIdentity(kit::HttpMethod::Get, inner + "/kloMobile/isInnerServer?"));
  EXPECT_EQ(reply.statusCode, 0);
  auto outer = send(withIdentity(kit::HttpMethod::Get, base() + "/kloMobile/getRandomToken?"));
  EXPECT_EQ(outer.statusCode, 200);
}

TEST_F(ClientAgainstServer, HttpsWithTheServersCertificateAndRefusedWithout) {
  const std::string https = server.baseUrl(ListenerKind::Https) + "/kloMobile/getRandomToken?";
  auto refused = send(withIdentity(kit::HttpMethod::Get, https));
  EXPECT_EQ(refused.statusCode, 0);
  client.setTrust(kit::TlsTrust::caFile(server.certificatePath().string()));
  auto trusted = send(withIdentity(kit::HttpMethod::Get, https));
  EXPECT_EQ(trusted.statusCode, 200);
}
