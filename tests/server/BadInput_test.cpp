// Garbage sent to the server gets a clear error reply, never a crash.
#include "ServerTestSupport.h"

namespace {

using loopback::ListenerKind;
using servertest::jsonOf;
using servertest::LoopbackServerTest;
using servertest::rawExchange;

TEST_F(LoopbackServerTest, GarbageFormsGetErrorEnvelopes) {
  const std::string binary("\x00\xff\x01\x80garbage\r\n\x00", 14);
  const std::string bodies[] = {
      "",
      "garbage",
      binary,
      "&&&&====&&",
      "encrypt=&checksum=&userName=&equipNo=",
      "encrypt=%ZZ&checksum=00&userName=alice&equipNo=E",
      "encrypt=" + std::string(100000, 'A') + "&checksum=00&userName=alice&equipNo=E",
      "encrypt=AAAA&checksum=00&userName=alice&equipNo=E",
      "checksum=00&userName=alice&equipNo=E",
      "encrypt=AAAAAAAAAAA%3D&checksum=00&userName=" + std::string(5000, '&') + "&equipNo=E",
  };
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body.substr(0, 60));
    auto result = postForm("opinionFeedback", body);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    kit::Value reply = jsonOf(result);
    EXPECT_EQ(reply["errorCode"].asString(), "1");
    EXPECT_FALSE(reply["errorMsg"].asString().empty());
    auto record = server->requests().last();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->refused);
    EXPECT_EQ(record->body, body);
  }
  EXPECT_EQ(fetchToken().size(), 32u);
}

class ServerSmallBodyTest : public LoopbackServerTest {
 protected:
  loopback::ServerOptions options() override {
    auto options = LoopbackServerTest::options();
    options.maxBodyBytes = 1024;
    return options;
  }
};

TEST_F(ServerSmallBodyTest, AHugeBodyIsRefusedWithHttp413) {
  auto result = postForm("opinionFeedback", std::string(4096, 'x'));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 413);
  EXPECT_EQ(jsonOf(result)["errorCode"].asString(), "1");
  EXPECT_NE(jsonOf(result)["errorMsg"].asString().find("too large"), std::string::npos);
  auto records = server->requests().waitFor(
      1, [](const auto& r) { return r.replyStatus == 413; }, 5.0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].refused);
  EXPECT_EQ(fetchToken().size(), 32u);
}

// The library's own limit holds only for bodies sent with a length; a
// chunked body once was read whole, however large.
TEST_F(ServerSmallBodyTest, AChunkedBodyOverTheLimitIsRefusedWithHttp413) {
  const int port = server->port(ListenerKind::Outer);
  auto chunked = [&](std::size_t total) {
    std::string request =
        "POST /kloMobile/opinionFeedback? HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n\r\n";
    for (std::size_t sent = 0; sent < total; sent += 256) {
      const std::size_t n = std::min<std::size_t>(256, total - sent);
      char size[16];
      std::snprintf(size, sizeof size, "%zx\r\n", n);
      request += size + std::string(n, 'x') + "\r\n";
    }
    return request + "0\r\n\r\n";
  };
  const std::string over = rawExchange(port, chunked(64 * 1024));
  EXPECT_EQ(over.rfind("HTTP/1.1 413", 0), 0u) << over.substr(0, 80);
  EXPECT_NE(over.find("too large"), std::string::npos) << over;

  const std::string within = rawExchange(port, chunked(512));
  EXPECT_EQ(within.rfind("HTTP/1.1 200", 0), 0u) << within.substr(0, 80);
  auto served = server->requests().matching([](const auto& r) { return r.replyStatus == 200; });
  ASSERT_EQ(served.size(), 1u);
  EXPECT_EQ(served[0].body, std::string(512, 'x')) << "a chunked body within the limit arrives whole";
  EXPECT_EQ(fetchToken().size(), 32u);
}

// Connections that are opened and then left idle are closed by the server,
// so a crowd of them cannot hold every worker from the other clients.
TEST_F(LoopbackServerTest, IdleConnectionsDoNotStarveOtherClients) {
  const int port = server->port(ListenerKind::Outer);
  std::vector<int> idle;
  for (int i = 0; i < 48; ++i) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    idle.push_back(fd);
  }
  // Sent after the crowd, and given less time than one idle connection
  // could hold a worker before.
  httplib::Client c(server->baseUrl(ListenerKind::Outer));
  c.set_read_timeout(8, 0);
  c.set_write_timeout(8, 0);
  auto result = c.Get("/kloMobile/getRandomToken?", app.headers());
  ASSERT_TRUE(result) << httplib::to_string(result.error());
  EXPECT_EQ(jsonOf(result)["content"]["randomToken"].asString().size(), 32u);

  // The server ends the idle ones itself.
  timeval timeout{10, 0};
  ::setsockopt(idle.front(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  char byte;
  EXPECT_EQ(::recv(idle.front(), &byte, 1, 0), 0) << "closed by the server, not timed out here";
  for (int fd : idle) ::close(fd);
}

TEST_F(LoopbackServerTest, MalformedHttpGetsAnErrorEnvelope) {
  const int port = server->port(ListenerKind::Outer);
  const std::string reply = rawExchange(port, "NOT AN HTTP REQUEST\r\n\r\n");
  EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
  EXPECT_NE(reply.find("\"errorCode\":\"1\""), std::string::npos) << reply;

  // A request cut off in its headers by a client that hangs up.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string cut = "POST /kloMobile/x HTTP/1.1\r\nContent-Len";
  ::send(fd, cut.data(), cut.size(), MSG_NOSIGNAL);
  ::close(fd);

  const std::string longPath = rawExchange(port, "GET /kloMobile/" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n");
  EXPECT_EQ(longPath.rfind("HTTP/1.1 4", 0), 0u) << longPath.substr(0, 80);

  auto refused = server->requests().matching([](const auto& r) { return r.refused; });
  EXPECT_GE(refused.size(), 1u);
  EXPECT_EQ(fetchToken().size(), 32u);
}

TEST_F(LoopbackServerTest, LongMessageNamesAreRefusedNotFatal) {
  const std::pair<std::size_t, int> cases[] = {{1500, 404}, {6000, 414}};
  for (const auto& [length, status] : cases) {
    SCOPED_TRACE(length);
    auto result = postSealed(std::string(length, 'n'), "userName=alice", fetchToken());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, status);
    EXPECT_EQ(jsonOf(result)["errorCode"].asString(), "1");
    auto record = server->requests().last();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->refused);
  }
}

}  // namespace
