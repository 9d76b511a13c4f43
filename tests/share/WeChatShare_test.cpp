// The WeChat sender: the requests WeChat is handed (web page, text,
// thumbnail), the alerts of a missing or old WeChat, WeChat's answers handed
// back to the delegate, and the sign-in through the open platform on the
// loopback server's HTTPS listener.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ThirdFrame/KTLOShare/WeChatShare.h"
#include "ThirdFrame/KTLOShare/WeChatShareDelegate.h"
#include "sdk/WXApi.h"
#include "server/chatapps/ChatAppServices.h"
#include "tests/share/ShareTestSupport.h"
#include "testing/UiDriver.h"
#include "ui/AlertView.h"

namespace {

using kit::WXApi;
using sharetest::harness;
using Text = std::optional<std::string>;

// Sign-in and profile answers both arrive in weChatLoginDidFinish_errmsg and so share the logins
// list; a test that does both counts two entries. Share results keep their order and scene in one
// list, while payments keep just paid or not.
class Recorder : public WeChatShareDelegate {
 public:
  struct Login {
    bool ok;
    // Nil after a success and after a refusal alike; a missing WeChat gives "no install".
    Text errmsg;
  };
  void weChatShareFailed(int scene) override { shares.push_back("failed " + std::to_string(scene)); }
  void weChatShareSucceed(int scene) override { shares.push_back("succeed " + std::to_string(scene)); }
  void weChatLoginDidFinish_errmsg(bool ok, const Text& errmsg) override { logins.push_back({ok, errmsg}); }
  void weChatPayDidFinish_errmsg(bool ok, const Text& errmsg) override { pays.push_back(ok); }
  std::vector<std::string> shares;
  std::vector<Login> logins;
  std::vector<bool> pays;
};

class WeChatShareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = std::make_shared<Recorder>();
    sender()->setDelegate(recorder);
  }
  static std::shared_ptr<WeChatShare> sender() { return WeChatShare::sharedInstance(); }
  // The sender is one shared object, so its fields keep the values of the previous use. fill sets
  // all four at once, and leaving out thumb clears an earlier image. The scene is not touched and
  // has to be set separately.
  static void fill(Text url, Text title, Text desc, std::shared_ptr<kit::Image> thumb = nullptr) {
    sender()->setUrl(std::move(url));
    sender()->setTitle(std::move(title));
    sender()->setDesc(std::move(desc));
    sender()->setThumbImage(std::move(thumb));
  }
  static std::shared_ptr<kit::SendMessageToWXReq> lastShare() { return WXApi::lastRequest<kit::SendMessageToWXReq>(); }

  std::shared_ptr<Recorder> recorder;
};

TEST_F(WeChatShareTest, WebPageCarriesTheShareFieldsAndFallsBackToTheDownloadPage) {
  struct Row {
    Text url;
    std::string sent;
  };
  const std::string download = kit::BuildSettings::get("ShareDefaultUrl");
  // With an empty download address the two fallback rows would pass without proving that a
  // fallback took place.
  ASSERT_FALSE(download.empty());
  const Row rows[] = {{"http://oa.example.com/news/1", "http://oa.example.com/news/1"},
                      {std::string(), download},
                      {std::nullopt, download}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.url.value_or("(nil)"));
    fill(row.url, "年会通知", "今晚七点", nullptr);
    sender()->setScene(1);
    EXPECT_TRUE(sender()->shareToWeChat(1));
    auto request = lastShare();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->bText);
    EXPECT_EQ(request->scene, 1);
    ASSERT_TRUE(request->message && request->message->mediaObject);
    EXPECT_EQ(request->message->mediaObject->webpageUrl, row.sent);
    EXPECT_EQ(request->message->title, "年会通知");
    EXPECT_EQ(request->message->description, "今晚七点");
    EXPECT_FALSE(request->message->thumbImage) << "no thumbnail without a thumbImage";
  }
  EXPECT_EQ(WXApi::sentRequests().size(), 3u);
}

TEST_F(WeChatShareTest, ThumbnailIsNarrowedTo80PixelsKeepingItsShape) {
  struct Row {
    int width, height;
    int sentWidth, sentHeight;
  };
  // The width alone is held to 80: 160 x 120 is halved to 80 x 60, and 81 x 162 becomes 80 x 160,
  // still taller than 80. An image that is already narrower, such as 60 x 45, is not enlarged.
  const Row rows[] = {{160, 120, 80, 60}, {60, 45, 60, 45}, {81, 162, 80, 160}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
    fill("http://oa.example.com/a", "t", "d", sharetest::noise(row.width, row.height));
    ASSERT_TRUE(sender()->shareToWeChat(1));
    auto thumb = lastShare()->message->thumbImage;
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->pixelWidth(), row.sentWidth);
    EXPECT_EQ(thumb->pixelHeight(), row.sentHeight);
  }
}

TEST_F(WeChatShareTest, ThumbnailIsTheBestJpegUnder30Kilobytes) {
  // 80 pixels wide already, so only the size limit works on it.
  auto source = sharetest::noise(80, 1200);
  // The limit is 30 x 1024 = 30720 bytes. A source that fitted at quality 0.9 would leave the
  // stepping down untested.
  ASSERT_GT(source->jpegData(0.9).size(), 30u * 1024) << "the fixture must start over the limit";
  fill("http://oa.example.com/a", "t", "d", source);
  ASSERT_TRUE(sender()->shareToWeChat(1));
  auto thumb = lastShare()->message->thumbImage;
  ASSERT_TRUE(thumb);

  // The highest quality from 0.9 down in steps of 0.1 whose JPEG fits.
  kit::Bytes fitting;
  // Counting in whole tenths avoids the rounding error that would add up if 0.1 were subtracted
  // again and again. If even quality 0.1 does not fit, the loop ends with that JPEG still in
  // fitting and the next assertion stops the test.
  for (int tenths = 9; tenths >= 1; --tenths) {
    fitting = source->jpegData(tenths / 10.0);
    if (fitting.size() <= 30u * 1024) break;
  }
  ASSERT_LE(fitting.size(), 30u * 1024);
  auto expected = kit::Image::imageWithData(fitting);
  ASSERT_TRUE(expected);
  // JPEG loses detail, so the thumbnail is compared with the decoded JPEG and not with the source.
  // Matching pixels show that the sender settled on the same quality; the difference from the
  // source shows that it compressed at all.
  EXPECT_EQ(thumb->pixels(), expected->pixels());
  EXPECT_NE(thumb->pixels(), source->pixels());
}

TEST_F(WeChatShareTest, TextKindSendsTheDescriptionAndOtherKindsSendNothing) {
  fill("http://oa.example.com/a", "标题", "描述", nullptr);
  sender()->setScene(0);
  EXPECT_TRUE(sender()->shareToWeChat(0));
  auto text = lastShare();
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->bText);
  EXPECT_EQ(text->text, "描述");
  EXPECT_EQ(text->scene, 0);
  EXPECT_EQ(WXApi::sentRequests().size(), 1u);

  // The argument is the kind of message and is independent of the scene: 0 is text, 1 a web page,
  // and 2 sends nothing.
  EXPECT_FALSE(sender()->shareToWeChat(2)) << "a kind that sends nothing is no success";
  sender()->setDesc(std::nullopt);
  EXPECT_FALSE(sender()->shareToWeChat(0)) << "WeChat takes no text message without a text";
  EXPECT_EQ(WXApi::sentRequests().size(), 1u);
}

TEST_F(WeChatShareTest, MissingOrOldWeChatShowsItsAlertAndSendsNothing) {
  struct Row {
    bool installed, supported;
    std::string message;
  };
  // One flag is off in each row, so each alert can be traced to its own check.
  const Row rows[] = {{false, true, "未安装微信客户端！"}, {true, false, "该微信客户端版本不支持分享！"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    WXApi::setWXAppInstalled(row.installed);
    WXApi::setWXAppSupportApi(row.supported);
    fill("http://oa.example.com/a", "t", "d");
    EXPECT_FALSE(sender()->shareToWeChat(1));
    auto alerts = kit::testing::UiDriver::alerts();
    ASSERT_EQ(alerts.size(), 1u);
    // The title must be an empty text; a nil one would read "(nil)" here.
    EXPECT_EQ(alerts[0]->title().value_or("(nil)"), "");
    EXPECT_EQ(alerts[0]->message(), row.message);
    ASSERT_EQ(alerts[0]->numberOfButtons(), 1);
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "确定");
    EXPECT_TRUE(kit::testing::UiDriver::answerAlert("确定"));
    // The answered alert needs this time to go away, or it could still be counted in the next row,
    // which expects exactly one.
    harness().advance(kit::AlertView::kDismissDuration);
  }
  EXPECT_TRUE(WXApi::sentRequests().empty());
}

TEST_F(WeChatShareTest, WeChatsAnswerReachesTheDelegateWithTheSceneAtArrival) {
  fill("http://oa.example.com/a", "t", "d");
  sender()->setScene(0);
  ASSERT_TRUE(sender()->shareToWeChat(1));

  auto ok = std::make_shared<kit::SendMessageToWXResp>();
  WXApi::respond(ok);
  EXPECT_TRUE(recorder->shares.empty()) << "the answer comes back later, through the return address";
  // The scene changes between the answer and its delivery in pump. The share went out with scene
  // 0, yet the report reads "succeed 1", because the sender looks up its scene when the answer
  // arrives.
  sender()->setScene(1);
  harness().pump();
  auto failed = std::make_shared<kit::SendMessageToWXResp>();
  failed->errCode = -2;
  WXApi::respond(failed);
  harness().pump();
  EXPECT_EQ(recorder->shares, (std::vector<std::string>{"succeed 1", "failed 1"}));

  // A delegate that has gone hears nothing, and nothing breaks.
  recorder.reset();
  WXApi::respond(std::make_shared<kit::SendMessageToWXResp>());
  harness().pump();
}

TEST_F(WeChatShareTest, PaymentAnswersReportPaidOrNot) {
  for (int code : {0, -2, -1}) {
    auto pay = std::make_shared<kit::PayResp>();
    pay->errCode = code;
    WXApi::respond(pay);
  }
  // All three answers are waiting by now, and a single pump delivers them in the order they were
  // given. Code 0 is paid; -2 and -1 are not.
  harness().pump();
  EXPECT_EQ(recorder->pays, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(recorder->shares.empty());
}

// ---- sign-in ---------------------------------------------------------------------------

class WeChatSignInTest : public WeChatShareTest {
 protected:
  // WeChat grants the last sign-in request, with its own state unless told.
  static void grant(const std::string& code, std::optional<Text> state = std::nullopt) {
    auto request = WXApi::lastRequest<kit::SendAuthReq>();
    // A failed assertion here leaves grant and not the calling test, which then goes on without an
    // answer.
    ASSERT_TRUE(request);
    auto answer = std::make_shared<kit::SendAuthResp>();
    answer->code = code;
    // The two levels of optional mean different things: no outer value echoes the request's own
    // state, while an outer value holding nil sends an answer with no state at all.
    answer->state = state ? *state : request->state;
    WXApi::respond(answer);
  }
  // The token and profile requests go over a connection to the loopback server, so their results
  // may take several pumps. A single pump is enough where the sender refuses without asking the
  // server.
  bool waitForLogins(std::size_t count) {
    return harness().pumpUntil([&] { return recorder->logins.size() >= count; });
  }
  std::vector<loopback::RecordedRequest> tokenRequests() {
    return server->requests().named(loopback::ChatAppServices::kTokenMessage);
  }

  sharetest::LogCapture log;
  sharetest::ChatServer server;
};

TEST_F(WeChatSignInTest, CodeTokenAndProfileComeFromTheOpenPlatformOverHttps) {
  sender()->login();
  auto request = WXApi::lastRequest<kit::SendAuthReq>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->scope, "snsapi_userinfo");
  ASSERT_TRUE(request->state);
  EXPECT_EQ(request->state->size(), 32u);
  EXPECT_EQ(request->state->find_first_not_of("0123456789abcdef"), std::string::npos);

  grant("CODE-1");
  ASSERT_TRUE(waitForLogins(1));
  EXPECT_TRUE(recorder->logins[0].ok);
  EXPECT_FALSE(recorder->logins[0].errmsg);
  EXPECT_EQ(sender()->code(), "CODE-1");
  ASSERT_TRUE(sender()->access_token());
  ASSERT_TRUE(sender()->openid());
  EXPECT_EQ(sender()->loginInfo()["access_token"].asString(), *sender()->access_token());
  EXPECT_EQ(sender()->loginInfo()["expires_in"].asInteger(), 7200);

  auto exchanges = tokenRequests();
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(exchanges[0].listener, loopback::ListenerKind::Https);
  EXPECT_EQ(exchanges[0].details["appid"].asString(), kit::BuildSettings::get("WeChatAppId"));
  EXPECT_TRUE(exchanges[0].details["secretMatches"].asBool());
  EXPECT_EQ(exchanges[0].details["code"].asString(), "CODE-1");
  EXPECT_EQ(exchanges[0].details["grant_type"].asString(), "authorization_code");

  // getUserInfo builds on the finished sign-in and reports through the same delegate method, hence
  // the wait for a second entry. The profile must belong to the openid that came with the token.
  sender()->getUserInfo();
  ASSERT_TRUE(waitForLogins(2));
  EXPECT_TRUE(recorder->logins[1].ok);
  EXPECT_EQ(sender()->userInfo()["openid"].asString(), *sender()->openid());
  EXPECT_EQ(sender()->userInfo()["nickname"].asString(), "微信用户");

  const std::string secret = kit::BuildSettings::get("WeChatAppSecret");
  // Checked last, so that the log covers both the token exchange and the profile request. The
  // exchange sends the secret, which must not turn up in a logged line.
  for (const auto& line : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(WeChatSignInTest, EachSignInAsksWithItsOwnState) {
  sender()->login();
  const Text first = WXApi::lastRequest<kit::SendAuthReq>()->state;
  sender()->login();
  const Text second = WXApi::lastRequest<kit::SendAuthReq>()->state;
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);

  // The first request's state is no longer the one waited for.
  grant("CODE-OLD", first);
  harness().pump();
  // The refusal is still reported, so a delegate waiting on the sign-in gets an answer, but the
  // code is not exchanged.
  ASSERT_EQ(recorder->logins.size(), 1u);
  EXPECT_FALSE(recorder->logins[0].ok);
  EXPECT_TRUE(tokenRequests().empty());
}

TEST_F(WeChatSignInTest, AnAnswerWithAnotherStateIsRefusedWithoutAnExchange) {
  const std::optional<Text> states[] = {Text("forged"), Text(std::nullopt)};
  for (const auto& state : states) {
    SCOPED_TRACE(state->value_or("(nil)"));
    recorder->logins.clear();
    sender()->login();
    grant("CODE-X", state);
    harness().pump();
    ASSERT_EQ(recorder->logins.size(), 1u);
    EXPECT_FALSE(recorder->logins[0].ok);
    EXPECT_FALSE(recorder->logins[0].errmsg);
  }
  // A granted answer replayed after its sign-in finished is refused too.
  recorder->logins.clear();
  sender()->login();
  grant("CODE-2");
  ASSERT_TRUE(waitForLogins(1));
  // CODE-3 comes with the same state that CODE-2 has just used up, since no new login was made. A
  // state is good for one answer, so the sender's code stays CODE-2.
  grant("CODE-3");
  harness().pump();
  ASSERT_EQ(recorder->logins.size(), 2u);
  EXPECT_FALSE(recorder->logins[1].ok);
  EXPECT_EQ(sender()->code(), "CODE-2");
  // This counts over the whole test, so it also shows that the refused answers in the loop made no
  // exchange.
  EXPECT_EQ(tokenRequests().size(), 1u);
}

TEST_F(WeChatSignInTest, RefusedInWeChatOrWithoutWeChat) {
  sender()->login();
  auto refused = std::make_shared<kit::SendAuthResp>();
  refused->errCode = -4;
  // The right state is sent back so that the error code is the reason for the refusal, and not a
  // mismatch.
  refused->state = WXApi::lastRequest<kit::SendAuthReq>()->state;
  WXApi::respond(refused);
  harness().pump();
  ASSERT_EQ(recorder->logins.size(), 1u);
  EXPECT_FALSE(recorder->logins[0].ok);
  EXPECT_FALSE(recorder->logins[0].errmsg);

  WXApi::setWXAppInstalled(false);
  const auto sent = WXApi::sentRequests().size();
  sender()->login();
  // There is no pump before this check: without WeChat, login reports before it returns.
  ASSERT_EQ(recorder->logins.size(), 2u);
  EXPECT_FALSE(recorder->logins[1].ok);
  EXPECT_EQ(recorder->logins[1].errmsg, "no install");
  EXPECT_EQ(WXApi::sentRequests().size(), sent);
  EXPECT_TRUE(tokenRequests().empty());
}

TEST_F(WeChatSignInTest, TokenReplyFaults) {
  sender()->login();
  grant("CODE-GOOD");
  ASSERT_TRUE(waitForLogins(1));
  const Text token = sender()->access_token();
  ASSERT_TRUE(token);

  // Error replies whatever their status, and bodies that are no JSON object:
  // NO, and the earlier results stay.
  const loopback::Reply refusals[] = {
      loopback::Reply::json(kit::Value::dictionary({{"errcode", 40029}, {"errmsg", "invalid code"}})),
      loopback::Reply::json(kit::Value::dictionary({{"errcode", 40163}, {"errmsg", "code been used"}}), 400),
      loopback::Reply::text("<html>busy</html>"),
      loopback::Reply::text("[]", "application/json"),
      loopback::Reply::text("oops", "text/plain", 500),
  };
  for (const auto& reply : refusals) {
    const auto before = recorder->logins.size();
    // The reply must be in place before the grant is delivered, since that delivery starts the
    // exchange.
    server->script(loopback::ChatAppServices::kTokenMessage, reply);
    sender()->login();
    grant("CODE-BAD");
    ASSERT_TRUE(waitForLogins(before + 1)) << reply.body;
    EXPECT_FALSE(recorder->logins.back().ok) << reply.body;
    EXPECT_EQ(sender()->access_token(), token) << reply.body;
  }

  // No reply at all (a dropped connection): nothing is reported.
  const auto before = tokenRequests().size();
  const auto reported = recorder->logins.size();
  // Sticky, so a client that tries again meets the same fault.
  server->script(loopback::ChatAppServices::kTokenMessage, loopback::Reply::dropped(), loopback::ScriptMode::Sticky);
  sender()->login();
  grant("CODE-LOST");
  harness().pump();
  // Waits until the server has seen the request, so that the half second of silence checked next
  // is not spent before the client has even asked. The count is a minimum, because a retry would
  // add further requests.
  ASSERT_GE(server->requests().waitForNamed(before + 1, loopback::ChatAppServices::kTokenMessage).size(), before + 1);
  EXPECT_TRUE(harness().holdsFor([&] { return recorder->logins.size() == reported; }, 0.5));
  EXPECT_EQ(sender()->access_token(), token);
  server->scripts().clear(loopback::ChatAppServices::kTokenMessage);
}

TEST_F(WeChatSignInTest, ProfileErrorReplyReportsNo) {
  sender()->login();
  grant("CODE-P");
  ASSERT_TRUE(waitForLogins(1));
  const loopback::Reply refusals[] = {
      loopback::Reply::json(kit::Value::dictionary({{"errcode", 40001}, {"errmsg", "invalid credential"}})),
      loopback::Reply::json(kit::Value::dictionary({{"errcode", 42001}, {"errmsg", "access_token expired"}}), 401),
      loopback::Reply::text("<html>busy</html>"),
  };
  for (const auto& reply : refusals) {
    const auto before = recorder->logins.size();
    server->script(loopback::ChatAppServices::kUserInfoMessage, reply);
    // No new sign-in is needed for each reply: the profile requests all build on the one made with
    // CODE-P.
    sender()->getUserInfo();
    ASSERT_TRUE(waitForLogins(before + 1)) << reply.body;
    EXPECT_FALSE(recorder->logins.back().ok) << reply.body;
    // The sign-in alone stores no profile, and an error body must not be taken for one, so
    // userInfo stays nil throughout.
    EXPECT_TRUE(sender()->userInfo().isNil()) << reply.body;
  }
}

}  // namespace
