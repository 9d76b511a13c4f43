// The numbered requests and the head-image upload on the loopback server:
// the sign-in key of getRandomNum, the body forms each message takes, the
// multipart parts, scripted replies and the demo data read by the app's
// own parsers.
#include <filesystem>
#include <string>
#include <vector>

#include "ServerTestSupport.h"
#include "core/AnalyticalData.h"
#include "server/numbered/MultipartParts.h"
#include "server/numbered/NumberedRequests.h"

using kit::Value;
using loopback::NumberedRequests;
using loopback::Reply;
using servertest::jsonOf;
using servertest::percentEncode;

namespace {

class NumberedServer : public servertest::LoopbackServerTest {
 protected:
  void SetUp() override {
    LoopbackServerTest::SetUp();
    NumberedRequests::install(*server);
  }

  // The sign-in form: the DES text, no token, no checksum, then the account
  // as typed, the device and the tail the request object appends.
  std::string loginForm(const std::string& plain, const std::string& key, const std::string& typed) const {
    return "encrypt=" + percentEncode(servertest::desBase64(plain, key)) + "&userName=" + typed +
           "&equipNo=" + app.equipNo + "&userName=" + app.userName + "&equipNo=" + app.equipNo;
  }
  std::optional<loopback::RecordedRequest> last(const std::string& name) { return server->requests().last(name); }
};

}  // namespace

TEST_F(NumberedServer, GetRandomNumHandsOutAKeyThatOpensTheUsersSignIn) {
  auto reply = postForm("getRandomNum", "userName=lina&equipNo=" + app.equipNo);
  ASSERT_TRUE(reply);
  const Value json = jsonOf(reply);
  EXPECT_EQ(json["errorCode"], Value("0"));
  const std::string key = json["content"]["randomNum"].asString();
  ASSERT_GE(key.size(), 8u);
  EXPECT_EQ(server->sessions().keyFor("lina"), key);
  auto keyRecord = last("getRandomNum");
  ASSERT_TRUE(keyRecord);
  EXPECT_EQ(keyRecord->details["form"], Value("plain"));
  EXPECT_EQ(keyRecord->userName, "lina");
  EXPECT_EQ(keyRecord->params, Value::dictionary({{"userName", "lina"}, {"equipNo", app.equipNo}}));

  server->script("unionLogin1", Reply::success(Value::dictionary({{"realName", "李娜"}})));
  const std::string plain = "userName=lina&password=pw%21&equipNo=" + app.equipNo;
  auto login = postForm("unionLogin1", loginForm(plain, key, "lina"));
  ASSERT_TRUE(login);
  EXPECT_EQ(jsonOf(login)["content"]["realName"], Value("李娜"));
  auto opened = last("unionLogin1");
  ASSERT_TRUE(opened);
  EXPECT_FALSE(opened->refused) << opened->reason;
  EXPECT_EQ(opened->details["form"], Value("loginSealed"));
  EXPECT_EQ(opened->sealedText, plain);
  EXPECT_EQ(opened->params["password"], Value("pw%21")) << "pairs are kept as sent";
  EXPECT_EQ(opened->userName, "lina");
  // Both names twice, as the request object sends them.
  EXPECT_EQ(opened->details["fields"].count(), 5u);

  // A new attempt gets a new key; the old one no longer opens.
  auto again = jsonOf(postForm("getRandomNum", "userName=lina&equipNo=" + app.equipNo));
  const std::string second = again["content"]["randomNum"].asString();
  EXPECT_NE(second, key);
  auto stale = postForm("unionLogin1", loginForm(plain, key, "lina"));
  ASSERT_TRUE(stale);
  EXPECT_EQ(jsonOf(stale)["errorCode"], Value("1"));
  EXPECT_TRUE(last("unionLogin1")->refused);
}

TEST_F(NumberedServer, EachMessageTakesOnlyTheBodyFormsItIsSentIn) {
  const std::string token = fetchToken();
  struct Case {
    const char* name;
    std::string body;
    bool refused;
  } cases[] = {
      {"getRandomNum", "userName=lina&equipNo=E", false},  // not alice: a key would replace her session
      {"getRandomNum", "", true},
      {"getRandomNum", "equipNo=E", true},
      {"unionLogin1", loginForm("userName=alice&password=p", app.sessionKey, "alice"), false},
      {"unionLogin1", "userName=alice&password=p", true},
      {"unionLogin1", loginForm("userName=alice", "wrongKey", "alice"), true},
      {"unionLogin1", loginForm("userName=alice", app.sessionKey, "nobody"), true},
      {"getValidateMessge", loginForm("userName=alice", app.sessionKey, "alice"), false},
      {"unionLogin", loginForm("userName=alice&veriCode=1", app.sessionKey, "alice"), false},
      {"login", "userName=alice&password=p", false},
      {"currentDate", "", false},
      {"version", app.seal("type=iphone", token), false},
      {"version", app.seal("type=iphone", token), true},  // the token was spent
      {"version", "type=iphone", true},
      {"kaoqing", loginForm("userName=alice", app.sessionKey, "alice"), true},
  };
  for (const char* name : {"unionLogin1", "getValidateMessge", "unionLogin", "login", "currentDate", "version"})
    server->script(name, Reply::success(Value::dictionary()), loopback::ScriptMode::Sticky);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " <- " + c.body);
    auto reply = postForm(c.name, c.body);
    ASSERT_TRUE(reply);
    auto record = last(c.name);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->refused, c.refused) << record->reason;
    EXPECT_EQ(jsonOf(reply)["errorCode"], Value(c.refused ? "1" : "0"));
  }
}

TEST_F(NumberedServer, RequestsWithoutIdentityHeadersAreRefused) {
  auto c = client();
  auto reply = c.Post("/kloMobile/getRandomNum?", "userName=alice&equipNo=E", "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  EXPECT_EQ(jsonOf(reply)["errorCode"], Value("1"));
  EXPECT_TRUE(last("getRandomNum")->refused);
  EXPECT_EQ(server->sessions().keyFor("alice"), app.sessionKey) << "no key was handed out";
}

TEST_F(NumberedServer, AScriptedReplyWinsAlsoForTheKey) {
  server->script("getRandomNum", Reply::error("服务器繁忙"));
  auto reply = postForm("getRandomNum", "userName=alice&equipNo=E");
  EXPECT_EQ(jsonOf(reply)["errorMsg"], Value("服务器繁忙"));
  EXPECT_EQ(server->sessions().keyFor("alice"), app.sessionKey);
}

TEST_F(NumberedServer, TheUploadIsReadIntoItsParts) {
  const std::string picture = std::string("\x89PNG\r\n\x1a\n\0\r\n--AaB03", 17);
  const std::string body = "--AaB03x\r\nContent-Disposition: form-data; name=\"userName\"\r\n\r\nalice\r\n"
                           "--AaB03x\r\nContent-Disposition: form-data; name=\"file\"; filename=\"icon.png\"\r\n"
                           "Content-Type: image/png\r\n\r\n" +
                           picture + "\r\n--AaB03x--";
  server->script(NumberedRequests::kUploadMessage, Reply::success(Value::dictionary({{"userIcon", "u.png"}})));
  auto c = client();
  auto reply = c.Post(NumberedRequests::kUploadPath, app.headers(), body, "multipart/form-data; boundary=AaB03x");
  ASSERT_TRUE(reply);
  EXPECT_EQ(jsonOf(reply)["content"]["userIcon"], Value("u.png"));
  auto record = last(NumberedRequests::kUploadMessage);
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  EXPECT_EQ(record->userName, "alice");
  EXPECT_EQ(record->identity.ERP, "alice");
  const Value& parts = record->details["parts"];
  ASSERT_EQ(parts.count(), 2u);
  EXPECT_EQ(parts[0]["value"], Value("alice"));
  EXPECT_EQ(parts[1]["fileName"], Value("icon.png"));
  EXPECT_EQ(parts[1]["data"], Value(kit::bytesOf(picture)));
}

TEST(MultipartParts, MalformedBodiesAreRefusedWithAReason) {
  const std::string good = "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--b--";
  struct Case {
    const char* name;
    std::string body;
    bool ok;
  } cases[] = {
      {"well formed", good, true},
      {"CRLF after the close", good + "\r\n", true},
      {"truncated before the close", good.substr(0, good.size() - 5), false},
      {"cut inside the headers", "--b\r\nContent-Disposition: form-da", false},
      {"no leading boundary", "junk" + good, false},
      {"bytes after the close", good + "trailing", false},
      {"no disposition", "--b\r\nContent-Type: text/plain\r\n\r\n1\r\n--b--", false},
      {"unnamed part", "--b\r\nContent-Disposition: form-data\r\n\r\n1\r\n--b--", false},
      {"header line without colon", "--b\r\nbroken\r\n\r\n1\r\n--b--", false},
      {"empty body", "", false},
  };
  for (const Case& c : cases) {
    std::vector<loopback::MultipartParts::Part> parts;
    std::string reason;
    EXPECT_EQ(loopback::MultipartParts::parse(c.body, "b", parts, reason), c.ok) << c.name;
    if (!c.ok) {
      EXPECT_FALSE(reason.empty()) << c.name;
    }
  }
  EXPECT_EQ(loopback::MultipartParts::boundaryOf("multipart/form-data; boundary=AaB03x"), "AaB03x");
  EXPECT_EQ(loopback::MultipartParts::boundaryOf("Multipart/Form-Data; boundary=\"q r\""), "q r");
  EXPECT_EQ(loopback::MultipartParts::boundaryOf("application/json"), std::nullopt);
  EXPECT_EQ(loopback::MultipartParts::boundaryOf("multipart/form-data"), std::nullopt);
}

TEST_F(NumberedServer, ABrokenUploadIsRefusedAndRecorded) {
  auto c = client();
  auto truncated = c.Post(NumberedRequests::kUploadPath, app.headers(),
                          "--AaB03x\r\nContent-Disposition: form-data; name=\"userName\"\r\n\r\nalice",
                          "multipart/form-data; boundary=AaB03x");
  ASSERT_TRUE(truncated);
  EXPECT_EQ(truncated->status, 400);
  EXPECT_TRUE(last(NumberedRequests::kUploadMessage)->refused);
  auto untyped = c.Post(NumberedRequests::kUploadPath, app.headers(), "x", "text/plain");
  ASSERT_TRUE(untyped);
  EXPECT_EQ(untyped->status, 400);
}

namespace {

class NumberedDemoData : public NumberedServer {
 protected:
  loopback::ServerOptions options() override {
    loopback::ServerOptions options;
    options.dataFolder = loopback::ServerOptions::defaultDataFolder();
    return options;
  }
};

}  // namespace

TEST_F(NumberedDemoData, EveryNumberedReplyIsServedAndReadsCleanlyWithItsParser) {
  using Parse = AnalyticalData::Result (AnalyticalData::*)(const Value&) const;
  using A = AnalyticalData;
  struct Case {
    const char* name;
    Parse parse;
    bool list;
  } cases[] = {
      {"login", &A::AnalyticalDataWithLoginInDictionary, false},
      {"unionLogin1", &A::AnalyticalDataWithNewLoginInDictionary, false},
      {"getValidateMessge", &A::AnalyticalDataWithGetNumberInDictionary, false},
      {"unionLogin", &A::AnalyticalDataWithNewLoginOneInDictionary, false},
      {"menu", &A::AnalyticalDataWithHomeDictionary, false},
      {"currentDate", &A::AnalyticalDataWithSDakaDictionary, false},
      {"daKaLog", &A::AnalyticalDataWithDakaDictionary, false},
      {"kaoqing", &A::AnalyticalDataWithDaKaRecordDictionary, true},
      {"opinionFeedback", &A::AnalyticalDataWithFeedbackDictionary, false},
      {"version", &A::AnalyticalDataWithreviewUpdateDictionary, false},
      {"boundAccount", &A::AnalyticalDataWithBindingFuLiJuanDictionary, false},
      {"getKtaccount", &A::AnalyticalDataWithcheckBindingFuLiJuanDictionary, false},
      {"grantCoupon", &A::AnalyticalDataWithgetFuLiJuanDictionary, false},
      {"residualAmount", &A::AnalyticalDataWithbalanceFuLiJuanDictionary, false},
      {"getUserList", &A::AnalyticalDataWithaddressListDictionary, true},
      {"getUserInfo", nullptr, false},  // the app drops this reply
      {"todoIndex", &A::AnalyticalDataWithInformaitonListDictionary, true},
      {"getNewMbox", &A::AnalyticalDataWithInformaitonListDictionary, true},
      {"getMboxList", &A::AnalyticalDataWithNewsListDictionary, true},
      {"daKaTime", &A::AnalyticalDataWithDaKaTimeInDictionary, false},
      {NumberedRequests::kUploadMessage, &A::AnalyticalDataWithupUserIconeDictionary, false},
  };
  // Every message but getRandomNum, whose key is made afresh, and the upload.
  ASSERT_EQ(std::size(cases), NumberedRequests::messageNames().size() - 1 + 1);
  const AnalyticalData an;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto demo = server->demoData().find(c.name);
    ASSERT_TRUE(demo) << "no demo reply";
    const Value reply = Value::fromJSON(demo->body);
    ASSERT_TRUE(reply.isDictionary());
    EXPECT_EQ(reply["errorCode"], Value("0"));
    if (!c.parse) continue;
    auto records = (an.*c.parse)(reply);
    ASSERT_TRUE(records);
    ASSERT_FALSE(records->empty());
    const Parameter& first = records->front();
    EXPECT_FALSE(first.errorMsg.has_value()) << "a success record";
    const bool onlyCode = c.parse == &A::AnalyticalDataWithFeedbackDictionary ||
                          c.parse == &A::AnalyticalDataWithBindingFuLiJuanDictionary;
    Parameter bare;
    bare.errorCode = first.errorCode;
    EXPECT_EQ(first == bare, onlyCode) << "the record carries its endpoint's fields";
    if (c.list) {
      EXPECT_GE(records->size(), 2u) << "a list worth showing";
    }
  }

  // Served as the app sends them: an empty body for the clock-in time.
  auto served = postForm("currentDate", "");
  ASSERT_TRUE(served);
  EXPECT_EQ(jsonOf(served)["content"]["serverDate"], Value("2026-01-05 08:52:31"));
}
