// The QQ sender: the news and text messages QQ is handed, the zone, QQ's
// answers handed back, the sign-in and profile through the sign-in object,
// the Tencent Weibo post and the zone's topic.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ThirdFrame/KTLOShare/QQConnectShare.h"
#include "ThirdFrame/KTLOShare/QQConnectShareDelegate.h"
#include "foundation/Clock.h"
#include "sdk/QQApiInterface.h"
#include "sdk/TencentOAuth.h"
#include "tests/share/ShareTestSupport.h"

namespace {

using kit::QQApiInterface;
using sharetest::harness;
using Text = std::optional<std::string>;

// Fills the shared QQConnectShare with a link's data, calls its share and sign-in methods, and
// reads back what reached QQApiInterface or the TencentOAuth object. Answers are then injected
// through respond, completeLogin and their like, the harness is pumped, and the delegate calls
// show up as strings in events, in the order they came. A send is judged by its return value and
// the recorded request, an answer by the events, so a test that checks events pumps first.
class Recorder : public QQConnectShareDelegate {
 public:
  void tencentDidLogin(const std::shared_ptr<kit::TencentOAuth>& oauth) override {
    events.push_back("tencentDidLogin");
    loggedIn = oauth;
  }
  void tencentDidNotLogin(bool) override { events.push_back("tencentDidNotLogin"); }
  void qqShareWithResult_error(bool result, const Text& error) override {
    // A missing error text is written as (nil), which keeps it apart from an empty one in the
    // compared strings.
    events.push_back(std::string("share ") + (result ? "YES " : "NO ") + error.value_or("(nil)"));
  }
  void tencentWeiboShareWithResult_error(bool result, const Text& error) override {
    events.push_back(std::string("weibo ") + (result ? "YES " : "NO ") + error.value_or("(nil)"));
  }
  void getQQUserInfo_oauth(const kit::Value& userInfo, const std::shared_ptr<kit::TencentOAuth>&) override {
    events.push_back("profile " + userInfo["nickname"].asString());
  }
  void qqLoginDidFinish(bool ok) override { events.push_back(ok ? "login YES" : "login NO"); }
  std::vector<std::string> events;
  std::shared_ptr<kit::TencentOAuth> loggedIn;
};

class QQConnectShareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = std::make_shared<Recorder>();
    sender()->setDelegate(recorder);
  }
  static std::shared_ptr<QQConnectShare> sender() { return QQConnectShare::sharedInstance(); }
  static kit::TencentOAuth& oauth() { return *sender()->oauth(); }
  // Writes all four fields of the shared sender, so leaving thumb out clears a picture set by an
  // earlier call.
  static void fill(Text url, Text title, Text desc, std::shared_ptr<kit::Image> thumb = nullptr) {
    sender()->setUrl(std::move(url));
    sender()->setTitle(std::move(title));
    sender()->setDesc(std::move(desc));
    sender()->setThumbImage(std::move(thumb));
  }
  // Null both when nothing was sent and when the newest message is no news object, so one
  // ASSERT_TRUE on it covers the two cases.
  static std::shared_ptr<kit::QQApiNewsObject> lastNews() {
    const auto& sent = QQApiInterface::sentRequests();
    return sent.empty() ? nullptr : std::dynamic_pointer_cast<kit::QQApiNewsObject>(sent.back().request->message);
  }
  // Completes a sign-in and pumps, so its login events are already in the recorder on return;
  // tests that go on to compare events clear them first. The expiry is handed over as a point in
  // time, seconds after now.
  static void signIn(double seconds = 7200) {
    sender()->qqLogin();
    oauth().completeLogin("OPENID-1", "TOKEN-1", kit::Clock::nowSeconds() + seconds,
                          kit::Value::dictionary({{"pf", "qq_m"}}));
    harness().pump();
  }

  std::shared_ptr<Recorder> recorder;
};

TEST_F(QQConnectShareTest, FriendGetsANewsLinkWithTheFullQualityThumbnail) {
  auto thumb = sharetest::noise(40, 30);
  fill("http://oa.example.com/news/7", "年会", "今晚七点", thumb);
  EXPECT_TRUE(sender()->shareToQQFriend(1));
  EXPECT_EQ(sender()->type(), QQConnectShare::TypeFriendShare);
  ASSERT_EQ(QQApiInterface::sentRequests().size(), 1u);
  EXPECT_EQ(QQApiInterface::sentRequests()[0].destination, QQApiInterface::Destination::Friend);
  auto news = lastNews();
  ASSERT_TRUE(news);
  EXPECT_EQ(news->url, "http://oa.example.com/news/7");
  EXPECT_EQ(news->title, "年会");
  EXPECT_EQ(news->description, "今晚七点");
  EXPECT_EQ(news->targetContentType, kit::QQApiURLTargetTypeNews);
  // Quality 1.0 on both sides: the preview must equal these JPEG bytes, so a sender that
  // compressed harder would fail here.
  EXPECT_EQ(news->previewImageData, thumb->jpegData(1.0));

  sender()->setThumbImage(nullptr);
  EXPECT_TRUE(sender()->shareToQQFriend(1));
  ASSERT_TRUE(lastNews());
  EXPECT_FALSE(lastNews()->previewImageData) << "no preview data without a thumbnail";
}

TEST_F(QQConnectShareTest, TextKindSendsTheDescriptionAndSendsThatDoNothingAnswerNo) {
  fill("http://oa.example.com/a", "t", "描述");
  EXPECT_TRUE(sender()->shareToQQFriend(0));
  ASSERT_EQ(QQApiInterface::sentRequests().size(), 1u);
  auto text = std::dynamic_pointer_cast<kit::QQApiTextObject>(QQApiInterface::sentRequests()[0].request->message);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "描述");

  // Kind 0 sent the text and kind 1 sends the news link; 2 is neither.
  EXPECT_FALSE(sender()->shareToQQFriend(2)) << "an unknown kind sends nothing";
  sender()->setUrl(std::nullopt);
  EXPECT_FALSE(sender()->shareToQQFriend(1)) << "no news object without an address";
  EXPECT_FALSE(sender()->shareToQZone());
  QQApiInterface::setQQInstalled(false);
  fill("http://oa.example.com/a", "t", "d");
  EXPECT_FALSE(sender()->shareToQQFriend(1)) << "QQ is missing";
  EXPECT_FALSE(sender()->shareToQZone());
  // Still the one text message: the five refused sends above added none.
  EXPECT_EQ(QQApiInterface::sentRequests().size(), 1u);
  harness().pump();
  // A refusal is told by the return value alone; the delegate hears nothing, even after a pump.
  EXPECT_TRUE(recorder->events.empty());
}

TEST_F(QQConnectShareTest, ZoneGetsTheNewsLink) {
  fill("https://oa.example.com/z", "标题", "描述", sharetest::noise(8, 8));
  EXPECT_TRUE(sender()->shareToQZone());
  EXPECT_EQ(sender()->type(), QQConnectShare::TypeQZoneShare);
  ASSERT_EQ(QQApiInterface::sentRequests().size(), 1u);
  EXPECT_EQ(QQApiInterface::sentRequests()[0].destination, QQApiInterface::Destination::QZone);
  EXPECT_EQ(lastNews()->url, "https://oa.example.com/z");
}

TEST_F(QQConnectShareTest, QQsAnswersReachTheDelegate) {
  // An errorDescription makes the answer a no and travels along with it; a share answer without
  // one is a yes with a nil error.
  auto failed = std::make_shared<kit::SendMessageToQQResp>();
  failed->errorDescription = "用户取消分享";
  QQApiInterface::respond(failed);
  QQApiInterface::respond(std::make_shared<kit::SendMessageToQQResp>());
  QQApiInterface::respond(std::make_shared<kit::QQBaseResp>());  // not a share answer
  harness().pump();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"share NO 用户取消分享", "share YES (nil)"}));
}

TEST_F(QQConnectShareTest, SignInKeepsTheSessionThenReportsIt) {
  sender()->qqLogin();
  EXPECT_EQ(sender()->type(), QQConnectShare::TypeLogin);
  ASSERT_EQ(oauth().authorizations().size(), 1u);
  // Compared as a vector, so the order of the permissions counts as well as their names.
  EXPECT_EQ(oauth().authorizations()[0].permissions,
            (std::vector<std::string>{"get_user_info", "get_simple_userinfo", "get_info", "get_other_info",
                                      "add_share", "add_pic_t"}));
  EXPECT_FALSE(oauth().authorizations()[0].inSafari);
  EXPECT_EQ(oauth().appId(), kit::BuildSettings::get("QQAppId"));

  // The 0.9 leaves room for time passing before the seconds left are worked out: anything from
  // 7200.0 to 7200.9 is cut to the whole number 7200, while an expiry of exactly 7200 could come
  // out as 7199.
  oauth().completeLogin("OPENID-1", "TOKEN-1", kit::Clock::nowSeconds() + 7200.9,
                        kit::Value::dictionary({{"pf", "qq_m"}}));
  harness().pump();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"login YES", "tencentDidLogin"}));
  EXPECT_EQ(recorder->loggedIn, sender()->oauth());
  const kit::Value& info = sender()->loginInfo();
  EXPECT_EQ(info["pf"].asString(), "qq_m");
  EXPECT_EQ(info["openid"].asString(), "OPENID-1");
  EXPECT_EQ(info["access_token"].asString(), "TOKEN-1");
  EXPECT_TRUE(info["expires_in"].isInteger());
  EXPECT_EQ(info["expires_in"].asInteger(), 7200);
}

TEST_F(QQConnectShareTest, FailedSignInsReportNo) {
  sender()->qqLogin();
  // A failed login and a failed network each end in one login NO; tencentDidNotLogin would show up
  // as an event of its own and is not expected.
  oauth().failLogin(true);
  oauth().failNetwork();
  harness().pump();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"login NO", "login NO"}));
  EXPECT_TRUE(sender()->loginInfo().isNil());
}

TEST_F(QQConnectShareTest, ProfileReplyIsPassedOnAndKeptOnlyWhenGood) {
  signIn();
  recorder->events.clear();
  sender()->getUserInfo();
  EXPECT_EQ(oauth().userInfoRequestCount(), 1);
  oauth().respondUserInfo({0, 0, kit::Value::dictionary({{"nickname", "小明"}}), std::nullopt});
  harness().pump();
  EXPECT_EQ(sender()->userInfo()["nickname"].asString(), "小明");
  // A non-zero first number marks the reply as bad. The delegate still gets the profile, followed
  // by login NO, but userInfo keeps 小明 from the good reply before.
  oauth().respondUserInfo({100030, 0, kit::Value::dictionary({{"nickname", "坏"}}), std::nullopt});
  harness().pump();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"profile 小明", "login YES", "profile 坏", "login NO"}));
  EXPECT_EQ(sender()->userInfo()["nickname"].asString(), "小明");
}

TEST_F(QQConnectShareTest, TencentWeiboPostsAtOnceWithASession) {
  signIn();
  recorder->events.clear();
  fill("http://oa.example.com/w", "t", "微博内容");
  // Kind 0 posts the description and kind 1 the address, in the order of the two calls.
  EXPECT_TRUE(sender()->shareToTCWeiBo(0));
  EXPECT_TRUE(sender()->shareToTCWeiBo(1));
  ASSERT_EQ(oauth().apiRequests().size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<kit::WeiBo_add_t_POST>(oauth().apiRequests()[0])->param_content, "微博内容");
  EXPECT_EQ(std::dynamic_pointer_cast<kit::WeiBo_add_t_POST>(oauth().apiRequests()[1])->param_content,
            "http://oa.example.com/w");
  oauth().respondAPIRequest({0, 0, kit::Value(), std::nullopt});
  // The first number is 0 in both answers; the 30 in the second place is enough to make this one a
  // failure. No message is given, and the delegate gets 操作失败.
  oauth().respondAPIRequest({0, 30, kit::Value(), std::nullopt});
  harness().pump();
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"weibo YES (nil)", "weibo NO 操作失败"}));
}

TEST_F(QQConnectShareTest, TencentWeiboSignsInFirstWithoutASession) {
  fill("http://oa.example.com/w", "t", "微博内容");
  // True although no post has gone out yet: the call has opened an authorization, and the address
  // is posted once the login completes, without a second call.
  EXPECT_TRUE(sender()->shareToTCWeiBo(1));
  EXPECT_EQ(sender()->type(), QQConnectShare::TypeWeiboPost);
  EXPECT_EQ(oauth().authorizations().size(), 1u);
  EXPECT_TRUE(oauth().apiRequests().empty());
  oauth().completeLogin("OPENID-2", "TOKEN-2", kit::Clock::nowSeconds() + 60);
  harness().pump();
  ASSERT_EQ(oauth().apiRequests().size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<kit::WeiBo_add_t_POST>(oauth().apiRequests()[0])->param_content,
            "http://oa.example.com/w");
  EXPECT_TRUE(recorder->events.empty()) << "the post's sign-in is not reported as a sign-in";
}

TEST_F(QQConnectShareTest, TopicGoesToTheZoneWhenTheSdkOffersIt) {
  fill("http://oa.example.com/t", "话题", "d");
  EXPECT_TRUE(sender()->addTopicToQQZone(0));
  ASSERT_EQ(oauth().topics().size(), 1u);
  EXPECT_EQ(oauth().topics()[0].paramRichtype, "2");
  EXPECT_EQ(oauth().topics()[0].paramRichval, "http://oa.example.com/t");
  EXPECT_EQ(oauth().topics()[0].paramCon, "话题");
  // Once the SDK stops offering topics the call answers no, and the topic list keeps its single
  // entry.
  oauth().setOffersAddTopic(false);
  EXPECT_FALSE(sender()->addTopicToQQZone(0));
  EXPECT_EQ(oauth().topics().size(), 1u);
}

}  // namespace
