// The chain request against the loopback server: the token step first, then
// the business request sealed with that token; a failed token step reaches
// the failure block once at logic type 0 and sends nothing more.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/KTLOBaseRequest.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkAgent.h"
#include "core/PublicMethods.h"
#include "foundation/UserDefaults.h"
#include "net/HttpOperation.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Application.h"

using kit::Value;
using kit::testing::AppHarness;
using loopback::Reply;

namespace {

constexpr const char* kUser = "alice";
constexpr const char* kSessionKey = "k3y0fAlice";
constexpr const char* kEquipNo = "EQUIP-0001";

// Collects what the blocks report. The counters are numbers and not flags, so a block called twice
// shows up. A logicType of -1 means that no block has run, since 0 already stands for the token
// step.
struct Outcome {
  int successes = 0;
  int failures = 0;
  std::shared_ptr<KTLOBaseRequest> request;
  int logicType = -1;
  Value reply;
  bool done() const { return successes + failures > 0; }
};

// The returned block shares ownership of the outcome, so it may run late, even after the test has
// dropped its own pointer. The conditional picks one of the two counters, and the increment acts
// on that counter itself. The logic type and the reply are read while the block runs, as the
// request shows them at that moment.
KTLOBaseRequest::CompletionBlock recordInto(const std::shared_ptr<Outcome>& outcome, bool success) {
  return [outcome, success](const std::shared_ptr<KTLOBaseRequest>& request) {
    (success ? outcome->successes : outcome->failures)++;
    outcome->request = request;
    outcome->logicType = request->requestBussessLogicType();
    outcome->reply = request->responseDataDict();
  };
}

class ChainRequest : public testsupport::SignedInAppTest {
 protected:
  ChainRequest() : SignedInAppTest(kUser, kSessionKey, kEquipNo) {}

  // The requestDict pairs are expected in the sealed text in the order given here, so a test that
  // reorders them must reorder its expected string too.
  Value parameters(const std::string& message, const std::string& method, Value requestDict) {
    return Value::dictionary({{"baseUrl", server->baseUrl(loopback::ListenerKind::Outer)},
                              {"messageName", message},
                              {"requestMethod", method},
                              {"requestDict", std::move(requestDict)}});
  }
  // Returns before a block has run; the outcome fills while the main loop is pumped. That gap lets
  // tests look at the token request, or cancel the chain, before anything is handled.
  std::shared_ptr<Outcome> start(const std::shared_ptr<KTLOChainRequest>& chain) {
    auto outcome = std::make_shared<Outcome>();
    chain->startWithCompletionBlockWithSuccess_failure(recordInto(outcome, true), recordInto(outcome, false));
    return outcome;
  }
  // Answers false when neither block ran within the limit, so callers wrap it in ASSERT_TRUE
  // before they read the outcome.
  bool waitFor(const std::shared_ptr<Outcome>& outcome) {
    return AppHarness::shared().pumpUntil([&] { return outcome->done(); }, 10);
  }
  // A plain request answered after everything queued before it.
  void flush() {
    // Used before checking that something did not happen: once this request is answered, one that
    // the chain had sent earlier would be on record. Success and failure both count as answered,
    // because the order is all that matters.
    bool done = false;
    KTLOBaseRequest::initWithRequestParaDictionary(
        Value::dictionary({{"urlString", server->baseUrl(loopback::ListenerKind::Outer) + "/kloMobile/flush?"}}))
        ->startWithCompletionBlockWithSuccess_failure([&](const std::shared_ptr<KTLOBaseRequest>&) { done = true; },
                                                      [&](const std::shared_ptr<KTLOBaseRequest>&) { done = true; });
    // The blocks above hold done by reference, so the wait must end before this function returns.
    // A failed ASSERT leaves flush() alone; the calling test goes on.
    ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return done; }, 10));
    // One more turn for work that was posted while the answer was being handled.
    AppHarness::shared().pump();
  }
};

}  // namespace

TEST_F(ChainRequest, PostFetchesATokenThenSendsTheSealedBusinessRequest) {
  server->script("daKaLog", Reply::success(Value::dictionary({{"ok", 1}})));
  // The memo holds a space and a plus sign on purpose, since URL encoding would change both
  // characters. The checks on sealedText and params show that they pass through untouched.
  auto chain = KTLOChainRequest::initWithDictionary(
      parameters("daKaLog", "post", Value::dictionary({{"userName", kUser}, {"daKaType", "1"}, {"memo", "a b+c"}})));
  auto outcome = start(chain);
  ASSERT_TRUE(waitFor(outcome));

  EXPECT_EQ(outcome->successes, 1);
  EXPECT_EQ(outcome->failures, 0);
  // The block is handed the inner business request, not the chain, and logic type 1 tells the
  // screen which step it came from.
  EXPECT_EQ(outcome->request, chain->specificRequest());
  EXPECT_EQ(outcome->logicType, 1);
  EXPECT_EQ(outcome->reply["content"]["ok"], Value(1));

  auto records = server->requests().all();
  // Exactly two, in the order sent; the references below index into this list.
  ASSERT_EQ(records.size(), 2u);
  const auto& token = records[0];
  const auto& business = records[1];
  EXPECT_EQ(token.messageName, "getRandomToken");
  EXPECT_EQ(token.method, "GET");
  EXPECT_EQ(token.path, "/kloMobile/getRandomToken");
  EXPECT_EQ(token.query, "");
  // The token the server gave out in this step. The business request is checked against it, which
  // ties the two steps together.
  ASSERT_FALSE(token.token.empty());

  EXPECT_EQ(business.messageName, "daKaLog");
  EXPECT_EQ(business.method, "POST");
  EXPECT_FALSE(business.refused) << business.reason;
  // The pairs joined as they are, the peer's own format.
  EXPECT_EQ(business.sealedText, "userName=alice&daKaType=1&memo=a b+c&token=" + token.token);
  EXPECT_EQ(business.token, token.token);
  EXPECT_EQ(business.params["memo"], Value("a b+c"));
  EXPECT_EQ(business.userName, kUser);
  EXPECT_EQ(business.equipNo, kEquipNo);
  EXPECT_EQ(business.body.rfind("encrypt=", 0), 0u);
  EXPECT_NE(business.body.find("&checksum="), std::string::npos);
  // Taking everything from the first "&userName=" to the end shows that the two clear pairs close
  // the body with nothing after them.
  EXPECT_EQ(business.body.substr(business.body.find("&userName=")),
            std::string("&userName=") + kUser + "&equipNo=" + kEquipNo);
  EXPECT_EQ(business.body, *PublicMethods::DESAndMD5_token("userName=alice&daKaType=1&memo=a b+c", token.token) +
                               "&userName=alice&equipNo=" + kEquipNo);
  // The token step is a request in its own right and has to carry the same identity as the
  // business step.
  for (const auto* record : {&token, &business}) {
    EXPECT_EQ(record->identity.ERP, kUser);
    EXPECT_EQ(record->identity.OSInfo, "iOS");
    EXPECT_EQ(record->identity.deviceID, PublicMethods::getOpenUDID());
    EXPECT_TRUE(record->identity.APPVersion);
  }
  // The agent holds requests while they run; an empty record shows that both steps were let go.
  EXPECT_TRUE(KTLONetworkAgent::sharedInstance().requestsRecord().empty());
}

TEST_F(ChainRequest, GetCarriesTheSealedTextInTheAddress) {
  server->script("hr/getOvertimeInfo", Reply::success(Value::array({1, 2})));
  // Nobody keeps the chain after start(), so it has to stay alive by itself until the block has
  // run.
  auto outcome = start(KTLOChainRequest::initWithDictionary(
      parameters("hr/getOvertimeInfo", "get", Value::dictionary({{"userName", kUser}}))));
  ASSERT_TRUE(waitFor(outcome));
  EXPECT_EQ(outcome->successes, 1);
  auto business = server->requests().last("hr/getOvertimeInfo");
  ASSERT_TRUE(business);
  EXPECT_EQ(business->method, "GET");
  // What a POST puts into the body stands in the query instead, in the same format.
  EXPECT_EQ(business->body, "");
  EXPECT_FALSE(business->refused) << business->reason;
  EXPECT_EQ(business->sealedText, "userName=alice&token=" + business->token);
  EXPECT_EQ(business->query,
            *PublicMethods::DESAndMD5_token("userName=alice", business->token) + "&userName=alice&equipNo=" + kEquipNo);
}

// The value of paraWantToken names a further pair that receives the token. With the value "token"
// that pair is "token=" plus the token, and the usual closing token pair follows, so it appears
// twice. The paraWantToken pair itself is sent along as well.
TEST_F(ChainRequest, ParaWantTokenPutsTheTokenIntoTheNamedPairToo) {
  server->script("kloUserInfoSave", Reply::success(Value()));
  auto outcome = start(KTLOChainRequest::initWithDictionary(
      parameters("kloUserInfoSave", "post", Value::dictionary({{"userName", kUser}, {"paraWantToken", "token"}}))));
  ASSERT_TRUE(waitFor(outcome));
  auto business = server->requests().last("kloUserInfoSave");
  ASSERT_TRUE(business);
  const std::string t = business->token;
  EXPECT_EQ(business->sealedText, "userName=alice&paraWantToken=token&token=" + t + "&token=" + t);
  EXPECT_EQ(business->params["paraWantToken"], Value("token"));
  EXPECT_EQ(business->params["token"], Value(t));
}

// The rows cover both ways to fail: a reply that reports an error, and one that looks good but
// yields no token. The row with the unreadable errorCode does hold a randomToken, yet it must
// fail, so the code is checked before the token is used.
TEST_F(ChainRequest, AFailedTokenStepReachesTheFailureBlockOnceAtLogicTypeZero) {
  struct Case {
    const char* name;
    Reply reply;
  } cases[] = {
      {"errorCode 1", Reply::error("busy")},
      {"errorCode 1 as a number", Reply::json(Value::dictionary({{"errorCode", 1}, {"content", Value::dictionary()}}))},
      {"no content", Reply::json(Value::dictionary({{"errorCode", "0"}}))},
      {"content without a token", Reply::success(Value::dictionary({{"other", "x"}}))},
      {"content not a dictionary", Reply::success(Value("t"))},
      {"errorCode not readable",
       Reply::json(
           Value::dictionary({{"errorCode", Value::array()}, {"content", Value::dictionary({{"randomToken", "t"}})}}))},
      {"not JSON", Reply::text("<html/>", "text/html")},
      {"a list", Reply::json(Value::array({1}))},
      {"HTTP 500", Reply::error("boom", 500)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, requests recorded for an earlier row would count in the check at the end of
    // this one.
    server->requests().clear();
    server->script("getRandomToken", c.reply);
    auto chain =
        KTLOChainRequest::initWithDictionary(parameters("daKaLog", "post", Value::dictionary({{"userName", kUser}})));
    auto outcome = start(chain);
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->successes, 0);
    EXPECT_EQ(outcome->request, chain->tokenRequest());
    EXPECT_EQ(outcome->logicType, 0);
    // The business request is not even created, so there is nothing that could be sent later.
    EXPECT_FALSE(chain->specificRequest());
    EXPECT_TRUE(KTLONetworkAgent::sharedInstance().requestsRecord().empty()) << "nothing more queued";
    // The count is checked again after this, because a second failure call or a late daKaLog would
    // show up only once the loop has run on.
    flush();
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_TRUE(server->requests().named("daKaLog").empty());
  }
}

// The token step is left unscripted and succeeds; the failure belongs to the second step. A screen
// tells the two apart by the logic type: 0 above, 1 here.
TEST_F(ChainRequest, ABusinessFailureReachesTheScreenAtLogicTypeOne) {
  server->script("daKaLog", Reply::error("boom", 500));
  auto chain =
      KTLOChainRequest::initWithDictionary(parameters("daKaLog", "post", Value::dictionary({{"userName", kUser}})));
  auto outcome = start(chain);
  ASSERT_TRUE(waitFor(outcome));
  EXPECT_EQ(outcome->failures, 1);
  EXPECT_EQ(outcome->request, chain->specificRequest());
  EXPECT_EQ(outcome->logicType, 1);
  EXPECT_EQ(outcome->request->responseStatusCode(), 500);
}

// The token step needs no session key and still succeeds. The failure comes when the business
// request has to be sealed, which is why it arrives at logic type 1 with the specific request,
// although the server never sees that request.
TEST_F(ChainRequest, WithoutASessionKeyNothingUnsealedIsSent) {
  kit::UserDefaults::standardUserDefaults().removeObjectForKey("randomNum");
  auto chain =
      KTLOChainRequest::initWithDictionary(parameters("daKaLog", "post", Value::dictionary({{"userName", kUser}})));
  auto outcome = start(chain);
  ASSERT_TRUE(waitFor(outcome));
  EXPECT_EQ(outcome->failures, 1);
  EXPECT_EQ(outcome->logicType, 1);
  EXPECT_EQ(outcome->request, chain->specificRequest());
  flush();
  EXPECT_TRUE(server->requests().named("daKaLog").empty());
}

TEST_F(ChainRequest, TimeOutsAreFiveSecondsUnlessGiven) {
  server->script("daKaLog", Reply::success(Value()));
  auto chain =
      KTLOChainRequest::initWithDictionary(parameters("daKaLog", "post", Value::dictionary({{"userName", kUser}})));
  auto outcome = start(chain);
  // The token request exists as soon as start() returns, while the specific one appears only after
  // the token is in. Its time-out is therefore read after the wait.
  EXPECT_DOUBLE_EQ(chain->tokenRequest()->timeoutInterval(), 5.0);
  // Reads the value from the request that is actually sent, not just from the setting on the
  // wrapper.
  EXPECT_DOUBLE_EQ(chain->tokenRequest()->requestOperation()->request().timeoutSeconds, 5.0);
  ASSERT_TRUE(waitFor(outcome));
  EXPECT_DOUBLE_EQ(chain->specificRequest()->timeoutInterval(), 5.0);
  EXPECT_DOUBLE_EQ(chain->specificRequest()->requestOperation()->request().timeoutSeconds, 5.0);

  server->script("daKaLog", Reply::success(Value()));
  Value given = parameters("daKaLog", "post", Value::dictionary({{"userName", kUser}}));
  // Given as text, and used in full by both steps: it is not one budget shared between them.
  given.set("timeoutInterval", "12");
  auto longer = KTLOChainRequest::initWithDictionary(given);
  auto second = start(longer);
  EXPECT_DOUBLE_EQ(longer->tokenRequest()->requestOperation()->request().timeoutSeconds, 12.0);
  ASSERT_TRUE(waitFor(second));
  EXPECT_DOUBLE_EQ(longer->specificRequest()->requestOperation()->request().timeoutSeconds, 12.0);
}

TEST_F(ChainRequest, CancellingDuringTheTokenStepSendsNoBusinessRequest) {
  auto chain =
      KTLOChainRequest::initWithDictionary(parameters("daKaLog", "post", Value::dictionary({{"userName", kUser}})));
  auto outcome = start(chain);
  // The token is in, its result posted but not yet handled.
  ASSERT_TRUE(finishedUnhandled(chain->tokenRequest()->requestOperation()));
  // The token result is already waiting in the main loop at this point. The cancel has to keep
  // that queued result from starting the business step.
  chain->cancleRequest();
  EXPECT_TRUE(KTLONetworkAgent::sharedInstance().requestsRecord().empty());
  // Letting go of the blocks also releases whatever they capture, such as a screen.
  EXPECT_FALSE(chain->successCompletionBlock());
  flush();
  EXPECT_FALSE(outcome->done());
  EXPECT_FALSE(chain->specificRequest());
  EXPECT_TRUE(server->requests().named("daKaLog").empty());
  // Exactly one token request went out, so the cancel really fell after the first step and not
  // before it.
  EXPECT_EQ(server->requests().named("getRandomToken").size(), 1u);
}

TEST_F(ChainRequest, CancellingDuringTheBusinessStepCallsNothing) {
  // The delay keeps the reply back, so the cancel below falls while the business request is still
  // under way.
  server->script("daKaLog", Reply::success(Value()).withDelay(0.3));
  auto chain =
      KTLOChainRequest::initWithDictionary(parameters("daKaLog", "post", Value::dictionary({{"userName", kUser}})));
  auto outcome = start(chain);
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return chain->specificRequest() != nullptr; }, 10));
  chain->cancleRequest();
  EXPECT_TRUE(KTLONetworkAgent::sharedInstance().requestsRecord().empty());
  // The cancel must reach the inner request as well; its own block is gone, so a late reply has
  // nothing to call.
  EXPECT_FALSE(chain->specificRequest()->successCompletionBlock());
  flush();
  EXPECT_FALSE(outcome->done());
}

TEST_F(ChainRequest, TheScreenStaysAliveUntilItsBlockHasRun) {
  // Says at its end how often a block reached it.
  struct Screen {
    explicit Screen(int& heardAtEnd) : heardAtEnd(heardAtEnd) {}
    // Writes the count out on destruction, because the test can no longer ask the screen once it
    // is gone.
    ~Screen() { heardAtEnd = heard; }
    int& heardAtEnd;
    int heard = 0;
  };
  server->script("daKaLog", Reply::success(Value()));
  int heardAtEnd = -1;
  // Starts at -1, so a screen that never ends differs from one that ended without hearing
  // anything.
  auto screen = std::make_shared<Screen>(heardAtEnd);
  std::weak_ptr<Screen> watch = screen;
  // The two blocks own the screen, and the chain is a temporary. Success adds 1 and failure adds
  // 100, so a final 1 means one success and nothing else; both together would give 101.
  KTLOChainRequest::initWithDictionary(parameters("daKaLog", "post", Value::dictionary({{"userName", kUser}})))
      ->startWithCompletionBlockWithSuccess_failure(
          [screen](const std::shared_ptr<KTLOBaseRequest>&) { ++screen->heard; },
          [screen](const std::shared_ptr<KTLOBaseRequest>&) { screen->heard += 100; });
  screen.reset();  // neither the screen nor the chain is held by anyone else now
  ASSERT_FALSE(watch.expired());
  // The pointer expires only when all blocks holding the screen are released. A chain that kept
  // its blocks after finishing would let this wait run out.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return watch.expired(); }, 10));
  EXPECT_EQ(heardAtEnd, 1);
  EXPECT_EQ(server->requests().named("daKaLog").size(), 1u);
}
