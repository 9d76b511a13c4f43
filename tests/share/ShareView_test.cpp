// The share panel: its strip over the key window, the check of the share
// data with its toasts, the targets handed to the senders and their results
// back to the caller, link copy, text message, cancel and taps outside the
// buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ThirdFrame/KTLOShare/QQConnectShare.h"
#include "ThirdFrame/KTLOShare/ShareView.h"
#include "sdk/QQApiInterface.h"
#include "sdk/WXApi.h"
#include "sdk/WeiboSDK.h"
#include "shell/ZButton.h"
#include "testing/UiDriver.h"
#include "tests/share/ShareTestSupport.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Pasteboard.h"
#include "ui/ProgressHUD.h"
#include "ui/Window.h"

namespace {

using kit::testing::UiDriver;
using sharetest::harness;
using Text = std::optional<std::string>;

// Shows a ShareView over a window, either as an overlay through initWithBackgroundView and show or
// embedded through initWithFrame and addSubview, and follows a share from the tap to the caller. A
// tap or a direct call runs the data check where the target has one, passes the data to the
// WeChat, QQ or Weibo sender or straight to the delegate, and an overlay then hides. Hiding is
// animated, so tests advance the harness by kAnimationDuration before they look at the window;
// sender answers need a pump.
class Caller : public ShareViewDelegate {
 public:
  void shareWithSMS_url(const Text& title, const Text& url) override {
    calls.push_back("sms " + title.value_or("(nil)") + " " + url.value_or("(nil)"));
  }
  void shareViewDidShare(bool ok) override { calls.push_back(ok ? "did YES" : "did NO"); }
  std::vector<std::string> calls;
};

class ShareViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
    // Starts below the top 64 points and ends at 64 + 504 = 568, the bottom edge of the screen.
    page = std::make_shared<kit::View>(kit::Rect(0, 64, 320, 504));
    window->addSubview(page);
    caller = std::make_shared<Caller>();
  }
  // Shows a panel and lays it out at once, so that later taps by coordinates meet the strip at its
  // final place. With filled false the title, content, address and picture stay unset.
  std::shared_ptr<ShareView> overlay(bool filled = true) {
    auto panel = ShareView::initWithBackgroundView(page);
    panel->setDelegate(caller);
    if (filled) fill(*panel);
    panel->show();
    window->layoutIfNeeded();
    return panel;
  }
  static void fill(ShareView& panel) {
    panel.setShareUrl("http://oa.example.com/app/7");
    panel.setShareTitle("年会报名");
    panel.setShareContent("点此报名");
    panel.setShareImage(sharetest::noise(40, 40));
  }
  bool onWindow(const ShareView& panel) const { return panel.superview() == window.get(); }
  static std::vector<std::string> toastTexts() {
    std::vector<std::string> texts;
    for (const auto& toast : UiDriver::toasts()) texts.push_back(toast.label);
    return texts;
  }

  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::View> page;
  std::shared_ptr<Caller> caller;
};

TEST_F(ShareViewTest, ShowLaysTheFourTargetsInAStripOverTheKeyWindow) {
  auto panel = ShareView::initWithBackgroundView(page);
  EXPECT_EQ(panel->backgroundView(), page);
  EXPECT_FALSE(panel->bShowCancel());
  panel->show();
  EXPECT_TRUE(onWindow(*panel)) << "on the key window, not on the caller's view";
  EXPECT_TRUE(panel->bShow());
  EXPECT_EQ(panel->frame(), kit::Screen::bounds());
  // The strip is 210 high and the slide ends flush with the bottom: 568 - 210 = 358.
  EXPECT_EQ(panel->contentView()->frame(), kit::Rect(0, 358, 320, 210)) << "the end frame of the slide";
  EXPECT_DOUBLE_EQ(kit::Animation::history().back().duration, 0.2);

  window->layoutIfNeeded();
  // Layout moves the strip down to 568 - 150 = 418, so its lower 60 points hang below the screen.
  EXPECT_EQ(panel->contentView()->frame(), kit::Rect(0, 418, 320, 210)) << "150 points show";
  EXPECT_EQ(panel->backgroundColor(), kit::Color::gray().withAlpha(0.4));
  const std::shared_ptr<kit::Button> buttons[] = {panel->weChatBtn(), panel->friendBtn(), panel->messageBtn(),
                                                  panel->linkBtn()};
  const char* captions[] = {"微信", "朋友圈", "短信", "复制链接"};
  const char* images[] = {"weixin.png", "friend.png", "message.png", "link.png"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(captions[i]);
    // Columns start at 20, 93, 166 and 239: 60 wide with a gap of 13, so the last one ends at 299
    // of 320.
    EXPECT_EQ(buttons[i]->frame(), kit::Rect(20 + i * 73, 15, 60, 60));
    EXPECT_EQ(buttons[i]->currentImage(), kit::Image::imageNamed(images[i]));
    auto caption = UiDriver::findText(captions[i]);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->frame(), kit::Rect(20 + i * 73, 80, 60, 20));
  }
  EXPECT_EQ(panel->cancelButton()->frame(), kit::Rect(20, 100, 280, 40));
  EXPECT_TRUE(UiDriver::findText("取消"));
  for (const char* hidden : {"微博", "QQ好友", "QQ空间", "选择分享"}) EXPECT_FALSE(UiDriver::findText(hidden, false)) << hidden;
  // x 93 is the second column. The row starts at 140 in a strip that shows 150 points, so it would
  // be almost wholly off screen.
  EXPECT_EQ(panel->qqBtn()->frame(), kit::Rect(93, 140, 60, 60)) << "the spare row is laid out, never added";
  EXPECT_EQ(panel->qqBtn()->superview(), nullptr);

  const auto windowViews = window->subviews().size();
  panel->show();
  window->layoutIfNeeded();
  EXPECT_EQ(window->subviews().size(), windowViews) << "a second show changes nothing";
  EXPECT_EQ(panel->contentView()->frame(), kit::Rect(0, 418, 320, 210));
}

TEST_F(ShareViewTest, WeChatTargetsHandTheDataToTheSenderAndHideTheOverlay) {
  struct Row {
    // A plain function pointer is enough, because the lambdas capture nothing. It takes the panel
    // as argument since each row builds a new one.
    std::shared_ptr<kit::Button> (*button)(ShareView&);
    int scene;
  };
  const Row rows[] = {{[](ShareView& p) { return p.weChatBtn(); }, 0}, {[](ShareView& p) { return p.friendBtn(); }, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.scene);
    auto panel = overlay();
    ASSERT_TRUE(UiDriver::tap(row.button(*panel)));
    auto request = kit::WXApi::lastRequest<kit::SendMessageToWXReq>();
    ASSERT_TRUE(request && request->message);
    EXPECT_EQ(request->scene, row.scene);
    EXPECT_EQ(request->message->title, "年会报名");
    EXPECT_EQ(request->message->description, "点此报名");
    EXPECT_EQ(request->message->mediaObject->webpageUrl, "http://oa.example.com/app/7");
    EXPECT_TRUE(request->message->thumbImage);
    harness().advance(ShareView::kAnimationDuration);
    EXPECT_FALSE(onWindow(*panel));
    EXPECT_FALSE(panel->bShow());
  }
}

TEST_F(ShareViewTest, WeChatsAnswerReachesTheCallerWhileThePanelLives) {
  auto panel = overlay();
  ASSERT_TRUE(UiDriver::tap(panel->weChatBtn()));
  auto failed = std::make_shared<kit::SendMessageToWXResp>();
  failed->errCode = -1;
  // Answers go from the WeChat sender through the panel to the delegate: errCode -1 arrives as NO,
  // the untouched default as YES, in the order they were given.
  kit::WXApi::respond(failed);
  kit::WXApi::respond(std::make_shared<kit::SendMessageToWXResp>());
  harness().pump();
  EXPECT_EQ(caller->calls, (std::vector<std::string>{"did NO", "did YES"}));

  // Once the panel is gone, its results are dropped.
  harness().advance(ShareView::kAnimationDuration);
  // The advance above took the panel off the window, so the test's own pointer is the last one
  // left. If the sender or a finished animation still owned the panel, expired would be false
  // after the reset.
  std::weak_ptr<ShareView> gone = panel;
  panel.reset();
  EXPECT_TRUE(gone.expired()) << "only the window held the panel";
  kit::WXApi::respond(std::make_shared<kit::SendMessageToWXResp>());
  harness().pump();
  EXPECT_EQ(caller->calls.size(), 2u);
}

TEST_F(ShareViewTest, TheCheckStopsTheShareWithItsToastAndThePanelStays) {
  struct Row {
    Text title, content;
    std::string toast;
  };
  // Title comes before content: with both missing just the title's toast appears, and the second
  // row needs a title to get as far as the content.
  const Row rows[] = {{std::nullopt, std::nullopt, "标题不能为空"}, {"标题", std::nullopt, "描述不能为空"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.toast);
    auto panel = overlay(false);
    panel->setShareTitle(row.title);
    panel->setShareContent(row.content);
    ASSERT_TRUE(UiDriver::tap(panel->weChatBtn()));
    EXPECT_EQ(toastTexts(), std::vector<std::string>{row.toast});
    auto hud = kit::ProgressHUD::allHUDsForView(*panel);
    EXPECT_EQ(hud.size(), 1u) << "the toast is on the panel";
    harness().advance(1 + kit::ProgressHUD::kAnimationDuration);
    EXPECT_TRUE(toastTexts().empty()) << "for one second";
    EXPECT_TRUE(onWindow(*panel));
    panel->hide();
    harness().advance(ShareView::kAnimationDuration);
  }
  EXPECT_TRUE(kit::WXApi::sentRequests().empty());

  // Only nil is missing: empty texts pass and WeChat gets them.
  auto panel = overlay(false);
  panel->setShareTitle(std::string());
  panel->setShareContent(std::string());
  ASSERT_TRUE(UiDriver::tap(panel->weChatBtn()));
  auto request = kit::WXApi::lastRequest<kit::SendMessageToWXReq>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->message->title, "");
}

TEST_F(ShareViewTest, TheZoneNeedsAPictureAndAnEmbeddedPanelKeepsAskingForOne) {
  // Built with a frame, bShowCancel is true and the cancel button is hidden; built with a
  // background view, it is false and 取消 can be found on the strip.
  auto panel = ShareView::initWithFrame(kit::Rect(0, 300, 320, 210));
  EXPECT_TRUE(panel->bShowCancel());
  EXPECT_TRUE(panel->cancelButton()->isHidden());
  page->addSubview(panel);
  panel->setDelegate(caller);
  fill(*panel);
  panel->setShareImage(nullptr);

  // Called directly, as the zone has no button on the strip. The order inside matters: the data is
  // written to the QQ sender first, then the picture is checked, so the sender's url has changed
  // although nothing was sent.
  panel->qZone();
  EXPECT_EQ(toastTexts(), std::vector<std::string>{"图片不能为空"});
  EXPECT_FALSE(panel->bShareToQzone()) << "a failed image check switches it off again";
  EXPECT_TRUE(kit::QQApiInterface::sentRequests().empty());
  EXPECT_EQ(QQConnectShare::sharedInstance()->url(), "http://oa.example.com/app/7")
      << "the sender's fields are replaced even when the check fails";
  harness().advance(1 + kit::ProgressHUD::kAnimationDuration);

  // The second picture passes the check; the zone gets the link.
  panel->setSharePreviewImageURL(sharetest::noise(10, 10));
  // shareImage is still null, so the preview picture alone satisfies the check.
  panel->qZone();
  ASSERT_EQ(kit::QQApiInterface::sentRequests().size(), 1u);
  EXPECT_EQ(kit::QQApiInterface::sentRequests()[0].destination, kit::QQApiInterface::Destination::QZone);
  EXPECT_TRUE(panel->bShareToQzone());
  EXPECT_EQ(panel->superview(), page.get()) << "an embedded panel stays";

  // Still on: WeChat now needs a picture too.
  panel->setSharePreviewImageURL(nullptr);
  // With the flag off, WeChat accepts a title and content without a picture, as the empty-text
  // case of the check test shows.
  panel->weChat();
  EXPECT_EQ(toastTexts(), std::vector<std::string>{"图片不能为空"});
  EXPECT_TRUE(kit::WXApi::sentRequests().empty());

  // QQ's answer reaches the caller.
  auto failed = std::make_shared<kit::SendMessageToQQResp>();
  failed->errorDescription = "error";
  kit::QQApiInterface::respond(failed);
  harness().pump();
  EXPECT_EQ(caller->calls, std::vector<std::string>{"did NO"});
}

TEST_F(ShareViewTest, QQFriendAndWeiboAreOperationsOfThePanel) {
  auto panel = overlay();
  panel->QQFriend();
  ASSERT_EQ(kit::QQApiInterface::sentRequests().size(), 1u);
  auto news = std::dynamic_pointer_cast<kit::QQApiNewsObject>(kit::QQApiInterface::sentRequests()[0].request->message);
  ASSERT_TRUE(news);
  EXPECT_EQ(news->title, "年会报名");
  harness().advance(ShareView::kAnimationDuration);
  EXPECT_FALSE(onWindow(*panel));

  panel = overlay();
  panel->weibo();
  auto post = kit::WeiboSDK::lastRequest<kit::WBSendMessageToWeiboRequest>();
  ASSERT_TRUE(post);
  // Title, a blank and the address make up the post; the content 点此报名 is not in it.
  EXPECT_EQ(post->message->text, "年会报名 http://oa.example.com/app/7");
  auto ok = std::make_shared<kit::WBSendMessageToWeiboResponse>();
  kit::WeiboSDK::respond(ok);
  harness().pump();
  // One result in all: the QQ share before was never answered, so it reported nothing.
  EXPECT_EQ(caller->calls, std::vector<std::string>{"did YES"});
}

TEST_F(ShareViewTest, CopyLinkPutsTheAddressOnThePasteboard) {
  auto panel = overlay();
  ASSERT_TRUE(UiDriver::tap(panel->linkBtn()));
  EXPECT_EQ(kit::Pasteboard::generalPasteboard().string(), "http://oa.example.com/app/7");
  EXPECT_EQ(caller->calls, std::vector<std::string>{"did YES"});
  EXPECT_EQ(toastTexts(), std::vector<std::string>{"复制成功"});
  // Placed on the window rather than the panel because the panel is removed after the animation
  // and would take its toast with it.
  EXPECT_EQ(kit::ProgressHUD::allHUDsForView(*window).size(), 1u) << "on the key window";
  harness().advance(ShareView::kAnimationDuration);
  EXPECT_FALSE(onWindow(*panel));
  EXPECT_EQ(toastTexts(), std::vector<std::string>{"复制成功"}) << "the toast outlives the panel";
  harness().advance(1 + kit::ProgressHUD::kAnimationDuration);
  EXPECT_TRUE(toastTexts().empty());

  // Without an address: NO, no toast, the panel stays.
  kit::Pasteboard::generalPasteboard().setString("before");
  caller->calls.clear();
  panel = overlay(false);
  ASSERT_TRUE(UiDriver::tap(panel->linkBtn()));
  EXPECT_EQ(caller->calls, std::vector<std::string>{"did NO"});
  EXPECT_TRUE(toastTexts().empty());
  // Still the text set before the tap, so the refused copy wrote nothing.
  EXPECT_EQ(kit::Pasteboard::generalPasteboard().string(), "before");
  // Long enough for a hide to finish, so a panel still on the window was never told to hide.
  harness().advance(ShareView::kAnimationDuration);
  EXPECT_TRUE(onWindow(*panel));
}

TEST_F(ShareViewTest, TextMessagePassesTitleAndAddressUncheckedToTheCaller) {
  auto empty = overlay(false);
  ASSERT_TRUE(UiDriver::tap(empty->messageBtn()));
  // The first overlay has to be gone before the second is tapped, or two would lie over the
  // window.
  harness().advance(ShareView::kAnimationDuration);
  EXPECT_FALSE(onWindow(*empty));
  auto panel = overlay();
  ASSERT_TRUE(UiDriver::tap(panel->messageBtn()));
  EXPECT_EQ(caller->calls,
            (std::vector<std::string>{"sms (nil) (nil)", "sms 年会报名 http://oa.example.com/app/7"}));
  EXPECT_TRUE(toastTexts().empty()) << "no check runs";
  EXPECT_TRUE(kit::WXApi::sentRequests().empty());
}

TEST_F(ShareViewTest, TapsOutsideTheButtonsAndCancelCloseTheOverlayWithoutACall) {
  // The strip's top is at 418. The first point lies above it; the second is 32 points down, but at
  // x 10, left of the first button at 20; the third is 87 down, within the caption row from 80 to
  // 100.
  const kit::Point outside[] = {{160, 200}, {10, 450}, {50, 505}};  // dimmed area, strip margin, a caption
  for (const auto& point : outside) {
    SCOPED_TRACE(std::to_string(point.x) + "," + std::to_string(point.y));
    auto panel = overlay();
    ASSERT_TRUE(UiDriver::tapAt(point));
    EXPECT_TRUE(onWindow(*panel)) << "it vanishes after the animation";
    harness().advance(ShareView::kAnimationDuration);
    EXPECT_FALSE(onWindow(*panel));
  }
  auto panel = overlay();
  ASSERT_TRUE(UiDriver::tapText("取消"));
  harness().advance(ShareView::kAnimationDuration);
  EXPECT_FALSE(onWindow(*panel));
  EXPECT_TRUE(caller->calls.empty());
  EXPECT_TRUE(kit::WXApi::sentRequests().empty());
}

TEST_F(ShareViewTest, AnEmbeddedPanelStaysAfterCancelButNotAfterATapOutside) {
  auto panel = ShareView::initWithFrame(kit::Rect(0, 0, 320, 504));
  page->addSubview(panel);
  panel->setDelegate(caller);
  fill(*panel);
  window->layoutIfNeeded();
  panel->cancelShare();
  panel->message();
  // Gives a hide, had one been started, time to finish; after cancel and message the panel is
  // still in the page.
  harness().advance(ShareView::kAnimationDuration);
  EXPECT_EQ(panel->superview(), page.get());
  EXPECT_EQ(caller->calls, std::vector<std::string>{"sms 年会报名 http://oa.example.com/app/7"});
  // Window point y 200 is y 136 in the page, whose top is at 64, and so lies in the panel. Here
  // the tap removes even an embedded panel.
  ASSERT_TRUE(UiDriver::tapAt({160, 200}));
  harness().advance(ShareView::kAnimationDuration);
  EXPECT_EQ(panel->superview(), nullptr);
}

}  // namespace
