// The advert's detail page: its bar items, the web page, back and close for
// the launch (type 0) and wake (type 1) kinds, the bridge links it refuses,
// and the share panel with its text-message share.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ThirdFrame/KTLOShare/ShareView.h"
#include "foundation/UserDefaults.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "shell/KLOADDataModel.h"
#include "shell/KLOADDetailViewController.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/MessageComposer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"
#include "ui/WebView.h"
#include "ui/Window.h"

namespace {

using kit::Value;
using kit::testing::UiDriver;
using loopback::ListenerKind;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }
kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// The server starts before the application launches and stops in TearDown. A failed ASSERT in
// SetUp skips the test body but TearDown still runs, which is why it checks the server for null.
class AdvertDetail : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer();
    ASSERT_TRUE(server);
    ASSERT_TRUE(kit::Application::shared().launch(std::make_shared<AppDelegate>()));
    app = AppDelegate::shared();
    defaults().setObject_forKey(Value("1111"), "exit");
  }
  void TearDown() override {
    if (server) server->stop();
  }

  std::string url(const std::string& path) { return server->baseUrl(ListenerKind::Outer) + path; }
  // Builds a shareable advert by default. Passing "0" as isShare gives one without a share item,
  // and thumb is a path that url() turns into a full address, so the server must be running first.
  std::shared_ptr<KLOADDataModel> data(const char* isShare = "1", const char* thumb = "/advert/pictures/spring.png") {
    return KLOADDataModel::paraDataModelFromDictionary(Value::dictionary({
        {"name", "春季健步走活动"},
        {"jumpURL", url("/advert/spring.html")},
        {"isShare", isShare},
        {"shareTitle", "健步走"},
        {"sharePoint", "一起走"},
        {"shareAbbImage", url(thumb)},
    }));
  }
  // A launch-kind page over the key window, as the launch advert's tap puts it.
  std::shared_ptr<KLOADDetailViewController> launchPage(std::shared_ptr<KLOADDataModel> model) {
    auto page = KLOADDetailViewController::initWithDataModel_adType(std::move(model), 0);
    // The nav member is overwritten on each call, so in a test that opens two pages it belongs to
    // the later one. The earlier navigation view stays on the window.
    nav = kit::NavigationController::initWithRootViewController(page);
    // The navigation view is added over the window's content and does not become the root
    // controller. Closing can therefore be checked by whether this view still has a superview.
    app->window()->addSubview(nav->view());
    return page;
  }
  // Both conditions are needed: isLoading() is also false before a load has begun, and the text
  // stays empty until a first page has arrived. On a page already loaded once, this mainly waits
  // for a running load to end.
  bool loaded(const std::shared_ptr<KLOADDetailViewController>& page) {
    return harness().pumpUntil([&] { return !page->webView()->isLoading() && !page->webView()->pageText().empty(); }, 10);
  }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<AppDelegate> app;
  std::shared_ptr<kit::NavigationController> nav;
};

TEST_F(AdvertDetail, ThePageShowsTheAdvertsWebPageWithBackAndShare) {
  auto page = launchPage(data());
  EXPECT_EQ(page->title(), "春季健步走活动");
  EXPECT_TRUE(page->navigationItem()->hidesBackButton());
  ASSERT_EQ(page->navigationItem()->leftBarButtonItems().size(), 1u);
  EXPECT_EQ(page->back()->image(), kit::Image::imageNamed("icon-back.png"));
  ASSERT_TRUE(page->share());
  EXPECT_EQ(page->navigationItem()->rightBarButtonItem(), page->share());
  EXPECT_EQ(page->share()->image(), kit::Image::imageNamed("share.png"));
  // Equal and opposite left and right insets move the picture 20 points sideways and leave its
  // width alone, as 20 - 20 = 0.
  const kit::EdgeInsets launchInsets{0, 20, 0, -20};
  EXPECT_EQ(page->back()->button()->imageEdgeInsets(), launchInsets);
  EXPECT_EQ(page->share()->button()->imageEdgeInsets(), launchInsets);
  // The window is 568 high, so 504 leaves 64 points for the bars above the page.
  EXPECT_EQ(page->webView()->frame(), kit::Rect(0, 0, 320, 504));
  EXPECT_TRUE(page->webView()->scalesPageToFit());
  ASSERT_TRUE(page->webView()->request());
  EXPECT_DOUBLE_EQ(page->webView()->request()->timeoutSeconds, 5);
  ASSERT_TRUE(loaded(page));
  EXPECT_NE(page->webView()->pageText().find("春季健步走活动"), std::string::npos);

  auto plain = launchPage(data("0"));
  EXPECT_FALSE(plain->share()) << "isShare other than 1: no share item";
  EXPECT_FALSE(plain->navigationItem()->rightBarButtonItem());

  // The wake kind keeps its item pictures where they are.
  auto wake = KLOADDetailViewController::initWithDataModel_adType(data(), 1);
  // Asking for the view makes the controller load it, without a window or a navigation controller.
  // The bar items are checked after that.
  wake->view();
  EXPECT_EQ(wake->back()->button()->imageEdgeInsets(), kit::EdgeInsets{});
  ASSERT_TRUE(wake->share());
  EXPECT_EQ(wake->share()->button()->imageEdgeInsets(), kit::EdgeInsets{});
}

TEST_F(AdvertDetail, BackGoesBackAddsCloseOnceAndOtherwiseCloses) {
  auto page = launchPage(data());
  ASSERT_TRUE(loaded(page));
  // The query makes this a different address, so the visit adds a history entry for the back item
  // to return to.
  ASSERT_TRUE(page->webView()->navigateFromPage(url("/advert/spring.html?second")));
  ASSERT_TRUE(harness().pumpUntil([&] { return page->webView()->canGoBack() && !page->webView()->isLoading(); }, 10));
  // With history present, the back item starts going back and adds the close item at once. The
  // return itself finishes later, which the wait further down covers.
  page->back()->performAction();
  ASSERT_TRUE(page->close());
  EXPECT_EQ(page->close()->image(), kit::Image::imageNamed("closePage.png"));
  EXPECT_EQ(page->close()->button()->imageEdgeInsets(), (kit::EdgeInsets{0, 20, 0, -20}));
  EXPECT_EQ(page->navigationItem()->leftBarButtonItems(),
            (std::vector<std::shared_ptr<kit::BarButtonItem>>{page->back(), page->close()}));
  // The second press must not come sooner: while canGoBack() is still true it would go back again
  // and not close the page.
  ASSERT_TRUE(harness().pumpUntil([&] { return !page->webView()->canGoBack(); }, 10));
  // No tab bar exists yet, so the one found after the second press was made by the close.
  EXPECT_FALSE(app->tabVC());
  page->back()->performAction();  // nothing to go back to: closes
  EXPECT_FALSE(nav->view()->superview()) << "the launch page leaves the window";
  ASSERT_TRUE(app->tabVC());
  EXPECT_EQ(app->window()->rootViewController(), app->tabVC());
}

TEST_F(AdvertDetail, ClosingTheWakeKindAsksForTheLock) {
  app->showTabView();
  harness().advance(1);
  // Without a gesture the home page offers its setup: put that away first.
  app->tabVC()->dismissViewControllerAnimated_completion(false);
  harness().pump();
  auto tabNav = std::dynamic_pointer_cast<kit::NavigationController>(app->tabVC()->selectedViewController());
  auto page = KLOADDetailViewController::initWithDataModel_adType(data(), 1);
  // The wake kind is presented from the selected tab's navigation controller, so its close is
  // checked by presentedViewController() and not by a superview.
  tabNav->presentViewController_animated_completion(kit::NavigationController::initWithRootViewController(page), false);
  harness().advance(1);
  page->closeAction();
  harness().advance(1);
  EXPECT_FALSE(tabNav->presentedViewController());
  // This test sets no "isHaveLocalPsw", the key that brings the lock page along with the tabs, yet
  // the lock page is expected once the wake page closes.
  EXPECT_TRUE(app->window()->subviewWithTag(AppDelegate::kLockPageTag));
}

TEST_F(AdvertDetail, BridgeLinksAreNeverLoaded) {
  auto page = launchPage(data());
  ASSERT_TRUE(loaded(page));
  for (const char* link : {"objc://backToHomePage:/x", "objc://openScannerOfH5Platform:/y", "objc://other:/z",
                           "objc://plain"}) {
    EXPECT_FALSE(page->webView()->navigateFromPage(link)) << link;
    EXPECT_NE(page->webView()->currentURL(), link);
  }
  // An ordinary link still goes through, so the refusals above come from the objc scheme and not
  // from a page that blocks navigation altogether.
  EXPECT_TRUE(page->webView()->navigateFromPage(url("/advert/spring.html#more")));

  // The two page-leaving calls also stop a load in progress; the split at
  // ":/" must give exactly the selector and its argument.
  struct Case {
    const char* link;
    bool stops;
  } cases[] = {
      {"objc://backToHomePage::/x", true},
      {"objc://openScannerOfH5Platform::/y", true},
      {"objc://backToHomePage:/x", false},       // first part "backToHomePage"
      {"objc://backToHomePage::/x:/z", false},   // three parts
      {"objc://other::/z", false},
  };
  for (const auto& c : cases) {
    // A case that does not stop the load leaves it running, so the next round waits for it before
    // starting its own.
    ASSERT_TRUE(loaded(page));
    page->webView()->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, url("/advert/spring.html?again")));
    // Nothing is pumped between the request and the link, so the load is still under way.
    // Otherwise a finished load would look like a stopped one.
    ASSERT_TRUE(page->webView()->isLoading()) << c.link;
    EXPECT_FALSE(page->webView()->navigateFromPage(c.link)) << c.link;
    EXPECT_EQ(page->webView()->isLoading(), !c.stops) << c.link;
  }
}

TEST_F(AdvertDetail, ShareOpensThePanelWithTheAdvertsTexts) {
  auto page = launchPage(data());
  // The panel and its texts are there as soon as the action returns, while the thumbnail is
  // fetched and arrives later.
  page->share()->performAction();
  auto panel = page->sharePanel();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->bShow());
  EXPECT_EQ(panel->shareUrl(), url("/advert/spring.html"));
  EXPECT_EQ(panel->shareTitle(), "健步走");
  EXPECT_EQ(panel->shareContent(), "一起走");
  EXPECT_EQ(panel->delegate().get(), static_cast<ShareViewDelegate*>(page.get()));
  ASSERT_TRUE(harness().pumpUntil([&] { return panel->shareImage() != nullptr; }, 10)) << "the thumbnail arrives";
}

TEST_F(AdvertDetail, AnUnreachableThumbnailGivesAShareWithoutPicture) {
  auto page = launchPage(data("1", "/advert/pictures/gone.png"));
  page->share()->performAction();
  auto panel = page->sharePanel();
  ASSERT_TRUE(panel);
  // Waits until the server has logged the picture request, under the name "advert/files", so the
  // missing picture is not due to a fetch that was never made.
  ASSERT_TRUE(harness().pumpUntil([&] { return !server->requests().named("advert/files").empty(); }, 10));
  // A failed fetch changes nothing the test could wait for, so these rounds give the reply time to
  // be handled. Without them the null check could pass too early.
  for (int i = 0; i < 20; ++i) harness().pump();
  EXPECT_FALSE(panel->shareImage());
}

TEST_F(AdvertDetail, TheTextMessageShareComposesOrExplains) {
  auto page = launchPage(data());
  // This is a static setting shared by the whole process, so the test sets it explicitly before
  // each of its two halves.
  kit::MessageComposeViewController::setCanSendText(false);
  page->shareWithSMS_url("健步走", "http://x/y");
  EXPECT_TRUE(UiDriver::findText("本设备好像不能发送短信哦~"));
  harness().advance(2.5);
  EXPECT_FALSE(UiDriver::findText("本设备好像不能发送短信哦~"));

  kit::MessageComposeViewController::setCanSendText(true);
  page->shareWithSMS_url("健步走", "http://x/y");
  harness().advance(1);
  auto composer = std::dynamic_pointer_cast<kit::MessageComposeViewController>(nav->presentedViewController());
  ASSERT_TRUE(composer);
  // The body is the title passed in, a dash, the record's sharePoint "一起走", the fixed "猛戳>>>" and
  // the address passed in.
  EXPECT_EQ(composer->body(), "健步走-一起走猛戳>>>http://x/y");
  composer->finishWithResult(kit::MessageComposeResult::Sent);
  EXPECT_TRUE(UiDriver::findText("分享成功"));
  // The page's view lies below the bar: the web view fills it from its top.
  EXPECT_EQ(page->webView()->frame(), kit::Rect(0, 0, 320, 504));
}

}  // namespace
