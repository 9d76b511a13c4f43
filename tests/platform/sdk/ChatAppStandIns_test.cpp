// The chat apps' SDK stand-ins: what each app takes and refuses, and how an
// injected answer comes back through a return address to where the
// application hands them, once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/QQApiInterface.h"
#include "sdk/TencentOAuth.h"
#include "sdk/WXApi.h"
#include "sdk/WeiboSDK.h"
#include "testing/AppHarness.h"

namespace {

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// ---- WeChat ------------------------------------------------------------------------------

class WeChatEnd : public kit::WXApiDelegate {
 public:
  void onResp(const std::shared_ptr<kit::WXBaseResp>& response) override { answers.push_back(response); }
  // Holds the same response objects that were passed in, so tests can compare pointers and not
  // just contents.
  std::vector<std::shared_ptr<kit::WXBaseResp>> answers;
};

// Builds a link request. A null url leaves the message without a media object, which makes the
// request incomplete.
std::shared_ptr<kit::SendMessageToWXReq> webPage(const char* url) {
  auto request = std::make_shared<kit::SendMessageToWXReq>();
  auto message = kit::WXMediaMessage::message();
  if (url) {
    message->mediaObject = kit::WXWebpageObject::object();
    message->mediaObject->webpageUrl = url;
  }
  request->message = message;
  return request;
}

TEST(WXApiStandIn, TakesOnlyCompleteRequestsWhileWeChatIsThereAndSupportsThem) {
  struct Row {
    bool installed, supported;
    std::shared_ptr<kit::WXBaseReq> request;
    bool taken;
  };
  auto text = std::make_shared<kit::SendMessageToWXReq>();
  text->bText = true;
  text->text = "hello";
  // Marked as text but with the text left unset, to show that the flag alone does not make a
  // request complete.
  auto emptyText = std::make_shared<kit::SendMessageToWXReq>();
  emptyText->bText = true;
  const Row rows[] = {
      {true, true, webPage("http://a.example.com/"), true},
      {true, true, text, true},
      {true, true, std::make_shared<kit::SendAuthReq>(), true},
      {true, true, webPage(nullptr), false},
      {true, true, emptyText, false},
      {false, true, webPage("http://a.example.com/"), false},
      {true, false, webPage("http://a.example.com/"), false},
  };
  std::vector<std::shared_ptr<kit::WXBaseReq>> expected;
  for (const auto& row : rows) {
    // Both switches are set anew for every row, so no row depends on the one before it.
    kit::WXApi::setWXAppInstalled(row.installed);
    kit::WXApi::setWXAppSupportApi(row.supported);
    EXPECT_EQ(kit::WXApi::sendReq(row.request), row.taken);
    // Refused requests must leave no trace: of the seven rows only the first three are taken, and
    // the record has to hold those same three objects in that order.
    if (row.taken) expected.push_back(row.request);
  }
  EXPECT_EQ(kit::WXApi::sentRequests(), expected);
}

TEST(WXApiStandIn, AnAnswerComesBackOnceThroughTheHandedOverReturnAddress) {
  // The id registered here becomes the scheme of the return address checked below.
  ASSERT_TRUE(kit::WXApi::registerApp_withDescription("wx0123456789abcdef", "KTLO"));
  auto end = std::make_shared<WeChatEnd>();
  kit::WXApi::handOverReturnsTo(end);
  auto answer = std::make_shared<kit::SendMessageToWXResp>();
  const std::string url = kit::WXApi::respond(answer);
  // rfind with position 0 can match only at the very start, so this is a test for the prefix.
  EXPECT_EQ(url.rfind("wx0123456789abcdef://", 0), 0u);
  EXPECT_TRUE(end->answers.empty()) << "returns arrive on a later turn of the main loop";
  harness().pump();
  ASSERT_EQ(end->answers.size(), 1u);
  EXPECT_EQ(end->answers[0], answer);

  // Used, forged or foreign addresses carry nothing.
  auto other = std::make_shared<WeChatEnd>();
  // In order: the address already spent by the pump above, an id that was never given out, another
  // app's scheme, and the right scheme with no response in it.
  for (const std::string& address : {url, std::string("wx0123456789abcdef://response?id=99"),
                                     std::string("tencent1://response?id=1"), std::string("wx0123456789abcdef://")}) {
    EXPECT_FALSE(kit::WXApi::handleOpenURL_delegate(address, other)) << address;
  }
  EXPECT_TRUE(other->answers.empty());
}

TEST(WXApiStandIn, AnAnswerWaitsWhileNobodyTakesReturnsAndCanBeHandedLater) {
  std::string url;
  {
    // Lives only inside this block. If handing over kept the receiver alive, the pump below would
    // deliver the answer to it and use up the address.
    auto gone = std::make_shared<WeChatEnd>();
    kit::WXApi::handOverReturnsTo(gone);
    url = kit::WXApi::respond(std::make_shared<kit::SendAuthResp>());
  }
  // The return comes round with nobody to take it. The answer must survive this turn for the later
  // hand-over to succeed.
  harness().pump();
  auto end = std::make_shared<WeChatEnd>();
  EXPECT_TRUE(kit::WXApi::handleOpenURL_delegate(url, end));
  ASSERT_EQ(end->answers.size(), 1u);
  // The answer was passed in as a SendAuthResp and must come back as one through the base-class
  // pointer.
  EXPECT_TRUE(std::dynamic_pointer_cast<kit::SendAuthResp>(end->answers[0]));
}

// ---- QQ ----------------------------------------------------------------------------------

class QQEnd : public kit::QQApiInterfaceDelegate, public kit::TencentSessionDelegate, public kit::TCAPIRequestDelegate {
 public:
  void onResp(const std::shared_ptr<kit::QQBaseResp>& response) override { answers.push_back(response); }
  void tencentDidLogin() override { events.push_back("login"); }
  void tencentDidNotLogin(bool cancelled) override { events.push_back(cancelled ? "cancelled" : "not login"); }
  void tencentDidNotNetWork() override { events.push_back("no network"); }
  void getUserInfoResponse(const kit::APIResponse& response) override {
    events.push_back("profile " + std::to_string(response.retCode));
  }
  void cgiRequest_didResponse(const std::shared_ptr<kit::TCAPIRequest>& request,
                              const kit::APIResponse& response) override {
    events.push_back(request->apiName() + " " + std::to_string(response.retCode));
  }
  std::vector<std::shared_ptr<kit::QQBaseResp>> answers;
  // Login, profile and API replies share one list, so a single comparison checks their order
  // across the different delegates.
  std::vector<std::string> events;
};

// Title and description are fixed, so the link is what decides whether such a request is taken.
std::shared_ptr<kit::SendMessageToQQReq> news(const char* url) {
  return kit::SendMessageToQQReq::reqWithContent(
      kit::QQApiNewsObject::objectWithURL_title_description_previewImageData_targetContentType(
          url ? kit::Value(url).stringOrNil() : std::nullopt, "t", "d", std::nullopt, kit::QQApiURLTargetTypeNews));
}

TEST(QQApiStandIn, SendResultsTellWhatQQTook) {
  using R = kit::QQApiSendResult;
  auto text = kit::SendMessageToQQReq::reqWithContent(kit::QQApiTextObject::objectWithText("hi"));
  // No app id is known yet, so even a complete request is refused. Creating the TencentOAuth
  // object below is what registers one.
  EXPECT_EQ(kit::QQApiInterface::sendReq(news("http://a.example.com/")), R::AppNotRegistered);
  auto end = std::make_shared<QQEnd>();
  auto oauth = kit::TencentOAuth::initWithAppId_andDelegate("1104000001", end);
  EXPECT_EQ(kit::QQApiInterface::registeredAppId(), "1104000001");

  EXPECT_EQ(kit::QQApiInterface::sendReq(news("http://a.example.com/")), R::Success);
  EXPECT_EQ(kit::QQApiInterface::sendReq(text), R::Success);
  EXPECT_EQ(kit::QQApiInterface::SendReqToQZone(text), R::ContentNull) << "the zone takes links only";
  EXPECT_EQ(kit::QQApiInterface::SendReqToQZone(news("https://a.example.com/")), R::Success);
  // A news object needs a real link. Text that is not one gives the same result as missing
  // content.
  EXPECT_EQ(kit::QQApiInterface::sendReq(news("not a link")), R::ContentNull);
  kit::QQApiInterface::setQQInstalled(false);
  EXPECT_EQ(kit::QQApiInterface::sendReq(text), R::QQNotInstalled);

  const auto& sent = kit::QQApiInterface::sentRequests();
  // Seven sends were tried and three succeeded: news and text to a friend, then news to the zone.
  // Refused ones are not recorded.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].destination, kit::QQApiInterface::Destination::Friend);
  EXPECT_EQ(sent[1].request, text);
  EXPECT_EQ(sent[2].destination, kit::QQApiInterface::Destination::QZone);

  kit::QQApiInterface::handOverReturnsTo(end);
  // The answer is handed to the same object that serves as the login delegate, but it arrives
  // through onResp and so lands in answers, not in events.
  auto answer = std::make_shared<kit::SendMessageToQQResp>();
  answer->errorDescription = "failed";
  kit::QQApiInterface::respond(answer);
  harness().pump();
  ASSERT_EQ(end->answers.size(), 1u);
  EXPECT_EQ(end->answers[0], answer);
}

TEST(TencentOAuthStandIn, SessionOpenRequestsAndTheirReplies) {
  auto end = std::make_shared<QQEnd>();
  auto oauth = kit::TencentOAuth::initWithAppId_andDelegate("1104000001", end);
  EXPECT_FALSE(oauth->isSessionValid());
  EXPECT_FALSE(oauth->getUserInfo()) << "no profile without a session";
  // This refused request must not be kept waiting. If it were, the second API reply further down
  // would find it and add an extra event.
  EXPECT_FALSE(oauth->sendAPIRequest_callback(std::make_shared<kit::WeiBo_add_t_POST>(), end));
  EXPECT_TRUE(oauth->authorize_inSafari({"get_user_info"}, false));
  ASSERT_EQ(oauth->authorizations().size(), 1u);
  EXPECT_EQ(oauth->authorizations()[0].permissions, std::vector<std::string>{"get_user_info"});

  // Read before the login so that the expiry is a fixed point, 60 seconds from here, which the
  // clock is later moved past.
  const double now = kit::Clock::nowSeconds();
  oauth->completeLogin("OPENID", "TOKEN", now + 60, kit::Value::dictionary({{"pf", "qq"}}));
  EXPECT_FALSE(oauth->isSessionValid()) << "the answer comes later";
  // completeLogin only queues the answer. The session becomes valid, and the delegate hears of it,
  // on this turn of the loop.
  harness().pump();
  EXPECT_EQ(end->events, std::vector<std::string>{"login"});
  EXPECT_TRUE(oauth->isSessionValid());
  EXPECT_EQ(oauth->openId(), "OPENID");
  EXPECT_EQ(oauth->passData()["pf"].asString(), "qq");

  EXPECT_TRUE(oauth->getUserInfo());
  EXPECT_TRUE(oauth->sendAPIRequest_callback(std::make_shared<kit::WeiBo_add_t_POST>(), end));
  oauth->respondUserInfo({0, 0, kit::Value::dictionary({{"nickname", "n"}}), std::nullopt});
  // A code other than 0 reaches the delegate unchanged, and the reply uses up the one request that
  // was waiting.
  oauth->respondAPIRequest({100030, 0, kit::Value(), std::nullopt});
  oauth->respondAPIRequest({0, 0, kit::Value(), std::nullopt});  // nothing waits any more
  oauth->failLogin(true);
  oauth->failNetwork();
  harness().pump();
  // All the answers were queued before a single pump and must come out in the order they were
  // queued. The reply with no waiting request leaves no event.
  EXPECT_EQ(end->events, (std::vector<std::string>{"login", "profile 0", "t/add_t 100030", "cancelled", "no network"}));

  // Moves the clock 61 seconds on, past the expiry at 60, without waiting in real time.
  harness().advance(61);
  EXPECT_FALSE(oauth->isSessionValid()) << "the token expires on the clock";
  EXPECT_FALSE(kit::TencentOAuth(std::nullopt, end).authorize_inSafari({}, false)) << "no sign-in without an app id";
}

// ---- Weibo -------------------------------------------------------------------------------

class WeiboEnd : public kit::WeiboSDKDelegate {
 public:
  void didReceiveWeiboResponse(const std::shared_ptr<kit::WBBaseResponse>& response) override {
    answers.push_back(response);
  }
  std::vector<std::shared_ptr<kit::WBBaseResponse>> answers;
};

TEST(WeiboSDKStandIn, TakesRequestsOnlyWhenRegisteredAndInstalled) {
  // The same request is sent before and after registering, so only the registration can explain
  // the different results.
  auto post = kit::WBSendMessageToWeiboRequest::requestWithMessage(kit::WBMessageObject::message());
  EXPECT_FALSE(kit::WeiboSDK::sendRequest(post)) << "unregistered";
  ASSERT_TRUE(kit::WeiboSDK::registerApp("3000000001"));
  EXPECT_TRUE(kit::WeiboSDK::sendRequest(post));
  // A request with no message is refused even though the app is registered and installed.
  EXPECT_FALSE(kit::WeiboSDK::sendRequest(kit::WBSendMessageToWeiboRequest::requestWithMessage(nullptr)));
  kit::WeiboSDK::setWeiboAppInstalled(false);
  EXPECT_FALSE(kit::WeiboSDK::sendRequest(kit::WBAuthorizeRequest::request()));
  // Of the four sends one was taken, so the refusals before and after it left nothing in the
  // record.
  ASSERT_EQ(kit::WeiboSDK::sentRequests().size(), 1u);
  EXPECT_EQ(kit::WeiboSDK::lastRequest<kit::WBSendMessageToWeiboRequest>(), post);

  auto end = std::make_shared<WeiboEnd>();
  kit::WeiboSDK::handOverReturnsTo(end);
  auto answer = std::make_shared<kit::WBAuthorizeResponse>();
  const std::string url = kit::WeiboSDK::respond(answer);
  // The scheme is "wb" followed by the registered app key.
  EXPECT_EQ(url.rfind("wb3000000001://", 0), 0u);
  harness().pump();
  ASSERT_EQ(end->answers.size(), 1u);
  EXPECT_EQ(end->answers[0], answer);
  // The pump above already spent this address, so handing it over a second time is refused.
  EXPECT_FALSE(kit::WeiboSDK::handleOpenURL_delegate(url, end));
}

}  // namespace
