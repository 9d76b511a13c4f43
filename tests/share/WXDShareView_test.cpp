// The second share sheet: icons offered per installed app in rows of three,
// the strip's frames over its container, the icons' shares and the owner's
// operations reported as texts with the platform, the overlay's slide and
// the embedded form.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ThirdFrame/KTLOShare/ButtonItemView.h"
#include "ThirdFrame/KTLOShare/WXDShareView.h"
#include "foundation/DeviceProfile.h"
#include "sdk/QQApiInterface.h"
#include "sdk/WXApi.h"
#include "sdk/WeiboSDK.h"
#include "shell/ZButton.h"
#include "testing/UiDriver.h"
#include "tests/share/ShareTestSupport.h"
#include "ui/AlertView.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"

namespace {

using kit::testing::UiDriver;
using sharetest::harness;
using Text = std::optional<std::string>;

// Keeps one ordered log of the delegate calls, so a test can check the order between an icon's tap
// and its later result as well as the texts. A tap on Moments that succeeds logs "to 1" and then
// "分享成功 1".
class Owner : public WXDShareViewDelegate {
 public:
  void shareToPlatform(unsigned platform) override { calls.push_back("to " + std::to_string(platform)); }
  void shareViewDidShare_platform(const std::string& result, unsigned platform) override {
    calls.push_back(result + " " + std::to_string(platform));
  }
  void shareWithSMS_url(const Text& title, const Text& url) override {
    calls.push_back("sms " + title.value_or("(nil)") + " " + url.value_or("(nil)"));
  }
  std::vector<std::string> calls;
};

class WXDShareViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
    container = std::make_shared<kit::View>(kit::Rect(0, 64, 320, 504));
    window->addSubview(container);
    owner = std::make_shared<Owner>();
  }
  // Type 1 is the overlay and type 2 the embedded form. With filled set to false the URL, title,
  // content and image stay unset, which the checks for missing share data need.
  std::shared_ptr<WXDShareView> sheet(int type = 1, bool filled = true) {
    auto made = WXDShareView::initWithContainerView_shareViewType_shareSource(container, type, 1);
    made->setDelegate(owner);
    if (filled) {
      made->setShareUrl("http://oa.example.com/s/1");
      made->setShareTitle("标题");
      made->setShareContent("内容");
      made->setShareImage(sharetest::noise(20, 20));
    }
    return made;
  }
  static std::vector<std::string> captions(const WXDShareView& sheet) {
    std::vector<std::string> texts;
    for (const auto& item : sheet.buttonArray()) texts.push_back(item->text().value_or("(nil)"));
    return texts;
  }
  // Being in the container is a separate question from isShowing: an embedded sheet sits in the
  // container while isShowing stays false.
  bool inContainer(const WXDShareView& sheet) const { return sheet.superview() == container.get(); }

  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::View> container;
  std::shared_ptr<Owner> owner;
};

TEST_F(WXDShareViewTest, OffersAnIconPerInstalledAppPlacedInRowsOfThree) {
  struct Row {
    bool weChat, qq;
    std::vector<std::string> captions;
  };
  // WeChat brings two icons, chat and Moments, and QQ one. The case with neither app has its own
  // test, because show then alerts instead of placing icons.
  const Row rows[] = {{true, true, {"微信", "朋友圈", "QQ"}}, {false, true, {"QQ"}}, {true, false, {"微信", "朋友圈"}}};
  // Three 70-point columns take 210 of the 320 points, and the remaining 110 are split into four
  // gaps of 27.5. The columns therefore start at x 27.5, 125 and 222.5; a lone QQ icon takes the
  // first column and is not centred.
  const double gap = (320 - 210) / 4.0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.captions.size());
    kit::WXApi::setWXAppInstalled(row.weChat);
    kit::QQApiInterface::setQQInstalled(row.qq);
    auto made = sheet();
    ASSERT_EQ(captions(*made), row.captions);
    made->show();
    EXPECT_EQ(made->lines(), 1);
    for (std::size_t i = 0; i < made->buttonArray().size(); ++i)
      EXPECT_EQ(made->buttonArray()[i]->frame(), kit::Rect(i * 70 + (i + 1) * gap, 0, 70, 85)) << i;
    made->hide();
    // hide takes the sheet out of the container after its animation, so the clock has to run on
    // before the next row builds a new sheet there.
    harness().advance(WXDShareView::kAnimationDuration);
  }
}

TEST_F(WXDShareViewTest, TheOverlaySlidesItsStripUpOverTheContainer) {
  auto made = sheet();
  EXPECT_EQ(made->backgroundColor(), kit::Color::black().withAlpha(0.3));
  made->show();
  EXPECT_TRUE(inContainer(*made));
  EXPECT_TRUE(made->isShowing());
  EXPECT_DOUBLE_EQ(kit::Animation::history().back().duration, 0.25);
  EXPECT_EQ(made->frame(), kit::Rect(0, 0, 320, 504));
  // 10 + 0 + 5 + 85 + 0 + 0 + 20 points high, at the bottom.
  EXPECT_EQ(made->contentView()->frame(), kit::Rect(0, 384, 320, 120));
  EXPECT_EQ(made->backendButton()->frame(), kit::Rect(0, 0, 320, 384));
  EXPECT_EQ(made->iconContentView()->frame(), kit::Rect(0, 15, 320, 85));
  EXPECT_EQ(made->cancelButton()->frame().size.height, 0);
  EXPECT_EQ(made->cancelButton()->titleForState(kit::ControlStateNormal), "取 消");
  auto item = made->buttonArray()[0];
  // The 60-point image sits 5 points in from each side of the 70-point cell. The label starts at
  // 2.5 + 60 + 5 = 67.5 and ends at 82.5, which is 2.5 points above the cell's bottom.
  EXPECT_EQ(item->imageButton()->frame(), kit::Rect(5, 2.5, 60, 60));
  EXPECT_EQ(item->textLabel()->frame(), kit::Rect(0, 67.5, 70, 15));
  EXPECT_EQ(item->imageButton()->currentImage(), kit::Image::imageNamed("wechat_icon1"));
  container->layoutIfNeeded();
  EXPECT_EQ(made->contentView()->frame(), kit::Rect(0, 384, 320, 120)) << "a layout pass agrees";

  // A tap on the dimmed area slides the strip back down, then the sheet goes.
  ASSERT_TRUE(UiDriver::tapAt({160, 200}));
  // The frame holds its end value as soon as the slide starts: y 504 is just below the container's
  // visible area. The sheet itself stays until the clock has run the animation out, which is why
  // isShowing is still true here.
  EXPECT_EQ(made->contentView()->frame(), kit::Rect(0, 504, 320, 120));
  EXPECT_TRUE(made->isShowing());
  harness().advance(WXDShareView::kAnimationDuration);
  EXPECT_FALSE(made->isShowing());
  EXPECT_FALSE(inContainer(*made));
  made->show();
  EXPECT_TRUE(inContainer(*made)) << "the sheet can be shown again";
}

TEST_F(WXDShareViewTest, WithoutAnyAppShowAlertsAndTheSheetStaysAway) {
  kit::WXApi::setWXAppInstalled(false);
  kit::QQApiInterface::setQQInstalled(false);
  auto made = sheet();
  made->show();
  EXPECT_FALSE(inContainer(*made));
  auto alerts = UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->title(), "提示");
  EXPECT_EQ(alerts[0]->message(), "没有可用的分享方式");
  EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "知道了");
}

// Both apps count as installed here, so the added item gets index 3, behind the three built-in
// icons. Index 3 falls in the second row's first column, which puts it at x 27.5 and y 85.
TEST_F(WXDShareViewTest, AFourthItemStartsASecondRow) {
  auto made = sheet();
  bool tapped = false;
  made->addButtonView(ButtonItemView::initWithText_image_handler(
      "邮件", kit::Image::imageNamed("link.png"), [&](ButtonItemView& item) { tapped = item.text() == "邮件"; }));
  made->show();
  EXPECT_EQ(made->lines(), 2);
  EXPECT_EQ(made->iconContentView()->frame().size.height, 170);
  // Two rows of 85 make 170, and the strip's other parts add 35, so it is 205 high and starts at
  // 504 - 205 = 299.
  EXPECT_EQ(made->contentView()->frame(), kit::Rect(0, 504 - 205, 320, 205));
  EXPECT_EQ(made->buttonArray()[3]->frame(), kit::Rect((320 - 210) / 4.0, 85, 70, 85));
  ASSERT_TRUE(UiDriver::tap(made->buttonArray()[3]->imageButton()));
  EXPECT_TRUE(tapped);
}

TEST_F(WXDShareViewTest, IconsShareAndResultsCarryTheirPlatform) {
  auto made = sheet();
  made->show();
  ASSERT_TRUE(UiDriver::tap(made->buttonArray()[1]->imageButton()));  // Moments
  auto request = kit::WXApi::lastRequest<kit::SendMessageToWXReq>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->scene, 1);
  EXPECT_EQ(request->message->title, "内容") << "Moments shows the description as the title";
  EXPECT_EQ(request->message->description, "内容");
  harness().advance(WXDShareView::kAnimationDuration);
  EXPECT_FALSE(inContainer(*made)) << "the overlay hides after the action";
  kit::WXApi::respond(std::make_shared<kit::SendMessageToWXResp>());
  harness().pump();

  made->show();
  ASSERT_TRUE(UiDriver::tap(made->buttonArray()[0]->imageButton()));  // WeChat chat
  EXPECT_EQ(kit::WXApi::lastRequest<kit::SendMessageToWXReq>()->message->title, "标题");
  harness().advance(WXDShareView::kAnimationDuration);
  made->show();
  ASSERT_TRUE(UiDriver::tap(made->buttonArray()[2]->imageButton()));  // QQ
  ASSERT_EQ(kit::QQApiInterface::sentRequests().size(), 1u);
  // An errorDescription is enough to make QQ's answer a failure, and its text "x" does not appear
  // in what the owner gets. The WeChat chat share before it was left unanswered, so the log has
  // "to 0" without a result.
  auto failed = std::make_shared<kit::SendMessageToQQResp>();
  failed->errorDescription = "x";
  kit::QQApiInterface::respond(failed);
  harness().pump();
  EXPECT_EQ(owner->calls, (std::vector<std::string>{"to 1", "分享成功 1", "to 0", "to 2", "分享失败 2"}));
}

TEST_F(WXDShareViewTest, OwnerOperationsReportTheirTextsWithTheLastPlatform) {
  auto made = sheet(1, false);
  made->show();
  ASSERT_TRUE(UiDriver::tap(made->buttonArray()[2]->imageButton()));  // QQ, without data
  EXPECT_TRUE(made->isShowing()) << "a failed check does not hide";
  made->shareBylink();
  // A tap reports the platform first and checks the data afterwards. Copying the link has no
  // platform of its own, so its failure carries the 2 of the QQ tap.
  EXPECT_EQ(owner->calls, (std::vector<std::string>{"to 2", "请设置您的分享内容 2", "复制链接失败 2"}));
  EXPECT_TRUE(kit::QQApiInterface::sentRequests().empty());

  owner->calls.clear();
  made->setShareTitle("标题");
  made->setShareContent("内容");
  made->setShareUrl("http://oa.example.com/s/2");
  made->shareByQzone();
  made->setShareImage(sharetest::noise(8, 8));
  made->shareByQzone();
  ASSERT_EQ(kit::QQApiInterface::sentRequests().size(), 1u);
  EXPECT_EQ(kit::QQApiInterface::sentRequests()[0].destination, kit::QQApiInterface::Destination::QZone);
  harness().advance(WXDShareView::kAnimationDuration);

  made->show();
  made->shareBylink();
  EXPECT_EQ(kit::Pasteboard::generalPasteboard().string(), "http://oa.example.com/s/2");
  harness().advance(WXDShareView::kAnimationDuration);
  EXPECT_FALSE(inContainer(*made));
  made->show();
  made->shareByMessage();
  made->shareByWeibo();
  EXPECT_TRUE(kit::WeiboSDK::lastRequest<kit::WBSendMessageToWeiboRequest>());
  // Clearing the calls did not reset the platform, which is still 2. The QZone and Weibo shares
  // that went out add no entry, as no answer to either has arrived.
  EXPECT_EQ(owner->calls, (std::vector<std::string>{"图片不能为空 2", "链接已复制 2",
                                                    "sms 标题 http://oa.example.com/s/2"}));
}

TEST_F(WXDShareViewTest, AnEmbeddedSheetFillsItsPlaceAndNeverHides) {
  auto made = sheet(2);
  made->show();
  made->show();
  EXPECT_FALSE(made->isShowing());
  EXPECT_EQ(container->subviews().size(), 1u);
  EXPECT_EQ(made->contentView()->frame(), kit::Rect(0, 0, 320, 504));
  EXPECT_TRUE(made->cancelButton()->isHidden());
  made->shareByWeixin();
  made->hide();
  harness().advance(WXDShareView::kAnimationDuration);
  EXPECT_TRUE(inContainer(*made));
  EXPECT_EQ(kit::WXApi::sentRequests().size(), 1u);
  // The hidden cancel button still gets a frame: it lies under the icons at 10 + 5 + 85 = 100 and
  // has no height.
  EXPECT_EQ(made->cancelButton()->frame(), kit::Rect(0, 100, 320, 0));

  // A 640 x 960 screen gives the cancel button 5 points after a 1-point gap.
  kit::DeviceProfile::current().setScreenSize(320, 480);
  made->layoutIfNeeded();
  // setNeedsLayout forces a pass with the new screen size even if no view has changed since the
  // last one. The expected y is the earlier 100 plus the 1-point gap.
  made->setNeedsLayout();
  made->layoutIfNeeded();
  EXPECT_EQ(made->cancelButton()->frame(), kit::Rect(0, 101, 320, 5));
}

TEST_F(WXDShareViewTest, UnknownTypeAndSourceFallBackToOverlayAndOne) {
  auto made = WXDShareView::initWithContainerView_shareViewType_shareSource(container, 3, 0);
  EXPECT_EQ(made->type(), 1);
  EXPECT_EQ(made->source(), 1);
  made->show();
  // isShowing tells the two forms apart: it would be false for an embedded sheet.
  EXPECT_TRUE(made->isShowing());
}

}  // namespace
