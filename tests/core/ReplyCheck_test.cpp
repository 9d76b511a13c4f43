// The reply-envelope check screens apply, and the forced-logout check on the
// reply headers: "CONTENT_HEAD" "0000#<message>" ends the session, and no
// reply passes while nobody is logged in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkAgent.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "core/UTF8Transcoding.h"
#include "foundation/UserDefaults.h"
#include "net/HttpResponse.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"
#include "testing/UiDriver.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

using kit::Value;
using kit::testing::AppHarness;
using kit::testing::UiDriver;
using loopback::Reply;

namespace {

constexpr const char* kUser = "alice";
constexpr const char* kSessionKey = "k3y0fAlice";
// Real seconds a reply is held back: long enough to be still running while
// the rest of the test happens (a stopping server cuts it short).
constexpr double kSlowReply = 3.0;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// Builds a bare 200 reply in memory, so the check can be called without a server. A null head
// leaves CONTENT_HEAD out altogether, which is a different case from a header whose text is empty.
kit::HttpResponse replyWithHead(const std::optional<std::string>& head) {
  kit::HttpResponse response;
  response.statusCode = 200;
  if (head) response.headers.set("CONTENT_HEAD", *head);
  return response;
}

// Starts the app already signed in and shows the tab view, so each test begins in a live session
// with the logged-in screens as root. Tests that need the logged-out state write the "exit"
// default themselves or let a forced logout do it.
class ReplyCheck : public testsupport::SignedInAppTest {
 protected:
  ReplyCheck() : SignedInAppTest(kUser, kSessionKey, "EQUIP-0001") {}
  void SetUp() override {
    SignedInAppTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it has to be asked
    // about here before the app is used.
    if (HasFatalFailure()) return;
    // The home page then sends no request of its own: no network, no migration.
    defaults().setObject_forKey(Value("THECLOSED"), "initSwitch");
    // This and the default above must be in place before showTabView, because that call brings up
    // the home page.
    kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
    AppDelegate::shared()->showTabView();
    // A forced logout is recognised below by the login controller becoming root, so the tests must
    // not start from it.
    ASSERT_NE(rootName(), "NewLoginViewController");
  }

  std::string rootName() {
    auto window = AppDelegate::shared()->window();
    return window && window->rootViewController() ? window->rootViewController()->className() : "(none)";
  }
  // Creates a GET for the token but does not start it. The server picks its scripted reply by
  // messageName, so a script for getRandomToken has to be registered before the request is
  // started.
  std::shared_ptr<KTLOBaseRequest> tokenGet() {
    return KTLOBaseRequest::initWithRequestParaDictionary(Value::dictionary(
        {{"baseUrl", server->baseUrl(loopback::ListenerKind::Outer)}, {"messageName", "getRandomToken"}}));
  }
};

}  // namespace

// A dictionary gives 0 when errorCode is absent or reads as the integer zero, and 2 for other
// values. Anything that is not a dictionary gives 1, nil included. So "abc" passes, because it
// reads as 0, while a null errorCode is present without being a number and gives 2.
TEST(IsValidData, AnswersByTypeAndErrorCode) {
  struct Case {
    const char* name;
    Value object;
    int expected;
  } cases[] = {
      {"errorCode \"0\"", Value::dictionary({{"errorCode", "0"}}), 0},
      {"errorCode 0", Value::dictionary({{"errorCode", 0}, {"content", 1}}), 0},
      {"no errorCode", Value::dictionary(), 0},
      {"errorCode 1", Value::dictionary({{"errorCode", 1}}), 2},
      {"errorCode \"1\"", Value::dictionary({{"errorCode", "1"}}), 2},
      {"errorCode \"-3\"", Value::dictionary({{"errorCode", "-3"}}), 2},
      {"errorCode \"abc\" reads as 0", Value::dictionary({{"errorCode", "abc"}}), 0},
      {"errorCode null", Value::dictionary({{"errorCode", Value::null}}), 2},
      {"errorCode a list", Value::dictionary({{"errorCode", Value::array({0})}}), 2},
      {"a list", Value::array({Value::dictionary({{"errorCode", 0}})}), 1},
      {"a text", Value("{}"), 1},
      {"nil", Value(), 1},
  };
  for (auto& c : cases) EXPECT_EQ(KTLONetworkUtilityHelper::isValidData(c.object), c.expected) << c.name;
}

// The passing heads run first because a dropped reply changes the "exit" default to "9999", and
// from then on the check drops everything. To end the session a head must decode, carry the code
// 0000 and have a # after it.
TEST_F(ReplyCheck, OnlyTheSessionEndCodeWithAMessageDropsTheReply) {
  struct Case {
    const char* name;
    std::optional<std::string> head;
  } passing[] = {
      {"no header", std::nullopt},
      {"another code", UTF8Transcoding::urlEncodeUsingEncoding("0001#稍后再试")},
      {"0000 without #", "0000"},
      {"does not decode", "0000%ZZ%23msg"},
      {"not percent-encoded but other code", "1#0000"},
  };
  // False means the caller may go on with the reply. The undecodable head counts as no order to
  // log out, although it begins with 0000.
  for (auto& c : passing) {
    const auto response = replyWithHead(c.head);
    EXPECT_FALSE(PublicMethods::quiteErp_connectionPost(&response, nullptr)) << c.name;
  }
  EXPECT_FALSE(PublicMethods::quiteErp_connectionPost(nullptr, nullptr));
  EXPECT_TRUE(UiDriver::alerts().empty());
  // "1111" is what "exit" holds during a session, so finding it here shows that none of the calls
  // above logged the user out.
  EXPECT_EQ(defaults().stringForKey("exit"), "1111");

  // Puts up the loading view first, so that the later lookup by tag on the window can show that
  // the logout took it down.
  KTLOBaseUtilityHelper::showLoadingOnSuperview(nullptr);
  const auto response = replyWithHead(UTF8Transcoding::urlEncodeUsingEncoding("0000#您的账号已在别处登录"));
  // The head is percent-encoded as on the wire. After decoding, the text behind "0000#" becomes
  // the alert's message unchanged.
  EXPECT_TRUE(PublicMethods::quiteErp_connectionPost(&response, nullptr));
  auto alerts = UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->title(), "提醒");
  EXPECT_EQ(alerts[0]->message(), "您的账号已在别处登录");
  ASSERT_EQ(alerts[0]->numberOfButtons(), 1);
  EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "确定");
  EXPECT_EQ(defaults().stringForKey("exit"), "9999");
  EXPECT_EQ(rootName(), "NewLoginViewController");
  EXPECT_FALSE(AppDelegate::shared()->window()->subviewWithTag(KTLOBaseUtilityHelper::kWindowLoadingTag));

  EXPECT_TRUE(UiDriver::answerAlert("确定"));
  // The alert goes away over a set time on the harness clock, so the clock has to move before the
  // list is empty. Answering it must not lead away from the login screen.
  AppHarness::shared().advance(kit::AlertView::kDismissDuration);
  EXPECT_TRUE(UiDriver::alerts().empty());
  EXPECT_EQ(rootName(), "NewLoginViewController");
}

// With "exit" at "9999" the check answers true whatever the head says: the plain reply has none
// and is dropped too. The forced head raises no alert and does not change the root, so a session
// that is already over is not ended twice.
TEST_F(ReplyCheck, NoReplyPassesWhileNobodyIsLoggedIn) {
  defaults().setObject_forKey(Value("9999"), "exit");
  const auto plain = replyWithHead(std::nullopt);
  EXPECT_TRUE(PublicMethods::quiteErp_connectionPost(&plain, nullptr));
  const auto forced = replyWithHead(UTF8Transcoding::urlEncodeUsingEncoding("0000#bye"));
  EXPECT_TRUE(PublicMethods::quiteErp_connectionPost(&forced, nullptr));
  EXPECT_TRUE(UiDriver::alerts().empty()) << "nothing else happens";
  EXPECT_NE(rootName(), "NewLoginViewController");
}

// Starts two slow requests, then a third whose reply carries the logout. That one reply must
// cancel the other two, clear the agent's record and show a single alert.
TEST_F(ReplyCheck, AForcedLogoutReplyEndsTheSessionAndCancelsEveryRequest) {
  // Two requests still waiting for their replies when the forced logout comes.
  int othersCalled = 0;
  std::vector<std::shared_ptr<KTLOBaseRequest>> others;
  for (int i = 0; i < 2; ++i) {
    server->script("getRandomToken", Reply::success(Value()).withDelay(kSlowReply));
    auto other = tokenGet();
    // Both blocks raise the same counter, since a cancelled request must report neither success
    // nor failure.
    other->startWithCompletionBlockWithSuccess_failure(
        [&](const std::shared_ptr<KTLOBaseRequest>&) { ++othersCalled; },
        [&](const std::shared_ptr<KTLOBaseRequest>&) { ++othersCalled; });
    others.push_back(other);
  }
  // Both requests must have reached the server before the next script is added. Otherwise one of
  // them could take the forced-logout reply meant for the third.
  ASSERT_EQ(server->requests().waitForNamed(2, "getRandomToken").size(), 2u);

  server->script("getRandomToken",
                 Reply::success(Value::dictionary({{"randomToken", "t"}})).withForcedLogout("请重新登录"));
  // Starts as a non-nil value, so that nil at the end proves the success block ran and read nil.
  Value seen = Value("unset");
  int successes = 0;
  tokenGet()->startWithCompletionBlockWithSuccess_failure(
      [&](const std::shared_ptr<KTLOBaseRequest>& r) {
        ++successes;
        seen = r->responseDataDict();
      },
      [&](const std::shared_ptr<KTLOBaseRequest>&) { ADD_FAILURE() << "the status was 200"; });
  // The success block still runs, because the transfer ended with status 200. Dropping the reply
  // shows only in responseDataDict being nil, so callers have to cope with a success that has no
  // data.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return successes > 0; }, 10));
  EXPECT_TRUE(seen.isNil());
  EXPECT_TRUE(KTLONetworkAgent::sharedInstance().requestsRecord().empty());
  for (auto& other : others) EXPECT_TRUE(other->requestOperation()->isCancelled());
  auto alerts = UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->title(), "提醒");
  EXPECT_EQ(alerts[0]->message(), "请重新登录");
  EXPECT_EQ(rootName(), "NewLoginViewController");
  EXPECT_EQ(defaults().stringForKey("exit"), "9999");
  EXPECT_EQ(othersCalled, 0);
}

// The same cancelling, reached through the "exit" default alone: the reply is an ordinary success
// without a logout head. Here no alert appears and the root stays, unlike in the forced case.
TEST_F(ReplyCheck, WhileLoggedOutEveryReplyReadsNilAndTheRestAreCancelled) {
  defaults().setObject_forKey(Value("9999"), "exit");
  int successes = 0, othersCalled = 0;
  server->script("getRandomToken", Reply::success(Value()).withDelay(kSlowReply));
  auto other = tokenGet();
  other->startWithCompletionBlockWithSuccess_failure([&](const std::shared_ptr<KTLOBaseRequest>&) { ++othersCalled; },
                                                     [&](const std::shared_ptr<KTLOBaseRequest>&) { ++othersCalled; });
  ASSERT_EQ(server->requests().waitForNamed(1, "getRandomToken").size(), 1u);

  server->script("getRandomToken", Reply::success(Value::dictionary({{"randomToken", "t"}})));
  Value seen = Value("unset");
  tokenGet()->startWithCompletionBlockWithSuccess_failure(
      [&](const std::shared_ptr<KTLOBaseRequest>& r) {
        ++successes;
        seen = r->responseDataDict();
      },
      [&](const std::shared_ptr<KTLOBaseRequest>&) {});
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return successes > 0; }, 10));
  EXPECT_TRUE(seen.isNil());
  EXPECT_TRUE(other->requestOperation()->isCancelled());
  EXPECT_TRUE(UiDriver::alerts().empty());
  EXPECT_NE(rootName(), "NewLoginViewController");
  // Gives a callback that may still be queued one more turn to run before the counter is read.
  AppHarness::shared().pump();
  EXPECT_EQ(othersCalled, 0);
}

// A chain request fetches a token first and sends its business request with it. When the check
// drops the token reply there is no token, so the chain must take its failure block and never
// build the second request.
TEST_F(ReplyCheck, ATokenReplyDroppedByTheCheckFailsTheChainSilently) {
  server->script("getRandomToken", Reply::success(Value::dictionary({{"randomToken", "t"}})).withForcedLogout("再见"));
  // Starts at -1, so that 0 can only come from the failure block.
  int failures = 0, logicType = -1;
  auto chain = KTLOChainRequest::initWithDictionary(
      Value::dictionary({{"baseUrl", server->baseUrl(loopback::ListenerKind::Outer)},
                         {"messageName", "daKaLog"},
                         {"requestMethod", "post"},
                         {"requestDict", Value::dictionary({{"userName", kUser}})}}));
  chain->startWithCompletionBlockWithSuccess_failure(
      [&](const std::shared_ptr<KTLOBaseRequest>&) { ADD_FAILURE() << "no business request"; },
      [&](const std::shared_ptr<KTLOBaseRequest>& r) {
        ++failures;
        logicType = r->requestBussessLogicType();
      });
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return failures > 0; }, 10));
  EXPECT_EQ(logicType, 0);
  EXPECT_FALSE(chain->specificRequest());
  // The one alert is the logout message; the failed chain adds none of its own.
  EXPECT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(rootName(), "NewLoginViewController");
  EXPECT_TRUE(server->requests().named("daKaLog").empty());
}
