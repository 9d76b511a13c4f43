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
