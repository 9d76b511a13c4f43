/*
 * Drives one web view's page in WebKitGTK and turns the engine's signals into the page's events. A
 * load goes through startLoad, which waits for the cookies and, on a reused view, for its blank
 * page; signals then come in through WebKitPageSignals and leave through post, so the app is
 * called outside the engine's own calls. A view passes between ParkedSignals and WebKitPageSignals
 * as pages close and open. The load generation drops loads that were overtaken, and alive_ drops
 * tasks that outlive the page. Scripts and snapshots instead spin the engine's events until an
 * answer or the time-out.
 */
#include "ui/WebKitPage.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/Strings.h"
#include "foundation/TestResets.h"
#include "net/HttpClient.h"
#include "ui/Image.h"
#include "ui/WebKitEngine.h"

namespace kit {

namespace {

constexpr const char* kLog = "webkit";
constexpr const char* kBridgeHandler = "ktloBridge";
// Handed to Image::make as the snapshot's scale; it matches the GDK_SCALE of 2 that the engine
// sets when the environment has none.
constexpr double kPixelsPerPoint = 2;

// Catches, at document start, the addresses of the caught schemes that a
// page gives to links, frames, window.open and forms, and hands each to the
// app exactly as the page wrote it. The page's own load goes on.
constexpr const char* kBridgeScript = R"JS((function () {
  var schemes = __SCHEMES__;
  var post = function (url, kind) {
    try { window.webkit.messageHandlers.ktloBridge.postMessage({ url: url, kind: kind }); } catch (e) {}
  };
  var caught = function (address) {
    if (address === null || address === undefined) return false;
    var m = /^\s*([A-Za-z][A-Za-z0-9+.\-]*):/.exec(String(address));
    return !!m && schemes.indexOf(m[1].toLowerCase()) >= 0;
  };
  window.addEventListener('click', function (e) {
    if (e.defaultPrevented) return;
    for (var n = e.target; n; n = n.parentNode) {
      if (n.nodeType === 1 && (n.localName === 'a' || n.localName === 'area') && n.hasAttribute('href')) {
        var href = n.getAttribute('href');
        if (caught(href)) { e.preventDefault(); post(href, 'link'); }
        return;
      }
    }
  }, false);
  var frameSrc = Object.getOwnPropertyDescriptor(HTMLIFrameElement.prototype, 'src');
  Object.defineProperty(HTMLIFrameElement.prototype, 'src', {
    configurable: true, enumerable: frameSrc.enumerable, get: frameSrc.get,
    set: function (v) { if (caught(v)) { post(String(v), 'frame'); return; } frameSrc.set.call(this, v); }
  });
  var setAttribute = Element.prototype.setAttribute;
  Element.prototype.setAttribute = function (name, value) {
    if ((this.localName === 'iframe' || this.localName === 'frame') && String(name).toLowerCase() === 'src' &&
        caught(value)) { post(String(value), 'frame'); return; }
    return setAttribute.apply(this, arguments);
  };
  var seen = new WeakSet();
  var look = function (node) {
    if (node.nodeType !== 1) return;
    var frames = (node.localName === 'iframe' || node.localName === 'frame') ? [node] : node.querySelectorAll('iframe[src], frame[src]');
    for (var i = 0; i < frames.length; i++) {
      var src = frames[i].getAttribute('src');
      if (!seen.has(frames[i]) && caught(src)) { seen.add(frames[i]); post(src, 'frame'); }
    }
  };
  new MutationObserver(function (records) {
    records.forEach(function (r) { r.addedNodes.forEach(look); });
  }).observe(document, { childList: true, subtree: true });
  var open = window.open;
  window.open = function (url) {
    if (caught(url)) { post(String(url), 'open'); return null; }
    return open.apply(this, arguments);
  };
  var actionOf = function (form, submitter) {
    if (submitter && submitter.hasAttribute && submitter.hasAttribute('formaction')) return submitter.getAttribute('formaction');
    return form.getAttribute('action');
  };
  window.addEventListener('submit', function (e) {
    if (e.defaultPrevented) return;
    var action = actionOf(e.target, e.submitter);
    if (caught(action)) { e.preventDefault(); post(action, 'form'); }
  }, false);
  var submit = HTMLFormElement.prototype.submit;
  HTMLFormElement.prototype.submit = function () {
    var action = this.getAttribute('action');
    if (caught(action)) { post(action, 'form'); return; }
    return submit.apply(this, arguments);
  };
})();)JS";

// Builds the JavaScript array that replaces __SCHEMES__: "Foo" and "x-bar" give ['foo','x-bar'].
// Characters outside the scheme alphabet are dropped, so a quote cannot end the literal early. A
// name with nothing left is skipped, and an empty list gives [], with which the script catches
// nothing.
std::string schemeListLiteral(const std::vector<std::string>& schemes) {
  std::string out = "[";
  for (const auto& s : schemes) {
    std::string clean;
    for (char c : lowercase(s))
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '.' || c == '-') clean += c;
    if (clean.empty()) continue;
    if (out.size() > 1) out += ",";
    out += "'" + clean + "'";
  }
  return out + "]";
}

// Lower case, to compare with schemes_, which the constructor lowers as well: " Foo:bar" gives
// "foo". An address without a colon gives "".
std::string schemeOf(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos) return "";
  return lowercase(trim(url.substr(0, colon)));
}

WebViewNavigationType typeOf(WebKitNavigationType t) {
  switch (t) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return WebViewNavigationType::LinkClicked;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED: return WebViewNavigationType::FormSubmitted;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return WebViewNavigationType::BackForward;
    case WEBKIT_NAVIGATION_TYPE_RELOAD: return WebViewNavigationType::Reload;
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return WebViewNavigationType::FormResubmitted;
    default: return WebViewNavigationType::Other;
  }
}

// GLib error codes are unique only within their domain, so the domain is tested before the code. 0
// is a value of its own for an interrupted navigation, and its test has to stay ahead of the
// general policy case, which would report it as an unsupported address.
long errorCodeOf(const GError* error) {
  if (!error) return WebError::kCannotConnectToHost;
  if (error->domain == WEBKIT_NETWORK_ERROR) {
    switch (error->code) {
      case WEBKIT_NETWORK_ERROR_CANCELLED: return WebError::kCancelled;
      case WEBKIT_NETWORK_ERROR_FILE_DOES_NOT_EXIST: return WebError::kFileDoesNotExist;
      case WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL: return WebError::kUnsupportedURL;
      default: return WebError::kCannotConnectToHost;
    }
  }
  if (error->domain == WEBKIT_POLICY_ERROR &&
      error->code == WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)
    return 0;  // the app refused the navigation: nothing to report
  if (error->domain == WEBKIT_POLICY_ERROR) return WebError::kUnsupportedURL;
  if (error->domain == G_RESOLVER_ERROR) return WebError::kCannotFindHost;
  if (error->domain == G_TLS_ERROR) return WebError::kSecureConnectionFailed;
  if (error->domain == G_IO_ERROR) {
    switch (error->code) {
      case G_IO_ERROR_TIMED_OUT: return WebError::kTimedOut;
      case G_IO_ERROR_NETWORK_UNREACHABLE:
      case G_IO_ERROR_HOST_UNREACHABLE: return WebError::kNotConnectedToInternet;
      case G_IO_ERROR_CANCELLED: return WebError::kCancelled;
      default: return WebError::kCannotConnectToHost;
    }
  }
  return WebError::kCannotConnectToHost;
}

// Spins the engine's events until done() holds or the time-out passes.
void spinUntil(const std::function<bool()>& done, double timeoutSeconds) {
  // The loop dispatches whatever GLib has ready, not just the awaited answer, so page signals and
  // load timers can fire in here. The steady clock keeps a change of the system time from
  // stretching or cutting the wait.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    // With nothing ready it sleeps half a millisecond instead of keeping a core busy.
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(500);
  }
}

WebKitWebView* viewOf(void* v) { return WEBKIT_WEB_VIEW(v); }

// The trust the HTTP client uses, as certificates to check a page's against.
GTlsCertificate* trustedAuthority() {
  // The caller releases the result. It is null when the trust comes from any other source or the
  // certificate cannot be read, and tlsFailed then lets no certificate through.
  const TlsTrust trust = HttpClient::defaultTrust();
  if (trust.source == TlsTrust::Source::PEM)
    return g_tls_certificate_new_from_pem(trust.value.c_str(), -1, nullptr);
  if (trust.source == TlsTrust::Source::CAFile) return g_tls_certificate_new_from_file(trust.value.c_str(), nullptr);
  return nullptr;
}

// Making an engine view and dropping it leaves memory behind in GTK and the
// engine (style and font contexts, windows, handlers) however it is
// dropped, tens of kilobytes each time. A closed page's view is parked on a
// blank page instead, and the next page takes it.
struct ParkedView {
  // The record belongs to the parkedViews() list until a page takes it; from then on the page
  // holds it in settling_, and settled() deletes it. The window holds the view as its child, while
  // content carries a reference of its own.
  GtkWidget* window;
  WebKitWebView* view;
  WebKitUserContentManager* content;
  bool blankLoading = false;  // the blank page's navigation has been let through
  bool blank = false;  // the blank page has loaded: ready for the next page
  // The page that took the view before the blank page had loaded; it
  // begins once that load is over.
  WebKitPage* taker = nullptr;
};
// Checked when a page closes: with four views waiting, the fifth is destroyed instead of parked.
constexpr std::size_t kMostParked = 4;
constexpr const char* kBlank = "about:blank";

// Destroying the window takes the view inside it along; the content manager has a separate
// reference, dropped here.
void destroyView(GtkWidget* window, WebKitUserContentManager* content) {
  gtk_widget_destroy(window);
  g_object_unref(content);
}

std::vector<ParkedView*>& parkedViews() {
  static auto* views = [] {
    auto* made = new std::vector<ParkedView*>;
    // Between two tests of one process no view is parked, as in a new
    // process: the next test's pages start on views of their own. A view
    // a page has taken stays with it.
    addResetForTesting([made] {
      std::erase_if(*made, [](ParkedView* parked) {
        if (parked->taker) return false;
        // Disconnected first, since stopping the load can raise signals that would still be handed
        // this record.
        g_signal_handlers_disconnect_by_data(parked->view, parked);
        webkit_web_view_stop_loading(parked->view);
        destroyView(parked->window, parked->content);
        delete parked;
        return true;
      });
    });
    return made;
  }();
  return *views;
}

}  // namespace

// Handlers for a view while no page owns it. They get the ParkedView as their data, and park
// connects them after the closing page has disconnected its own, so a signal reaches one set or
// the other. settled() makes the opposite switch.
struct ParkedSignals {
  // Nothing but the blank page loads in a parked view.
  static gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                               ParkedView* parked) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    // Stays null for a new-window decision, which is then ignored like every address other than
    // the blank page.
    const char* uri = nullptr;
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
      WebKitNavigationAction* action =
          webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    }
    if (uri && std::strcmp(uri, kBlank) == 0) {
      parked->blankLoading = true;
      webkit_policy_decision_use(decision);
    } else
      webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  // What is left of the closed page's load (its start, failure, end) may
  // still come after the blank page was asked for, but always before the
  // blank page's own navigation is decided; only the load after that
  // readies the view.
  static void loadChanged(WebKitWebView*, WebKitLoadEvent event, ParkedView* parked) {
    if (event == WEBKIT_LOAD_FINISHED && parked->blankLoading) blankLoaded(parked);
  }
  static gboolean loadFailed(WebKitWebView*, WebKitLoadEvent, const char* uri, GError*, ParkedView* parked) {
    // A blank page that failed also counts as loaded; otherwise a page waiting on this view would
    // never begin. Returning TRUE keeps the engine from showing its own error page.
    if (parked->blankLoading) blankLoaded(parked);
    return TRUE;
  }
  static gboolean tlsErrors(WebKitWebView*, const char*, GTlsCertificate*, GTlsCertificateFlags, ParkedView*) {
    return TRUE;  // the closed page's load failing
  }
  static void blankLoaded(ParkedView* parked) {
    // The engine reports a load as finished after it has failed, so this can be reached twice for
    // one blank page.
    if (parked->blank) return;
    parked->blank = true;
    // settled() deletes the record, so nothing may touch parked after this call. Without a taker
    // the view just waits, and the next page finds blank set and calls settled() itself.
    if (parked->taker) parked->taker->settled();
  }
  static void park(ParkedView* parked) {
    // The handlers go on before the stop and the load, so that the end of the old load and the
    // decision on the blank page both reach them.
    g_signal_connect(parked->view, "decide-policy", G_CALLBACK(decidePolicy), parked);
    g_signal_connect(parked->view, "load-changed", G_CALLBACK(loadChanged), parked);
    g_signal_connect(parked->view, "load-failed", G_CALLBACK(loadFailed), parked);
    g_signal_connect(parked->view, "load-failed-with-tls-errors", G_CALLBACK(tlsErrors), parked);
    g_signal_connect(parked->view, "create", G_CALLBACK(create), parked);
    webkit_web_view_stop_loading(parked->view);
    webkit_web_view_load_uri(parked->view, kBlank);
  }
  static GtkWidget* create(WebKitWebView*, WebKitNavigationAction*, ParkedView*) { return nullptr; }
};

// Plain functions for GLib to call, each passing its signal on to the page given as data. The
// pointer is raw: the page disconnects everything registered with it in its destructor, before it
// goes away.
struct WebKitPageSignals {
  static gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                               WebKitPage* page) {
    return page->decide(decision, static_cast<int>(type));
  }
  static void loadChanged(WebKitWebView*, WebKitLoadEvent event, WebKitPage* page) {
    page->loadChanged(static_cast<int>(event));
  }
  static gboolean loadFailed(WebKitWebView*, WebKitLoadEvent, const char* uri, GError* error, WebKitPage* page) {
    page->loadFailed(uri ? uri : "", errorCodeOf(error));
    // TRUE marks the failure as handled, so the engine does not load an error page in its place.
    return TRUE;
  }
  static gboolean tlsErrors(WebKitWebView*, const char* uri, GTlsCertificate* certificate, GTlsCertificateFlags,
                            WebKitPage* page) {
    return page->tlsFailed(uri ? uri : "", certificate);
  }
  static void message(WebKitUserContentManager*, WebKitJavascriptResult* result, WebKitPage* page) {
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    // Messages come from script inside the page, so their shape is checked: anything but an object
    // is dropped, and a property that is missing or not a string reads as "". bridgeMessage then
    // drops an empty address.
    if (!jsc_value_is_object(value)) return;
    auto text = [&](const char* name) {
      JSCValue* v = jsc_value_object_get_property(value, name);
      std::string out;
      if (v && jsc_value_is_string(v)) {
        char* s = jsc_value_to_string(v);
        out = s;
        g_free(s);
      }
      if (v) g_object_unref(v);
      return out;
    };
    page->bridgeMessage(text("url"), text("kind"));
  }
  // A page that asks for a new window gets none.
  static GtkWidget* create(WebKitWebView*, WebKitNavigationAction*, WebKitPage*) { return nullptr; }
};

std::unique_ptr<WebKitPage> WebKitPage::make(Events events, Size size, const std::vector<std::string>& caughtSchemes) {
  // The constructor uses the engine's anchor view without checking it, so this test has to come
  // first.
  if (!WebKitEngine::shared().available()) return nullptr;
  return std::unique_ptr<WebKitPage>(new WebKitPage(std::move(events), size, caughtSchemes));
}

WebKitPage::WebKitPage(Events events, Size size, const std::vector<std::string>& caughtSchemes)
    : events_(std::move(events)), schemes_(caughtSchemes) {
  for (auto& s : schemes_) s = lowercase(s);
  auto& engine = WebKitEngine::shared();
  // A view whose blank page has loaded, else one still loading it.
  ParkedView* parked = nullptr;
  auto& parkedList = parkedViews();
  auto ready = std::find_if(parkedList.begin(), parkedList.end(), [](ParkedView* p) { return p->blank; });
  if (ready == parkedList.end()) ready = parkedList.begin();
  if (ready != parkedList.end()) {
    parked = *ready;
    // Off the list at once, so that no other page can take the same view.
    parkedList.erase(ready);
  }
  // A content manager is fixed to its view when the view is made, so a reused view brings its own.
  // The last page's scripts were removed when it closed; this page adds one with its own schemes.
  auto* content = parked ? parked->content : webkit_user_content_manager_new();
  std::string script = kBridgeScript;
  const std::string marker = "__SCHEMES__";
  script.replace(script.find(marker), marker.size(), schemeListLiteral(schemes_));
  WebKitUserScript* userScript = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, userScript);
  webkit_user_script_unref(userScript);
  g_signal_connect(content, (std::string("script-message-received::") + kBridgeHandler).c_str(),
                   G_CALLBACK(WebKitPageSignals::message), this);
  // Closing a page removes its scripts but not this registration, so a parked manager still has
  // the handler.
  if (!parked) webkit_user_content_manager_register_script_message_handler(content, kBridgeHandler);
  content_ = content;

  if (parked) {
    view_ = parked->view;
    window_ = parked->window;
    resize(size);
    // The two point at each other while the blank page loads: blankLoaded finds the page through
    // taker, and the page finds the record through settling_. If the blank page is already there
    // no further signal will come, so settled() is called directly.
    parked->taker = this;
    settling_ = parked;
    if (parked->blank) settled();
    return;
  }
  // Both properties can be set only at construction, hence g_object_new. The related view makes
  // this one share the anchor's web process and context.
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", engine.anchorView(),
                                            "user-content-manager", content, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  view_ = view;
  connectView();

  // An offscreen window gives the view something to lay out and draw in without showing on the
  // display.
  GtkWidget* window = gtk_offscreen_window_new();
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  window_ = window;
  resize(size);
  gtk_widget_show_all(window);
}

void WebKitPage::connectView() {
  // Called once the view is fully this page's: from the constructor for a new view, from settled()
  // for a reused one. Until then the page hears nothing from its view.
  g_signal_connect(view_, "decide-policy", G_CALLBACK(WebKitPageSignals::decidePolicy), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(WebKitPageSignals::loadChanged), this);
  g_signal_connect(view_, "load-failed", G_CALLBACK(WebKitPageSignals::loadFailed), this);
  g_signal_connect(view_, "load-failed-with-tls-errors", G_CALLBACK(WebKitPageSignals::tlsErrors), this);
  g_signal_connect(view_, "create", G_CALLBACK(WebKitPageSignals::create), this);
}

void WebKitPage::settled() {
  // Takes the view over from its parked record: the parked handlers go, the record is deleted, and
  // the page's own handlers are connected. settling_ is null from here on, so later loads start
  // directly.
  auto* parked = static_cast<ParkedView*>(settling_);
  settling_ = nullptr;
  g_signal_handlers_disconnect_by_data(parked->view, parked);
  delete parked;
  // The view's earlier pages stay in its history, out of this page's reach.
  historyBase_ = webkit_back_forward_list_get_current_item(webkit_web_view_get_back_forward_list(viewOf(view_)));
  // The reference keeps the item's address from being reused, because canGoBack and canGoForward
  // compare it by pointer.
  if (historyBase_) g_object_ref(historyBase_);
  connectView();
  // Not from inside the blank page's load signal: its end could cancel it.
  if (pendingBegin_) post([](WebKitPage& page) { page.beginPending(); });
}

void WebKitPage::beginPending() {
  // Moved out before it runs, so a stored load begins at most once.
  auto begin = std::move(pendingBegin_);
  pendingBegin_ = nullptr;
  // A stop or newer load in the meantime raises loadGeneration_. A load stored as 3 finds 4 after
  // stop() and is dropped.
  if (!begin || pendingGeneration_ != loadGeneration_) return;
  begin();
  // startLoad armed no timer for a stored load; its time counts from here, when it really begins.
  if (pendingTimeout_ > 0) armTimeout(pendingTimeout_);
}

// alive_ turns false first, so posted tasks and cookie callbacks that run later leave the page
// alone. The timer and the signals go next, as both hold a raw pointer to it. The view then has
// one of three ends: back to the list with its blank page still loading, destroyed when enough are
// parked, or parked anew.
WebKitPage::~WebKitPage() {
  *alive_ = false;
  disarmTimeout();
  g_signal_handlers_disconnect_by_data(view_, this);
  g_signal_handlers_disconnect_by_data(content_, this);
  if (historyBase_) g_object_unref(historyBase_);
  auto* view = viewOf(view_);
  auto* content = WEBKIT_USER_CONTENT_MANAGER(content_);
  // Before settled() the view still has the parked handlers, so the record can go back unchanged.
  // Clearing taker keeps blankLoaded from calling a page that is gone.
  if (auto* parked = static_cast<ParkedView*>(settling_)) {
    // Still loading the blank page: back to the parked views as it was.
    webkit_user_content_manager_remove_all_scripts(content);
    parked->taker = nullptr;
    parkedViews().push_back(parked);
    return;
  }
  if (parkedViews().size() >= kMostParked) {
    webkit_web_view_stop_loading(view);
    destroyView(GTK_WIDGET(window_), content);
    return;
  }
  auto* parked = new ParkedView{GTK_WIDGET(window_), view, content};
  // Otherwise this page's script, with its schemes, would go on running in the next page beside
  // that page's own.
  webkit_user_content_manager_remove_all_scripts(content);
  parkedViews().push_back(parked);
  ParkedSignals::park(parked);
}

void WebKitPage::post(std::function<void(WebKitPage&)> task) {
  // The task holds only a weak pointer: when the page is destroyed before the loop gets to it, the
  // lock fails or reads false and the task does nothing. this is used only after that check.
  std::weak_ptr<bool> alive = alive_;
  RunLoop::main().post([alive, this, task = std::move(task)] {
    auto a = alive.lock();
    if (a && *a) task(*this);
  });
}

void WebKitPage::resize(Size size) {
  // Sizes are whole points of at least 1, so 320.7 by 0 becomes 320 by 1.
  const int w = std::max(1, static_cast<int>(size.width));
  const int h = std::max(1, static_cast<int>(size.height));
  gtk_widget_set_size_request(GTK_WIDGET(view_), w, h);
  gtk_window_resize(GTK_WINDOW(window_), w, h);
}

// ---- loading --------------------------------------------------------------------------

void WebKitPage::startLoad(std::function<void()> begin, double timeoutSeconds) {
  // Each load takes the next number. If loads 1 and 2 both wait for cookies, the callback of 1
  // sees generation 2 and returns, so only the last one starts. The callback may also run at once,
  // before startLoad returns.
  const std::uint64_t generation = ++loadGeneration_;
  failed_ = false;
  // The previous load's timer would otherwise stop the new one.
  disarmTimeout();
  std::weak_ptr<bool> alive = alive_;
  // The page must see the shared store's cookies from its first request.
  WebKitEngine::shared().whenCookiesReady([alive, this, generation, begin = std::move(begin), timeoutSeconds] {
    auto a = alive.lock();
    if (!a || !*a || generation != loadGeneration_) return;
    // The cookies are ready but the view is still on its blank page: the load is kept for
    // settled(), which hands it to beginPending. A later load simply replaces it.
    if (settling_) {
      pendingBegin_ = begin;
      pendingTimeout_ = timeoutSeconds;
      pendingGeneration_ = generation;
      return;
    }
    begin();
    if (timeoutSeconds > 0) armTimeout(timeoutSeconds);
  });
}

void WebKitPage::load(const HttpRequest& request) {
  startLoad(
      [this, request] {
        WebKitURIRequest* r = webkit_uri_request_new(request.url.c_str());
        // The headers are null for an address that is not HTTP; such a request goes without them.
        if (SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(r)) {
          for (const auto& [name, value] : request.headers) soup_message_headers_replace(headers, name.c_str(), value.c_str());
          // Set after the request's own headers, so for any other cache policy it replaces a
          // Cache-Control given there.
          if (request.cachePolicy != CachePolicy::UseProtocolCachePolicy)
            soup_message_headers_replace(headers, "Cache-Control", "no-cache");
        }
        webkit_web_view_load_request(viewOf(view_), r);
        g_object_unref(r);
      },
      request.timeoutSeconds);
}

void WebKitPage::loadHTML(const std::string& html, const std::optional<std::string>& baseURL) {
  startLoad(
      [this, html, baseURL] {
        // html and baseURL are captured as copies, because the load may begin long after the
        // caller's strings are gone. An empty base counts as none.
        webkit_web_view_load_html(viewOf(view_), html.c_str(), baseURL && !baseURL->empty() ? baseURL->c_str() : nullptr);
      },
      0);
}

void WebKitPage::loadData(const Bytes& data, const std::string& mimeType, const std::optional<std::string>& encoding,
                          const std::optional<std::string>& baseURL) {
  startLoad(
      [this, data, mimeType, encoding, baseURL] {
        // g_bytes_new copies the data, and the view takes a reference of its own if it needs one,
        // so this one is dropped right after the call.
        GBytes* bytes = g_bytes_new(data.data(), data.size());
        webkit_web_view_load_bytes(viewOf(view_), bytes, mimeType.c_str(), encoding ? encoding->c_str() : nullptr,
                                   baseURL && !baseURL->empty() ? baseURL->c_str() : nullptr);
        g_bytes_unref(bytes);
      },
      0);
}

void WebKitPage::stop() {
  ++loadGeneration_;  // a load still waiting for its cookies does not start
  disarmTimeout();
  if (settling_) return;  // nothing of this page's is loading yet
  webkit_web_view_stop_loading(viewOf(view_));
}

void WebKitPage::reload() {
  // Like the history moves below, a reload goes through startLoad: it sees the newest cookies and
  // overtakes a load still waiting. The 0 means no time-out.
  startLoad([this] { webkit_web_view_reload(viewOf(view_)); }, 0);
}

void WebKitPage::goBack() {
  startLoad([this] { webkit_web_view_go_back(viewOf(view_)); }, 0);
}

void WebKitPage::goForward() {
  startLoad([this] { webkit_web_view_go_forward(viewOf(view_)); }, 0);
}

bool WebKitPage::canGoBack() const {
  // On a reused view the history starts with items from before this page. With base, A, B: at B
  // the item behind is A, so true; at A it is the base, so false; on the base itself, false.
  if (settling_ || !webkit_web_view_can_go_back(viewOf(view_))) return false;
  if (!historyBase_) return true;
  auto* list = webkit_web_view_get_back_forward_list(viewOf(view_));
  const void* current = webkit_back_forward_list_get_current_item(list);
  const void* back = webkit_back_forward_list_get_back_item(list);
  return current != historyBase_ && back != historyBase_;
}

bool WebKitPage::canGoForward() const {
  if (settling_ || !webkit_web_view_can_go_forward(viewOf(view_))) return false;
  if (!historyBase_) return true;
  auto* list = webkit_web_view_get_back_forward_list(viewOf(view_));
  // While the base is still the current item, anything ahead of it is not this page's.
  return webkit_back_forward_list_get_current_item(list) != historyBase_;
}

std::string WebKitPage::uri() const {
  const char* u = webkit_web_view_get_uri(viewOf(view_));
  return u ? u : "";
}

void WebKitPage::armTimeout(double seconds) {
  disarmTimeout();
  // Takes whole milliseconds: 2.5 seconds gives 2500. The source holds a raw pointer to the page,
  // so the destructor has to disarm it.
  timeoutSource_ = g_timeout_add(
      static_cast<guint>(seconds * 1000),
      +[](gpointer data) -> gboolean {
        auto* page = static_cast<WebKitPage*>(data);
        // Returning G_SOURCE_REMOVE ends the source, so the id is forgotten first; disarmTimeout
        // would otherwise remove a source that no longer exists.
        page->timeoutSource_ = 0;
        if (webkit_web_view_is_loading(viewOf(page->view_))) {
          // Set before the stop, because stopping makes the load fail as cancelled; loadFailed
          // sees the flag and reports a time-out instead.
          page->timedOut_ = true;
          webkit_web_view_stop_loading(viewOf(page->view_));
        }
        return G_SOURCE_REMOVE;
      },
      this);
}

void WebKitPage::disarmTimeout() {
  if (timeoutSource_) g_source_remove(timeoutSource_);
  timeoutSource_ = 0;
}

// ---- engine signals ---------------------------------------------------------------------

bool WebKitPage::decide(void* d, int type) {
  // True tells the engine that the decision is taken care of here, so each path returning true
  // must use or ignore it, now or later. False leaves it to the engine.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return false;  // responses: the engine's own choice
  auto* decision = WEBKIT_POLICY_DECISION(d);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  WebKitURIRequest* r = webkit_navigation_action_get_request(action);
  const std::string url = webkit_uri_request_get_uri(r) ? webkit_uri_request_get_uri(r) : "";
  // The document-start script hands these over as the page wrote them.
  if (std::find(schemes_.begin(), schemes_.end(), schemeOf(url)) != schemes_.end()) {
    webkit_policy_decision_ignore(decision);
    return true;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    // No second window: the page asked for one; the address opens here.
    webkit_policy_decision_ignore(decision);
    return true;
  }
  // The app sees the address and the method only; any method other than POST appears as GET.
  HttpRequest request(HttpMethod::Get, url);
  if (const char* method = webkit_uri_request_get_http_method(r); method && std::strcmp(method, "POST") == 0)
    request.method = HttpMethod::Post;
  const WebViewNavigationType navigation = typeOf(webkit_navigation_action_get_navigation_type(action));
  // The answer comes after this handler has returned. The extra reference keeps the decision open
  // until the posted task has used or ignored it.
  g_object_ref(decision);
  std::weak_ptr<bool> alive = alive_;
  RunLoop::main().post([alive, this, decision, request, navigation] {
    // A closed page's navigation is refused, not left waiting in its view.
    auto a = alive.lock();
    // The order matters: for a closed page the test stops at alive, before events_ is touched. A
    // page without shouldStart lets the navigation go.
    const bool go = a && *a && (!events_.shouldStart || events_.shouldStart(request, navigation));
    if (go)
      webkit_policy_decision_use(decision);
    else
      webkit_policy_decision_ignore(decision);
    g_object_unref(decision);
  });
  return true;
}

void WebKitPage::loadChanged(int event) {
  switch (event) {
    // The flags describe a single load, so a new one clears what the last left behind, including
    // the failed_ set before a certificate retry.
    case WEBKIT_LOAD_STARTED:
      failed_ = false;
      timedOut_ = false;
      tlsRetry_.clear();
      tlsFailure_.clear();
      post([](WebKitPage& page) {
        if (page.events_.started) page.events_.started();
      });
      break;
    case WEBKIT_LOAD_COMMITTED: {
      committedOnce_ = true;
      // Read now, not in the task: by the time that runs the view may already be at another
      // address.
      const std::string url = uri();
      post([url](WebKitPage& page) {
        if (page.events_.committed) page.events_.committed(url);
      });
      break;
    }
    case WEBKIT_LOAD_FINISHED:
      disarmTimeout();
      // A load that failed also ends here, so the reasons are tried in order: a retry, a
      // certificate failure, a failure already reported, and only then success. exchange empties
      // the field, so each is acted on once.
      if (!tlsRetry_.empty()) {
        post([url = std::exchange(tlsRetry_, {})](WebKitPage& page) {
          webkit_web_view_load_uri(viewOf(page.view_), url.c_str());
        });
        break;
      }
      if (!tlsFailure_.empty()) {
        // Told once the load is over, so a load started from the failure
        // is not cancelled by the failed one's end.
        WebError error = WebError::withCode(WebError::kSecureConnectionFailed, std::exchange(tlsFailure_, {}));
        post([error](WebKitPage& page) {
          if (page.events_.failed) page.events_.failed(error);
        });
        break;
      }
      // loadFailed has already posted the failure; finished must not follow it.
      if (failed_) break;
      post([](WebKitPage& page) {
        if (page.events_.finished) page.events_.finished();
      });
      break;
    default: break;
  }
}

void WebKitPage::loadFailed(const std::string& url, long code) {
  failed_ = true;
  disarmTimeout();
  // The engine reports a load stopped by the timer as cancelled; the flag restores the real cause
  // and is used up here.
  if (timedOut_) {
    code = WebError::kTimedOut;
    timedOut_ = false;
  }
  // An interrupted navigation still ends in failed, with code 0 and no address, which tells it
  // apart from a real failure.
  if (code == 0) {
    post([](WebKitPage& page) {
      if (page.events_.failed) page.events_.failed(WebError::withCode(0, ""));
    });
    return;
  }
  WebError error = WebError::withCode(code, url);
  post([error](WebKitPage& page) {
    if (page.events_.failed) page.events_.failed(error);
  });
}

bool WebKitPage::tlsFailed(const std::string& url, void* certificate) {
  // A page signed by the authority the app trusts (the loopback server's in
  // tests) is let through for its host; any other certificate fails.
  GTlsCertificate* authority = trustedAuthority();
  GUri* parsed = g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr);
  bool trusted = false;
  if (authority && parsed && g_uri_get_host(parsed)) {
    GSocketConnectable* identity = g_network_address_new(g_uri_get_host(parsed), static_cast<guint16>(g_uri_get_port(parsed) > 0 ? g_uri_get_port(parsed) : 443));
    GTlsCertificate* peer = G_TLS_CERTIFICATE(certificate);
    // The result is a set of error flags; 0 means that none was found.
    trusted = g_tls_certificate_verify(peer, identity, authority) == 0;
    // The exception is kept in the context that all pages share, for this certificate and this
    // host only.
    if (trusted) webkit_web_context_allow_tls_certificate_for_host(
        WEBKIT_WEB_CONTEXT(WebKitEngine::shared().context()), peer, g_uri_get_host(parsed));
    g_object_unref(identity);
  }
  if (parsed) g_uri_unref(parsed);
  if (authority) g_object_unref(authority);
  // Set on both paths, so the end of this load is not taken for success. loadChanged then finds
  // one of tlsRetry_ and tlsFailure_ filled and retries or reports.
  failed_ = true;
  if (trusted) {
    // Loading again before the failing load has ended gets the new load
    // cancelled by that end: start it once that load has finished.
    tlsRetry_ = url;
    return true;
  }
  tlsFailure_ = url;
  return true;
}

void WebKitPage::bridgeMessage(const std::string& url, const std::string& kind) {
  if (url.empty()) return;
  // The script's kinds "frame" and "open" both become Other.
  const WebViewNavigationType type = kind == "link"   ? WebViewNavigationType::LinkClicked
                                     : kind == "form" ? WebViewNavigationType::FormSubmitted
                                                      : WebViewNavigationType::Other;
  HttpRequest request(type == WebViewNavigationType::FormSubmitted ? HttpMethod::Post : HttpMethod::Get, url);
  // The answer of shouldStart is not used: the script has already dealt with the address in the
  // page, so this only tells the app about it.
  post([request, type](WebKitPage& page) {
    if (page.events_.shouldStart) page.events_.shouldStart(request, type);
  });
}

// ---- scripts and pictures -----------------------------------------------------------------

namespace {
struct Evaluation {
  bool done = false;
  std::string result;
};
}  // namespace

std::string WebKitPage::evaluate(const std::string& script, double timeoutSeconds) {
  // The answer may come after the time-out. The heap slot is the callback's share and the local
  // copy the caller's, so a late answer still writes into a live Evaluation and then frees the
  // slot.
  auto* slot = new std::shared_ptr<Evaluation>(std::make_shared<Evaluation>());
  std::shared_ptr<Evaluation> evaluation = *slot;
  webkit_web_view_evaluate_javascript(
      viewOf(view_), script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        auto* slot = static_cast<std::shared_ptr<Evaluation>*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        // A script that throws gives no value, only an error, so the result stays "" as it does
        // for undefined and null.
        if (value) {
          if (!jsc_value_is_undefined(value) && !jsc_value_is_null(value)) {
            char* text = jsc_value_to_string(value);
            if (text) (*slot)->result = text;
            g_free(text);
          }
          g_object_unref(value);
        }
        g_clear_error(&error);
        (*slot)->done = true;
        delete slot;
      },
      slot);
  spinUntil([&] { return evaluation->done; }, timeoutSeconds);
  return evaluation->done ? evaluation->result : std::string();
}

namespace {
struct Snapshot {
  bool done = false;
  std::shared_ptr<Image> image;
};

std::shared_ptr<Image> imageOf(cairo_surface_t* surface) {
  // Finishes pending drawing before the pixels are read directly, which only an image surface
  // allows.
  cairo_surface_flush(surface);
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (!data || w <= 0 || h <= 0) return nullptr;
  // The cast comes first so that the product is computed in size_t and not in int.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are found by stride, which may be larger than w * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];  // premultiplied ARGB
      const unsigned a = p >> 24;
      // Undoes the premultiplication, rounding to nearest: alpha 128 and colour 64 give (64 * 255
      // + 64) / 128 = 128. Alpha 0 gives 0 instead of dividing by zero, and a colour above its
      // alpha is capped at 255.
      auto un = [a](unsigned c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      // The shifts work on the 32-bit value, so the host's byte order does not matter: 0x80402000
      // becomes the bytes 128, 64, 0, 128.
      out[0] = static_cast<std::uint8_t>(un((p >> 16) & 0xff));
      out[1] = static_cast<std::uint8_t>(un((p >> 8) & 0xff));
      out[2] = static_cast<std::uint8_t>(un(p & 0xff));
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return Image::make(w, h, std::move(rgba), kPixelsPerPoint);
}
}  // namespace

std::shared_ptr<Image> WebKitPage::snapshot(double timeoutSeconds) {
  // The same two owners as in evaluate: the callback frees its slot even when the caller has given
  // up.
  auto* slot = new std::shared_ptr<Snapshot>(std::make_shared<Snapshot>());
  std::shared_ptr<Snapshot> shot = *slot;
  webkit_web_view_get_snapshot(
      viewOf(view_), WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        auto* slot = static_cast<std::shared_ptr<Snapshot>*>(data);
        GError* error = nullptr;
        if (cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error)) {
          (*slot)->image = imageOf(surface);
          cairo_surface_destroy(surface);
        }
        g_clear_error(&error);
        (*slot)->done = true;
        delete slot;
      },
      slot);
  spinUntil([&] { return shot->done; }, timeoutSeconds);
  // Null until the callback has stored a picture, so a time-out needs no test of its own.
  return shot->image;
}

}  // namespace kit
