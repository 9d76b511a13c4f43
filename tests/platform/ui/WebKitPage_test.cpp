// The real page engine under kit::WebView: pages, scripts, history, the
// delegate's say over navigations, bridge addresses caught as the page
// wrote them, the shared cookie store and the screen picture.
#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "net/HTTPCookieStorage.h"
#include "net/HttpClient.h"
#include "server/CompanyServices.h"
#include "server/Server.h"
#include "testing/AppHarness.h"
#include "tests/support/MappedLibraries.h"
#include "ui/Image.h"
#include "ui/Painter.h"
#include "ui/WebEngine.h"
#include "ui/WebView.h"

using kit::testing::AppHarness;

namespace {

// The addresses hold raw Chinese text, which the bridge test expects back unescaped. The iframe's
// address is asked for while the page itself loads; the link and both forms wait for a script. The
// second form has no button, since its case calls submit() directly.
constexpr const char* kBridgePage = R"(<html><head><title>桥</title></head><body>
<a id="link" href="objc://backToHomePage::/链接">link</a>
<form id="form" action="objc://shareShow::/表单"><button id="send">send</button></form>
<form id="plain" action="objc://shareHinden::/直接"></form>
<iframe src="objc://openShare::/标记"></iframe>
</body></html>)";

// Serves the pages from threads of its own while the test thread reads what was seen. cookies_,
// heldAsked_ and heldReleased_ are shared between the two sides and are touched under mutex_.
class PageServer {
 public:
  PageServer() {
    page("/a", "<html><head><title>第一页</title></head><body style='margin:0;background:#ff0000'>"
               "<a id='next' href='/b'>next</a></body></html>");
    page("/b", "<html><head><title>第二页</title></head><body>b</body></html>");
    page("/c", "<html><head><title>第三页</title></head><body>c</body></html>");
    page("/bridge", kBridgePage);
    // Answered only once released: a load still in flight.
    server_.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
      // Counts the request before blocking, so a test can tell that the load is in flight. Waiting
      // lets go of the mutex, which keeps the other routes and heldAsked() usable meanwhile. The
      // released flag is never set back, so a request made after the release is answered at once.
      std::unique_lock lock(mutex_);
      ++heldAsked_;
      heldChanged_.notify_all();
      heldChanged_.wait(lock, [this] { return heldReleased_; });
      res.set_content("<html><head><title>迟到</title></head><body>late</body></html>", "text/html; charset=utf-8");
    });
    // The port is bound before the thread starts, so port_ is fixed by the time url() reads it
    // without a lock. The loop below holds the constructor until the server runs, so the first
    // load finds it listening.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters: a handler still waiting in /held would keep the server from winding down
  // and the join would not return, so it is let go first.
  ~PageServer() {
    releaseHeld();
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Gives the Cookie header of the latest request for the path. The result is also empty for a
  // path not asked for yet, so let the load finish before relying on an empty answer.
  std::string cookieHeaderOf(const std::string& path) {
    std::lock_guard lock(mutex_);
    return cookies_[path];
  }
  int heldAsked() {
    std::lock_guard lock(mutex_);
    return heldAsked_;
  }
  void releaseHeld() {
    std::lock_guard lock(mutex_);
    heldReleased_ = true;
    heldChanged_.notify_all();
  }

 private:
  void page(const std::string& path, std::string html) {
    server_.Get(path, [this, path, html](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        cookies_[path] = req.get_header_value("Cookie");
      }
      res.set_content(html, "text/html; charset=utf-8");
    });
  }
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, std::string> cookies_;
  std::condition_variable heldChanged_;
  int heldAsked_ = 0;
  bool heldReleased_ = false;
};

// Writes down the delegate calls in the order they come, so tests can compare whole sequences.
// Navigations also go into asked with their type. refuse is matched against the whole address, and
// a refused navigation is recorded before it is turned down.
struct Journal : kit::WebViewDelegate {
  std::vector<std::string> lines;
  std::vector<std::pair<std::string, kit::WebViewNavigationType>> asked;
  std::string refuse;
  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView&, const kit::HttpRequest& r,
                                                         kit::WebViewNavigationType type) override {
    asked.emplace_back(r.url, type);
    lines.push_back("should " + r.url);
    return r.url != refuse;
  }
  void webViewDidStartLoad(kit::WebView&) override { lines.push_back("start"); }
  void webViewDidFinishLoad(kit::WebView& w) override { lines.push_back("finish " + w.currentURL()); }
  void webView_didFailLoadWithError(kit::WebView&, const kit::WebError& e) override {
    lines.push_back("fail " + std::to_string(e.code));
  }
  bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  bool askedFor(const std::string& url) const {
    return std::any_of(asked.begin(), asked.end(), [&](auto& a) { return a.first == url; });
  }
};

// Gives each test its own server, web view and journal. Members are destroyed in reverse order, so
// the fixture lets go of the web view before the server shuts down.
class WebKitPageTest : public ::testing::Test {
 protected:
  // The engine is chosen before the view is made, because a view keeps the engine in force when it
  // was constructed. The last assertion makes sure that the test runs against the real engine and
  // not the in-process loader.
  void SetUp() override {
    kit::WebView::setPageEngine(kit::WebView::PageEngine::WebKit);
    ASSERT_TRUE(kit::WebEngine::shared() && kit::WebEngine::shared()->available());
    kit::WebView::addCaughtScheme("objc");
    web = std::make_shared<kit::WebView>(kit::Rect(0, 0, 320, 200));
    journal = std::make_shared<Journal>();
    web->setDelegate(journal);
    ASSERT_TRUE(web->usesPageEngine());
  }
  // Pumps the main loop until the page's finish line is in the journal. The journal is not cleared
  // between loads, so open each path once per test: a second call for the same path would be
  // satisfied by the old line.
  void open(const std::string& path) {
    web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, pages.url(path)));
    ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return journal->has("finish " + pages.url(path)); }, 30))
        << testing::PrintToString(journal->lines);
  }
  std::string eval(const std::string& script) { return web->stringByEvaluatingJavaScriptFromString(script); }

  PageServer pages;
  std::shared_ptr<kit::WebView> web;
  std::shared_ptr<Journal> journal;
};

TEST_F(WebKitPageTest, LoadsRunsScriptsKeepsHistoryAndPaints) {
  open("/a");
  EXPECT_EQ(journal->lines.front(), "should " + pages.url("/a"));
  EXPECT_TRUE(journal->has("start"));
  EXPECT_EQ(eval("document.title"), "第一页");
  EXPECT_EQ(eval("1 + 2"), "3");
  // Undefined, null and a script that throws all come back as an empty string, so a caller can't
  // tell them apart.
  EXPECT_EQ(eval("undefined"), "");
  EXPECT_EQ(eval("null"), "");
  EXPECT_EQ(eval("throw new Error('no')"), "");
  EXPECT_EQ(eval("var t = 'x'; t + t"), "xx");

  // The page's red background is what the picture of the view shows.
  auto picture = kit::Painter::render(*web, 2);
  ASSERT_TRUE(picture);
  // At scale 2 the 320 by 200 view gives a picture of 640 by 400, so pixel (300, 300) is the point
  // (150, 150), well below the link's text and on plain background.
  const auto px = picture->pixelAt(300, 300);
  EXPECT_GT(px.r, 200);
  EXPECT_LT(px.g, 40);
  EXPECT_LT(px.b, 40);

  eval("document.getElementById('next').click()");
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return journal->has("finish " + pages.url("/b")); }, 30));
  EXPECT_EQ(journal->asked.back().second, kit::WebViewNavigationType::LinkClicked);
  EXPECT_EQ(web->currentURL(), pages.url("/b"));
  EXPECT_EQ(eval("document.title"), "第二页");
  ASSERT_TRUE(web->canGoBack());
  // The journal already holds a finish line for /a from the first load, so has() would be true at
  // once. The wait asks for new lines and for the last one to be that finish.
  const auto before = journal->lines.size();
  web->goBack();
  ASSERT_TRUE(AppHarness::shared().pumpUntil(
      [&] { return journal->lines.size() > before && journal->lines.back() == "finish " + pages.url("/a"); }, 30));
  EXPECT_EQ(eval("document.title"), "第一页");
}

TEST_F(WebKitPageTest, ARefusedNavigationLeavesThePageAsItWas) {
  open("/a");
  journal->refuse = pages.url("/b");
  eval("document.getElementById('next').click()");
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return journal->askedFor(pages.url("/b")); }, 30));
  // A load after it: anything of the refused one would have come first.
  open("/c");
  EXPECT_FALSE(journal->has("finish " + pages.url("/b")));
  EXPECT_FALSE(journal->has("fail 0"));
  EXPECT_EQ(eval("document.title"), "第三页");
}

TEST_F(WebKitPageTest, BridgeAddressesReachShouldStartAsThePageWroteThem) {
  open("/bridge");
  // The frame in the page's own markup is caught as the page loads.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return journal->askedFor("objc://openShare::/标记"); }, 30));

  struct Case {
    const char* form;
    std::string script;
    std::string address;
    kit::WebViewNavigationType type;
  };
  using T = kit::WebViewNavigationType;
  // The cases run in turn in one page and their asks pile up in one journal, so each address must
  // differ from the others, or an earlier case would satisfy a later wait. They cover raw Chinese
  // text, percent escapes kept as escapes, a scheme kept in capitals and a space left in place.
  const std::vector<Case> cases = {
      {"link", "document.getElementById('link').click()", "objc://backToHomePage::/链接", T::LinkClicked},
      {"frame src", "var f = document.createElement('iframe'); f.style.display = 'none';"
                    "f.src = 'objc://openShareTitle:h5Url:imgUrl:content::/标题:/127.0.0.1/x?a=1:/:/内容';"
                    "document.body.appendChild(f);",
       "objc://openShareTitle:h5Url:imgUrl:content::/标题:/127.0.0.1/x?a=1:/:/内容", T::Other},
      {"frame attribute", "var g = document.createElement('iframe'); g.setAttribute('src', 'objc://shareShow::/%E5%B1%9E');"
                          "document.body.appendChild(g);",
       "objc://shareShow::/%E5%B1%9E", T::Other},
      {"frame markup", "document.body.insertAdjacentHTML('beforeend', '<iframe src=\"OBJC://shareHinden::/后加\"></iframe>')",
       "OBJC://shareHinden::/后加", T::Other},
      {"window.open", "window.open('objc://openScannerOfH5Platform::/ 开')", "objc://openScannerOfH5Platform::/ 开", T::Other},
      {"form submit", "document.getElementById('send').click()", "objc://shareShow::/表单", T::FormSubmitted},
      {"form.submit()", "document.getElementById('plain').submit()", "objc://shareHinden::/直接", T::FormSubmitted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    eval(c.script);
    ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return journal->askedFor(c.address); }, 30))
        << testing::PrintToString(journal->lines);
    // Looks at each ask for this address, so one reported twice with two types fails too.
    for (const auto& [url, type] : journal->asked) {
      if (url == c.address) {
        EXPECT_EQ(type, c.type);
      }
    }
  }
  // The page's own load was not disturbed by any of them.
  EXPECT_EQ(eval("document.title"), "桥");
  EXPECT_EQ(web->currentURL(), pages.url("/bridge"));
  // rfind with position 0 tests for a prefix: catching a bridge address must not show up as a
  // failed load.
  for (const auto& line : journal->lines) EXPECT_EQ(line.rfind("fail", 0), std::string::npos) << line;
}

TEST_F(WebKitPageTest, PagesShareTheAppsCookieStore) {
  auto& store = kit::HTTPCookieStorage::sharedHTTPCookieStorage();
  kit::HTTPCookie handOver;
  // The whole pair sits in the name, and the checks search the cookie text for it instead of
  // comparing the full string. The domain has to be the host the pages come from, or the cookie
  // would not be sent.
  handOver.name = "JSESSIONID=demo-42";
  handOver.domain = "127.0.0.1";
  handOver.expiresDate = kit::HTTPCookie::kDistantFuture;
  store.setCookie(handOver);
  open("/a");
  EXPECT_NE(eval("document.cookie").find("JSESSIONID=demo-42"), std::string::npos) << eval("document.cookie");
  EXPECT_NE(pages.cookieHeaderOf("/a").find("JSESSIONID=demo-42"), std::string::npos);

  // The other direction: a cookie set by the page may reach the store only after the call has
  // returned, so the test pumps until it is there.
  eval("document.cookie = 'fromPage=yes; path=/'");
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] {
    auto c = store.cookiesForURL(pages.url("/"));
    return std::any_of(c.begin(), c.end(), [](auto& k) { return k.name == "fromPage" && k.value == "yes"; });
  }, 30));

  // Deleted in the store, gone from the next page's requests.
  const auto all = store.cookies();
  for (const auto& c : all) store.deleteCookie(c);
  // A path not loaded before in this test, so its finish line is new and the empty header below
  // belongs to a request that was really made.
  open("/c");
  EXPECT_EQ(pages.cookieHeaderOf("/c"), "");
  EXPECT_EQ(eval("document.cookie"), "");
}

TEST_F(WebKitPageTest, WebViewsShareOneWebProcess) {
  open("/a");
  // Counts the engine's helper processes by name. Linux cuts the name in comm to 15 characters, so
  // WebKitWebProcess reads as WebKitWebProces. A process that has already gone leaves the name
  // empty and isn't counted.
  auto webProcesses = [] {
    int n = 0;
    for (int pid : kit::WebEngine::shared()->helperProcessIds()) {
      std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
      std::string name;
      std::getline(comm, name);
      if (name.rfind("WebKitWebProces", 0) == 0) ++n;
    }
    return n;
  };
  EXPECT_EQ(webProcesses(), 1);
  // The first view stays open, so both pages are alive when the processes are counted again.
  auto second = std::make_shared<kit::WebView>(kit::Rect(0, 0, 320, 200));
  auto journal2 = std::make_shared<Journal>();
  second->setDelegate(journal2);
  second->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, pages.url("/b")));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return journal2->has("finish " + pages.url("/b")); }, 30));
  EXPECT_EQ(second->stringByEvaluatingJavaScriptFromString("document.title"), "第二页");
  EXPECT_EQ(webProcesses(), 1);
}

}  // namespace

namespace {

// HTTPS pages: a certificate signed by the authority the app trusts loads;
// another server's own certificate does not. The engine reports the first
// certificate failure of a process as -1200, but a later one at times as a
// cancel (-999) of its own making; either way nothing of that page loads.
// That memory of the engine's outlives a test, so the test runs in a process
// of its own even when its program runs whole.
TEST_F(WebKitPageTest, HttpsPagesLoadOnlyUnderTheTrustGiven) {
  if (testsupport::ranAloneInANewProcess()) return;
  loopback::ServerOptions options;
  auto secure = std::make_unique<loopback::Server>(options);
  loopback::installCompanyServices(*secure);
  ASSERT_TRUE(secure->start());
  auto stranger = std::make_unique<loopback::Server>(options);
  loopback::installCompanyServices(*stranger);
  ASSERT_TRUE(stranger->start());
  // Trust is limited to the first server's certificate file and set before the first load. The
  // stranger runs the same services under a certificate of its own, so trust is what sets the two
  // loads apart.
  kit::HttpClient::setDefaultTrust(kit::TlsTrust::caFile(secure->certificatePath()));

  const std::string page = secure->baseUrl(loopback::ListenerKind::Https) + "/h5/report.html";
  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, page));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return journal->has("finish " + page); }, 30))
      << testing::PrintToString(journal->lines);
  EXPECT_EQ(eval("document.title"), "企业报表");

  const std::string other = stranger->baseUrl(loopback::ListenerKind::Https) + "/h5/report.html";
  auto second = std::make_shared<kit::WebView>(kit::Rect(0, 0, 320, 200));
  auto heard = std::make_shared<Journal>();
  second->setDelegate(heard);
  second->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, other));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return heard->has("fail -1200") || heard->has("fail -999"); }, 30))
      << testing::PrintToString(heard->lines);
  EXPECT_FALSE(heard->has("finish " + other));
  // Counts the requests for the page that a server logged. One shows that the trusted page was
  // fetched once; none shows that the connection was given up before any request was sent.
  auto asked = [](loopback::Server& server) {
    const auto all = server.requests().all();
    return std::count_if(all.begin(), all.end(), [](const auto& r) { return r.path == "/h5/report.html"; });
  };
  EXPECT_EQ(asked(*secure), 1);
  EXPECT_EQ(asked(*stranger), 0) << "no request goes over an untrusted connection";
}

}  // namespace

namespace {

// A page closed after some history hands its engine view to the next page
// made: that page starts with no history of its own, hears nothing of the
// closed page's loads, and keeps its own history from its first page.
TEST_F(WebKitPageTest, APageMadeAfterAnotherClosedStartsWithNoHistory) {
  open("/a");
  open("/b");
  ASSERT_TRUE(web->canGoBack());
  web.reset();

  auto next = std::make_shared<kit::WebView>(kit::Rect(0, 0, 320, 200));
  auto heard = std::make_shared<Journal>();
  next->setDelegate(heard);
  EXPECT_FALSE(next->canGoBack());
  EXPECT_FALSE(next->canGoForward());
  next->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, pages.url("/c")));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return heard->has("finish " + pages.url("/c")); }, 30))
      << testing::PrintToString(heard->lines);
  // Comparing the whole list, rather than looking for the finish alone, would show a stray line
  // from the closed page.
  EXPECT_EQ(heard->lines, (std::vector<std::string>{"should " + pages.url("/c"), "start", "finish " + pages.url("/c")}));
  EXPECT_EQ(next->stringByEvaluatingJavaScriptFromString("document.title"), "第三页");
  EXPECT_FALSE(next->canGoBack()) << "the closed page's history reaches the next page";
  EXPECT_FALSE(next->canGoForward());

  next->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, pages.url("/a")));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return heard->has("finish " + pages.url("/a")); }, 30));
  ASSERT_TRUE(next->canGoBack());
  next->goBack();
  // The finish line for /c is already in the journal, so the title tells when the page is back.
  // After that /c is the first entry again, with /a ahead of it.
  ASSERT_TRUE(AppHarness::shared().pumpUntil(
      [&] { return next->stringByEvaluatingJavaScriptFromString("document.title") == "第三页"; }, 30));
  EXPECT_FALSE(next->canGoBack());
  EXPECT_TRUE(next->canGoForward());
}

// A page closed while its load is still in flight hands its view on too,
// once the engine has ended that load: the next page hears only its own
// loads, never the closed page's end, and has none of its history.
TEST_F(WebKitPageTest, APageMadeAfterAnotherClosedMidLoadHearsOnlyItsOwnLoads) {
  open("/a");
  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, pages.url("/held")));
  // The count proves that the request has reached the server, so the page is closed with its load
  // under way and not before it was sent.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return pages.heldAsked() == 1; }, 30))
      << testing::PrintToString(journal->lines);
  web.reset();

  auto next = std::make_shared<kit::WebView>(kit::Rect(0, 0, 320, 200));
  auto heard = std::make_shared<Journal>();
  next->setDelegate(heard);
  EXPECT_FALSE(next->canGoBack());
  // /c has to finish while the server still holds back its reply to /held, so the new page can't
  // depend on the old load being answered.
  next->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, pages.url("/c")));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return heard->has("finish " + pages.url("/c")); }, 30))
      << testing::PrintToString(heard->lines);
  // The held reply arrives now; a second load shows whether anything of
  // the closed page's came in between.
  pages.releaseHeld();
  next->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, pages.url("/b")));
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return heard->has("finish " + pages.url("/b")); }, 30))
      << testing::PrintToString(heard->lines);
  EXPECT_EQ(heard->lines, (std::vector<std::string>{"should " + pages.url("/c"), "start", "finish " + pages.url("/c"),
                                                     "should " + pages.url("/b"), "start", "finish " + pages.url("/b")}));
  EXPECT_EQ(next->stringByEvaluatingJavaScriptFromString("document.title"), "第二页");
  ASSERT_TRUE(next->canGoBack());
  next->goBack();
  ASSERT_TRUE(AppHarness::shared().pumpUntil(
      [&] { return next->stringByEvaluatingJavaScriptFromString("document.title") == "第三页"; }, 30));
  // Behind /c there must be nothing: neither /a nor /held from the closed page may turn up as an
  // earlier entry.
  EXPECT_FALSE(next->canGoBack()) << "the closed page's history reaches the next page";
}

}  // namespace
