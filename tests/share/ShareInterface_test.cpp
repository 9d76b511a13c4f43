// The share dispatcher: one web-page share to WeChat, Moments or a QQ
// friend from the data set once, and one yes or no back.
#include <gtest/gtest.h>

#include <vector>

#include "ThirdFrame/KTLOShare/ShareInterface.h"
#include "sdk/QQApiInterface.h"
#include "sdk/WXApi.h"
#include "tests/share/ShareTestSupport.h"

namespace {

using sharetest::harness;

// Gives the shared ShareInterface one set of link data, triggers its three targets and checks both
// ends: the request recorded by WXApi or QQApiInterface, and the yes or no that comes back through
// shareResult. Answers are injected with respond and reach the caller once the harness is pumped.
// Results are kept in a list, so their number and order are checked too.
class Caller : public ShareInterfaceDelegate {
 public:
  void shareResult(bool ok) override { results.push_back(ok); }
  std::vector<bool> results;
};

class ShareInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    caller = std::make_shared<Caller>();
    dispatcher()->setDelegate(caller);
    dispatcher()->setShareUrl("http://oa.example.com/d");
    dispatcher()->setShareTitle("标题");
    dispatcher()->setShareContent("内容");
    dispatcher()->setShareImage(sharetest::noise(16, 16));
  }
  static std::shared_ptr<ShareInterface> dispatcher() { return ShareInterface::getInstance(); }
  std::shared_ptr<Caller> caller;
};

TEST_F(ShareInterfaceTest, WeChatTargetsSendAWebPageAndReportTheAnswer) {
  EXPECT_EQ(ShareInterface::getInstance(), dispatcher());
  dispatcher()->shareByWeixin();
  dispatcher()->shareByWeixinCircle();
  const auto& sent = kit::WXApi::sentRequests();
  ASSERT_EQ(sent.size(), 2u);
  // The loop value serves as index and as expected scene: shareByWeixin was called first and gives
  // scene 0, shareByWeixinCircle second and gives 1. Changing the order of those calls breaks the
  // match.
  for (int scene : {0, 1}) {
    auto request = std::dynamic_pointer_cast<kit::SendMessageToWXReq>(sent[static_cast<std::size_t>(scene)]);
    ASSERT_TRUE(request && request->message);
    EXPECT_EQ(request->scene, scene);
    EXPECT_FALSE(request->bText);
    EXPECT_EQ(request->message->title, "标题");
    EXPECT_EQ(request->message->description, "内容");
    EXPECT_EQ(request->message->mediaObject->webpageUrl, "http://oa.example.com/d");
    EXPECT_TRUE(request->message->thumbImage);
  }
  auto failed = std::make_shared<kit::SendMessageToWXResp>();
  // A non-zero errCode gives a no; the answer left at its default gives a yes.
  failed->errCode = -2;
  kit::WXApi::respond(std::make_shared<kit::SendMessageToWXResp>());
  kit::WXApi::respond(failed);
  harness().pump();
  EXPECT_EQ(caller->results, (std::vector<bool>{true, false}));
}

TEST_F(ShareInterfaceTest, QQFriendGetsTheNewsAndAFailureReachesTheCallerAsNo) {
  dispatcher()->shareByQQ();
  ASSERT_EQ(kit::QQApiInterface::sentRequests().size(), 1u);
  auto news = std::dynamic_pointer_cast<kit::QQApiNewsObject>(kit::QQApiInterface::sentRequests()[0].request->message);
  ASSERT_TRUE(news);
  EXPECT_EQ(news->url, "http://oa.example.com/d");
  EXPECT_EQ(news->title, "标题");
  EXPECT_TRUE(news->previewImageData);
  auto failed = std::make_shared<kit::SendMessageToQQResp>();
  // The text goes no further than the dispatcher: shareResult carries just a bool.
  failed->errorDescription = "失败";
  kit::QQApiInterface::respond(failed);
  harness().pump();
  EXPECT_EQ(caller->results, std::vector<bool>{false});
}

TEST_F(ShareInterfaceTest, WithoutTitleOrContentNothingIsSentOrReported) {
  for (int missing : {0, 1}) {
    // Both fields are set again in each pass, so exactly one is missing: first the title, then the
    // content. All three targets stay silent, and the caller gets no result rather than a no.
    dispatcher()->setShareTitle(missing == 0 ? std::nullopt : std::optional<std::string>("标题"));
    dispatcher()->setShareContent(missing == 1 ? std::nullopt : std::optional<std::string>("内容"));
    EXPECT_FALSE(dispatcher()->checkShareItem());
    dispatcher()->shareByWeixin();
    dispatcher()->shareByWeixinCircle();
    dispatcher()->shareByQQ();
  }
  harness().pump();
  EXPECT_TRUE(kit::WXApi::sentRequests().empty());
  EXPECT_TRUE(kit::QQApiInterface::sentRequests().empty());
  EXPECT_TRUE(caller->results.empty());
}

}  // namespace
