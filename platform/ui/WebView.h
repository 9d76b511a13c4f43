#pragma once
// The web view, with one of two page engines, chosen for the process by
// setPageEngine() before the view is made:
//
// - WebKit: a real page engine (WebEngine, WebKitGTK on an X display of its
//   own when none is set). Pages load as the engine loads them, run their
//   scripts, keep their cookies in the shared cookie store and show in the
//   screen's pictures; every navigation a page starts is put to the
//   delegate's should-start first, and addresses of the caught schemes
//   that a page gives to links, frames, window.open and forms are put to it
//   as the page wrote them (the engine itself cannot load them).
// - InProcess: loads pages over the HTTP client (http and https), from
//   files (file URLs) or from given HTML or data, and leaves the page's own
//   side to the tests: navigateFromPage() is a link or script taking the
//   page elsewhere, and scripts are evaluated by a hook they provide. Fast
//   and deterministic, for tests that need no page scripts.
//
// Both run the delegate's should-start / did-start / did-finish / did-fail
// in the phone's order and keep a back and forward history.
//
// Every delegate call arrives on the main run loop, after the call that
// started the load has returned. A new load or stopLoading ends a load in
// progress with the cancelled error (-999). The view holds its delegate
// weakly; the load in progress holds the view weakly. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "net/HttpRequest.h"
#include "ui/View.h"

namespace kit {

class HttpOperation;
struct HttpResponse;
class WebEnginePage;
class WebView;

enum class WebViewNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, FormResubmitted, Other };

// Why a page did not load, as the phone's URL-loading errors report it.
struct WebError {
  static constexpr long kCancelled = -999;
  static constexpr long kBadURL = -1000;
  static constexpr long kTimedOut = -1001;
  static constexpr long kUnsupportedURL = -1002;
  static constexpr long kCannotFindHost = -1003;
  static constexpr long kCannotConnectToHost = -1004;
  static constexpr long kResourceUnavailable = -1008;
  static constexpr long kNotConnectedToInternet = -1009;
  static constexpr long kSecureConnectionFailed = -1200;
  static constexpr long kFileDoesNotExist = -1100;

  std::string domain = "NSURLErrorDomain";
  long code = 0;
  std::string localizedDescription;
  std::string failingURL;

  static WebError withCode(long code, std::string url);
};

class WebViewDelegate {
 public:
  virtual ~WebViewDelegate() = default;
  virtual bool webView_shouldStartLoadWithRequest_navigationType(WebView& webView, const HttpRequest& request,
                                                                 WebViewNavigationType type) {
    return true;
  }
  virtual void webViewDidStartLoad(WebView& webView) {}
  virtual void webViewDidFinishLoad(WebView& webView) {}
  virtual void webView_didFailLoadWithError(WebView& webView, const WebError& error) {}
};

class WebView : public View {
 public:
  using ScriptEvaluator = std::function<std::string(WebView& webView, const std::string& script)>;
  enum class PageEngine { InProcess, WebKit };
  // How long a script may run before its result is given up as "".
  static constexpr double kScriptTimeout = 5;

  // The engine of the web views made from now on (InProcess unless set).
  // A WebKit view falls back to InProcess when the engine cannot start;
  // when its module cannot be opened, every load fails (kResourceUnavailable,
  // the reason as its description).
  static void setPageEngine(PageEngine engine);
  static PageEngine pageEngine();
  // Schemes whose addresses pages hand to the app rather than load (the
  // bridge's "objc"); compared without case.
  static void addCaughtScheme(const std::string& scheme);
  static const std::vector<std::string>& caughtSchemes();
  // Whether any web view of the process is loading a page.
  static bool anyLoading();

  WebView();
  explicit WebView(const Rect& frame);
  ~WebView() override;

  // Whether this view runs on the real page engine.
  bool usesPageEngine() const { return engine_ == PageEngine::WebKit; }

  // ---- loading
  void loadRequest(const HttpRequest& request);
  void loadHTMLString_baseURL(const std::string& html, const std::optional<std::string>& baseURL);
  void loadData_MIMEType_textEncodingName_baseURL(const Bytes& data, const std::string& mimeType,
                                                  const std::optional<std::string>& encoding,
                                                  const std::optional<std::string>& baseURL);
  void stopLoading();
  void reload();
  void goBack();
  void goForward();
  bool canGoBack() const;
  bool canGoForward() const;
  bool isLoading() const { return loading_; }
  // The request of the page shown (or being loaded); none before the first load.
  const std::optional<HttpRequest>& request() const { return request_; }
  std::string currentURL() const { return request_ ? request_->url : std::string(); }

  // ---- the page shown (the in-process loader's; the engine keeps its own)
  const Bytes& pageData() const { return pageData_; }
  std::string pageText() const { return textOf(pageData_); }
  const std::string& pageMIMEType() const { return mimeType_; }
  // The HTTP status of the page (0 for pages not loaded over HTTP).
  int pageStatusCode() const { return statusCode_; }

  // ---- scripts
  // Answers the evaluator's text when one is set; else the page engine's
  // result as text (waiting on the main loop up to kScriptTimeout), or "".
  std::string stringByEvaluatingJavaScriptFromString(const std::string& script);
  void setScriptEvaluator(ScriptEvaluator evaluator) { evaluator_ = std::move(evaluator); }
  // The evaluator of web views that set none (tests install it before the
  // screen makes its web view).
  static void setDefaultScriptEvaluator(ScriptEvaluator evaluator);
  const std::vector<std::string>& evaluatedScripts() const { return scripts_; }

  // ---- the page's side
  // A link, form or script takes the page to url: the delegate is asked,
  // and the page loads when it agrees. Answers the delegate's answer (the
  // page engine's view runs a script that goes there, and answers true).
  bool navigateFromPage(const std::string& url, WebViewNavigationType type = WebViewNavigationType::LinkClicked);

  bool scalesPageToFit() const { return scalesPageToFit_; }
  void setScalesPageToFit(bool on) { scalesPageToFit_ = on; }
  // Which texts the page turns into links (the phone's mask: 1 telephone
  // numbers, 2 links, 4 addresses).
  unsigned dataDetectorTypes() const { return dataDetectorTypes_; }
  void setDataDetectorTypes(unsigned mask) { dataDetectorTypes_ = mask; }
  // Whether the page's scrolling rubber-bands past its edges.
  bool scrollBounces() const { return scrollBounces_; }
  void setScrollBounces(bool on) { scrollBounces_ = on; }

  std::weak_ptr<WebViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<WebViewDelegate> delegate) { delegate_ = std::move(delegate); }

  // ---- touches on the page engine's view
  // A tap clicks what the page shows at that point. The page's links and
  // buttons are mirrored as clear labels at their places, whose touches go
  // on to the page, so a driver that finds views by text can tap them.
  void touchesEnded(const std::vector<Touch>& touches) override;
  void clickPageAt(Point point);
  void mirrorPageElements();

  void setFrame(const Rect& frame) override;
  // The engine's picture of the page, in the view's bounds.
  bool drawsItself() const override;
  void drawRect(GraphicsContext& context, const Rect& rect) override;

 private:
  struct Entry {
    HttpRequest request;
    std::optional<Bytes> content;  // given HTML or data; none: loaded from the request
    std::string mimeType;
  };
  bool ask(const HttpRequest& request, WebViewNavigationType type);
  // Starts loading the entry (the delegate has agreed).
  void start(const Entry& entry);
  void cancelInFlight();
  void finished(std::uint64_t generation, const HttpResponse& response);
  void succeed(std::uint64_t generation, Bytes data, std::string mimeType, int status);
  void fail(std::uint64_t generation, WebError error);
  void failWithoutEngine(const HttpRequest& request);
  void commitToHistory(const Entry& entry, WebViewNavigationType type);
  void setLoading(bool loading);
  // The engine's page, made on first use; null for the in-process loader.
  WebEnginePage* page();

  std::weak_ptr<WebViewDelegate> delegate_;
  std::optional<HttpRequest> request_;
  std::vector<Entry> history_;
  long index_ = -1;
  bool loading_ = false;
  std::uint64_t generation_ = 0;  // bumped by every start and stop
  std::shared_ptr<HttpOperation> operation_;
  Bytes pageData_;
  std::string mimeType_;
  int statusCode_ = 0;
  bool scalesPageToFit_ = false;
  unsigned dataDetectorTypes_ = 0;
  bool scrollBounces_ = true;
  ScriptEvaluator evaluator_;
  std::vector<std::string> scripts_;
  PageEngine engine_;
  std::unique_ptr<WebEnginePage> page_;
  std::string engineFailure_;  // why the engine's module could not be opened
  std::vector<std::shared_ptr<View>> mirrors_;
};

}  // namespace kit
