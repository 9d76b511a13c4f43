// Clients that hold the server's workers or memory: headers sent a byte at a
// time, bodies over the limit, and crowds of connections at once.
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <chrono>
#include <future>
#include <vector>

#include "ServerTestSupport.h"
#include "server/ReplyGate.h"

namespace {

using loopback::ListenerKind;
using servertest::jsonOf;
using servertest::LoopbackServerTest;

int connectTo(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Whether the server has ended the connection: end of stream or reset.
bool endedByServer(int fd) {
  char buffer[4096];
  const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
  return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// More connections than the server has workers, each sending its header a
// byte at a time (every half second at most, well within one read's
// time-out), are closed by the server; a request sent meanwhile and one
// whose reply is held all along are still answered.
TEST_F(LoopbackServerTest, HeadersSentAByteAtATimeAreCutOffAndOthersStillAnswered) {
  const int port = server->port(ListenerKind::Outer);
  auto gate = std::make_shared<loopback::ReplyGate>();
  server->holdNext("getRandomToken", gate);
  auto fetchWaiting = [this] {
    auto c = client();
    c.set_read_timeout(30, 0);
    auto result = c.Get("/kloMobile/getRandomToken?", app.headers());
    return jsonOf(result)["content"]["randomToken"].asString();
  };
  auto held = std::async(std::launch::async, fetchWaiting);
  for (int i = 0; i < 200 && server->heldReplies() == 0; ++i) {
    pollfd none{};
    ::poll(&none, 0, 20);
  }
  ASSERT_EQ(server->heldReplies(), 1u);

  constexpr int kSlow = 40;
  std::vector<pollfd> slow;
  for (int i = 0; i < kSlow; ++i) {
    const int fd = connectTo(port);
    ASSERT_GE(fd, 0);
    slow.push_back({fd, POLLIN, 0});
  }
  const std::string header = "GET /kloMobile/getRandomToken? HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ";
  std::future<std::string> other;
  int open = kSlow;
  // Until the server has cut them all off; the deadline only guards a hang
  // (a busy machine may scan the connections late).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  for (int step = 0; open > 0 && std::chrono::steady_clock::now() < deadline; ++step) {
    for (auto& p : slow) {
      if (p.fd < 0) continue;
      const char byte = step < static_cast<int>(header.size()) ? header[step] : 'x';
      if (::send(p.fd, &byte, 1, MSG_NOSIGNAL) != 1 || endedByServer(p.fd)) {
        ::close(p.fd);
        p.fd = -1;
        --open;
      }
    }
    if (step == 2) {
      // Every worker is taken by now.
      other = std::async(std::launch::async, fetchWaiting);
    }
    ::poll(slow.data(), slow.size(), 500);
  }
  for (auto& p : slow)
    if (p.fd >= 0) ::close(p.fd);
  EXPECT_EQ(open, 0) << "connections still open after 90 s of a header";
  ASSERT_TRUE(other.valid());
  EXPECT_EQ(other.get().size(), 32u) << "a client sent among the slow ones is answered";
  gate->open();
  EXPECT_EQ(held.get().size(), 32u) << "a reply held past the header's time is still sent";
}

class RefusedBodyTest : public LoopbackServerTest {
 protected:
  loopback::ServerOptions options() override {
    auto options = LoopbackServerTest::options();
    options.maxBodyBytes = 1024;
    return options;
  }

  // Sends the head, then up to `most` body bytes (what `piece` gives) for
  // as long as the server reads them; answers what the server sent back
  // until it closed the connection, and how much of the body went out.
  struct Outcome {
    std::string reply;
    std::size_t sent = 0;
    bool closed = false;
  };
  Outcome upload(const std::string& head, const std::string& piece, std::size_t most) {
    Outcome out;
    const int fd = connectTo(server->port(ListenerKind::Outer));
    if (fd < 0) return out;
    timeval timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    char buffer[4096];
    while (out.sent < most) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 0) > 0) break;  // the server has answered (or closed)
      const ssize_t n = ::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL);
      if (n <= 0) break;
      out.sent += static_cast<std::size_t>(n);
    }
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) out.reply.append(buffer, static_cast<std::size_t>(n));
    out.closed = n == 0 || (n < 0 && errno == ECONNRESET);
    ::close(fd);
    return out;
  }
};

TEST_F(RefusedBodyTest, AChunkedBodyOverTheLimitEndsItsConnectionAndIsNotKept) {
  const std::string head =
      "POST /kloMobile/opinionFeedback? HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n\r\n";
  const std::string chunk = "100\r\n" + std::string(256, 'x') + "\r\n";
  constexpr std::size_t kMost = 64u << 20;
  // Three times in a row: each refused upload's connection ends.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const Outcome out = upload(head, chunk, kMost);
    EXPECT_EQ(out.reply.rfind("HTTP/1.1 413", 0), 0u) << out.reply.substr(0, 80);
    EXPECT_NE(out.reply.find("too large"), std::string::npos) << out.reply.substr(0, 300);
    EXPECT_TRUE(out.closed) << "the server keeps the connection of a refused body";
    EXPECT_LT(out.sent, kMost) << "the server read on after refusing";
  }
  auto refused = server->requests().waitFor(
      3, [](const auto& r) { return r.replyStatus == 413; }, 5.0);
  ASSERT_EQ(refused.size(), 3u);
  for (const auto& record : refused) {
    EXPECT_TRUE(record.refused);
    EXPECT_EQ(record.body.size(), 0u) << "what was read of a refused body is kept";
  }
  EXPECT_EQ(fetchToken().size(), 32u);
}

// A length over the limit is refused from the head, before the body is read.
TEST_F(RefusedBodyTest, ABodyAnnouncedOverTheLimitIsRefusedUnread) {
  const std::string piece(64 * 1024, 'x');
  constexpr std::size_t kMost = 32u << 20;
  struct Case {
    std::size_t length;
    bool refused;
  };
  for (const Case c : {Case{1025, true}, Case{kMost + piece.size(), true}}) {
    SCOPED_TRACE(c.length);
    const std::string head = "POST /kloMobile/opinionFeedback? HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                             std::to_string(c.length) +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n";
    const Outcome out = upload(head, piece, kMost);
    EXPECT_EQ(out.reply.rfind("HTTP/1.1 413", 0), 0u) << out.reply.substr(0, 80);
    EXPECT_TRUE(out.closed);
    EXPECT_LT(out.sent, kMost) << "the body was read before it was refused";
  }
  // At the limit the body is read and served.
  const std::string body(1024, 'x');
  auto within = postForm("opinionFeedback", body);
  ASSERT_TRUE(within);
  EXPECT_EQ(within->status, 200);
  // The refused uploads' records may be made after this one's.
  std::vector<loopback::RecordedRequest> served;
  for (const auto& r : server->requests().named("opinionFeedback"))
    if (r.replyStatus == 200) served.push_back(r);
  ASSERT_EQ(served.size(), 1u);
  EXPECT_EQ(served[0].body, body);
}

// The accept queue's length, as the kernel reports it for a listening
// socket of this host (sock_diag); -1 when not found.
int listenBacklogOf(int port) {
  const int fd = ::socket(AF_NETLINK, SOCK_DGRAM, NETLINK_SOCK_DIAG);
  if (fd < 0) return -1;
  struct {
    nlmsghdr header;
    inet_diag_req_v2 request;
  } message{};
  message.header.nlmsg_len = sizeof message;
  message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  message.request.sdiag_family = AF_INET;
  message.request.sdiag_protocol = IPPROTO_TCP;
  message.request.idiag_states = 1u << TCP_LISTEN;
  int backlog = -1;
  if (::send(fd, &message, sizeof message, 0) == static_cast<ssize_t>(sizeof message)) {
    alignas(nlmsghdr) char buffer[16384];
    bool done = false;
    while (!done) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      int left = static_cast<int>(n);
      for (auto* h = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
        if (h->nlmsg_type == NLMSG_DONE || h->nlmsg_type == NLMSG_ERROR) {
          done = true;
          break;
        }
        const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(h));
        if (ntohs(socket->id.idiag_sport) == port) backlog = static_cast<int>(socket->idiag_wqueue);
      }
    }
  }
  ::close(fd);
  return backlog;
}

TEST_F(LoopbackServerTest, EveryListenerQueuesAServersBacklogOfConnections) {
  for (ListenerKind kind : {ListenerKind::Outer, ListenerKind::Inner, ListenerKind::Https}) {
    SCOPED_TRACE(loopback::nameOf(kind));
    EXPECT_GE(listenBacklogOf(server->port(kind)), 128);
  }
  // And after a listener is started again.
  server->stopListener(ListenerKind::Inner);
  ASSERT_TRUE(server->startListener(ListenerKind::Inner));
  EXPECT_GE(listenBacklogOf(server->port(ListenerKind::Inner)), 128);
}

}  // namespace
