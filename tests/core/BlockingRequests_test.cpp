// The two blocking request styles against the loopback server: the
// synchronous sealed request and the POST that waits on the run loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "core/AsynURLConnection.h"
#include "core/KTLOSynRequest.h"
#include "core/PublicMethods.h"
#include "core/UTF8Transcoding.h"
#include "foundation/RunLoop.h"
#include "foundation/UserDefaults.h"
#include "net/HttpRequest.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"
#include "testing/UiDriver.h"
#include "ui/AlertView.h"
#include "ui/Application.h"

using kit::Value;
using kit::testing::UiDriver;
using loopback::Reply;

namespace {

// The fixture signs in with these three values and the expectations compare against them. The
// expected sealed texts below also spell out "userName=alice" literally, so a new name here must
// be changed there too.
constexpr const char* kUser = "alice";
constexpr const char* kSessionKey = "k3y0fAlice";
constexpr const char* kEquipNo = "EQUIP-0001";

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

class BlockingRequests : public testsupport::SignedInAppTest {
 protected:
  BlockingRequests() : SignedInAppTest(kUser, kSessionKey, kEquipNo) {}

  std::string base() const { return server->baseUrl(loopback::ListenerKind::Outer); }
  // Builds the dictionary that the KTLOSynRequest calls take; tests that need more, such as
  // timeoutInterval or paraString, set it on the returned value. The order inside requestDict
  // matters, because the sealed text is expected as userName first and month second.
  Value synParameters(const std::string& method, const std::string& token) {
    return Value::dictionary({{"baseUrl", base()},
                              {"messageName", "hr/getOvertimeInfo"},
                              {"requestMethod", method},
                              {"token", token},
                              {"requestDict", Value::dictionary({{"userName", kUser}, {"month", "2026-01"}})}});
  }
  // A prepared body as the callers of AsynURLConnection seal it.
  std::string sealedBody(const std::string& pairs) {
    // The pairs are sealed under a token issued at this moment, and userName and equipNo follow in
    // clear. Another call takes another token, so a test that compares the body must keep the
    // string it sent.
    return *PublicMethods::DESAndMD5_token(pairs, server->tokens().issue()) + "&userName=" + kUser +
           "&equipNo=" + kEquipNo;
  }
};

}  // namespace

TEST_F(BlockingRequests, SynPostSendsTheSealedPairsAndAnswersTheReply) {
  // The reply has to be scripted first: the call below blocks this thread until the answer is in.
  server->script("hr/getOvertimeInfo", Reply::success(Value::dictionary({{"hours", 3}})));
  const std::string token = server->tokens().issue();
  const Value reply = KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(synParameters("post", token));
  EXPECT_EQ(reply["content"]["hours"], Value(3));

  auto record = server->requests().last("hr/getOvertimeInfo");
  // Stops the test here when nothing was recorded, since the lines below dereference the record.
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  EXPECT_EQ(record->method, "POST");
  // The token travels inside the sealed text as its last pair, after the requestDict pairs in
  // their given order.
  EXPECT_EQ(record->sealedText, "userName=alice&month=2026-01&token=" + token);
  // The same pairs and token seal to the same text, so the whole body can be rebuilt and compared.
  // The token is passed apart from the pairs, and the sealing itself appends it.
  EXPECT_EQ(record->body, *PublicMethods::DESAndMD5_token("userName=alice&month=2026-01", token) +
                              "&userName=alice&equipNo=" + kEquipNo);
  EXPECT_EQ(record->userName, kUser);
  EXPECT_EQ(record->equipNo, kEquipNo);
  EXPECT_EQ(record->identity.ERP, kUser);
  EXPECT_EQ(record->identity.OSInfo, "iOS");
  EXPECT_EQ(record->identity.deviceID, PublicMethods::getOpenUDID());
}

TEST_F(BlockingRequests, SynGetCarriesTheSealedTextOrThePrebuiltOne) {
  server->script("hr/getOvertimeInfo", Reply::success(Value()));
  const std::string token = server->tokens().issue();
  EXPECT_TRUE(
      KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(synParameters("get", token)).isDictionary());
  auto sealed = server->requests().last("hr/getOvertimeInfo");
  ASSERT_TRUE(sealed);
  EXPECT_EQ(sealed->method, "GET");
  EXPECT_EQ(sealed->sealedText, "userName=alice&month=2026-01&token=" + token);

  // A prebuilt text goes after the address as it is, and nothing is sealed.
  Value withText = synParameters("get", "unused");
  withText.set("paraString", "a=1&b=2");
  server->route("GET", "/kloMobile/plainProbe", [](const loopback::HttpRequest&, loopback::RecordedRequest& record) {
    // The test looks the request up by message name, so this handler has to write the name into
    // the record itself.
    record.messageName = "plainProbe";
    return Reply::success(Value());
  });
  // Both keys must be in place before the call: messageName picks the path of the route above, and
  // paraString becomes the query.
  withText.set("messageName", "plainProbe");
  EXPECT_TRUE(KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(withText).isDictionary());
  auto plain = server->requests().last("plainProbe");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->path, "/kloMobile/plainProbe");
  EXPECT_EQ(plain->query, "a=1&b=2");
  EXPECT_EQ(plain->query.find("encrypt="), std::string::npos);

  // POST does not use it.
  withText.set("requestMethod", "post");
  // This builds the request without sending it, so the body and the address can be read directly
  // from the result.
  const auto post = KTLOSynRequest::requestWithSynRequestParaDictionary(withText);
  ASSERT_TRUE(post);
  // Searching backwards from position 0 can match at the very start alone, which makes this a
  // "begins with" check: the body is sealed although paraString is still set.
  EXPECT_EQ(kit::textOf(post->body).rfind("encrypt=", 0), 0u);
  // The address keeps its closing question mark for POST too, with nothing behind it.
  EXPECT_EQ(post->url, base() + "/kloMobile/plainProbe?");
}

TEST_F(BlockingRequests, SynTimeOutsOfNearlyZeroWaitEightSeconds) {
  struct Case {
    Value given;
    double seconds;
  } cases[] = {
      {Value(), 8.0},        {Value("0"), 8.0},       {Value("0.0005"), 8.0}, {Value(-0.0005), 8.0},
      {Value("0.001"), 8.0}, {Value("0.002"), 0.002}, {Value("3"), 3.0},      {Value(3), 3.0},
  };
  for (auto& c : cases) {
    // Any token will do, because the request is built and never sent.
    Value parameters = synParameters("post", "t");
    parameters.set("timeoutInterval", c.given);
    const auto request = KTLOSynRequest::requestWithSynRequestParaDictionary(parameters);
    ASSERT_TRUE(request);
    EXPECT_DOUBLE_EQ(request->timeoutSeconds, c.seconds) << c.given.toJSON();
    EXPECT_EQ(request->cachePolicy, kit::CachePolicy::ReloadIgnoringLocalCacheData);
  }
}

TEST_F(BlockingRequests, SynAnswersNilForWhatIsNotAUsableReply) {
  struct Case {
    const char* name;
    Reply reply;
  } cases[] = {
      {"not JSON", Reply::text("<html/>", "text/html")},
      {"empty body", Reply::text("").withStatus(204)},
      {"no reply", Reply::dropped()},
  };
  // The three rows fail at different points: a body that does not parse, a body with nothing in
  // it, and a connection that brings no reply. The caller sees nil for all of them and cannot tell
  // them apart.
  for (auto& c : cases) {
    server->script("hr/getOvertimeInfo", c.reply);
    EXPECT_TRUE(
        KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(synParameters("post", server->tokens().issue()))
            .isNil())
        << c.name;
  }
  // A 500 with a JSON body is still that body.
  server->script("hr/getOvertimeInfo", Reply::error("boom", 500));
  // The HTTP status does not decide the answer here; a caller has to look into the dictionary to
  // notice the error.
  EXPECT_EQ(KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(
                synParameters("post", server->tokens().issue()))["errorMsg"],
            Value("boom"));

  // Without a session key nothing is sent.
  server->requests().clear();
  // Sealing needs the session key stored under this name, so the call gives up before it reaches
  // the network.
  defaults().removeObjectForKey("randomNum");
  EXPECT_TRUE(KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(synParameters("post", "t")).isNil());
  // The records were cleared just before the call, so zero speaks for this call alone and not for
  // the earlier ones in the test.
  EXPECT_EQ(server->requests().size(), 0u);
}

// The scripted reply is a normal success with content. The logout message it carries outweighs
// that: the caller gets nil, the user gets an alert, and the "exit" default becomes "9999".
TEST_F(BlockingRequests, SynForcedLogoutAnswersNilAndEndsTheSession) {
  server->script("hr/getOvertimeInfo", Reply::success(Value::dictionary({{"hours", 3}})).withForcedLogout("已下线"));
  EXPECT_TRUE(
      KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(synParameters("post", server->tokens().issue()))
          .isNil());
  auto alerts = UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->message(), "已下线");
  EXPECT_EQ(defaults().stringForKey("exit"), "9999");

  // And while logged out no reply passes.
  server->script("hr/getOvertimeInfo", Reply::success(Value()));
  // This reply carries no logout message. It is refused because "exit" still holds "9999" from the
  // first call.
  EXPECT_TRUE(
      KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(synParameters("post", server->tokens().issue()))
          .isNil());
  // Still the one alert from before: refusing a reply while logged out does not show another.
  EXPECT_EQ(UiDriver::alerts().size(), 1u);
}

TEST_F(BlockingRequests, AsynPostsThePreparedTextAndServesTheRunLoopWhileWaiting) {
  server->script("daKaLog", Reply::success(Value::dictionary({{"ok", 1}})));
  // Kept in a variable because the recorded body is compared with it further down.
  const std::string body = sealedBody("userName=alice&daKaType=2");
  bool otherWorkRan = false;
  // Queued before the request starts. It can run before the reply is delivered only if the waiting
  // call serves the main loop itself.
  kit::RunLoop::main().post([&] { otherWorkRan = true; });
  int successes = 0, failures = 0;
  bool otherWorkRanFirst = false;
  kit::Bytes data;
  auto connection = AsynURLConnection::requestWithURL_str_success_fail(
      base() + "/kloMobile/daKaLog?", body,
      [&](const kit::Bytes& bytes) {
        ++successes;
        data = bytes;
        // Takes the flag as it stands at delivery; reading otherWorkRan after the call would not
        // show which came first.
        otherWorkRanFirst = otherWorkRan;
      },
      [&](const kit::HttpError&) { ++failures; });
  // Back only once the block has run.
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(otherWorkRanFirst);
  EXPECT_TRUE(connection->finished());
  EXPECT_EQ(Value::fromJSONData(data)["content"]["ok"], Value(1));
  EXPECT_EQ(connection->data(), data);

  const kit::HttpRequest& sent = connection->theconnection()->originalRequest();
  // This style waits 5 seconds, not the 8 of the synchronous one, and its cache policy rules out
  // remote caches as well as the local one.
  EXPECT_DOUBLE_EQ(sent.timeoutSeconds, 5.0);
  EXPECT_EQ(sent.cachePolicy, kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData);
  auto record = server->requests().last("daKaLog");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  EXPECT_EQ(record->method, "POST");
  // The text arrives exactly as it was handed over: sealing is the caller's work in this style.
  EXPECT_EQ(record->body, body);
  EXPECT_EQ(record->params["daKaType"], Value("2"));
  EXPECT_EQ(record->identity.ERP, kUser);
}

TEST_F(BlockingRequests, AsynReportsAFailedConnectionToTheFailBlock) {
  // The address is taken while the server still runs; after the stop its port refuses the
  // connection.
  const std::string address = base() + "/kloMobile/daKaLog?";
  server->stop();
  int successes = 0, failures = 0;
  kit::HttpError error;
  auto connection = AsynURLConnection::requestWithURL_str_success_fail(
      address, "a=1", [&](const kit::Bytes&) { ++successes; },
      [&](const kit::HttpError& e) {
        ++failures;
        error = e;
      });
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(error.kind, kit::HttpError::Kind::Refused);
  // A failure counts as finished too, so this flag alone does not mean that data arrived.
  EXPECT_TRUE(connection->finished());
}

TEST_F(BlockingRequests, AsynWaitEndsWhenAForcedLogoutCancelsTheConnection) {
  server->script("daKaLog", Reply::success(Value::dictionary({{"ok", 1}})).withForcedLogout("会话已结束"));
  int calls = 0;
  auto connection = AsynURLConnection::requestWithURL_str_success_fail(
      base() + "/kloMobile/daKaLog?", sealedBody("userName=alice"), [&](const kit::Bytes&) { ++calls; },
      [&](const kit::HttpError&) { ++calls; });
  // Both blocks raise the same counter, so zero rules out success and failure alike.
  EXPECT_EQ(calls, 0) << "a cancelled connection calls no block";
  // The wrapper never reports finished after a cancel, although its inner connection does. The
  // wait therefore cannot depend on finished() alone, or this call would not have returned.
  EXPECT_FALSE(connection->finished());
  EXPECT_TRUE(connection->theconnection()->isFinished());
  auto alerts = UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->title(), "提醒");
  EXPECT_EQ(alerts[0]->message(), "会话已结束");
  EXPECT_EQ(defaults().stringForKey("exit"), "9999");
}

TEST_F(BlockingRequests, AsynStillDeliversWhileLoggedOut) {
  // The check's answer is not used by this style: only its cancel acts.
  defaults().setObject_forKey(Value("9999"), "exit");
  server->script("daKaLog", Reply::success(Value()));
  int successes = 0;
  AsynURLConnection::requestWithURL_str_success_fail(
      base() + "/kloMobile/daKaLog?", sealedBody("userName=alice"), [&](const kit::Bytes&) { ++successes; },
      [&](const kit::HttpError&) {});
  // The synchronous style answers nil in this same state; here the data still reaches the success
  // block, and no alert appears.
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(UiDriver::alerts().empty());
}

TEST_F(BlockingRequests, SynOffTheMainThreadLeavesTheLogoutToTheMainLoop) {
  server->script("hr/getOvertimeInfo", Reply::success(Value()).withForcedLogout("已下线"));
  const Value parameters = synParameters("post", server->tokens().issue());
  // Starts as something other than nil, so the nil below proves that the worker stored an answer.
  Value reply = Value("unset");
  std::thread worker([&] { reply = KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(parameters); });
  // The main thread is blocked here and its loop does not run, so the logout can be queued but not
  // carried out yet. The join also makes the worker's write to reply visible to this thread.
  worker.join();
  EXPECT_TRUE(reply.isNil());
  EXPECT_TRUE(UiDriver::alerts().empty()) << "screens are the main thread's";
  // Runs what the worker left on the main loop; the alert and the "exit" default are checked after
  // it.
  kit::testing::AppHarness::shared().pump();
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(UiDriver::alerts()[0]->message(), "已下线");
  EXPECT_EQ(defaults().stringForKey("exit"), "9999");
}
