// The Weibo sender: the post the Weibo app is handed, the missing app, the
// app's answers by status, the sign-in request and the profile from the
// Weibo API on the loopback server's HTTPS listener.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ThirdFrame/KTLOShare/SinaShare.h"
#include "ThirdFrame/KTLOShare/SinaShareDelegate.h"
#include "sdk/WeiboSDK.h"
#include "server/chatapps/ChatAppServices.h"
#include "testing/UiDriver.h"
#include "ui/AlertView.h"
#include "tests/share/ShareTestSupport.h"

namespace {

using kit::WeiboSDK;
using sharetest::harness;
using Text = std::optional<std::string>;

// Sets fields on the shared SinaShare, triggers a post, a sign-in or a profile request, and checks
// the request WeiboSDK recorded or the call that reached the delegate. App answers are injected
// through respond and pumped; the last sign-in answer is kept by the sender and supplies token and
// uid for getUserInfo. Profile tests add a ChatServer and wait for replies over HTTPS, so they
// pump until the recorder has grown instead of once.
class Recorder : public SinaShareDelegate {
 public:
  void sinaDidLogin(const std::shared_ptr<kit::WBAuthorizeResponse>& response) override {
    events.push_back("login");
    loggedIn = response;
  }
  void sinaDidNotLogin() override { events.push_back("not login"); }
  void sinaShareFailed() override { events.push_back("failed"); }
  void sinaShareSucceed() override { events.push_back("succeed"); }
  void getSinaUserInfo_oauth(const kit::Value& userInfo,
                             const std::shared_ptr<kit::WBAuthorizeResponse>& response) override {
    profiles.push_back(userInfo);
    profileOauth = response;
  }
  void getSinaUserInfoFailed(const kit::HttpError& error) override { failures.push_back(error); }
  std::vector<std::string> events;
  std::shared_ptr<kit::WBAuthorizeResponse> loggedIn, profileOauth;
  std::vector<kit::Value> profiles;
  std::vector<kit::HttpError> failures;
};

class SinaShareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = std::make_shared<Recorder>();
    sender()->setDelegate(recorder);
  }
  static std::shared_ptr<SinaShare> sender() { return SinaShare::sharedInstance(); }
  // Sends one sign-in answer, pumps it through and returns it, so a test can check by pointer that
  // the sender kept this very object.
  static std::shared_ptr<kit::WBAuthorizeResponse> signInAnswer(int status, Text token, Text uid) {
    auto answer = std::make_shared<kit::WBAuthorizeResponse>();
    answer->statusCode = status;
    answer->accessToken = std::move(token);
    answer->userID = std::move(uid);
    WeiboSDK::respond(answer);
    harness().pump();
    return answer;
  }
  std::shared_ptr<Recorder> recorder;
};

TEST_F(SinaShareTest, PostCarriesTitleBlankAddressAndTheJpegThumbnail) {
  struct Row {
    Text title, url;
    std::string text;
  };
  // A nil title or address is written into the text as (null), with the blank still between the
  // two; the post goes out regardless.
  const Row rows[] = {{"年会", "http://oa.example.com/n", "年会 http://oa.example.com/n"},
                      {std::nullopt, "http://oa.example.com/n", "(null) http://oa.example.com/n"},
                      {"年会", std::nullopt, "年会 (null)"}};
  auto thumb = sharetest::noise(30, 20);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    sender()->setTitle(row.title);
    sender()->setUrl(row.url);
    sender()->setDesc("not sent");
    sender()->setThumbImage(thumb);
    EXPECT_TRUE(sender()->shareToSina(1));
    auto post = WeiboSDK::lastRequest<kit::WBSendMessageToWeiboRequest>();
    ASSERT_TRUE(post && post->message && post->message->imageObject);
    EXPECT_EQ(post->message->text, row.text);
    EXPECT_EQ(post->message->imageObject->imageData, thumb->jpegData(1.0));
    EXPECT_EQ(post->userInfo["RedirectURI"].asString(), kit::BuildSettings::get("ShareDefaultUrl"));
  }
  sender()->setThumbImage(nullptr);
  EXPECT_TRUE(sender()->shareToSina(1));
  // Without a thumbnail the image object is still attached but holds no data.
  EXPECT_FALSE(WeiboSDK::lastRequest<kit::WBSendMessageToWeiboRequest>()->message->imageObject->imageData);
  EXPECT_EQ(WeiboSDK::registeredAppKey(), kit::BuildSettings::get("WeiboAppKey"));
}

TEST_F(SinaShareTest, MissingWeiboAppShowsItsAlertAndSendsNothing) {
  WeiboSDK::setWeiboAppInstalled(false);
  sender()->setTitle("t");
  EXPECT_FALSE(sender()->shareToSina(1));
  auto alerts = kit::testing::UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->title().value_or("(nil)"), "");
  EXPECT_EQ(alerts[0]->message(), "未安装新浪微博客户端！");
  EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "确定");
  EXPECT_TRUE(WeiboSDK::sentRequests().empty());
}

TEST_F(SinaShareTest, AnswersByStatusAndSignInAnswersAreKeptWhatever) {
  // Four answers, three events: -1 is passed over in silence, 0 succeeds, and -2 and -3 both count
  // as failed.
  for (int status : {-1, 0, -2, -3}) {
    auto answer = std::make_shared<kit::WBSendMessageToWeiboResponse>();
    answer->statusCode = status;
    WeiboSDK::respond(answer);
  }
  harness().pump();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"succeed", "failed", "failed"}));

  recorder->events.clear();
  // -1 adds no event for a sign-in either, yet the answer replaces the one kept before.
  auto cancelled = signInAnswer(-1, std::nullopt, std::nullopt);
  EXPECT_EQ(sender()->response(), cancelled) << "kept even when cancelled";
  auto granted = signInAnswer(0, "WBTOKEN", "12345");
  EXPECT_EQ(recorder->loggedIn, granted);
  // The granted answer is overwritten by this denied one, so its token is no longer in the
  // sender's response.
  auto denied = signInAnswer(-3, std::nullopt, std::nullopt);
  EXPECT_EQ(sender()->response(), denied);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"login", "not login"}));
}

TEST_F(SinaShareTest, SignInAsksForEmailWithTheRedirectAddress) {
  sender()->sinaLogin();
  auto request = WeiboSDK::lastRequest<kit::WBAuthorizeRequest>();
  ASSERT_TRUE(request);
  const std::string redirect = kit::BuildSettings::get("ShareDefaultUrl");
  EXPECT_EQ(request->redirectURI, redirect);
  EXPECT_EQ(request->scope, "email");
  EXPECT_EQ(request->userInfo, kit::Value::dictionary({{"RedirectURI", redirect}}));
}

class SinaProfileTest : public SinaShareTest {
 protected:
  // count is the total since the test began, profiles and failures together, so a second request
  // waits for 2. Checking both lists ends the wait whichever way the request went.
  bool waitForAnswer(std::size_t count) {
    return harness().pumpUntil([&] { return recorder->profiles.size() + recorder->failures.size() >= count; });
  }
  // Built with the fixture, before SetUp runs: its constructor starts the server, points
  // WeiboApiBase at it and sets the trust for its certificate, which must be in place before
  // getUserInfo.
  sharetest::ChatServer server;
};

TEST_F(SinaProfileTest, ProfileOfTheSignedInUserOverHttps) {
  auto granted = signInAnswer(0, "WBTOKEN", "12345");
  sender()->getUserInfo();
  ASSERT_TRUE(waitForAnswer(1));
  ASSERT_EQ(recorder->profiles.size(), 1u);
  EXPECT_EQ(recorder->profiles[0]["idstr"].asString(), "12345");
  EXPECT_EQ(recorder->profileOauth, granted);
  auto record = server->requests().last(loopback::ChatAppServices::kWeiboUserMessage);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->listener, loopback::ListenerKind::Https);
  EXPECT_EQ(record->method, "GET");
  // Token first, then uid, both taken from the granted answer; the string is compared as a whole.
  EXPECT_EQ(record->query, "access_token=WBTOKEN&uid=12345");
}

TEST_F(SinaProfileTest, WithoutAGoodSignInTheServersAnswerIsPassedOn) {
  sender()->getUserInfo();  // before any sign-in
  // A refusal by the server is JSON too, so it arrives as a profile and not as a failure.
  ASSERT_TRUE(waitForAnswer(1));
  signInAnswer(-3, std::nullopt, std::nullopt);  // a failed one replaces the answer kept
  sender()->getUserInfo();
  ASSERT_TRUE(waitForAnswer(2));
  ASSERT_EQ(recorder->profiles.size(), 2u);
  for (const auto& profile : recorder->profiles) EXPECT_EQ(profile["error_code"].asInteger(), 21301);
  // Covers both requests: the one before a sign-in and the one after the denied answer.
  for (const auto& record : server->requests().named(loopback::ChatAppServices::kWeiboUserMessage))
    EXPECT_EQ(record.query, "") << "no token or uid to send";
}

TEST_F(SinaProfileTest, BodyThatIsNoJsonGivesNilAndNoReplyGivesTheError) {
  signInAnswer(0, "WBTOKEN", "12345");
  // A body that cannot be parsed still counts as an answer: the profile callback runs with nil and
  // failures stays empty.
  server->script(loopback::ChatAppServices::kWeiboUserMessage, loopback::Reply::text("<html>"));
  sender()->getUserInfo();
  ASSERT_TRUE(waitForAnswer(1));
  ASSERT_EQ(recorder->profiles.size(), 1u);
  EXPECT_TRUE(recorder->profiles[0].isNil());

  server->script(loopback::ChatAppServices::kWeiboUserMessage, loopback::Reply::dropped(), loopback::ScriptMode::Sticky);
  sender()->getUserInfo();
  // The dropped reply adds no second profile but an error, which makes the total of 2.
  ASSERT_TRUE(waitForAnswer(2));
  EXPECT_EQ(recorder->failures.size(), 1u);
}

}  // namespace
