// The loopback server's session hand-over: what it gives the signed-in
// user, what it refuses, and how the container shows a refusal.
#include "H5Support.h"
#include "core/KTLOBaseRequest.h"
#include "core/KTLOChainRequest.h"

namespace {

using h5test::ContainerTest;

// Asks the loopback server for session hand-overs with the app's own chained request and checks
// what comes back, then drives one refusal through a real container. The fixture's ask() sends the
// request and waits for either callback, so a test reads its answer as a plain value. The
// signed-in session comes from ContainerTest::SetUp, which must have run first. The last test goes
// through open() instead and watches the screen and the server's request log.
class HandOver : public ContainerTest {
 protected:
  kit::Value ask(const std::string& userNameErp, const std::string& appId) {
    kit::Value body = kit::Value::dictionary({{"userName_erp", kit::Value(userNameErp)}, {"skin", kit::Value("0")},
                                              {"appId", kit::Value(appId)}, {"type", kit::Value("iOS")},
                                              {"isInner", kit::Value("1")}, {"paraWantToken", kit::Value("token")}});
    kit::Value params = kit::Value::dictionary({{"baseUrl", kit::Value(url(""))},
                                                {"messageName", kit::Value("kloAskInfoTransfer")},
                                                {"requestDict", body}});
    // Empty means that neither callback has run yet. The failure callback stores a null value, so
    // a failed request ends the wait too and then fails the caller's checks on the content.
    std::optional<kit::Value> reply;
    KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
        [&](const std::shared_ptr<KTLOBaseRequest>& r) { reply = r->responseDataDict(); },
        [&](const std::shared_ptr<KTLOBaseRequest>&) { reply = kit::Value(); });
    EXPECT_TRUE(harness().pumpUntil([&] { return reply.has_value(); }, 15));
    return reply.value_or(kit::Value());
  }
};

TEST_F(HandOver, TheSignedInUserGetsCookiesAndAProofTheAppTrusts) {
  const kit::Value reply = ask("zhangsan", "201");
  ASSERT_EQ(kit::intOf(reply["errorCode"]), 0) << kit::describe(reply);
  const kit::Value& content = reply["content"];
  EXPECT_EQ(content["url"], kit::Value(url("/h5/welfare.html")));
  EXPECT_EQ(content["domain"], kit::Value("127.0.0.1"));
  EXPECT_EQ(content["cookieInfoSize"], kit::Value("4"));
  // rfind from position 0 can match only at the very start, so this is a "begins with" check; the
  // session id after it varies.
  EXPECT_EQ(content["cookieInfo1"].asString().rfind("JSESSIONID=", 0), 0u);
  EXPECT_TRUE(PlatformForH5ViewController::trustOf(content));
  // Each hand-over is a new ticket.
  EXPECT_NE(ask("zhangsan", "201")["content"]["cookieInfo2"], content["cookieInfo2"]);
}

TEST_F(HandOver, AnotherUsersNameOrAnUnknownApplicationIsRefused) {
  const kit::Value other = ask("lisi", "201");
  EXPECT_EQ(kit::intOf(other["errorCode"]), 1);
  // A refusal must not carry a cookie along with its error code.
  EXPECT_FALSE(other["content"]["cookieInfo1"].isString());
  EXPECT_TRUE(server->requests().last("kloAskInfoTransfer")->refused);

  const kit::Value unknown = ask("zhangsan", "999");
  EXPECT_EQ(kit::intOf(unknown["errorCode"]), 1);
  EXPECT_EQ(unknown["errorMsg"], kit::Value("该应用暂未开放，敬请期待"));
}

TEST_F(HandOver, ARefusalShowsTheBoardAndTheServersMessage) {
  auto c = open("999", "PlatformForH5ViewController", false);
  ASSERT_TRUE(harness().pumpUntil([&] { return hasToast("该应用暂未开放，敬请期待"); }, 15));
  ASSERT_TRUE(kit::testing::UiDriver::findTag(PlatformForH5ViewController::kErrorBoardTag));
  EXPECT_TRUE(kit::testing::UiDriver::findText("小LO开小差了，请点击重试"));
  // A tap on the board starts again from the probe.
  const auto before = server->requests().named("kloAskInfoTransfer").size();
  harness().advance(3.5);  // the toast goes first
  ASSERT_FALSE(hasToast("该应用暂未开放，敬请期待"));
  ASSERT_TRUE(kit::testing::UiDriver::tap(kit::testing::UiDriver::findTag(PlatformForH5ViewController::kErrorBoardTag)));
  // The first attempt is still in the log, so only a count above the earlier one proves that the
  // tap sent a new hand-over.
  ASSERT_TRUE(harness().pumpUntil([&] { return server->requests().named("kloAskInfoTransfer").size() > before; }, 15));
}

}  // namespace
