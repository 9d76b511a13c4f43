// The containers' main paths on the real page engine: the demo pages load
// with the hand-over's cookies, name the screen, get the user name when
// trusted, show in the picture, and their buttons reach the bridge.
#include "H5Support.h"
#include "ThirdFrame/KTLOShare/ShareView.h"
#include "ui/Image.h"
#include "ui/Painter.h"
#include "ui/WebEngine.h"
#include "webapps/KLONativeHeadH5ViewController.h"

namespace {

class OnTheEngine : public h5test::ContainerTest {
 protected:
  OnTheEngine() : ContainerTest(true) {}
  void SetUp() override {
    ContainerTest::SetUp();
    ASSERT_TRUE(kit::WebEngine::shared() && kit::WebEngine::shared()->available());
  }
  std::string eval(PlatformForH5ViewController& c, const std::string& script) {
    return webOf(c)->stringByEvaluatingJavaScriptFromString(script);
  }
  // Waits until the page's script (run after the app's own) sees getUsername.
  bool userNameDefined(PlatformForH5ViewController& c) {
    return harness().pumpUntil([&] { return eval(c, "typeof getUsername") == "function"; }, 10);
  }
};

TEST_F(OnTheEngine, TheWelfarePageGetsItsCookiesTitleAndUserName) {
  auto c = open("201");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->title(), "员工福利");
  const std::string cookies = eval(*c, "document.cookie");
  EXPECT_NE(cookies.find("JSESSIONID="), std::string::npos) << cookies;
  EXPECT_NE(cookies.find("KTLOTICKET="), std::string::npos) << cookies;
  EXPECT_NE(cookies.find("basic_info=iOS||"), std::string::npos) << cookies;
  const auto page = server->requests().last("h5/pages");
  ASSERT_TRUE(page);
  EXPECT_NE(loopback::headerValue(page->headers, "Cookie").find("KTLOTICKET="), std::string::npos);

  ASSERT_TRUE(c->jsAvailable());
  ASSERT_TRUE(userNameDefined(*c));
  EXPECT_EQ(eval(*c, "getUsername()"), "zhangsan");
  ASSERT_TRUE(harness().pumpUntil([&] { return eval(*c, "document.getElementById('greeting').textContent") == "你好，zhangsan"; }, 10));

  // The page is what the screen's picture shows: the red greeting band.
  auto picture = kit::Painter::render(*window, 2);
  ASSERT_TRUE(picture);
  const auto px = picture->pixelAt(300, 170);
  EXPECT_GT(px.r, 200);
  EXPECT_LT(px.g, 90);
}

TEST_F(OnTheEngine, AnUntrustedPageHasNoUserName) {
  kit::Value content = kit::Value::dictionary({});
  content.set("url", kit::Value(url("/h5/welfare.html")));
  content.set("domain", kit::Value("127.0.0.1"));
  content.set("cookieInfoSize", kit::Value("3"));
  content.set("cookieInfo1", kit::Value("JSESSIONID=s1"));
  content.set("cookieInfo2", kit::Value("KTLOTICKET=abc"));
  content.set("cookieInfo3", kit::Value("bm90IGEgcHJvb2Y="));
  content.set("isNativeHead", kit::Value(1));
  server->script("kloAskInfoTransfer", loopback::Reply::success(content));
  auto c = open("201");
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->jsAvailable());
  EXPECT_NE(eval(*c, "document.cookie").find("KTLOTICKET=abc"), std::string::npos);
  EXPECT_EQ(eval(*c, "typeof getUsername"), "undefined");
}

TEST_F(OnTheEngine, TheUserNameScriptGivesBackTheNameAsWritten) {
  auto c = open("201");
  ASSERT_TRUE(c);
  for (const std::string name : {"o'brien", "back\\slash", "two\nlines\r", "sep\u2028arate", "张三 '\\'"}) {
    eval(*c, PlatformForH5ViewController::userNameScript(name));
    EXPECT_EQ(eval(*c, "getUsername()"), name);
  }
}

TEST_F(OnTheEngine, ThePagesButtonsGoThroughTheBridge) {
  auto click = [&](PlatformForH5ViewController& c, const std::string& id) {
    eval(c, "document.getElementById('" + id + "').click()");
  };
  // The link leaves the container.
  {
    auto c = open("201");
    ASSERT_TRUE(c);
    click(*c, "back");
    ASSERT_TRUE(harness().pumpUntil([&] { return nav->topViewController() != c; }, 10));
  }
  // The hidden frame opens the scanner.
  {
    auto c = open("201");
    click(*c, "scan");
    ASSERT_TRUE(harness().pumpUntil([&] { return nav->topViewController()->className() == "OpenScanViewController"; }, 10));
    nav->popToRootViewControllerAnimated(false);
    harness().advance(1);
  }
  // window.open shares the page's data; the form shares the page itself.
  {
    auto c = open("201");
    click(*c, "shareCoupon");
    ASSERT_TRUE(harness().pumpUntil([&] { return c->sharePanel() && c->sharePanel()->bShow(); }, 10));
    EXPECT_EQ(c->sharePanel()->shareTitle(), "本季度员工福利");
    EXPECT_EQ(c->sharePanel()->shareUrl(), url("/h5/welfare.html"));
    EXPECT_EQ(c->sharePanel()->shareContent(), "超市购物券、电影观影券等你来领");
    ASSERT_TRUE(c->sharePanel()->shareImage());
    c->sharePanel()->removeFromSuperview();
    click(*c, "sharePage");
    ASSERT_TRUE(harness().pumpUntil([&] {
      return c->sharePanel() && c->sharePanel()->shareContent() == std::optional<std::string>("岚迅LO-轻松办公·快乐生活");
    }, 10));
    EXPECT_EQ(c->sharePanel()->shareTitle(), "员工福利");
    EXPECT_EQ(c->sharePanel()->shareUrl(), url("/h5/welfare.html"));
    // The page itself stayed.
    EXPECT_EQ(eval(*c, "document.title"), "员工福利");
  }
}

TEST_F(OnTheEngine, TheNativeHeaderContainerShowsThePageWithoutTheBar) {
  auto c = open<KLONativeHeadH5ViewController>("202", "KLONativeHeadH5ViewController");
  ASSERT_TRUE(c);
  EXPECT_TRUE(nav->isNavigationBarHidden());
  // The page's own header, once its document is in (an earlier load's end
  // may say "not loading" before this one has begun).
  EXPECT_TRUE(harness().pumpUntil(
      [&] { return eval(*c, "document.querySelector('header h1') ? document.querySelector('header h1').textContent : ''") == "移动学习"; },
      30))
      << eval(*c, "document.location.href");
  // The page's own back link leaves.
  eval(*c, "document.getElementById('back').click()");
  ASSERT_TRUE(harness().pumpUntil([&] { return nav->topViewController() != c; }, 10));
}

}  // namespace
