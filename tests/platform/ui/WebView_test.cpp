/*
 * Runs kit::WebView with its in-process loader against a loopback server, a local file, HTML
 * strings and a port where nothing listens. A probe set as the delegate writes down the calls it
 * gets; the tests pump the main loop, then compare its lines with the page's state and the
 * server's hit count. The delegate is asked inside the loading call, while start and the outcome
 * arrive during pumping. The last two tests depend on what is loaded or set for the whole process,
 * so they run in one of their own. The macro has to precede httplib.h, which reads it.
 */
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "foundation/BuildSettings.h"
#include "foundation/Sandbox.h"
#include "testing/AppHarness.h"
#include "tests/support/MappedLibraries.h"
#include "ui/WebView.h"

using kit::testing::AppHarness;

namespace {

// Pages on a loopback port, served on the server's own thread.
class PageServer {
 public:
  PageServer() {
    // Each connection carries one request, so no idle connection is left for stop() to wait on.
    // Only /page is counted, and a query such as ?next=1 still reaches that route.
    server_.set_keep_alive_max_count(1);
    server_.Get("/page", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      res.set_content("<html><title>办公</title></html>", "text/html; charset=utf-8");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PageServer() {
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int hits() const { return hits_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  // Raised on a server thread and read on the test's, hence atomic.
  std::atomic<int> hits_{0};
};

// A loopback port that was bound and closed again: nothing listens there.
int releasedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, which tells the kernel to pick a free one; getsockname then reads
  // back which it was, in network byte order.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// Records the delegate calls as text and keeps the last error whole, since its line holds only the
// code.
struct WebProbe : kit::WebViewDelegate {
  std::vector<std::string> j;
  std::vector<std::string> refuseSchemes;
  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView&, const kit::HttpRequest& r,
                                                         kit::WebViewNavigationType type) override {
    // The number is the navigation type: in these tests a load the app starts gives 5, a link
    // followed from the page 0 and going back 2.
    j.push_back("should " + r.url + " " + std::to_string(static_cast<int>(type)));
    // The colon is part of the match, so refusing http does not refuse https.
    for (auto& s : refuseSchemes)
      if (r.url.rfind(s + ":", 0) == 0) return false;
    return true;
  }
  void webViewDidStartLoad(kit::WebView&) override { j.push_back("start"); }
  void webViewDidFinishLoad(kit::WebView& w) override { j.push_back("finish " + w.currentURL()); }
  void webView_didFailLoadWithError(kit::WebView&, const kit::WebError& e) override {
    j.push_back("fail " + std::to_string(e.code));
    lastError = e;
  }
  kit::WebError lastError;
  // Looks at the last line only. A new load appends its question before loadRequest returns, so
  // the outcome of the load before it no longer counts as settled.
  bool settled() const {
    return !j.empty() && (j.back().rfind("finish", 0) == 0 || j.back().rfind("fail", 0) == 0);
  }
};

}  // namespace

TEST(WebView, LoadsARequestOverHTTPInThePhonesOrder) {
  auto& h = AppHarness::shared();
  PageServer server;
  auto web = std::make_shared<kit::WebView>(kit::Rect(0, 64, 320, 504));
  auto probe = std::make_shared<WebProbe>();
  web->setDelegate(probe);
  web->setScalesPageToFit(true);
  kit::HttpRequest request(kit::HttpMethod::Get, server.url("/page"));
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutSeconds = 5;
  web->loadRequest(request);
  EXPECT_TRUE(web->isLoading());
  EXPECT_EQ(probe->j.size(), 1u) << "only the question comes from inside the call";
  ASSERT_TRUE(h.pumpUntil([&] { return probe->settled(); }));
  EXPECT_EQ(probe->j, (std::vector<std::string>{"should " + server.url("/page") + " 5", "start",
                                                "finish " + server.url("/page")}));
  EXPECT_FALSE(web->isLoading());
  EXPECT_EQ(web->pageText(), "<html><title>办公</title></html>");
  EXPECT_EQ(web->pageMIMEType(), "text/html");
  EXPECT_EQ(web->pageStatusCode(), 200);
  EXPECT_EQ(web->request()->cachePolicy, kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData);

  // A reply with an error status is still a page.
  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, server.url("/missing")));
  ASSERT_TRUE(h.pumpUntil([&] { return probe->settled() && probe->j.back().find("missing") != std::string::npos; }));
  EXPECT_EQ(web->pageStatusCode(), 404);
  EXPECT_TRUE(web->canGoBack());
}

TEST(WebView, DelegateRefusingAPageNavigationKeepsThePageAndLoadsNothing) {
  auto& h = AppHarness::shared();
  PageServer server;
  auto web = std::make_shared<kit::WebView>();
  auto probe = std::make_shared<WebProbe>();
  probe->refuseSchemes = {"objc"};
  web->setDelegate(probe);
  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, server.url("/page")));
  ASSERT_TRUE(h.pumpUntil([&] { return probe->settled(); }));
  probe->j.clear();

  EXPECT_FALSE(web->navigateFromPage("objc://share?title=LO"));
  // Gives a start or finish that was queued by mistake the chance to show up before the lines are
  // compared.
  h.pump();
  EXPECT_EQ(probe->j, (std::vector<std::string>{"should objc://share?title=LO 0"}));
  EXPECT_EQ(web->currentURL(), server.url("/page"));
  EXPECT_FALSE(web->isLoading());
  // A refused link leaves no trace: no history entry, and the server has seen only the first load.
  EXPECT_FALSE(web->canGoBack());
  EXPECT_EQ(server.hits(), 1);

  // A link the delegate lets through loads, and back returns through the delegate.
  EXPECT_TRUE(web->navigateFromPage(server.url("/page?next=1")));
  ASSERT_TRUE(h.pumpUntil([&] { return probe->settled(); }));
  EXPECT_TRUE(web->canGoBack());
  probe->j.clear();
  web->goBack();
  ASSERT_TRUE(h.pumpUntil([&] { return probe->settled(); }));
  EXPECT_EQ(probe->j.front(), "should " + server.url("/page") + " 2");
  EXPECT_TRUE(web->canGoForward());
  // The first page, the link and the return each asked the server, so going back loads the page
  // again.
  EXPECT_EQ(server.hits(), 3);
}

TEST(WebView, FilesHTMLAndFailuresReportThroughTheDelegate) {
  auto& h = AppHarness::shared();
  auto file = kit::Sandbox::documents() / "guide.html";
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // the load reads it.
  std::ofstream(file) << "<p>本地</p>";
  auto web = std::make_shared<kit::WebView>();
  auto probe = std::make_shared<WebProbe>();
  web->setDelegate(probe);

  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, "file://" + file.string()));
  h.pump();
  EXPECT_EQ(probe->j.back(), "finish file://" + file.string());
  EXPECT_EQ(web->pageText(), "<p>本地</p>");

  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, "file://" + (file.parent_path() / "none.html").string()));
  h.pump();
  EXPECT_EQ(probe->j.back(), "fail " + std::to_string(kit::WebError::kFileDoesNotExist));

  web->loadHTMLString_baseURL("<b>hi</b>", std::string("http://127.0.0.1/"));
  h.pump();
  EXPECT_EQ(probe->j.back(), "finish http://127.0.0.1/");
  EXPECT_EQ(web->pageText(), "<b>hi</b>");

  // Nothing listens on a port that was just released: the connection fails.
  const int freePort = releasedPort();
  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, "http://127.0.0.1:" + std::to_string(freePort) + "/"));
  ASSERT_TRUE(h.pumpUntil([&] { return probe->settled() && probe->j.back().rfind("fail", 0) == 0; }))
      << testing::PrintToString(probe->j);
  EXPECT_EQ(probe->j.back(), "fail " + std::to_string(kit::WebError::kCannotConnectToHost));
}

TEST(WebView, StoppingALoadReportsItCancelled) {
  auto& h = AppHarness::shared();
  PageServer server;
  auto web = std::make_shared<kit::WebView>();
  auto probe = std::make_shared<WebProbe>();
  web->setDelegate(probe);
  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, server.url("/page")));
  // Called before the loop has run, so the load is stopped between the question and its outcome.
  web->stopLoading();
  h.pump();
  EXPECT_EQ(probe->j.back(), "fail -999");
  EXPECT_FALSE(web->isLoading());
  // Keeps the loop going a while longer, so that a reply still on its way from the server would be
  // noticed.
  h.serveFor(0.2);
  EXPECT_EQ(probe->j.back(), "fail -999") << "no late finish";
}

TEST(WebView, ScriptsGoToTheEvaluatorTheTestsProvide) {
  auto web = std::make_shared<kit::WebView>();
  EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("document.title"), "");
  // The default is set on the class and reaches a view made earlier. A view's own evaluator goes
  // before it, as the third call shows.
  kit::WebView::setDefaultScriptEvaluator([](kit::WebView&, const std::string& s) {
    return s == "document.title" ? std::string("岚迅LO") : std::string();
  });
  EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("document.title"), "岚迅LO");
  web->setScriptEvaluator([](kit::WebView&, const std::string&) { return std::string("own"); });
  EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("x()"), "own");
  // Scripts are recorded whether or not an evaluator was there, so the first title call is in the
  // list too.
  EXPECT_EQ(web->evaluatedScripts(), (std::vector<std::string>{"document.title", "document.title", "x()"}));
}

TEST(WebView, TheInProcessLoaderLoadsNoEngineLibraries) {
  // Engine libraries loaded by an earlier test could still be mapped in a shared process and would
  // spoil the check.
  if (testsupport::ranAloneInANewProcess()) return;
  auto& h = AppHarness::shared();
  PageServer server;
  auto web = std::make_shared<kit::WebView>();
  auto probe = std::make_shared<WebProbe>();
  web->setDelegate(probe);
  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, server.url("/page")));
  ASSERT_TRUE(h.pumpUntil([&] { return probe->settled(); }));
  ASSERT_EQ(probe->j.back(), "finish " + server.url("/page"));
  // Where the engine is not loaded on first use, its libraries may be mapped from the start and
  // their presence says nothing, so they are checked only when loading is put off.
  if (testsupport::kPageEngineLoadsOnFirstUse) {
    for (const auto& library : testsupport::kPageEngineLibraries) EXPECT_FALSE(testsupport::libraryMapped(library)) << library;
  }
  EXPECT_FALSE(testsupport::libraryMapped(testsupport::kScriptEngineLibrary));
  // A library known to be in use has to be found, or the checks above could pass just because the
  // lookup finds nothing.
  EXPECT_TRUE(testsupport::libraryMapped("libcurl.so")) << "the check sees what is loaded";
}

TEST(WebView, WithoutTheEnginesModuleEveryLoadFailsWithTheReasonAndNothingFallsBack) {
  if (testsupport::ranAloneInANewProcess()) return;
  auto& h = AppHarness::shared();
  PageServer server;
  const auto folder = kit::Sandbox::tmp() / "no-modules";
  std::filesystem::create_directories(folder);
  kit::BuildSettings::override("EngineModuleFolder", folder.string());
  // A view keeps the engine in force when it was made, so this one belongs to the page engine even
  // after the default goes back to the in-process loader. A fallback to that loader would then
  // show as a hit on the server.
  kit::WebView::setPageEngine(kit::WebView::PageEngine::WebKit);
  auto web = std::make_shared<kit::WebView>(kit::Rect(0, 64, 320, 504));
  kit::WebView::setPageEngine(kit::WebView::PageEngine::InProcess);
  auto probe = std::make_shared<WebProbe>();
  web->setDelegate(probe);
  const std::string why = "the page engine could not be loaded: the engine module libkit_webkit.so is not in " +
                          folder.string();

  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, server.url("/page")));
  EXPECT_TRUE(web->isLoading());
  ASSERT_TRUE(h.pumpUntil([&] { return probe->settled(); }));
  // A load without an engine keeps the usual order of question, start and outcome, so a delegate
  // needs no special case for it.
  EXPECT_EQ(probe->j, (std::vector<std::string>{"should " + server.url("/page") + " 5", "start", "fail -1008"}));
  EXPECT_EQ(probe->lastError.localizedDescription, why);
  EXPECT_EQ(probe->lastError.failingURL, server.url("/page"));
  EXPECT_FALSE(web->isLoading());
  EXPECT_EQ(server.hits(), 0) << "the in-process loader does not stand in";
  EXPECT_FALSE(web->canGoBack());

  // Given HTML fails the same way, and so does the next view.
  probe->j.clear();
  // With no base address the load goes by about:blank.
  web->loadHTMLString_baseURL("<p>办公</p>", std::nullopt);
  ASSERT_TRUE(h.pumpUntil([&] { return probe->settled(); }));
  EXPECT_EQ(probe->j, (std::vector<std::string>{"should about:blank 5", "start", "fail -1008"}));
  EXPECT_EQ(web->pageText(), "");
  if (testsupport::kPageEngineLoadsOnFirstUse) {
    for (const auto& library : testsupport::kPageEngineLibraries) EXPECT_FALSE(testsupport::libraryMapped(library)) << library;
  }

  // A refused load asks and stops there.
  probe->j.clear();
  probe->refuseSchemes = {"http"};
  // The refusal comes before the missing engine matters: no start and no failure follow the
  // question.
  web->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, server.url("/page")));
  h.pump();
  EXPECT_EQ(probe->j, (std::vector<std::string>{"should " + server.url("/page") + " 5"}));
  EXPECT_FALSE(web->isLoading());
}
