// The news article: opened from a type's list with its address, loaded
// fresh, the text-size and picture scripts after every load, the pictures
// the page reports and the pager a tapped picture opens, and the retry
// tip when the page does not load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageScreenSupport.h"
#include "benefits/NewsDetailViewController.h"
#include "benefits/NewsListTableViewController.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "server/ReplyGate.h"
#include "shell/AppDelegate.h"
#include "shell/ZuViewController.h"
#include "tests/home/MessageBoxTestSupport.h"

namespace {

using pagetest::harness;
using pagetest::loaded;

// The scripts one finished load evaluates, in their order: the text size, the picture script, then
// the call that makes the page report its pictures. Since the web view keeps a running list, two
// loads give this sequence twice.
std::vector<std::string> pictureScripts() {
  return {"document.getElementsByTagName('body')[0].style.webkitTextSizeAdjust= '95%'", NewsDetailViewController::kPicturesScript,
          "getImages()"};
}

// Runs the whole signed-in app, because the article is reached here through the list; the fixture
// further down pushes the article on its own.
class NewsArticleFromList : public msgtest::SignedInApp {};

TEST_F(NewsArticleFromList, ARowOpensItsArticleFreshWithTheScriptsAfterEachLoad) {
  auto list = kit::ViewController::make<NewsListTableViewController>();
  // Both values are set by key, as text, and before the push, since the list needs its type when
  // it loads. A wrong key is not caught by the compiler.
  list->setValue_forKey(kit::Value("1"), "typeStr");
  list->setValue_forKey(kit::Value("新闻动态"), "myTitle");
  pushOnMessagesTab(list);
  ASSERT_TRUE(msgtest::waitFor([&] { return !list->datasArray().empty(); }));
  ASSERT_TRUE(kit::testing::UiDriver::tapText("公司荣获年度最佳雇主称号"));
  harness().advance(1);
  auto article = std::dynamic_pointer_cast<NewsDetailViewController>(navAt(2)->topViewController());
  ASSERT_TRUE(article) << kit::testing::UiDriver::dumpScreen();
  EXPECT_EQ(article->title(), std::optional<std::string>("详情"));
  EXPECT_TRUE(article->hidesBottomBarWhenPushed());

  auto& web = *article->myWebV();
  // The expected address is built from the inner listener's base, because its port belongs to the
  // running test server.
  const std::string address = server().baseUrl(loopback::ListenerKind::Inner) + "/news/articles/1010.html";
  ASSERT_TRUE(pagetest::loaded(web, "/news/articles/1010.html"));
  ASSERT_TRUE(web.request());
  EXPECT_EQ(web.request()->url, address);
  // An article may be changed under the same address, so the load must not be answered from a
  // cache.
  EXPECT_EQ(web.request()->cachePolicy, kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData);
  EXPECT_EQ(web.request()->timeoutSeconds, 5);
  EXPECT_EQ(web.dataDetectorTypes(), 0u);
  EXPECT_EQ(web.frame(), kit::Rect(0, 0, 320, 504));
  EXPECT_NE(web.pageText().find("/news/pictures/1010a.png"), std::string::npos) << "the article has its pictures";
  EXPECT_EQ(web.evaluatedScripts(), pictureScripts());

  article->loadRequestAgain();
  // Three scripts from the first load and three from the second make six. Waiting for the sixth
  // means the second load has finished, and the comparison then skips the first three.
  ASSERT_TRUE(harness().pumpUntil([&] { return web.evaluatedScripts().size() == 6; }, 10));
  EXPECT_EQ(std::vector<std::string>(web.evaluatedScripts().begin() + 3, web.evaluatedScripts().end()), pictureScripts());
  EXPECT_FALSE(web.isLoading());
  // The loading view is attached to the window, not to the article, so one left behind would stay
  // over every other screen too.
  EXPECT_FALSE(app->window()->viewWithTag(KTLOBaseUtilityHelper::kWindowLoadingTag)) << "the loading view went";
}

class NewsArticle : public pagetest::PageScreenTest {
 protected:
  // The address is set before the push, because the article starts loading it when it appears.
  std::shared_ptr<NewsDetailViewController> open(const std::string& address) {
    auto article = NewsDetailViewController::initWithNibName_bundle(std::string("NewsDetailViewController"),
                                                                    std::nullopt);
    article->setValue_forKey(kit::Value("详情"), "myTitle");
    article->setValue_forKey(kit::Value(address), "linkUrl");
    nav->pushViewController_animated(article, false);
    harness().advance(1);
    return article;
  }
  // Gives null when nothing is presented or when the presented screen is of another type, so one
  // check covers both.
  std::shared_ptr<ZuViewController> pager() const {
    return std::dynamic_pointer_cast<ZuViewController>(nav->presentedViewController());
  }
};

TEST_F(NewsArticle, ThePageReportsItsPicturesAndATapOpensThePagerOnThem) {
  auto article = open(inner("/news/articles/1007.html"));
  auto& web = *article->myWebV();
  ASSERT_TRUE(loaded(web, "1007.html"));
  EXPECT_TRUE(article->imageUrls().empty());

  // A tap before the page reported its list pages through nothing else.
  EXPECT_FALSE(web.navigateFromPage("myweb1:imageClick:http://h/a.png"));
  harness().advance(1);
  ASSERT_TRUE(pager());
  EXPECT_EQ(pager()->imageURL(), std::optional<std::string>("http://h/a.png"));
  EXPECT_EQ(pager()->imagesUrlArray(), kit::Value(kit::Array()));
  // The pager has to be gone before the next tap, so that the next one found is really new.
  pager()->dismissViewControllerAnimated_completion(false);
  harness().advance(1);

  struct Case {
    const char* reported;
    std::vector<std::string> list;
  } cases[] = {
      {"myweb:imageClick:http://h/a.png,http://h/b.png", {"http://h/a.png", "http://h/b.png"}},
      {"myweb:imageClick:", {""}},
      {"myweb:imageClick:http://h/x,y.png", {"http://h/x", "y.png"}},
  };
  // Each report replaces the list before it; were they added up, the second case would already
  // have three entries.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    EXPECT_FALSE(web.navigateFromPage(c.reported, kit::WebViewNavigationType::Other)) << "never loaded";
    EXPECT_EQ(article->imageUrls(), c.list);
  }
  EXPECT_TRUE(web.currentURL().find("1007.html") != std::string::npos);

  // Reports the two pictures again, because the last case left the split address in the list.
  web.navigateFromPage("myweb:imageClick:http://h/a.png,http://h/b.png", kit::WebViewNavigationType::Other);
  EXPECT_FALSE(web.navigateFromPage("myweb1:imageClick:http://h/b.png"));
  harness().advance(1);
  ASSERT_TRUE(pager());
  EXPECT_EQ(pager()->imageURL(), std::optional<std::string>("http://h/b.png"));
  EXPECT_EQ(pager()->imagesUrlArray(), kit::Value(kit::Array{kit::Value("http://h/a.png"), kit::Value("http://h/b.png")}));
  // A later report leaves the pager's list as it was given.
  web.navigateFromPage("myweb:imageClick:", kit::WebViewNavigationType::Other);
  EXPECT_EQ(pager()->imagesUrlArray().count(), 2u);

  // Any other address is loaded.
  pager()->dismissViewControllerAnimated_completion(false);
  harness().advance(1);
  // An address without either prefix is an ordinary link, so the navigation is allowed and loads.
  EXPECT_TRUE(web.navigateFromPage(inner("/news/articles/1006.html")));
  EXPECT_TRUE(loaded(web, "1006.html"));
}

TEST_F(NewsArticle, APageThatDoesNotLoadShowsTheTimeOutAndATipThatLoadsItAgain) {
  // Nothing listens on port 1.
  auto article = open("http://127.0.0.1:1/news/articles/1010.html");
  auto& web = *article->myWebV();
  ASSERT_TRUE(harness().pumpUntil([&] { return article->view()->viewWithTag(NewsDetailViewController::kRetryTag) != nullptr; }, 10));
  EXPECT_TRUE(pagetest::hasToast("请求失败，服务器响应超时"));
  EXPECT_TRUE(kit::testing::UiDriver::findText("小LO开小差了，请点击重试"));
  // The scripts belong to a finished load only, so a failed one runs none of them.
  EXPECT_TRUE(web.evaluatedScripts().empty());
  EXPECT_FALSE(AppDelegate::shared()->window()->viewWithTag(KTLOBaseUtilityHelper::kWindowLoadingTag));

  // The tip loads the kept request again (and fails again here).
  auto tip = article->view()->viewWithTag(NewsDetailViewController::kRetryTag);
  // A copy taken before the tap, so the comparison is with the request as it was before the
  // reload.
  const auto kept = *article->request();
  ASSERT_TRUE(kit::testing::UiDriver::tap(tip));
  EXPECT_TRUE(web.isLoading());
  EXPECT_EQ(web.request()->url, kept.url);
  ASSERT_TRUE(harness().pumpUntil([&] { return !web.isLoading(); }, 10));
  // The second failure puts the tip up again, so the user can keep trying.
  EXPECT_TRUE(article->view()->viewWithTag(NewsDetailViewController::kRetryTag));
}

TEST_F(NewsArticle, ALoadEndedByTheNextOneIsNoFailure) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  // Holds back the first article answer, so that the first load is certain to be under way when
  // the second one starts.
  server->holdNext("files", gate);
  auto article = open(inner("/news/articles/1009.html"));
  auto& web = *article->myWebV();
  ASSERT_TRUE(web.isLoading());
  article->loadRequestAgain();  // ends the held load with the cancelled error
  gate->open();
  ASSERT_TRUE(loaded(web, "1009.html"));
  harness().pump();
  // Ending a load on purpose reports an error as well. It must be told apart from a real failure,
  // or every quick reload would show the toast and the tip.
  EXPECT_FALSE(pagetest::hasToast("请求失败，服务器响应超时"));
  EXPECT_FALSE(article->view()->viewWithTag(NewsDetailViewController::kRetryTag));
  // One set of three scripts shows that only the second load finished and that the cancelled one
  // ran nothing.
  EXPECT_EQ(web.evaluatedScripts(), pictureScripts());
}

}  // namespace
