// The number-error page: the server's notice page (no caches, 5 s), the
// resource page when that fails, the loading view, and the bridge link
// that closes it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "benefits/NumberErrorViewController.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/BuildSettings.h"
#include "foundation/UserDefaults.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Window.h"

namespace {

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

class NumberErrorPage : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer();
    ASSERT_TRUE(server);
    ASSERT_TRUE(testsupport::launchApp(*server));
    presenter = AppDelegate::shared()->window()->rootViewController();
    ASSERT_TRUE(presenter);
  }
  void TearDown() override {
    if (server) server->stop();
  }

  std::shared_ptr<NumberErrorViewController> present() {
    auto page = NumberErrorViewController::initWithNibName_bundle(std::string("NumberErrorViewController"),
                                                                  std::nullopt);
    presenter->presentViewController_animated_completion(page, true);
    harness().advance(kit::ViewController::kPresentDuration);
    harness().pump();
    return page;
  }
  bool loaded(const std::shared_ptr<NumberErrorViewController>& page, const std::string& text) {
    return harness().pumpUntil(
        [&] { return !page->myWebV()->isLoading() && page->myWebV()->pageText().find(text) != std::string::npos; });
  }
  std::shared_ptr<kit::View> windowLoadingView() {
    return AppDelegate::shared()->window()->viewWithTag(KTLOBaseUtilityHelper::kWindowLoadingTag);
  }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<kit::ViewController> presenter;
};

TEST_F(NumberErrorPage, ShowsTheServersNoticePageFullScreenWithoutCaches) {
  defaults().setObject_forKey(kit::Value(server->baseUrl(loopback::ListenerKind::Outer)), "serverWai");
  // The page answers late, so the loading view is seen while it loads.
  std::ifstream file(server->options().dataFolder / "notice.html");
  std::stringstream notice;
  notice << file.rdbuf();
  loopback::Reply late = loopback::Reply::text(notice.str(), "text/html;charset=UTF-8");
  late.delaySeconds = 0.5;
  server->script("notice.html", late);
  auto page = present();
  EXPECT_EQ(presenter->presentedViewController(), page);
  ASSERT_TRUE(harness().pumpUntil([&] { return windowLoadingView() != nullptr; }));
  ASSERT_TRUE(loaded(page, "objc://backToLoginVC::/"));
  harness().pump();
  EXPECT_FALSE(windowLoadingView());

  EXPECT_EQ(page->myWebV()->frame(), kit::Rect(0, 0, 320, 568));
  const auto& request = page->myWebV()->request();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->url, server->baseUrl(loopback::ListenerKind::Outer) + "/notice.html");
  EXPECT_EQ(request->cachePolicy, kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData);
  EXPECT_EQ(request->timeoutSeconds, 5);
  EXPECT_EQ(server->requests().named("notice.html").size(), 1u);
}

TEST_F(NumberErrorPage, WithoutAStoredAddressTheBuiltInOuterAddressServesIt) {
  defaults().removeObjectForKey("serverWai");
  EXPECT_EQ(NumberErrorViewController::noticeAddress(), kit::BuildSettings::get("ServerOuterBase") + "/notice.html");
  auto page = present();
  ASSERT_TRUE(loaded(page, "objc://backToLoginVC::/"));
  EXPECT_EQ(server->requests().named("notice.html").size(), 1u);
}

TEST_F(NumberErrorPage, ANoticePageThatCannotLoadGivesWayToTheResourcePage) {
  server->stopListener(loopback::ListenerKind::Outer);
  defaults().setObject_forKey(kit::Value(server->baseUrl(loopback::ListenerKind::Outer)), "serverWai");
  auto page = present();
  ASSERT_TRUE(loaded(page, "页面加载失败"));
  const auto& request = page->myWebV()->request();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->url.rfind("file://", 0), 0u) << request->url;
  EXPECT_NE(request->url.find("error.html"), std::string::npos);
  EXPECT_EQ(request->timeoutSeconds, 3);
  EXPECT_FALSE(windowLoadingView());
}

TEST_F(NumberErrorPage, OnlyTheCloseCommandWithItsOwnColonClosesThePage) {
  struct Case {
    const char* url;
    std::optional<bool> closes;
  };
  const Case cases[] = {
      {"objc://backToLoginVC::/", true},
      {"objc://backToLoginVC::/some%20text", true},
      {"%6Fbjc://backToLoginVC::/", true},
      {"objc%3A%2F%2FbackToLoginVC%3A%3A%2F", true},
      {"objc://backToLoginVC:/", false},
      {"objc://backToLoginVC", false},
      {"objc://other::/", false},
      {"objc://", false},
      {"objc:backToLoginVC::/", std::nullopt},
      {"http://host/notice.html", std::nullopt},
      {"objc://backToLoginVC::/%zz", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberErrorViewController::bridgeCommandCloses(c.url), c.closes) << c.url;

  defaults().setObject_forKey(kit::Value(server->baseUrl(loopback::ListenerKind::Outer)), "serverWai");
  auto page = present();
  ASSERT_TRUE(loaded(page, "objc://backToLoginVC::/"));
  EXPECT_FALSE(page->myWebV()->navigateFromPage("objc://backToLoginVC:/"));
  harness().advance(kit::ViewController::kPresentDuration);
  harness().pump();
  EXPECT_EQ(presenter->presentedViewController(), page);

  EXPECT_FALSE(page->myWebV()->navigateFromPage("objc://backToLoginVC::/"));
  harness().advance(kit::ViewController::kPresentDuration);
  harness().pump();
  EXPECT_FALSE(presenter->presentedViewController());
  EXPECT_FALSE(page->myWebV()->isLoading());
}

}  // namespace
