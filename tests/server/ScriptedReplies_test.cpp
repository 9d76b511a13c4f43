// Scripted replies per message name, and the demo data behind them.
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "ServerTestSupport.h"
#include "server/CompanyServices.h"
#include "server/ReplyFault.h"

namespace {

using loopback::ListenerKind;
using loopback::Reply;
using loopback::ScriptMode;
using servertest::jsonOf;
using servertest::LoopbackServerTest;

std::optional<std::string> percentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return out;
}

TEST_F(LoopbackServerTest, AScriptSetsStatusHeadersAndBodyOnce) {
  server->script(
      "getUserInfo",
      Reply::json(kit::Value::dictionary({{"errorCode", 0}, {"content", "x"}}), 500).withHeader("X-Trace", "t1"));
  auto scripted = postSealed("getUserInfo", "userName=alice", fetchToken());
  ASSERT_TRUE(scripted);
  EXPECT_EQ(scripted->status, 500);
  EXPECT_EQ(scripted->get_header_value("X-Trace"), "t1");
  EXPECT_EQ(scripted->body, R"({"errorCode":0,"content":"x"})");

  auto after = postSealed("getUserInfo", "userName=alice", fetchToken());
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 404);
  EXPECT_EQ(jsonOf(after)["errorCode"].asString(), "1");
  EXPECT_FALSE(jsonOf(after)["errorMsg"].asString().empty());
}

TEST_F(LoopbackServerTest, OneShotRepliesComeFirstThenTheStickyOne) {
  server->script("todoIndex", Reply::text("sticky"), ScriptMode::Sticky);
  server->script("todoIndex", Reply::text("first"));
  server->script("todoIndex", Reply::text("second"));
  std::vector<std::string> bodies;
  for (int i = 0; i < 4; ++i) {
    auto result = postSealed("todoIndex", "userName=alice", fetchToken());
    ASSERT_TRUE(result);
    bodies.push_back(result->body);
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second", "sticky", "sticky"}));
  server->scripts().clear("todoIndex");
  auto cleared = postSealed("todoIndex", "userName=alice", fetchToken());
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->status, 404);
}

TEST_F(LoopbackServerTest, AForcedLogoutReplyCarriesTheEncodedContentHead) {
  server->script("getMboxList", Reply::success(kit::Value::dictionary()).withForcedLogout("您的账号已在其他设备登录"));
  const std::string body = app.seal("userName=alice", fetchToken());
  std::string request =
      "POST /kloMobile/getMboxList? HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\n";
  for (const auto& [name, value] : app.headers()) request += name + ": " + value + "\r\n";
  const std::string reply = servertest::rawExchange(server->port(ListenerKind::Outer), request + "\r\n" + body);

  // Read from the raw reply: the HTTP client library would decode the escapes.
  const std::string field = "CONTENT_HEAD: ";
  auto at = reply.find(field);
  ASSERT_NE(at, std::string::npos) << reply;
  const std::string head = reply.substr(at + field.size(), reply.find("\r\n", at) - at - field.size());
  EXPECT_EQ(head.find_first_of("#\xe6"), std::string::npos) << head;
  EXPECT_EQ(percentDecoded(head), std::optional<std::string>("0000#您的账号已在其他设备登录"));
}

TEST_F(LoopbackServerTest, AScriptedTokenReplyHandsOutNoToken) {
  server->script("getRandomToken", Reply::json(kit::Value::dictionary({{"errorCode", "1"}, {"errorMsg", "busy"}})));
  auto c = client();
  auto result = c.Get("/kloMobile/getRandomToken?", app.headers());
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, R"({"errorCode":"1","errorMsg":"busy"})");
  auto record = server->requests().last("getRandomToken");
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->token.empty());
  // The next one is a real token again.
  EXPECT_EQ(fetchToken().size(), 32u);
}

TEST_F(LoopbackServerTest, ADelayHoldsTheReplyAndStoppingCutsItShort) {
  server->script("daKaLog", Reply::success(kit::Value::dictionary()).withDelay(0.2));
  auto started = std::chrono::steady_clock::now();
  auto late = postSealed("daKaLog", "userName=alice", fetchToken());
  ASSERT_TRUE(late);
  EXPECT_EQ(jsonOf(late)["errorCode"].asString(), "0");
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));

  // A client that gives up sooner gets no reply.
  server->script("daKaLog", Reply::success(kit::Value::dictionary()).withDelay(60));
  const std::string body = app.seal("userName=alice", fetchToken());
  auto impatient = client();
  impatient.set_read_timeout(0, 100000);
  auto timedOut = impatient.Post("/kloMobile/daKaLog?", app.headers(), body, "application/x-www-form-urlencoded");
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(timedOut.error(), httplib::Error::Read);

  // The held reply does not keep the server from stopping.
  started = std::chrono::steady_clock::now();
  server->stop();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(LoopbackServerTest, ADroppedConnectionGetsNoReplyAndTheServerGoesOn) {
  for (ListenerKind kind : {ListenerKind::Outer, ListenerKind::Https}) {
    SCOPED_TRACE(loopback::nameOf(kind));
    server->script("version", Reply::dropped());
    const std::string token = fetchToken(kind);
    auto c = client(kind);
    auto dropped = c.Post("/kloMobile/version?", app.headers(), app.seal("userName=alice", token),
                          "application/x-www-form-urlencoded");
    EXPECT_FALSE(dropped);
    auto record = server->requests().last("version");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->dropped);
    EXPECT_FALSE(record->refused);
    EXPECT_EQ(fetchToken(kind).size(), 32u);
  }
}

class ServerDemoDataTest : public LoopbackServerTest {
 protected:
  loopback::ServerOptions options() override {
    auto options = LoopbackServerTest::options();
    data = kit::Sandbox::tmp() / "demo";
    std::filesystem::create_directories(data / "hr");
    write(data / "getMeetIndex.json", "{\"errorCode\":\"0\",\"content\":{\"rooms\":[1.50,2]}}\n");
    write(data / "hr" / "getOvertimeInfo.json", R"({"errorCode":"0","content":{"hours":"3"}})");
    write(data / "broken.json", "{\"errorCode\":");
    write(kit::Sandbox::tmp() / "secret.json", R"({"secret":true})");
    options.dataFolder = data;
    return options;
  }
  static void write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
  std::filesystem::path data;
};

TEST_F(ServerDemoDataTest, RepliesComeFromTheDemoFilesAsWritten) {
  auto meet = postSealed("getMeetIndex", "userName=alice", fetchToken());
  ASSERT_TRUE(meet);
  EXPECT_EQ(meet->status, 200);
  EXPECT_EQ(meet->body, "{\"errorCode\":\"0\",\"content\":{\"rooms\":[1.50,2]}}\n");

  auto overtime = postSealed("hr/getOvertimeInfo", "userName=alice", fetchToken());
  ASSERT_TRUE(overtime);
  EXPECT_EQ(jsonOf(overtime)["content"]["hours"].asString(), "3");

  // A script wins over the file.
  server->script("getMeetIndex", Reply::text("scripted"));
  auto scripted = postSealed("getMeetIndex", "userName=alice", fetchToken());
  ASSERT_TRUE(scripted);
  EXPECT_EQ(scripted->body, "scripted");
}

TEST_F(ServerDemoDataTest, BrokenMissingAndOutsideFilesGiveErrorEnvelopes) {
  auto broken = postSealed("broken", "userName=alice", fetchToken());
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->status, 500);
  EXPECT_EQ(jsonOf(broken)["errorCode"].asString(), "1");

  for (const char* name : {"noSuchMessage", "../secret", "hr/../../secret"}) {
    SCOPED_TRACE(name);
    auto result = postSealed(name, "userName=alice", fetchToken());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404);
    EXPECT_EQ(jsonOf(result)["errorCode"].asString(), "1");
    EXPECT_EQ(result->body.find("secret\":true"), std::string::npos);
    auto record = server->requests().last();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->refused);
  }
}

}  // namespace

// A route that changes state only when it does its work, as the services do.
class FaultedRouteTest : public LoopbackServerTest {
 protected:
  void SetUp() override {
    LoopbackServerTest::SetUp();
    server->route("POST", "/kloMobile/(withdrawOffer)",
                  [this](const loopback::HttpRequest& request, loopback::RecordedRequest& record) {
                    if (auto early = server->mobileOffice().openBusiness(request, record)) return *early;
                    ++withdrawn;
                    return Reply::success(kit::Value::dictionary({{"left", 0}}));
                  });
  }
  httplib::Result withdraw() { return postSealed("withdrawOffer", "userName=alice&id=7", fetchToken()); }
  std::atomic<int> withdrawn{0};
};

TEST_F(FaultedRouteTest, AnErrorCodeOrStatusAnswersInsteadOfTheWork) {
  struct Case {
    const char* name;
    loopback::ReplyFault fault;
    int status;
    std::string body;
    std::string type;
  };
  loopback::ReplyFault code;
  code.errorCode = "3";
  code.errorMessage = "信息已被预约";
  loopback::ReplyFault status;
  status.status = 502;
  loopback::ReplyFault statusWithBody;
  statusWithBody.status = 500;
  statusWithBody.body = R"({"errorCode":"0","content":{}})";
  const Case cases[] = {
      {"error code", code, 200, R"({"errorCode":"3","errorMsg":"信息已被预约"})", "application/json"},
      {"status", status, 502,
       "<html>\r\n<head><title>502 Bad Gateway</title></head>\r\n<body>\r\n<center><h1>502 Bad Gateway</h1></center>"
       "\r\n<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n",
       "text/html"},
      {"status with a chosen body", statusWithBody, 500, R"({"errorCode":"0","content":{}})", "application/json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server->faultNext("withdrawOffer", c.fault);
    auto faulted = withdraw();
    ASSERT_TRUE(faulted);
    EXPECT_EQ(faulted->status, c.status);
    EXPECT_EQ(faulted->body, c.body);
    EXPECT_EQ(faulted->get_header_value("Content-Type").rfind(c.type, 0), 0u) << faulted->get_header_value("Content-Type");
    EXPECT_EQ(withdrawn, 0) << "the faulted reply did not do the work";
  }
  auto done = withdraw();
  ASSERT_TRUE(done);
  EXPECT_EQ(jsonOf(done)["errorCode"].asString(), "0");
  EXPECT_EQ(withdrawn, 1) << "the next reply is the route's own again";
}

TEST_F(FaultedRouteTest, AFaultComesBeforeAScriptedReplyAndLeavesItForTheNextRequest) {
  server->script("withdrawOffer", Reply::text("scripted"));
  loopback::ReplyFault code;
  code.errorCode = "9";
  server->faultNext("withdrawOffer", code);
  auto first = withdraw();
  auto second = withdraw();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(jsonOf(first)["errorCode"].asString(), "9");
  EXPECT_EQ(second->body, "scripted");
  EXPECT_EQ(withdrawn, 0);
}

TEST_F(FaultedRouteTest, TheSessionEndingHeaderKeepsTheRoutesAnswer) {
  loopback::ReplyFault logout;
  logout.logoutMessage = "您的账号已在其他设备登录";
  server->faultNext("withdrawOffer", logout);
  auto reply = withdraw();
  ASSERT_TRUE(reply);
  EXPECT_EQ(jsonOf(reply)["errorCode"].asString(), "0");
  EXPECT_FALSE(reply->get_header_value("CONTENT_HEAD").empty());
  EXPECT_EQ(withdrawn, 1) << "the header comes with the answer the route gave";
}

// The company's own services behind the same faults.
class FaultedServiceTest : public LoopbackServerTest {
 protected:
  loopback::ServerOptions options() override { return loopback::ServerOptions(); }
  void SetUp() override {
    app.userName = "zhangsan";
    LoopbackServerTest::SetUp();
    loopback::installCompanyServices(*server);
  }
  std::string offerState() {
    auto reply = postSealed("getCarInfo", "id=C1011", fetchToken());
    return reply ? jsonOf(reply)["errorCode"].asString() + " " + jsonOf(reply)["errorMsg"].asString() : "no reply";
  }
};

TEST_F(FaultedServiceTest, AWithdrawalThatFailedLeavesTheOfferOnTheBoard) {
  ASSERT_EQ(offerState(), "0 ");
  loopback::ReplyFault code;
  code.errorCode = "1";
  code.errorMessage = "系统繁忙";
  server->faultNext("deleteCarInfo", code);
  loopback::ReplyFault status;
  status.status = 500;
  server->faultNext("deleteCarInfo", status);
  for (int i = 0; i < 2; ++i) {
    auto failed = postSealed("deleteCarInfo", "id=C1011", fetchToken());
    ASSERT_TRUE(failed);
    EXPECT_EQ(offerState(), "0 ") << "the offer is still there after failed withdrawal " << i + 1;
  }
  auto done = postSealed("deleteCarInfo", "id=C1011", fetchToken());
  ASSERT_TRUE(done);
  EXPECT_EQ(jsonOf(done)["errorCode"].asString(), "0");
  EXPECT_EQ(offerState(), "1 该信息不存在或已撤回");
}
