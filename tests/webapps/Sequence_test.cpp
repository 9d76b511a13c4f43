// The container's sequence before the page: the network probe and its
// answers, the hand-over's cookies, and the scanner's text handed back.
#include "H5Support.h"
#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "ui/AlertView.h"
#include "webapps/KLONativeHeadH5ViewController.h"

namespace {

using h5test::ContainerTest;

// Follows the container from its opening to the page: the network probe, the hand-over it leads
// to, the cookies stored from it, and later the scanned text picked up when the container shows
// again. The server's scripted replies choose the path, and the results are read from the request
// log, the shared cookie store, the alerts and the error board. The cookie store and the network
// status are shared state, so the cases set what they depend on before opening a container.
class Sequence : public ContainerTest {
 protected:
  static std::vector<std::string> cookieNames() {
    std::vector<std::string> names;
    for (const auto& c : kit::HTTPCookieStorage::sharedHTTPCookieStorage().cookies()) names.push_back(c.name);
    return names;
  }
};

TEST_F(Sequence, TheProbesAnswerDecidesWhatFollows) {
  struct Case {
    const char* what;
    kit::NetworkStatus link;
    std::optional<loopback::Reply> probe;  // none: the probe is not sent
    std::optional<std::string> isInner;     // what the hand-over says; none: no hand-over
    bool board;
  };
  // A successful probe reply that carries only the given isInner answer.
  auto inner = [](const char* v) {
    return loopback::Reply::success(kit::Value::dictionary({{"isInner", kit::Value(v)}}));
  };
  const std::vector<Case> cases = {
      {"cellular sends no probe", kit::NetworkStatus::ReachableViaWWAN, std::nullopt, "1", false},
      {"inside the company network", kit::NetworkStatus::ReachableViaWiFi, inner("0"), "0", false},
      {"outside it", kit::NetworkStatus::ReachableViaWiFi, inner("1"), "1", false},
      {"an answer of 2 ends the loading", kit::NetworkStatus::ReachableViaWiFi, inner("2"), std::nullopt, true},
      {"no answer at all ends it too", kit::NetworkStatus::ReachableViaWiFi,
       loopback::Reply::success(kit::Value::dictionary({})), std::nullopt, true},
      {"a failed probe counts as outside", kit::NetworkStatus::ReachableViaWiFi,
       loopback::Reply::text("down", "text/plain", 500), "1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A change of link makes the app probe by itself; that one is over first.
    kit::Reachability::setNetworkStatus(c.link);
    harness().advance(1);
    // The app's own probe has to finish before the log is cleared and the reply is scripted.
    // Otherwise it could be counted as the container's probe, or use up the reply meant for it.
    ASSERT_TRUE(harness().pumpUntil([] { return KTLONetworkAgent::sharedInstance().requestsRecord().empty(); }, 10));
    server->requests().clear();
    if (c.probe) server->script("isInnerServer", *c.probe);
    // Doesn't wait for the page, because two of the cases end at the error board and never load
    // one.
    auto container = open("201", "PlatformForH5ViewController", false);
    ASSERT_TRUE(harness().pumpUntil(
        [&] {
          // Waits for the end this case expects: a page address if there is a hand-over, the error
          // board if there is none.
          return (c.isInner && (ContainerTest::webOf(*container)->currentURL().find("/h5/") != std::string::npos)) ||
                 (!c.isInner && kit::testing::UiDriver::findTag(PlatformForH5ViewController::kErrorBoardTag));
        },
        15));
    harness().pump();
    EXPECT_EQ(server->requests().named("isInnerServer").size(), c.probe ? 1u : 0u);
    const auto handOver = server->requests().last("kloAskInfoTransfer");
    if (c.isInner) {
      ASSERT_TRUE(handOver);
      // The probe's answer is passed on: "0" gives "0" and "1" gives "1". With no probe, or one
      // that failed with 500, the container sends "1".
      EXPECT_EQ(handOver->params["isInner"], kit::Value(*c.isInner));
    } else {
      EXPECT_FALSE(handOver);
    }
    // The loading animation never stays up without anything to wait for.
    EXPECT_EQ(kit::testing::UiDriver::findTag(KTLOBaseUtilityHelper::kGifLoadingTag), nullptr);
    // Compares both ways, so a board that shows up beside a loaded page fails as well.
    EXPECT_EQ(kit::testing::UiDriver::findTag(PlatformForH5ViewController::kErrorBoardTag) != nullptr, c.board);
    nav->popToRootViewControllerAnimated(false);
    harness().advance(3);
  }
}

TEST_F(Sequence, TheHandOverSetsItsCookiesAfterClearingTheStore) {
  auto& store = kit::HTTPCookieStorage::sharedHTTPCookieStorage();
  struct Case {
    const char* className;
    const char* size;
    std::vector<std::string> names;
  };
  const std::string version = "basic_info=iOS||" + KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions().value_or("");
  // The two containers count differently. In the plain one the size includes one entry that is not
  // stored: size 3 stores cookieInfo1 and cookieInfo2, size 2 only the first, size 1 neither, and
  // the version cookie comes first. In the native-header one size 2 stores both, and the version
  // cookie comes last.
  const std::vector<Case> cases = {
      {"PlatformForH5ViewController", "3", {version, "JSESSIONID=s1", "T=abc"}},
      {"PlatformForH5ViewController", "1", {version}},
      {"PlatformForH5ViewController", "2", {version, "JSESSIONID=s1"}},
      {"KLONativeHeadH5ViewController", "2", {"JSESSIONID=s1", "T=abc", version}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " " + c.size);
    // A cookie of another domain put in beforehand; the exact list of names below fails if the
    // container doesn't clear it.
    kit::HTTPCookie other;
    other.name = "elsewhere";
    other.value = "1";
    other.domain = ".example.com";
    store.setCookie(other);
    kit::Value content = kit::Value::dictionary({});
    // The address must contain "/h5/", since open() waits for a page with that in its address.
    content.set("url", kit::Value(url("/h5/learning.html")));
    content.set("domain", kit::Value("127.0.0.1"));
    content.set("cookieInfoSize", kit::Value(c.size));
    content.set("cookieInfo1", kit::Value("JSESSIONID=s1"));
    content.set("cookieInfo2", kit::Value("T=abc"));
    content.set("cookieInfo3", kit::Value("x"));
    server->script("kloAskInfoTransfer", loopback::Reply::success(content));
    auto container = open(c.className == std::string("PlatformForH5ViewController") ? "201" : "202", c.className);
    ASSERT_TRUE(container);
    // Compares the order as well as the names, so the place of the version cookie is checked too.
    EXPECT_EQ(cookieNames(), c.names);
    for (const auto& cookie : store.cookies()) {
      // The whole "JSESSIONID=s1" is stored as the cookie's name, which leaves its value empty.
      EXPECT_EQ(cookie.value, "");
      EXPECT_EQ(cookie.domain, "127.0.0.1");
      EXPECT_EQ(cookie.path, "/");
      EXPECT_EQ(cookie.expiresDate, kit::HTTPCookie::kDistantFuture);
    }
    nav->popToRootViewControllerAnimated(false);
    harness().advance(1);
  }
}

TEST_F(Sequence, TheScannedTextIsActedOnOnce) {
  auto container = open("201");
  ASSERT_TRUE(container);
  auto other = std::make_shared<kit::ViewController>();
  // Covers the container with another screen and uncovers it again, because the scanned text is
  // acted on when the container reappears.
  auto showAgain = [&] {
    nav->pushViewController_animated(other, false);
    harness().advance(1);
    nav->popViewControllerAnimated(false);
    harness().advance(1);
  };
  // A text that is no address shows in an alert, once.
  container->setScannerStr(std::string("会议室 A-301 签到"));
  showAgain();
  ASSERT_EQ(kit::testing::UiDriver::alerts().size(), 1u);
  EXPECT_EQ(kit::testing::UiDriver::alerts().front()->message(), "会议室 A-301 签到");
  ASSERT_TRUE(kit::testing::UiDriver::answerAlert("确定"));
  harness().advance(1);
  // The text is cleared once used, which is why the next appearance shows nothing.
  EXPECT_EQ(container->scannerStr(), std::nullopt);
  showAgain();
  EXPECT_TRUE(kit::testing::UiDriver::alerts().empty());

  // An address loads in the container, once; a short one is shown instead.
  container->setScannerStr(url("/h5/report.html"));
  showAgain();
  ASSERT_TRUE(pageShown(*container, "/h5/report.html"));
  const auto loads = server->requests().named("h5/pages").size();
  showAgain();
  // Gives an unwanted second load the chance to reach the server before the count is compared.
  harness().pump();
  EXPECT_EQ(server->requests().named("h5/pages").size(), loads);
  // It begins like an address but is only eight characters long, so it is treated as text.
  container->setScannerStr(std::string("http://a"));
  showAgain();
  EXPECT_EQ(kit::testing::UiDriver::alerts().size(), 1u);
}

}  // namespace
