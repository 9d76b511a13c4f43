// The simulator's hand on the embedded server, against a real loopback
// server and the real HTTP client: faults and files for the next reply,
// held replies arriving in the order they are released, delays that end
// when the clock has moved, and the request log without secrets.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/PercentEncoding.h"
#include "foundation/Sandbox.h"
#include "net/HttpClient.h"
#include "server/Server.h"
#include "tests/support/LaunchedApp.h"
#include "testing/AppHarness.h"
#include "tools/sim/ServerControls.h"

namespace {

using kit::testing::AppHarness;

// Runs a loopback server with ServerControls on top and sends it real requests. A test first sets
// a hold, delay or fault for a message name, then calls get, then pumps the harness until the
// reply has arrived or is held. The reply's callback adds one entry to each of the four lists, so
// one index stands for the same reply in all of them. The log tests at the end need no server and
// work on records filled in by hand.
class ServerControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer();
    // Ends the set-up when the server did not start, since the next line dereferences the pointer.
    ASSERT_TRUE(server);
    controls = std::make_unique<ServerControls>(*server);
  }

  // GET of a path; the reply's status and body land in order of arrival.
  void get(const std::string& path) {
    kit::HttpRequest request(kit::HttpMethod::Get, server->baseUrl(loopback::ListenerKind::Outer) + path);
    request.timeoutSeconds = 10;
    // The reply comes after get has returned, so the path is captured by value. The fixture is
    // captured by pointer and has to outlive the request.
    kit::HttpClient::shared().start(request, [this, path](const kit::HttpResponse& r) {
      arrived.push_back(path);
      statuses.push_back(r.statusCode);
      bodies.emplace_back(r.body.begin(), r.body.end());
      // A missing header is stored as an empty string and not skipped, which keeps this list in
      // step with the other three.
      sessionHeads.push_back(r.headers.get("CONTENT_HEAD").value_or(""));
    });
  }
  bool waitForReplies(std::size_t count) {
    return AppHarness::shared().pumpUntil([&] { return arrived.size() >= count; }, 10);
  }
  // The server has the request and holds its reply.
  bool waitHeld(std::size_t count) {
    return AppHarness::shared().pumpUntil([&] { return controls->heldReplies() >= count; }, 10);
  }

  std::unique_ptr<loopback::Server> server;
  // Built on the server above and declared after it, so it is destroyed first and does not outlive
  // what it controls.
  std::unique_ptr<ServerControls> controls;
  std::vector<std::string> arrived;
  std::vector<int> statuses;
  std::vector<std::string> bodies;
  std::vector<std::string> sessionHeads;
};

constexpr const char* kIcon = "/static/appicon/kaoqin.png";
constexpr const char* kAdvert = "/advert/pictures/spring.png";

TEST_F(ServerControlsTest, HeldRepliesArriveInTheOrderTheyAreReleased) {
  controls->hold("files");
  controls->hold("advert/files");
  get(kIcon);
  // Waiting until the first reply is held fixes the order in which the server got the requests.
  // Without it, the reversed arrival below could be mere chance.
  ASSERT_TRUE(waitHeld(1));
  get(kAdvert);
  ASSERT_TRUE(waitHeld(2));
  EXPECT_TRUE(arrived.empty()) << "both replies wait";

  // The later request is released first. One reply must still be held afterwards, so a release
  // lets go only the name it was given.
  EXPECT_EQ(controls->release("advert/files"), "");
  ASSERT_TRUE(waitForReplies(1));
  EXPECT_EQ(arrived, (std::vector<std::string>{kAdvert})) << "the one let go first arrives first";
  EXPECT_EQ(controls->heldReplies(), 1u);
  EXPECT_EQ(controls->release("files"), "");
  ASSERT_TRUE(waitForReplies(2));
  EXPECT_EQ(arrived, (std::vector<std::string>{kAdvert, kIcon}));
  EXPECT_EQ(statuses, (std::vector<int>{200, 200}));
  EXPECT_NE(controls->release("files").find("no reply to files is held"), std::string::npos);
}

TEST_F(ServerControlsTest, ADelayedReplyWaitsUntilTheClockHasMovedPastItsRequest) {
  controls->delay("files", 2);
  AppHarness::shared().advance(5);
  EXPECT_FALSE(controls->nextDelayDue()) << "the time counts from the request";
  // Taken just before the request. The exact comparison with sent + 2 relies on the clock standing
  // still until the server has the request.
  const double sent = kit::Clock::nowSeconds();
  get(kIcon);
  ASSERT_TRUE(waitHeld(1));
  ASSERT_TRUE(controls->nextDelayDue());
  EXPECT_DOUBLE_EQ(*controls->nextDelayDue(), sent + 2);
  AppHarness::shared().advance(1.5);
  // The controls are told the new time explicitly. At 1.5 of 2 seconds the reply must stay held;
  // the next 0.5 brings the clock to exactly 2, which already counts as due.
  controls->clockReached(kit::Clock::nowSeconds());
  EXPECT_EQ(controls->heldReplies(), 1u) << "not yet due";
  AppHarness::shared().advance(0.5);
  controls->clockReached(kit::Clock::nowSeconds());
  ASSERT_TRUE(waitForReplies(1));
  EXPECT_EQ(statuses.front(), 200);
  EXPECT_FALSE(controls->nextDelayDue());
}

TEST_F(ServerControlsTest, FaultsAndFilesChangeOnlyTheNextReply) {
  const std::filesystem::path file = kit::Sandbox::tmp() / "broken.json";
  // The JSON breaks off after its last key, so the test also shows that a file is sent as it is
  // and not parsed first.
  std::ofstream(file) << "{\"errorCode\":\"0\",\"content\":";
  // Four changes for one name line up and are used one per reply, in the order they were set:
  // status, error code, file, drop. The fifth reply finds none left.
  EXPECT_EQ(controls->failWithStatus("files", 503), "");
  EXPECT_EQ(controls->failWithErrorCode("files", 7, "系统维护中"), "");
  EXPECT_EQ(controls->replyWithFile("files", file), "");
  EXPECT_EQ(controls->drop("files"), "");
  // The unreadable file is refused at once and must not join the line, or the fifth reply would
  // not be the picture.
  EXPECT_NE(controls->replyWithFile("files", kit::Sandbox::tmp() / "missing.json").find("cannot read"),
            std::string::npos);
  // Each reply is awaited before the next request goes out, so the position in the lists is also
  // the number of the request.
  for (int i = 0; i < 5; ++i) {
    get(kIcon);
    ASSERT_TRUE(waitForReplies(static_cast<std::size_t>(i + 1)));
  }
  // The error code and the file come with a normal 200; only the first change alters the status. A
  // dropped connection is seen by the client as status 0.
  EXPECT_EQ(statuses, (std::vector<int>{503, 200, 200, 0, 200})) << "the drop gives no reply at all";
  EXPECT_NE(bodies[0].find("<title>503 Service Unavailable</title>"), std::string::npos) << bodies[0];
  EXPECT_EQ(bodies[0].find("PNG"), std::string::npos) << "the status comes with an error page, not the picture";
  EXPECT_EQ(bodies[1], R"({"errorCode":"7","errorMsg":"系统维护中"})");
  EXPECT_EQ(bodies[2], "{\"errorCode\":\"0\",\"content\":");
  // A PNG file starts with one byte that is not a letter, followed by the letters PNG, hence the
  // offset of 1.
  EXPECT_EQ(bodies[4].substr(1, 3), "PNG") << "the fifth is the picture again";
  // The size is asserted first because the fourth record is read by index. It is the request whose
  // reply was dropped, and the server logs it all the same.
  const auto records = server->requests().named("files");
  ASSERT_GE(records.size(), 5u);
  EXPECT_TRUE(records[3].dropped);
  EXPECT_FALSE(records.back().dropped);

  controls->endSession("files", "您的账号已在其他设备登录");
  get(kIcon);
  ASSERT_TRUE(waitForReplies(6));
  EXPECT_EQ(statuses.back(), 200);
  // The header travels percent-encoded, as its text is not ASCII. The reply itself stays a normal
  // 200, so the header alone carries the end of the session.
  EXPECT_EQ(kit::percentDecode(sessionHeads.back()).value_or(""), "0000#您的账号已在其他设备登录");
  EXPECT_EQ(sessionHeads[4], "") << "only the faulted reply ends the session";
}

TEST_F(ServerControlsTest, AFileCanComeWithAStatus) {
  const std::filesystem::path file = kit::Sandbox::tmp() / "busy.json";
  std::ofstream(file) << R"({"errorCode":"0","content":{}})";
  // The third argument sets the status. Left out, as in the test before, the file comes with 200.
  EXPECT_EQ(controls->replyWithFile("files", file, 500), "");
  get(kIcon);
  ASSERT_TRUE(waitForReplies(1));
  EXPECT_EQ(statuses.front(), 500);
  EXPECT_EQ(bodies.front(), R"({"errorCode":"0","content":{}})") << "the chosen body, not the error page";
}

TEST(ServerControlsLog, MasksKeysPasswordsAndTokensByName) {
  // The pairs mark the limits of the rule: veriCode and smsCode are secret but typeCode and
  // errorCode are not, and appKey is while keyword is not. Matching on a bare "code" or "key"
  // would fail here.
  const std::pair<const char*, bool> names[] = {
      {"password", true},   {"passWord", true},  {"newPwd", true},     {"paraWantToken", true},
      {"randomToken", true}, {"randomNum", true}, {"appKey", true},     {"secret", true},
      {"veriCode", true},  {"smsCode", true},   {"userName", false},  {"typeCode", false},
      {"errorCode", false}, {"keyword", false},  {"mobile", false},    {"sign", true},
  };
  for (const auto& [name, secret] : names) EXPECT_EQ(ServerControls::isSecretName(name), secret) << name;

  loopback::RecordedRequest record;
  record.sequence = 4;
  record.method = "POST";
  record.messageName = "unionLogin1";
  record.userName = "zhangsan";
  record.token = "T0K3N";
  // The token, the sealed text and the query are filled in although the expected line shows none
  // of them. With a message name and parameters, the line is built from those, and only the
  // password's value is masked.
  record.sealedText = "userName=zhangsan&password=Demo%402026&token=T0K3N";
  record.query = "encrypt=abc&checksum=def";
  record.params = kit::Value::dictionary({{"userName", "zhangsan"}, {"password", "Demo@2026"}});
  record.replyStatus = 200;
  const std::string line = ServerControls::describe(record);
  EXPECT_EQ(line, R"(#4 outer POST unionLogin1 user=zhangsan {"userName":"zhangsan","password":"***"} -> 200)");

  // Without a message name the line falls back to path and query. The value of secret is replaced
  // in place, and the order of the pairs is kept.
  loopback::RecordedRequest plain;
  plain.sequence = 5;
  plain.method = "GET";
  plain.path = "/sns/oauth2/access_token";
  plain.query = "appid=wx5f&secret=3b8e&code=0a1b&grant_type=authorization_code";
  plain.replyStatus = 200;
  EXPECT_EQ(ServerControls::describe(plain),
            "#5 outer GET /sns/oauth2/access_token ?appid=wx5f&secret=***&code=0a1b&grant_type=authorization_code "
            "-> 200");
}

}  // namespace
