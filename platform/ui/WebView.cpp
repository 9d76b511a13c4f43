/*
 * Loads pages for a web view in one of two ways and reports each load to the delegate. With an
 * engine page, calls are handed to it and its events update the loading state, the current request
 * and the mirrored elements. Otherwise the in-process loader asks the delegate, records a history
 * entry and lets start() fetch the bytes, which end in succeed() or fail(). A generation number
 * ties posted work to the load that caused it, so results of a superseded load are dropped. The
 * engine choice, caught schemes, default script evaluator and count of loading views are shared by
 * the whole process.
 */
#include "ui/WebView.h"

#include <cctype>
#include <iterator>

#include "foundation/FileSystem.h"
#include "foundation/RunLoop.h"
#include "foundation/Strings.h"
#include "foundation/TestResets.h"
#include "net/HttpClient.h"
#include "net/HttpOperation.h"
#include "net/HttpResponse.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/WebEngine.h"
#include "ui/WebPageElement.h"
#include "ui/Window.h"

namespace kit {

namespace {
// How long painting waits for the engine's picture of the page.
constexpr double kSnapshotTimeout = 3;

WebView::PageEngine gEngine = WebView::PageEngine::InProcess;
// The number of views whose loading_ is true. Only setLoading() changes it, and the destructor
// goes through there too, so a view destroyed in mid-load does not stay counted.
int gLoading = 0;

// Allocated on first use and never freed, so it can be used from static initialisers and while
// other statics are being destroyed.
std::vector<std::string>& schemes() {
  static auto* list = new std::vector<std::string>;
  return *list;
}

WebView::ScriptEvaluator& defaultEvaluator() {
  static auto* evaluator = new WebView::ScriptEvaluator;
  return *evaluator;
}

// Between two tests of one process: the in-process loader and no script
// evaluator, as in a new process. The caught schemes stay: they are added
// once, with the classes that catch them.
const ResetForTesting kForgottenBetweenTests([] {
  gEngine = WebView::PageEngine::InProcess;
  defaultEvaluator() = nullptr;
});

std::string schemeOf(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return "";
  return lowercase(url.substr(0, colon));
}

// "file:///a/b" and "file://localhost/a/b" name /a/b; percent escapes are decoded.
std::string filePathOf(const std::string& url) {
  std::string rest = url.substr(std::string("file://").size());
  // Only the nine letters of "localhost" are cut, so the slash that begins the path stays.
  if (hasPrefix(rest, "localhost/")) rest = rest.substr(9);
  // The query and fragment go before decoding: an escaped "%3F" or "%23" is then still part of the
  // file name.
  if (auto q = rest.find_first_of("?#"); q != std::string::npos) rest = rest.substr(0, q);
  std::string out;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // Both digits are checked first because std::stoi throws on text that is not a number. An
    // incomplete or malformed escape is copied as it stands: "a%20b" becomes "a b", but "a%2"
    // stays "a%2".
    if (rest[i] == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
      out += static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += rest[i];
    }
  }
  return out;
}

// Parameters are dropped, so "text/html; charset=utf-8" gives "text/html". A response without the
// header counts as HTML.
std::string mimeTypeOf(const HttpResponse& response) {
  auto type = response.header("Content-Type").value_or("text/html");
  if (auto semi = type.find(';'); semi != std::string::npos) type = type.substr(0, semi);
  return trim(type);
}

std::string mimeTypeOfPath(const std::string& path) {
  // The last dot of the whole path is taken, not of its last component. "/a.b/c" thus gives
  // ".b/c", which matches nothing below and ends as application/octet-stream.
  const auto dot = path.find_last_of('.');
  const std::string ext = dot == std::string::npos ? "" : lowercase(path.substr(dot));
  if (ext == ".html" || ext == ".htm") return "text/html";
  if (ext == ".js") return "application/javascript";
  if (ext == ".css") return "text/css";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".gif") return "image/gif";
  if (ext == ".json") return "application/json";
  if (ext == ".txt") return "text/plain";
  return "application/octet-stream";
}
}  // namespace

// Codes without a case get the general text; failWithoutEngine() relies on replacing it with its
// own reason.
WebError WebError::withCode(long code, std::string url) {
  WebError e;
  e.code = code;
  e.failingURL = std::move(url);
  switch (code) {
    case kCancelled: e.localizedDescription = "已取消"; break;
    case kBadURL: e.localizedDescription = "URL 错误"; break;
    case kTimedOut: e.localizedDescription = "请求超时。"; break;
    case kUnsupportedURL: e.localizedDescription = "不支持的 URL"; break;
    case kCannotFindHost: e.localizedDescription = "未能找到使用指定主机名的服务器。"; break;
    case kCannotConnectToHost: e.localizedDescription = "未能连接到服务器。"; break;
    case kNotConnectedToInternet: e.localizedDescription = "似乎已断开与互联网的连接。"; break;
    case kSecureConnectionFailed: e.localizedDescription = "发生了 SSL 错误，无法建立与该服务器的安全连接。"; break;
    case kFileDoesNotExist: e.localizedDescription = "请求的 URL 在此服务器上找不到。"; break;
    default: e.localizedDescription = "发生了未知错误。"; break;
  }
  return e;
}

// Affects only views constructed afterwards, since each view copies the setting into engine_.
void WebView::setPageEngine(PageEngine engine) { gEngine = engine; }
WebView::PageEngine WebView::pageEngine() { return gEngine; }

// Stored in lower case and once only. A page receives the list when page() makes it, so schemes
// should be added before a view's first load.
void WebView::addCaughtScheme(const std::string& scheme) {
  const std::string s = lowercase(scheme);
  for (const auto& known : schemes())
    if (known == s) return;
  schemes().push_back(s);
}

const std::vector<std::string>& WebView::caughtSchemes() { return schemes(); }

bool WebView::anyLoading() { return gLoading > 0; }

WebView::WebView() : WebView(Rect()) {}

WebView::WebView(const Rect& frame) : View(frame), engine_(gEngine) {}

WebView::~WebView() {
  // The delegate is not told of this cancellation, unlike in cancelInFlight().
  if (operation_) operation_->cancel();
  setLoading(false);
}

void WebView::setLoading(bool loading) {
  // Loading is often set twice for one load, first by loadRequest() and again by the engine's
  // started event. Without this check gLoading would count that view twice.
  if (loading == loading_) return;
  loading_ = loading;
  gLoading += loading ? 1 : -1;
}

// Makes the engine page on first need and returns null when the in-process loader is to be used or
// the engine is missing. Callers tell the two apart by engineFailure_, which is set only in the
// second case. This cannot move to the constructor, because weak_from_this() is empty until a
// shared_ptr owns the view.
WebEnginePage* WebView::page() {
  if (engine_ != PageEngine::WebKit) return nullptr;
  if (page_) return page_.get();
  std::string failure;
  auto* engine = WebEngine::shared(&failure);
  if (!engine) {
    engineFailure_ = "the page engine could not be loaded: " + failure;
    return nullptr;
  }
  std::weak_ptr<Object> weak = weak_from_this();
  // The events hold the view weakly, so the page it owns does not keep it alive. Each handler's
  // locked pointer keeps the view in existence while the delegate runs, even if the delegate lets
  // go of it.
  auto self = [weak] { return std::static_pointer_cast<WebView>(weak.lock()); };
  WebEnginePage::Events events;
  events.shouldStart = [self](const HttpRequest& request, WebViewNavigationType type) {
    auto view = self();
    return !view || view->ask(request, type);
  };
  events.started = [self] {
    auto view = self();
    if (!view) return;
    view->setLoading(true);
    if (auto d = view->delegate_.lock()) d->webViewDidStartLoad(*view);
  };
  events.committed = [self](const std::string& url) {
    auto view = self();
    if (!view) return;
    // Follows redirects and links the page took itself. When the address is unchanged the original
    // request is kept, with its headers.
    if (!view->request_ || view->request_->url != url) view->request_ = HttpRequest(HttpMethod::Get, url);
  };
  events.finished = [self] {
    auto view = self();
    if (!view) return;
    // Cleared before the delegate is called, so a new load begun from the callback is not marked
    // as finished afterwards.
    view->setLoading(false);
    if (auto d = view->delegate_.lock()) d->webViewDidFinishLoad(*view);
    view->mirrorPageElements();
  };
  events.failed = [self](const WebError& error) {
    auto view = self();
    if (!view) return;
    view->setLoading(false);
    if (error.code == 0) return;  // the delegate refused it: nothing to report
    if (auto d = view->delegate_.lock()) d->webView_didFailLoadWithError(*view, error);
  };
  page_ = engine->makePage(std::move(events), bounds().size, schemes());
  // The engine is there but gave no page: this view uses the in-process loader from now on,
  // without recording a failure.
  if (!page_) engine_ = PageEngine::InProcess;
  return page_.get();
}

void WebView::setFrame(const Rect& frame) {
  View::setFrame(frame);
  // The page must keep the view's size, because touches and mirrored elements use the same
  // coordinates in both.
  if (page_) page_->resize(frame.size);
}

bool WebView::canGoBack() const {
  if (page_) return page_->canGoBack();
  return index_ > 0;
}

bool WebView::canGoForward() const {
  if (page_) return page_->canGoForward();
  // Compared as signed numbers because index_ is negative while the history is empty: -1 + 1 < 0
  // is false, so there is nothing to go forward to.
  return index_ + 1 < static_cast<long>(history_.size());
}

namespace {
// The page's links and buttons in view: text and place, as JSON.
constexpr const char* kElementsScript = R"JS(JSON.stringify(Array.prototype.slice.call(
  document.querySelectorAll('a[href], button, input[type=button], input[type=submit], [onclick]')).map(function (e) {
    var r = e.getBoundingClientRect();
    return { t: (e.innerText || e.value || '').trim().replace(/\s+/g, ' '), x: r.left, y: r.top, w: r.width, h: r.height };
  }).filter(function (e) {
    return e.t && e.w > 0 && e.h > 0 && e.y + e.h > 0 && e.y < window.innerHeight;
  })))JS";

// A function expression to which clickPageAt() appends the arguments. The mouse events are sent
// separately because click() fires only the click event, and they bubble so that handlers on
// enclosing elements see them. A point outside the viewport finds no element and does nothing.
constexpr const char* kClickScript = R"JS((function (x, y) {
  var e = document.elementFromPoint(x, y);
  if (!e) return '';
  var o = { bubbles: true, cancelable: true, view: window, clientX: x, clientY: y };
  e.dispatchEvent(new MouseEvent('mousedown', o));
  e.dispatchEvent(new MouseEvent('mouseup', o));
  e.click();
  return e.tagName;
}))JS";
}  // namespace

void WebView::touchesEnded(const std::vector<Touch>& touches) {
  if (!page_ || touches.empty()) {
    View::touchesEnded(touches);
    return;
  }
  // Only the first touch counts. Its place is converted to this view's coordinates, since the
  // touch may have landed on a mirror.
  clickPageAt(touches.front().locationInView(this));
}

void WebView::clickPageAt(Point point) {
  if (!page_) return;
  page_->evaluate(std::string(kClickScript) + "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")",
                  kScriptTimeout);
  // The click may have changed the page without a navigation, in which case no finished event
  // would refresh the mirrors.
  mirrorPageElements();
}

void WebView::mirrorPageElements() {
  // The old mirrors go before the page is asked, so none stay at outdated places when it gives no
  // answer.
  for (auto& m : mirrors_) m->removeFromSuperview();
  mirrors_.clear();
  if (!page_) return;
  const Value elements = Value::fromJSON(page_->evaluate(kElementsScript, kScriptTimeout));
  // A script that failed or timed out yields "", which is no array: the view is then left without
  // mirrors.
  if (!elements.isArray()) return;
  for (const auto& e : elements.asArray()) {
    // The script measures from the viewport's top left corner, and its numbers serve unchanged as
    // this view's coordinates: an element at x 10, y 20 is mirrored at 10, 20.
    auto mirror = std::make_shared<WebPageElement>(
        Rect(e["x"].asDouble(), e["y"].asDouble(), e["w"].asDouble(), e["h"].asDouble()));
    mirror->setText(e["t"].asString());
    mirror->setUserInteractionEnabled(true);  // its touches go on to the page
    addSubview(mirror);
    mirrors_.push_back(mirror);
  }
}

// False until the page has committed something, and for views without an engine page.
bool WebView::drawsItself() const { return page_ && page_->hasContent(); }

void WebView::drawRect(GraphicsContext& context, const Rect&) {
  if (!page_) return;
  // Painting blocks here for up to kSnapshotTimeout seconds. Without a picture nothing is drawn.
  if (auto picture = page_->snapshot(kSnapshotTimeout)) context.drawImage_inRect(picture, bounds());
}

// ---- loading ----------------------------------------------------------------------

bool WebView::ask(const HttpRequest& request, WebViewNavigationType type) {
  // Without a delegate every navigation is allowed.
  if (auto d = delegate_.lock()) return d->webView_shouldStartLoadWithRequest_navigationType(*this, request, type);
  return true;
}

void WebView::loadRequest(const HttpRequest& request) {
  if (auto* p = page()) {
    // The engine puts the navigation to the delegate itself.
    request_ = request;
    // Set at once, so that anyLoading() is true before the engine's started event arrives. If the
    // delegate refuses the navigation, the failed event with code 0 clears it again.
    setLoading(true);
    p->load(request);
    return;
  }
  // Filled in by the page() call above, so this test has to come after it.
  if (!engineFailure_.empty()) {
    failWithoutEngine(request);
    return;
  }
  // A refusal leaves the history and any load in progress untouched.
  if (!ask(request, WebViewNavigationType::Other)) return;
  Entry e{request, std::nullopt, ""};
  commitToHistory(e, WebViewNavigationType::Other);
  start(e);
}

void WebView::loadHTMLString_baseURL(const std::string& html, const std::optional<std::string>& baseURL) {
  loadData_MIMEType_textEncodingName_baseURL(bytesOf(html), "text/html", std::string("utf-8"), baseURL);
}

void WebView::loadData_MIMEType_textEncodingName_baseURL(const Bytes& data, const std::string& mimeType,
                                                         const std::optional<std::string>& encoding,
                                                         const std::optional<std::string>& baseURL) {
  // For data, the address only names the page to the delegate and in request_; the in-process
  // loader does not fetch it.
  HttpRequest r(HttpMethod::Get, baseURL && !baseURL->empty() ? *baseURL : "about:blank");
  if (auto* p = page()) {
    request_ = r;
    setLoading(true);
    if (mimeType == "text/html")
      p->loadHTML(textOf(data), baseURL);
    else
      p->loadData(data, mimeType, encoding, baseURL);
    return;
  }
  if (!engineFailure_.empty()) {
    failWithoutEngine(r);
    return;
  }
  if (!ask(r, WebViewNavigationType::Other)) return;
  // The entry keeps the bytes, so reloading or going back to it shows the same data again.
  Entry e{r, data, mimeType};
  commitToHistory(e, WebViewNavigationType::Other);
  start(e);
}

void WebView::commitToHistory(const Entry& entry, WebViewNavigationType type) {
  if (type == WebViewNavigationType::BackForward || type == WebViewNavigationType::Reload) return;
  // A new navigation drops the entries ahead of the current one. With A, B, C and index_ 1, adding
  // D leaves A, B, D and index_ 2.
  if (index_ + 1 < static_cast<long>(history_.size())) history_.resize(static_cast<std::size_t>(index_ + 1));
  history_.push_back(entry);
  index_ = static_cast<long>(history_.size()) - 1;
}

void WebView::cancelInFlight() {
  if (operation_) operation_->cancel();
  operation_.reset();
  if (loading_) {
    setLoading(false);
    // The interrupted load reports its cancellation, as the phone's does.
    std::weak_ptr<Object> weak = weak_from_this();
    // The address is read now, before start() puts the next request in place. The posted report
    // carries no generation check, as it must reach the delegate even though a newer load has
    // begun.
    WebError error = WebError::withCode(WebError::kCancelled, currentURL());
    RunLoop::main().post([weak, error] {
      auto self = std::static_pointer_cast<WebView>(weak.lock());
      if (!self) return;
      if (auto d = self->delegate_.lock()) d->webView_didFailLoadWithError(*self, error);
    });
  }
}

void WebView::start(const Entry& entry) {
  // Comes first so that the old load's cancellation is posted ahead of this load's start notice.
  cancelInFlight();
  const std::uint64_t generation = ++generation_;
  request_ = entry.request;
  setLoading(true);
  std::weak_ptr<Object> weak = weak_from_this();
  // Posted, so the delegate hears of the start only after the caller has returned, and not at all
  // if the load was stopped or replaced meanwhile.
  RunLoop::main().post([weak, generation] {
    auto self = std::static_pointer_cast<WebView>(weak.lock());
    if (!self || self->generation_ != generation || !self->loading_) return;
    if (auto d = self->delegate_.lock()) d->webViewDidStartLoad(*self);
  });

  // Tested before the scheme: data with an http base URL must be delivered as given, not fetched
  // from that address.
  if (entry.content) {
    RunLoop::main().post([weak, generation, data = *entry.content, mime = entry.mimeType] {
      if (auto self = std::static_pointer_cast<WebView>(weak.lock())) self->succeed(generation, data, mime, 0);
    });
    return;
  }
  const std::string& url = entry.request.url;
  const std::string scheme = schemeOf(url);
  if (scheme == "http" || scheme == "https") {
    HttpRequest r = entry.request;
    // Set on a copy, so the request kept in the history stays as the caller made it.
    r.followRedirects = true;
    operation_ = HttpClient::shared().start(std::move(r), [weak, generation](const HttpResponse& response) {
      if (auto self = std::static_pointer_cast<WebView>(weak.lock())) self->finished(generation, response);
    });
    return;
  }
  if (scheme == "file") {
    const std::string path = filePathOf(url);
    RunLoop::main().post([weak, generation, path, url] {
      auto self = std::static_pointer_cast<WebView>(weak.lock());
      if (!self) return;
      // The file is read when the task runs, not when the load is asked for. A stale result is
      // discarded by the generation check in succeed() or fail().
      const auto text = FileSystem::shared().read(path);
      if (!text) {
        self->fail(generation, WebError::withCode(WebError::kFileDoesNotExist, url));
        return;
      }
      Bytes data(text->begin(), text->end());
      self->succeed(generation, std::move(data), mimeTypeOfPath(path), 0);
    });
    return;
  }
  // Must precede the error below, where the scheme "about" would count as unsupported. Only this
  // exact address gives the empty page.
  if (url == "about:blank") {
    RunLoop::main().post([weak, generation] {
      if (auto self = std::static_pointer_cast<WebView>(weak.lock())) self->succeed(generation, {}, "text/html", 0);
    });
    return;
  }
  const long code = scheme.empty() ? WebError::kBadURL : WebError::kUnsupportedURL;
  RunLoop::main().post([weak, generation, code, url] {
    if (auto self = std::static_pointer_cast<WebView>(weak.lock())) self->fail(generation, WebError::withCode(code, url));
  });
}

void WebView::finished(std::uint64_t generation, const HttpResponse& response) {
  // Checked before the reset, because operation_ may by now belong to a newer load.
  if (generation != generation_) return;
  operation_.reset();
  if (response.error) {
    long code = WebError::kCannotConnectToHost;
    switch (response.error->kind) {
      case HttpError::Kind::Timeout: code = WebError::kTimedOut; break;
      case HttpError::Kind::HostNotFound: code = WebError::kCannotFindHost; break;
      case HttpError::Kind::Tls: code = WebError::kSecureConnectionFailed; break;
      case HttpError::Kind::Cancelled: code = WebError::kCancelled; break;
      case HttpError::Kind::BadURL: code = WebError::kBadURL; break;
      case HttpError::Kind::Refused:
      case HttpError::Kind::BadStatus:
      case HttpError::Kind::Network: code = WebError::kCannotConnectToHost; break;
    }
    fail(generation, WebError::withCode(code, currentURL()));
    return;
  }
  // The status code is not judged here: a response without an error counts as loaded whatever its
  // status, which is kept in statusCode_.
  succeed(generation, response.body, mimeTypeOf(response), response.statusCode);
}

void WebView::succeed(std::uint64_t generation, Bytes data, std::string mimeType, int status) {
  // The second test covers a load that has already ended under the same generation, so the
  // delegate gets one outcome at most.
  if (generation != generation_ || !loading_) return;
  setLoading(false);
  // The page's data and status are stored before the delegate is called, so it can read them from
  // its callback. A failed load leaves the previous page's values in place.
  pageData_ = std::move(data);
  mimeType_ = std::move(mimeType);
  statusCode_ = status;
  if (auto d = delegate_.lock()) d->webViewDidFinishLoad(*this);
}

// The engine's module could not be opened: the load fails as a load does,
// with the reason, rather than falling back to the in-process loader.
void WebView::failWithoutEngine(const HttpRequest& request) {
  if (!ask(request, WebViewNavigationType::Other)) return;
  // The history is not touched on this path.
  cancelInFlight();
  const std::uint64_t generation = ++generation_;
  request_ = request;
  setLoading(true);
  WebError error = WebError::withCode(WebError::kResourceUnavailable, request.url);
  error.localizedDescription = engineFailure_;
  std::weak_ptr<Object> weak = weak_from_this();
  RunLoop::main().post([weak, generation, error] {
    auto self = std::static_pointer_cast<WebView>(weak.lock());
    if (!self || self->generation_ != generation || !self->loading_) return;
    if (auto d = self->delegate_.lock()) d->webViewDidStartLoad(*self);
    // The delegate may have stopped or replaced the load during the call above; fail() checks the
    // generation again and then stays silent.
    self->fail(generation, error);
  });
}

void WebView::fail(std::uint64_t generation, WebError error) {
  if (generation != generation_ || !loading_) return;
  setLoading(false);
  if (auto d = delegate_.lock()) d->webView_didFailLoadWithError(*this, error);
}

void WebView::stopLoading() {
  if (page_) {
    page_->stop();
    return;
  }
  // Outdates the tasks already posted for the load; cancelInFlight() then reports the
  // cancellation.
  ++generation_;
  cancelInFlight();
}

void WebView::reload() {
  if (page_) {
    page_->reload();
    return;
  }
  if (index_ < 0) return;
  // A copy, because ask() runs the delegate, which may start another load and so change history_.
  const Entry e = history_[static_cast<std::size_t>(index_)];
  if (!ask(e.request, WebViewNavigationType::Reload)) return;
  start(e);
}

void WebView::goBack() {
  if (!canGoBack()) return;
  if (page_) {
    page_->goBack();
    return;
  }
  const Entry e = history_[static_cast<std::size_t>(index_ - 1)];
  if (!ask(e.request, WebViewNavigationType::BackForward)) return;
  // The index moves only once the delegate has agreed. start() is called without
  // commitToHistory(), so the entries ahead remain for goForward().
  --index_;
  start(e);
}

void WebView::goForward() {
  if (!canGoForward()) return;
  if (page_) {
    page_->goForward();
    return;
  }
  const Entry e = history_[static_cast<std::size_t>(index_ + 1)];
  if (!ask(e.request, WebViewNavigationType::BackForward)) return;
  ++index_;
  start(e);
}

bool WebView::navigateFromPage(const std::string& url, WebViewNavigationType type) {
  if (page_) {
    std::string quoted;
    for (char c : url) {
      // The address goes into a single-quoted script string, so backslashes and quotes are
      // escaped: it's becomes it\'s. Line breaks are left out because they would end the string
      // with a syntax error.
      if (c == '\\' || c == '\'') quoted += '\\';
      if (c == '\n' || c == '\r') continue;
      quoted += c;
    }
    page_->evaluate("window.location.assign('" + quoted + "')", kScriptTimeout);
    // Means only that the script was handed to the page; the delegate is asked through the
    // engine's shouldStart event.
    return true;
  }
  HttpRequest r(type == WebViewNavigationType::FormSubmitted ? HttpMethod::Post : HttpMethod::Get, url);
  if (!ask(r, type)) return false;
  Entry e{r, std::nullopt, ""};
  commitToHistory(e, type);
  start(e);
  return true;
}

// ---- scripts ----------------------------------------------------------------------

std::string WebView::stringByEvaluatingJavaScriptFromString(const std::string& script) {
  // Recorded whichever way it is answered. The view's own evaluator comes before the default one,
  // and the engine page is made only when neither is set.
  scripts_.push_back(script);
  if (evaluator_) return evaluator_(*this, script);
  if (defaultEvaluator()) return defaultEvaluator()(*this, script);
  if (auto* p = page()) return p->evaluate(script, kScriptTimeout);
  return "";
}

// Serves the views without an evaluator of their own; an empty function removes it.
void WebView::setDefaultScriptEvaluator(ScriptEvaluator evaluator) { defaultEvaluator() = std::move(evaluator); }

}  // namespace kit
