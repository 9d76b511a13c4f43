// The risk-check page against the loopback account service: the page load,
// which addresses count as the return address, the client calls a return
// starts, the dialling question, the retry placeholder; and the two rows of
// the binding form.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/DeviceProfile.h"
#include "login/AccountAndPlaceholderTableViewCell.h"
#include "login/AuthCodeTableViewCell.h"
#include "login/SafeVerificationViewController.h"
#include "testing/UiDriver.h"
#include "tests/loginsdk/LoginSdkTestSupport.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

using Ui = kit::testing::UiDriver;
using loginsdktest::bytes;
using loginsdktest::harness;
using loopback::AccountReply;

bool hasToast(const std::string& text) {
  auto toasts = Ui::toasts();
  return std::any_of(toasts.begin(), toasts.end(), [&](const auto& t) { return t.label == text || t.details == text; });
}

class RiskCheckPage : public loginsdktest::LoginSdkTest {
 protected:
  void SetUp() override {
    loginsdktest::LoginSdkTest::SetUp();
    base = server->baseUrl(loopback::ListenerKind::Outer);
    kit::BuildSettings::override(SafeVerificationViewController::kReturnUrlSetting, base + "/h5/riskBack");
    server->route("GET", "/h5/risk.html", [](const loopback::HttpRequest&, loopback::RecordedRequest& record) {
      record.messageName = "risk.html";
      return loopback::Reply::text("<html><body>风险验证</body></html>", "text/html;charset=UTF-8");
    });
    client = makeClient();
    page = SafeVerificationViewController::initWithNibName_bundle(std::string(SafeVerificationViewController::kNibName),
                                                                  std::nullopt);
    page->setLinkUrl(base + "/h5/risk.html");
    page->setLoginService(client);
  }
  void TearDown() override {
    if (window) window->setHidden(true);
    loginsdktest::LoginSdkTest::TearDown();
  }
  // On screen, loaded.
  void show() {
    window = std::make_shared<kit::Window>(kit::Screen::bounds());
    window->setRootViewController(page);
    window->makeKeyAndVisible();
    ASSERT_TRUE(harness().pumpUntil([&] { return !page->theWebView()->isLoading(); }));
  }
  std::size_t received(std::int16_t mainCmd, std::int16_t subCmd) {
    return server->requests().named(loopback::AccountService::messageName("/applogin_v2", mainCmd, subCmd)).size();
  }

  std::string base;
  std::shared_ptr<PXLoginClientService> client;
  std::shared_ptr<SafeVerificationViewController> page;
  std::shared_ptr<kit::Window> window;
};

TEST(RiskCheckReturnAddress, MatchesByOriginAndPathNotByTextPrefix) {
  const std::string back = "http://ret.example.com:8080/h5/riskBack";
  const std::pair<const char*, bool> cases[] = {
      {"http://ret.example.com:8080/h5/riskBack", true},
      {"http://ret.example.com:8080/h5/riskBack?status=true&token=t", true},
      {"http://ret.example.com:8080/h5/riskBack/done?x=1", true},
      {"HTTP://RET.example.com:8080/h5/riskBack?status=true", true},
      {"http://ret.example.com:8080/h5/riskBackdoor?status=true", false},
      {"http://ret.example.com:8080/h5/risk", false},
      {"http://ret.example.com.evil.cn:8080/h5/riskBack?status=true", false},
      {"http://ret.example.com:8080.evil.cn/h5/riskBack", false},
      {"http://ret.example.com:8080@evil.cn/h5/riskBack?status=true", false},
      {"https://ret.example.com:8080/h5/riskBack", false},
      {"http://ret.example.com:8081/h5/riskBack", false},
      {"http://ret.example.com/h5/riskBack", false},
      {"http://evil.cn/?next=http://ret.example.com:8080/h5/riskBack", false},
      {"not an address", false},
  };
  for (const auto& [url, expected] : cases)
    EXPECT_EQ(SafeVerificationViewController::isReturnAddress(url, back), expected) << url;
  // The scheme's own port when none is written.
  EXPECT_TRUE(
      SafeVerificationViewController::isReturnAddress("http://ret.example.com:80/b", "http://ret.example.com/b"));
}

TEST_F(RiskCheckPage, LoadsThePageWithoutCachesAndTakesTheClientsCallbacks) {
  show();
  EXPECT_EQ(page->request().url, base + "/h5/risk.html");
  EXPECT_EQ(page->request().cachePolicy, kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData);
  EXPECT_EQ(page->request().timeoutSeconds, 5);
  EXPECT_NE(page->theWebView()->pageText().find("风险验证"), std::string::npos);
  EXPECT_EQ(client->h5BackToAppDelegate(), std::static_pointer_cast<PXLoginH5BackToAppProtocol>(page));
  harness().pump();
  EXPECT_FALSE(window->viewWithTag(KTLOBaseUtilityHelper::kWindowLoadingTag));
  // Other addresses load as they are.
  EXPECT_TRUE(page->theWebView()->navigateFromPage(base + "/h5/riskBackdoor?status=true&safe_token=s"));
}

TEST_F(RiskCheckPage, AnUpperCaseTrueWithASafeTokenReturnsToTheLoginAndTellsItsFailure) {
  show();
  accounts->script(2, 12, AccountReply::withStatus(19).error(19, "验证已过期"));
  EXPECT_FALSE(page->theWebView()->navigateFromPage(base + "/h5/riskBack?status=TRUE&safe_token=abc"));
  settle();
  EXPECT_EQ(received(2, 12), 1u);
  EXPECT_EQ(received(5, 4), 0u);
  ASSERT_TRUE(harness().pumpUntil([] { return hasToast("验证已过期"); })) << Ui::dumpScreen();
  EXPECT_EQ(page->theWebView()->currentURL(), base + "/h5/risk.html");
}

TEST_F(RiskCheckPage, AFalseStatusStartsNothingIsNotLoadedAndShowsTheCarriedMessage) {
  show();
  EXPECT_FALSE(page->theWebView()->navigateFromPage(
      base + "/h5/riskBack?status=false&token=t&safe_token=s&error_msg=%E9%AA%8C%E8%AF%81%E5%A4%B1%E8%B4%A5"));
  settle();
  EXPECT_EQ(received(2, 12), 0u);
  EXPECT_EQ(received(5, 4), 0u);
  EXPECT_TRUE(hasToast("验证失败"));
  EXPECT_EQ(page->theWebView()->currentURL(), base + "/h5/risk.html");
}

TEST_F(RiskCheckPage, ATokenGoesToTheBackToAppCommand) {
  show();
  accounts->script(5, 4, AccountReply::withStatus(0).pin("P").a2(bytes("A")));
  EXPECT_FALSE(page->theWebView()->navigateFromPage(base + "/h5/riskBack?status=true&token=tok"));
  settle();
  EXPECT_EQ(received(5, 4), 1u);
  EXPECT_EQ(received(2, 12), 0u);
}

TEST_F(RiskCheckPage, ACallIsDialledOnlyAfterTheUserAgrees) {
  show();
  auto& app = kit::Application::shared();
  const std::string call = base + "/h5/riskBack?status=true&action=CALL&num=4006065500";
  EXPECT_FALSE(page->theWebView()->navigateFromPage(call));
  ASSERT_TRUE(page->callAlert());
  EXPECT_EQ(page->callAlert()->message(), "4006065500");
  EXPECT_TRUE(app.openedURLs().empty());
  ASSERT_TRUE(Ui::answerAlert("取消"));
  harness().advance(kit::AlertView::kDismissDuration);
  EXPECT_TRUE(app.openedURLs().empty());

  EXPECT_FALSE(page->theWebView()->navigateFromPage(call));
  ASSERT_TRUE(Ui::answerAlert("呼叫"));
  ASSERT_EQ(app.openedURLs().size(), 1u);
  EXPECT_EQ(app.openedURLs().back(), "tel:4006065500");

  // Not a phone: told so, nothing dialled.
  harness().advance(kit::AlertView::kDismissDuration);
  kit::DeviceProfile::current().setModel("iPod touch");
  EXPECT_FALSE(page->theWebView()->navigateFromPage(call));
  EXPECT_FALSE(page->callAlert());
  EXPECT_TRUE(hasToast("您的设备不支持电话功能"));
  EXPECT_EQ(app.openedURLs().size(), 1u);
}

TEST_F(RiskCheckPage, AFailedLoadOffersARetryThatLoadsTheFirstRequestAgain) {
  server->stopListener(loopback::ListenerKind::Outer);
  show();
  EXPECT_TRUE(hasToast("请求失败，服务器响应超时"));
  auto placeholder = page->view()->viewWithTag(SafeVerificationViewController::kRetryTag);
  ASSERT_TRUE(placeholder);
  EXPECT_FALSE(Ui::findTextContaining("小LO开小差了，请点击重试").empty()) << Ui::dumpScreen();

  ASSERT_TRUE(server->startListener(loopback::ListenerKind::Outer));
  harness().advance(3);  // the toast goes
  harness().pump();
  ASSERT_TRUE(Ui::tap(placeholder)) << Ui::dumpScreen();
  ASSERT_TRUE(
      harness().pumpUntil([&] { return page->theWebView()->pageText().find("风险验证") != std::string::npos; }));
  EXPECT_FALSE(page->view()->viewWithTag(SafeVerificationViewController::kRetryTag));
  EXPECT_EQ(page->theWebView()->request()->url, page->request().url);
}

TEST(BindingFormCells, TheAccountRowWidensOnlyOnTheTallestScreen) {
  kit::DeviceProfile::current().setScreenSize(375, 667);
  auto regular = AccountAndPlaceholderTableViewCell::loadFromNib();
  ASSERT_TRUE(regular);
  const double nibWidth = regular->AccoutntTextField()->frame().width();
  EXPECT_NE(nibWidth, 291);
  EXPECT_EQ(regular->AccountLabel()->textColor(), kit::Color::rgb255(0x66, 0x66, 0x66));
  EXPECT_EQ(regular->reuseIdentifier(), "AccountAndPlaceholderTableViewCell");

  kit::DeviceProfile::current().setScreenSize(414, 736);
  auto tall = AccountAndPlaceholderTableViewCell::loadFromNib();
  EXPECT_EQ(tall->AccountLabel()->frame(), kit::Rect(17, 12, 61, 29));
  EXPECT_EQ(tall->AccoutntTextField()->frame(), kit::Rect(79, 12, 291, 29));

  auto code = AuthCodeTableViewCell::loadFromNib();
  ASSERT_TRUE(code);
  EXPECT_TRUE(code->authImageView());
  EXPECT_TRUE(code->authCodeTextField());
  EXPECT_EQ(code->authCodeLabel()->textColor(), kit::Color::rgb255(0x66, 0x66, 0x66));
}

}  // namespace
