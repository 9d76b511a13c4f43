// The demo data follows the server that runs it: addresses in text replies
// name this server's listeners, the files they point at are served (and
// nothing outside their folder), an employee may have replies of their own,
// a taken port gives way when asked to, and a long-running record keeps
// only its latest requests.
#include <fstream>
#include <regex>
#include <sstream>

#include "ServerTestSupport.h"
#include "server/CompanyServices.h"
#include "server/DemoFiles.h"

namespace {

using loopback::ListenerKind;
using loopback::RecordedRequest;
using loopback::Reply;
using servertest::jsonOf;
using servertest::LoopbackServerTest;

class DemoAddresses : public LoopbackServerTest {
 protected:
  loopback::ServerOptions options() override {
    loopback::ServerOptions o;
    o.https = false;
    o.dataFolder = kit::Sandbox::tmp() / "demo";
    std::filesystem::create_directories(o.dataFolder / "files" / "static");
    std::filesystem::create_directories(o.dataFolder / "users" / "wangwu");
    std::ofstream(o.dataFolder / "files" / "static" / "icon@3x.png", std::ios::binary) << "\x89PNG-bytes";
    std::ofstream(o.dataFolder / "secret.json") << R"({"errorCode":"0"})";
    std::ofstream(o.dataFolder / "getUserInfo.json")
        << R"({"errorCode":"0","content":{"realName":"张三","userIcon":"{outer}/upload/head/zhangsan.png"}})";
    std::ofstream(o.dataFolder / "users" / "wangwu" / "getUserInfo.json")
        << R"({"errorCode":"0","content":{"realName":"王五","page":"{server}/news/1.html","inner":"{inner}"}})";
    std::ofstream(o.dataFolder / "users.json") << R"({"users":{"wang\"wu\\bj":"wangwu","evil":"../.."}})";
    return o;
  }
  void SetUp() override {
    LoopbackServerTest::SetUp();
    loopback::installCompanyServices(*server);
    server->seedSession("wang\"wu\\bj", "K3yWangW");
    server->seedSession("evil", "K3yEvil0");
  }

  kit::Value userInfoAs(const std::string& user, const std::string& key) {
    servertest::App as;
    as.userName = user;
    as.sessionKey = key;
    const std::string token = fetchToken();
    auto c = client();
    auto result = c.Post("/kloMobile/getUserInfo?", as.headers(), as.seal("userName=" + user, token),
                         "application/x-www-form-urlencoded");
    return jsonOf(result);
  }
};

TEST_F(DemoAddresses, TextRepliesNameThisServersListeners) {
  const kit::Value mine = userInfoAs(app.userName, app.sessionKey);
  EXPECT_EQ(mine["content"]["userIcon"].asString(), server->baseUrl(ListenerKind::Outer) + "/upload/head/zhangsan.png");
  const kit::Value own = userInfoAs("wang\"wu\\bj", "K3yWangW");
  EXPECT_EQ(own["content"]["realName"].asString(), "王五") << "the employee's own reply wins";
  EXPECT_EQ(own["content"]["page"].asString(), server->baseUrl(ListenerKind::Outer) + "/news/1.html");
  EXPECT_EQ(own["content"]["inner"].asString(), server->baseUrl(ListenerKind::Inner));
  EXPECT_EQ(userInfoAs("evil", "K3yEvil0")["content"]["realName"].asString(), "张三")
      << "a folder name that leaves the data folder is no folder";

  // The same reply through the inner listener names the inner one as "{server}".
  server->script("plain", Reply::text("at {server}"));
  server->route("GET", "/plain", [this](const loopback::HttpRequest&, RecordedRequest& record) {
    record.messageName = "plain";
    return *server->scripts().take("plain");
  });
  auto inner = client(ListenerKind::Inner).Get("/plain");
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->body, "at " + server->baseUrl(ListenerKind::Inner));
}

TEST_F(DemoAddresses, TheFilesAreServedAndNothingOutsideTheirFolder) {
  auto c = client();
  auto icon = c.Get("/static/icon@3x.png");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->status, 200);
  EXPECT_EQ(icon->body, "\x89PNG-bytes");
  EXPECT_EQ(icon->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(c.Get("/static/missing.png")->status, 404);

  const std::pair<const char*, bool> paths[] = {
      {"static/appicon/kaoqin@3x.png", true}, {"news/detail/1001.html", true}, {"static/../secret.json", false},
      {"static/.hidden.png", false},          {"static//a.png", false},        {"static/a b.png", false},
      {"static/a.png/", false},               {"", false},
  };
  for (const auto& [path, safe] : paths) EXPECT_EQ(loopback::DemoFiles::isSafePath(path), safe) << path;
  EXPECT_EQ(c.Get("/static/%2e%2e/secret.json")->status, 404);
}

TEST(ServerPorts, ATakenPortGivesWayOnlyWhenAsked) {
  loopback::ServerOptions first;
  first.https = false;
  loopback::Server holder(first);
  ASSERT_TRUE(holder.start());
  const int taken = holder.port(ListenerKind::Outer);

  loopback::ServerOptions strict = first;
  strict.outerPort = taken;
  loopback::Server refused(strict);
  std::string error;
  EXPECT_FALSE(refused.start(&error));
  EXPECT_FALSE(error.empty());

  loopback::ServerOptions giving = strict;
  giving.fallBackToFreePort = true;
  loopback::Server moved(giving);
  ASSERT_TRUE(moved.start(&error)) << error;
  EXPECT_NE(moved.port(ListenerKind::Outer), taken);
  EXPECT_NE(moved.port(ListenerKind::Outer), 0);

  const std::pair<const char*, int> addresses[] = {
      {"http://127.0.0.1:18080", 18080}, {"http://127.0.0.1:18080/", 18080}, {"127.0.0.1:18443", 18443},
      {"http://[::1]:8080/x", 8080},    {"http://[::1]/x", 0},              {"http://host", 0},
      {"http://host:99999", 0},         {"http://host:80a", 0},
  };
  for (const auto& [address, port] : addresses) EXPECT_EQ(loopback::portOf(address), port) << address;
}

TEST(ServerRecord, ALimitedRecordKeepsTheLatestAndGoesOnNumbering) {
  loopback::RequestLog log;
  log.setLimit(3);
  for (int i = 0; i < 5; ++i) {
    RecordedRequest r;
    r.messageName = "m" + std::to_string(i);
    log.add(r);
  }
  const auto kept = log.all();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept.front().messageName, "m2");
  EXPECT_EQ(kept.front().sequence, 3u);
  EXPECT_EQ(kept.back().sequence, 5u);
  EXPECT_FALSE(log.last("m0"));
}

}  // namespace

namespace {

// Every address the shipped demo data names on this server points at a file
// it serves, and none is fixed to a port.
TEST(ShippedDemoData, EveryAddressFollowsTheServerAndNamesAFileItHas) {
  const auto data = loopback::ServerOptions::defaultDataFolder();
  const std::regex address(R"(\{(?:outer|inner|server)\}/((?:static|upload|news)/[^"?]+))");
  const std::regex fixed(R"(https?://127\.0\.0\.1:\d+)");
  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    EXPECT_FALSE(std::regex_search(body, fixed)) << entry.path() << " names a fixed port";
    for (std::sregex_iterator it(body.begin(), body.end(), address), end; it != end; ++it) {
      ++seen;
      EXPECT_TRUE(std::filesystem::is_regular_file(data / "files" / (*it)[1].str()))
          << entry.path() << " points at " << (*it)[1] << ", which the server does not have";
    }
  }
  EXPECT_GT(seen, 0) << "the demo data names no file at all";
}

}  // namespace
