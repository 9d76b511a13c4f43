// The outer, inner and HTTPS listeners.
#include "ServerTestSupport.h"

namespace {

using loopback::ListenerKind;
using loopback::Server;
using loopback::ServerOptions;
using servertest::jsonOf;
using servertest::LoopbackServerTest;

TEST_F(LoopbackServerTest, TheInnerListenerStopsWhileTheOuterKeepsAnswering) {
  EXPECT_NE(server->port(ListenerKind::Outer), server->port(ListenerKind::Inner));
  EXPECT_EQ(fetchToken(ListenerKind::Inner).size(), 32u);
  auto kept = client(ListenerKind::Inner);  // a kept-alive connection must not outlive the stop
  kept.set_keep_alive(true);
  ASSERT_TRUE(kept.Get("/kloMobile/getRandomToken?", app.headers()));
  const int innerPort = server->port(ListenerKind::Inner);

  server->stopListener(ListenerKind::Inner);
  EXPECT_FALSE(server->isListening(ListenerKind::Inner));
  auto refused = client(ListenerKind::Inner).Get("/kloMobile/getRandomToken?", app.headers());
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error(), httplib::Error::Connection);
  EXPECT_FALSE(kept.Get("/kloMobile/getRandomToken?", app.headers()));
  EXPECT_EQ(fetchToken(ListenerKind::Outer).size(), 32u);

  ASSERT_TRUE(server->startListener(ListenerKind::Inner));
  EXPECT_EQ(server->port(ListenerKind::Inner), innerPort);
  EXPECT_EQ(fetchToken(ListenerKind::Inner).size(), 32u);

  std::vector<ListenerKind> kinds;
  for (const auto& record : server->requests().named("getRandomToken")) kinds.push_back(record.listener);
  EXPECT_EQ(kinds, (std::vector<ListenerKind>{ListenerKind::Inner, ListenerKind::Inner, ListenerKind::Outer,
                                              ListenerKind::Inner}));
}

TEST_F(LoopbackServerTest, HttpsAnswersWithTheGeneratedCertificate) {
  ASSERT_FALSE(server->certificatePath().empty());
  EXPECT_EQ(server->baseUrl(ListenerKind::Https).rfind("https://127.0.0.1:", 0), 0u);
  server->script("getUserInfo", loopback::Reply::success(kit::Value::dictionary({{"via", "tls"}})));
  const std::string token = fetchToken(ListenerKind::Https);
  ASSERT_EQ(token.size(), 32u);
  auto c = client(ListenerKind::Https);
  auto result = c.Post("/kloMobile/getUserInfo?", app.headers(), app.seal("userName=alice", token),
                       "application/x-www-form-urlencoded");
  ASSERT_TRUE(result) << httplib::to_string(result.error());
  EXPECT_EQ(jsonOf(result)["content"]["via"].asString(), "tls");
  auto record = server->requests().last("getUserInfo");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->listener, ListenerKind::Https);

  // A client that trusts only the system's authorities refuses the certificate.
  httplib::Client untrusting(server->baseUrl(ListenerKind::Https));
  untrusting.enable_server_certificate_verification(true);
  auto refused = untrusting.Get("/kloMobile/getRandomToken?", app.headers());
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error(), httplib::Error::SSLServerVerification);
}

TEST(ServerListeners, OnlyLoopbackAddressesUnlessRemoteClientsAreAllowed) {
  for (const char* host : {"127.0.0.1", "127.1.2.3", "::1", "localhost"}) {
    EXPECT_TRUE(loopback::isLoopbackHost(host)) << host;
  }
  for (const char* host : {"0.0.0.0", "10.0.0.1", "128.0.0.1", "example.com", ""}) {
    EXPECT_FALSE(loopback::isLoopbackHost(host)) << host;
  }
  ServerOptions options;
  options.host = "0.0.0.0";
  Server server(options);
  std::string error;
  EXPECT_FALSE(server.start(&error));
  EXPECT_NE(error.find("not a loopback address"), std::string::npos) << error;
  EXPECT_FALSE(server.isListening(ListenerKind::Outer));
}

TEST(ServerListeners, ABusyPortIsAClearStartFailure) {
  Server first;
  ASSERT_TRUE(first.start());
  ServerOptions options;
  options.outerPort = first.port(ListenerKind::Outer);
  Server second(options);
  std::string error;
  EXPECT_FALSE(second.start(&error));
  EXPECT_NE(error.find(std::to_string(options.outerPort)), std::string::npos) << error;
  for (ListenerKind kind : {ListenerKind::Outer, ListenerKind::Inner, ListenerKind::Https}) {
    EXPECT_FALSE(second.isListening(kind));
  }
}

}  // namespace
