// The article and the board on the real page engine: the article's script
// reports its pictures and a tapped picture opens the pager; the board's
// page greets the user by a name it gets back exactly as written, and its
// own link reloads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PageScreenSupport.h"
#include "benefits/AnnualMeetingViewController.h"
#include "benefits/NewsDetailViewController.h"
#include "shell/ZuViewController.h"
#include "ui/WebEngine.h"

namespace {

using pagetest::harness;
using pagetest::loaded;
using Board = AnnualMeetingViewController;

constexpr const char* kPage = "/advert/annualMeeting.html";

class OnTheEngine : public pagetest::PageScreenTest {
 protected:
  OnTheEngine() : PageScreenTest(true) {}
  void SetUp() override {
    PageScreenTest::SetUp();
    ASSERT_TRUE(kit::WebEngine::shared() && kit::WebEngine::shared()->available());
  }
};

TEST_F(OnTheEngine, TheArticleReportsItsPicturesAndATappedOneOpensThePager) {
  auto article = NewsDetailViewController::initWithNibName_bundle(std::string("NewsDetailViewController"),
                                                                  std::nullopt);
  article->setValue_forKey(kit::Value("详情"), "myTitle");
  article->setValue_forKey(kit::Value(inner("/news/articles/1010.html")), "linkUrl");
  nav->pushViewController_animated(article, false);
  auto& web = *article->myWebV();
  const std::vector<std::string> pictures = {inner("/news/pictures/1010a.png"), inner("/news/pictures/1010b.png")};
  ASSERT_TRUE(harness().pumpUntil([&] { return article->imageUrls() == pictures; }, 10));
  EXPECT_NE(web.currentURL().find("1010.html"), std::string::npos) << "the report left the page where it was";
  EXPECT_EQ(web.stringByEvaluatingJavaScriptFromString("document.body.style.webkitTextSizeAdjust"), "95%");

  web.stringByEvaluatingJavaScriptFromString("document.getElementsByTagName('img')[1].click()");
  ASSERT_TRUE(harness().pumpUntil([&] { return nav->presentedViewController() != nullptr; }, 10));
  auto pager = std::dynamic_pointer_cast<ZuViewController>(nav->presentedViewController());
  ASSERT_TRUE(pager);
  EXPECT_EQ(pager->imageURL(), std::optional<std::string>(pictures[1]));
  EXPECT_EQ(pager->imagesUrlArray(), kit::Value(kit::Array{kit::Value(pictures[0]), kit::Value(pictures[1])}));
}

TEST_F(OnTheEngine, TheBoardsPageGetsTheUserNameBackAsItIsAndItsOwnLinkReloadsIt) {
  auto board = kit::ViewController::make<Board>();
  host->addChildViewController(board);
  host->view()->addSubview(board->view());
  board->loadYEARView_isNeedErp_dismissType(outer(kPage), true, Board::kForever);
  auto& web = *board->adWeb();
  ASSERT_TRUE(loaded(web, kPage));
  auto eval = [&](const std::string& script) { return web.stringByEvaluatingJavaScriptFromString(script); };
  ASSERT_TRUE(harness().pumpUntil([&] { return eval("document.getElementById('hello').textContent") == "zhangsan，欢迎参加年会！"; }, 10));

  for (const std::string name : {"o'brien", "say \"hi\"", "back\\slash", "</script><script>window.x=1</script>",
                                 "two\nlines\r", "sep\u2028arate", "张三 '\\'", "');window.x=1;('"}) {
    SCOPED_TRACE(name);
    eval(Board::userNameScript(name));
    EXPECT_EQ(eval("getUsername()"), name);
    EXPECT_EQ(eval("typeof window.x"), "undefined");
  }

  const std::size_t before = server->requests().named("advert/files").size();
  eval("document.getElementById('refresh').click()");
  ASSERT_TRUE(harness().pumpUntil([&] { return server->requests().named("advert/files").size() > before; }, 10));
  EXPECT_NE(web.currentURL().find(kPage), std::string::npos);
}

}  // namespace
