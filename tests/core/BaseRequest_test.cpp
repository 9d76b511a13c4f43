// One request object sent by the agent to the loopback server: how it is
// built from its parameter dictionary, what goes over the wire, which block
// each reply reaches, and that a cancelled request calls nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkAgent.h"
#include "core/PublicMethods.h"
#include "foundation/Bundle.h"
#include "net/HttpOperation.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Application.h"
#include "ui/Window.h"

using kit::Value;
using kit::testing::AppHarness;
using loopback::Reply;

namespace {

constexpr const char* kUser = "alice";
constexpr const char* kSessionKey = "k3y0fAlice";
constexpr const char* kEquipNo = "EQUIP-0001";

// What the blocks of one request saw.
struct Outcome {
  int successes = 0;
  int failures = 0;
  int status = -1;
  Value reply;
  bool done() const { return successes + failures > 0; }
};

KTLOBaseRequest::CompletionBlock recordInto(const std::shared_ptr<Outcome>& outcome, bool success) {
  return [outcome, success](const std::shared_ptr<KTLOBaseRequest>& request) {
    (success ? outcome->successes : outcome->failures)++;
    outcome->status = request->responseStatusCode();
    outcome->reply = request->responseDataDict();
  };
}

std::shared_ptr<Outcome> send(const std::shared_ptr<KTLOBaseRequest>& request) {
  auto outcome = std::make_shared<Outcome>();
  request->startWithCompletionBlockWithSuccess_failure(recordInto(outcome, true), recordInto(outcome, false));
  return outcome;
}

class BaseRequest : public testsupport::SignedInAppTest {
 protected:
  BaseRequest() : SignedInAppTest(kUser, kSessionKey, kEquipNo) {}

  std::string base() const { return server->baseUrl(loopback::ListenerKind::Outer); }
  // The token message answers without a seal, so it carries any scripted reply.
  std::shared_ptr<KTLOBaseRequest> tokenGet() {
    return KTLOBaseRequest::initWithRequestParaDictionary(
        Value::dictionary({{"baseUrl", base()}, {"messageName", "getRandomToken"}}));
  }
  bool waitFor(const std::shared_ptr<Outcome>& outcome) {
    return AppHarness::shared().pumpUntil([&] { return outcome->done(); }, 10);
  }
};

}  // namespace

TEST(BaseRequestFields, BuiltFromTheParameterDictionary) {
  auto byName = KTLOBaseRequest::initWithRequestParaDictionary(Value::dictionary({
      {"baseUrl", "http://h:1"},
      {"messageName", "daKaLog"},
      {"requestMethod", "post"},
      {"timeoutInterval", "12.5"},
      {"requestDict", Value::dictionary({{"userName", "alice"}})},
  }));
  EXPECT_EQ(byName->requestUrl(), "http://h:1/kloMobile/daKaLog?");
  EXPECT_EQ(byName->baseUrl(), "http://h:1");
  EXPECT_EQ(byName->requestMethod(), KTLOBaseRequest::kPost);
  EXPECT_DOUBLE_EQ(byName->timeoutInterval(), 12.5);
  EXPECT_EQ(byName->requestBussessLogicType(), 1);
  EXPECT_EQ(byName->requestSerializerType(), KTLOBaseRequest::kFormSerializer);
  EXPECT_EQ(byName->paraDict()["userName"], Value("alice"));

  // A full address wins over the message name; anything but "post" is GET;
  // no time-out is 5 s.
  auto byAddress = KTLOBaseRequest::initWithRequestParaDictionary(Value::dictionary({{"urlString", "http://h:1/x?a=1"},
                                                                                     {"baseUrl", "http://h:1"},
                                                                                     {"messageName", "daKaLog"},
                                                                                     {"requestMethod", "POST"}}));
  EXPECT_EQ(byAddress->requestUrl(), "http://h:1/x?a=1");
  EXPECT_EQ(byAddress->requestMethod(), KTLOBaseRequest::kGet);
  EXPECT_DOUBLE_EQ(byAddress->timeoutInterval(), 5.0);
  EXPECT_FALSE(KTLOBaseRequest::initWithRequestParaDictionary(Value::dictionary())->requestUrl());
}

TEST(BaseRequestFields, TheArgumentIsTheParametersWithThePrebuiltTextStoredInThem) {
  auto request = KTLOBaseRequest::initWithRequestParaDictionary(
      Value::dictionary({{"paraString", "encrypt=E"}, {"requestDict", Value::dictionary({{"a", "1"}})}}));
  const Value argument = request->requestArgument();
  EXPECT_EQ(argument, Value::dictionary({{"a", "1"}, {"paraString", "encrypt=E"}}));
  EXPECT_EQ(request->paraDict(), argument) << "the request's own parameters take the text";

  auto bare = KTLOBaseRequest::initWithRequestParaDictionary(Value::dictionary());
  EXPECT_EQ(bare->requestArgument(), Value::dictionary());
  EXPECT_EQ(bare->cacheFileNameFilterForRequestArgument(Value("x")), Value("x"));
}

TEST_F(BaseRequest, StatusAloneChoosesTheBlock) {
  struct Case {
    const char* name;
    Reply reply;
    bool success;
    int status;
  } cases[] = {
      {"200", Reply::success(Value::dictionary({{"randomToken", "t"}})), true, 200},
      {"204", Reply::text("").withStatus(204), true, 204},
      {"299", Reply::success(Value()).withStatus(299), true, 299},
      {"302", Reply::text("moved").withStatus(302).withHeader("Location", "/elsewhere"), false, 302},
      {"404", Reply::error("missing", 404), false, 404},
      {"500", Reply::error("boom", 500), false, 500},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    server->script("getRandomToken", c.reply);
    auto outcome = send(tokenGet());
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_EQ(outcome->successes, c.success ? 1 : 0);
    EXPECT_EQ(outcome->failures, c.success ? 0 : 1);
    EXPECT_EQ(outcome->status, c.status);
  }
  EXPECT_TRUE(KTLONetworkAgent::sharedInstance().requestsRecord().empty());
}

TEST_F(BaseRequest, NoReplyIsAFailureWithStatusZero) {
  // Sticky: libcurl resends once on a kept-alive connection that died.
  server->script("getRandomToken", Reply::dropped(), loopback::ScriptMode::Sticky);
  auto dropped = send(tokenGet());
  ASSERT_TRUE(waitFor(dropped));
  EXPECT_EQ(dropped->failures, 1);
  EXPECT_EQ(dropped->status, 0);
  EXPECT_TRUE(dropped->reply.isNil());

  const std::string address = base();
  server->stop();
  auto refused = send(KTLOBaseRequest::initWithRequestParaDictionary(
      Value::dictionary({{"baseUrl", address}, {"messageName", "getRandomToken"}})));
  ASSERT_TRUE(waitFor(refused));
  EXPECT_EQ(refused->failures, 1);
  EXPECT_EQ(refused->status, 0);
}

TEST_F(BaseRequest, ABodyThatIsNotJSONStillReachesTheSuccessBlock) {
  for (const char* body : {"<html>busy</html>", "{\"errorCode\":", "\xff\xfe\x00garbage"}) {
    SCOPED_TRACE(body);
    server->script("getRandomToken", Reply::text(body, "text/html"));
    auto request = tokenGet();
    auto outcome = send(request);
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_TRUE(outcome->reply.isNil());
    EXPECT_TRUE(request->responseJSONObject().isNil());
    EXPECT_EQ(request->responseString(), std::string(body));
  }
}

TEST_F(BaseRequest, TheReplyAndItsHeadersAreReadable) {
  server->script("getRandomToken",
                 Reply::success(Value::dictionary({{"randomToken", "t1"}})).withHeader("X-Trace", "7"));
  auto request = tokenGet();
  auto outcome = send(request);
  ASSERT_TRUE(waitFor(outcome));
  EXPECT_EQ(outcome->reply["content"]["randomToken"], Value("t1"));
  EXPECT_EQ(request->responseJSONObject(), outcome->reply);
  EXPECT_EQ(request->responseHeaders().get("x-trace"), "7");
}

TEST_F(BaseRequest, EveryRequestCarriesTheFourIdentityHeaders) {
  auto outcome = send(tokenGet());
  ASSERT_TRUE(waitFor(outcome));
  auto record = server->requests().last("getRandomToken");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;
  EXPECT_EQ(record->method, "GET");
  EXPECT_EQ(record->identity.deviceID, PublicMethods::getOpenUDID());
  EXPECT_EQ(record->identity.APPVersion,
            kit::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleShortVersionString").asString());
  EXPECT_EQ(record->identity.ERP, kUser);
  EXPECT_EQ(record->identity.OSInfo, "iOS");
  EXPECT_FALSE(record->header("Accept-Language").empty());
}

TEST_F(BaseRequest, ParametersTravelAsTheFormOrAsThePrebuiltText) {
  struct Case {
    const char* name;
    Value dictionary;
    const char* method;
    const char* query;
    const char* body;
  } cases[] = {
      {"form body",
       Value::dictionary({{"requestMethod", "post"}, {"requestDict", Value::dictionary({{"b", "x y"}, {"a", 1}})}}),
       "POST", "", "b=x%20y&a=1"},
      {"prebuilt body wins over the pairs",
       Value::dictionary(
           {{"requestMethod", "post"}, {"paraString", "k=a b&c=%"}, {"requestDict", Value::dictionary({{"a", 1}})}}),
       "POST", "", "k=a b&c=%"},
      {"form query", Value::dictionary({{"requestDict", Value::dictionary({{"a", "1"}})}}), "GET", "a=1", ""},
      {"prebuilt query", Value::dictionary({{"paraString", "encrypt=E&checksum=C"}}), "GET", "encrypt=E&checksum=C",
       ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Value dictionary = c.dictionary;
    dictionary.set("urlString", base() + "/kloMobile/formProbe");
    auto outcome = send(KTLOBaseRequest::initWithRequestParaDictionary(dictionary));
    ASSERT_TRUE(waitFor(outcome));
    auto record = server->requests().last("formProbe");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->method, c.method);
    EXPECT_EQ(record->query, c.query);
    EXPECT_EQ(record->body, c.body);
    if (std::string(c.method) == "POST") {
      EXPECT_EQ(record->header("Content-Type"), "application/x-www-form-urlencoded");
    }
  }
}

TEST_F(BaseRequest, TheJSONSerializerSendsAJSONBody) {
  auto request = KTLOBaseRequest::initWithRequestParaDictionary(
      Value::dictionary({{"urlString", base() + "/kloMobile/jsonProbe?"},
                         {"requestMethod", "post"},
                         {"requestDict", Value::dictionary({{"a", 1}, {"b", "x/y"}})}}));
  request->setRequestSerializerType(KTLOBaseRequest::kJSONSerializer);
  auto outcome = send(request);
  ASSERT_TRUE(waitFor(outcome));
  auto record = server->requests().last("jsonProbe");
  ASSERT_TRUE(record);
  EXPECT_EQ(Value::fromJSON(record->body), Value::dictionary({{"a", 1}, {"b", "x/y"}}));
  EXPECT_EQ(record->header("Content-Type"), "application/json");
  EXPECT_EQ(record->identity.ERP, kUser);
}

TEST_F(BaseRequest, AnUnknownMethodIsNeverSentNorAnswered) {
  auto request = tokenGet();
  request->setRequestMethod(7);
  auto outcome = send(request);
  EXPECT_FALSE(request->requestOperation());
  EXPECT_TRUE(KTLONetworkAgent::sharedInstance().requestsRecord().empty());

  // A request sent after it has had its answer, so an earlier one would have too.
  auto next = send(tokenGet());
  ASSERT_TRUE(waitFor(next));
  AppHarness::shared().pump();
  EXPECT_FALSE(outcome->done());
  EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(BaseRequest, ACancelledRequestGetsNoCallEvenWithItsReplyAlreadyIn) {
  auto request = tokenGet();
  auto outcome = send(request);
  ASSERT_TRUE(request->requestOperation());
  ASSERT_TRUE(finishedUnhandled(request->requestOperation()));
  ASSERT_EQ(KTLONetworkAgent::sharedInstance().requestsRecord().size(), 1u);

  request->stop();
  EXPECT_TRUE(KTLONetworkAgent::sharedInstance().requestsRecord().empty());
  EXPECT_FALSE(request->successCompletionBlock());
  EXPECT_FALSE(request->failureCompletionBlock());

  auto next = send(tokenGet());
  ASSERT_TRUE(waitFor(next));
  AppHarness::shared().pump();
  EXPECT_FALSE(outcome->done());
}

TEST_F(BaseRequest, CancellingByTagStopsTheFirstRequestWithThatTag) {
  server->script("getRandomToken", Reply::success(Value()).withDelay(0.3));
  server->script("getRandomToken", Reply::success(Value()).withDelay(0.3));
  auto tagged = tokenGet();
  tagged->setTag(7);
  auto other = tokenGet();
  other->setTag(8);
  auto taggedOutcome = send(tagged);
  auto otherOutcome = send(other);

  KTLONetworkAgent::sharedInstance().cancelRequestWithTag(7);
  ASSERT_EQ(KTLONetworkAgent::sharedInstance().requestsRecord().size(), 1u);
  EXPECT_EQ(KTLONetworkAgent::sharedInstance().requestsRecord().front().second, other);
  ASSERT_TRUE(waitFor(otherOutcome));
  EXPECT_EQ(otherOutcome->successes, 1);
  AppHarness::shared().pump();
  EXPECT_FALSE(taggedOutcome->done());

  // No request has the tag: only the loading ring goes.
  KTLOBaseUtilityHelper::showLoadingOnSuperview(nullptr);
  ASSERT_TRUE(AppDelegate::shared()->window()->subviewWithTag(KTLOBaseUtilityHelper::kWindowLoadingTag));
  KTLONetworkAgent::sharedInstance().cancelRequestWithTag(99);
  EXPECT_FALSE(AppDelegate::shared()->window()->subviewWithTag(KTLOBaseUtilityHelper::kWindowLoadingTag));
}

TEST_F(BaseRequest, AReplyHidesTheSharedLoadingRing) {
  KTLOBaseUtilityHelper::showLoadingOnSuperview(nullptr);
  auto window = AppDelegate::shared()->window();
  window->setUserInteractionEnabled(false);
  ASSERT_TRUE(window->subviewWithTag(KTLOBaseUtilityHelper::kWindowLoadingTag));
  auto outcome = send(tokenGet());
  ASSERT_TRUE(waitFor(outcome));
  EXPECT_FALSE(window->subviewWithTag(KTLOBaseUtilityHelper::kWindowLoadingTag));
  EXPECT_TRUE(window->isUserInteractionEnabled());
}

TEST_F(BaseRequest, TheBlocksKeepTheirScreenAliveUntilTheyHaveRun) {
  struct Screen {
    bool heard = false;
  };
  auto screen = std::make_shared<Screen>();
  std::weak_ptr<Screen> watch = screen;
  bool screenAliveInBlock = false;
  auto request = tokenGet();
  request->startWithCompletionBlockWithSuccess_failure(
      [screen, &screenAliveInBlock](const std::shared_ptr<KTLOBaseRequest>&) {
        screen->heard = true;
        screenAliveInBlock = true;
      },
      [screen](const std::shared_ptr<KTLOBaseRequest>&) {});
  screen.reset();  // the user left the screen
  EXPECT_FALSE(watch.expired());
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return screenAliveInBlock; }, 10));
  EXPECT_TRUE(watch.expired()) << "released once the reply was handled";

  // A cancel lets the screen go at once.
  auto held = std::make_shared<Screen>();
  watch = held;
  auto cancelled = tokenGet();
  cancelled->startWithCompletionBlockWithSuccess_failure([held](const std::shared_ptr<KTLOBaseRequest>&) {},
                                                         [held](const std::shared_ptr<KTLOBaseRequest>&) {});
  held.reset();
  cancelled->stop();
  EXPECT_TRUE(watch.expired());
}

TEST_F(BaseRequest, TheTimeOutIsTheRequestsOwn) {
  auto byDefault = tokenGet();
  auto outcome = send(byDefault);
  ASSERT_TRUE(byDefault->requestOperation());
  EXPECT_DOUBLE_EQ(byDefault->requestOperation()->request().timeoutSeconds, 5.0);

  auto longer = KTLOBaseRequest::initWithRequestParaDictionary(
      Value::dictionary({{"baseUrl", base()}, {"messageName", "getRandomToken"}, {"timeoutInterval", "30"}}));
  auto second = send(longer);
  EXPECT_DOUBLE_EQ(longer->requestOperation()->request().timeoutSeconds, 30.0);
  EXPECT_TRUE(AppHarness::shared().pumpUntil([&] { return outcome->done() && second->done(); }, 10));
}
