/*
 * Runs WebKitGTK inside the process's main loop and keeps the engine's cookies and the shared
 * store's in step. The first shared() call opens the display, the web context and an anchor view,
 * then hands dispatchEngineEvents to the run loop. whenCookiesReady holds its callers while a push
 * lists, deletes and re-adds the engine's cookies; the engine's "changed" signal drives the way
 * back through pullCookies. Both directions share pushing_ and pushedVersion_, so neither
 * overwrites the other halfway.
 */
#include "ui/WebKitEngine.h"

#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "net/HTTPCookieStorage.h"
#include "ui/XvfbDisplay.h"

namespace kit {

namespace {

constexpr const char* kLog = "webkit";
// How long an idle main loop sleeps between looks at the engine's events.
constexpr double kPollInterval = 0.002;
// At most this many engine events per round, so the loop's own work is not starved.
constexpr int kEventsPerRound = 64;

// Each iteration is non-blocking and returns false when nothing is ready, so an idle round ends at
// once; a busy one stops after 64 events and leaves the rest for the next round.
bool dispatchEngineEvents() {
  bool any = false;
  for (int i = 0; i < kEventsPerRound && g_main_context_iteration(nullptr, FALSE); ++i) any = true;
  return any;
}

// The caller frees the result. A max age of -1 makes a session cookie, which it stays unless
// expiresDate is set; the cast drops fractions, so 1700000000.9 expires at 1700000000.
SoupCookie* soupCookieOf(const HTTPCookie& c) {
  SoupCookie* cookie = soup_cookie_new(c.name.c_str(), c.value.c_str(), c.domain.c_str(),
                                       c.path.empty() ? "/" : c.path.c_str(), -1);
  if (c.expiresDate) {
    GDateTime* when = g_date_time_new_from_unix_utc(static_cast<gint64>(*c.expiresDate));
    if (when) {
      soup_cookie_set_expires(cookie, when);
      g_date_time_unref(when);
    }
  }
  soup_cookie_set_secure(cookie, c.secure);
  soup_cookie_set_http_only(cookie, c.httpOnly);
  return cookie;
}

HTTPCookie cookieOf(SoupCookie* s) {
  HTTPCookie c;
  c.name = soup_cookie_get_name(s) ? soup_cookie_get_name(s) : "";
  c.value = soup_cookie_get_value(s) ? soup_cookie_get_value(s) : "";
  c.domain = soup_cookie_get_domain(s) ? soup_cookie_get_domain(s) : "";
  c.path = soup_cookie_get_path(s) ? soup_cookie_get_path(s) : "/";
  if (GDateTime* when = soup_cookie_get_expires(s)) c.expiresDate = static_cast<double>(g_date_time_to_unix(when));
  c.secure = soup_cookie_get_secure(s);
  c.httpOnly = soup_cookie_get_http_only(s);
  return c;
}

}  // namespace

WebKitEngine& WebKitEngine::shared() {
  static auto* engine = [] {
    auto* e = new WebKitEngine;  // lives for the process, as the web process does
    e->start();
    return e;
  }();
  return *engine;
}

WebKitEngine::WebKitEngine() = default;

void WebKitEngine::start() {
  // Either early return leaves context_ null, which is what available() tests. shared() runs this
  // once, so a failed start stays failed.
  if (XvfbDisplay::ensure().empty()) return;
  // Pages are laid out in points and drawn at the phone's two pixels a point.
  if (!std::getenv("GDK_SCALE")) ::setenv("GDK_SCALE", "2", 1);
  ::setenv("GDK_BACKEND", "x11", 1);
  // GTK reads both variables as it opens the display, so they are set before this call; a
  // GDK_SCALE already in the environment is kept.
  if (!gtk_init_check(nullptr, nullptr)) {
    Log::error(kLog, "GTK could not open the display");
    return;
  }
  auto* manager = webkit_website_data_manager_new_ephemeral();
  auto* context = webkit_web_context_new_with_website_data_manager(manager);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  dataManager_ = manager;
  context_ = context;
  cookieManager_ = webkit_website_data_manager_get_cookie_manager(manager);
  g_signal_connect_swapped(cookieManager_, "changed", G_CALLBACK(+[](WebKitEngine* self) { self->pullCookies(); }),
                           this);

  // The anchor starts the web process now and keeps it for the views to come.
  auto* anchor = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
  g_object_ref_sink(anchor);
  webkit_web_view_load_uri(anchor, "about:blank");
  anchor_ = anchor;

  RunLoop::main().setExternalSource(dispatchEngineEvents, kPollInterval);
}

// ---- cookies ------------------------------------------------------------------------

void WebKitEngine::whenCookiesReady(std::function<void()> then) {
  auto& store = HTTPCookieStorage::sharedHTTPCookieStorage();
  // While a push runs the engine's cookies are half replaced, so even a caller whose version
  // matches has to wait.
  if (!pushing_ && (store.version() == pushedVersion_ || !cookieManager_)) {
    then();
    return;
  }
  waiting_.push_back(std::move(then));
  if (!pushing_) pushCookies();
}

namespace {
// State of one push, passed from callback to callback and deleted by finish. cookies is the store
// as it stood at version. done lets the free functions reach the private cookiesPushed.
struct Push {
  WebKitEngine* engine;
  std::uint64_t version;
  std::vector<HTTPCookie> cookies;
  int pending = 0;
  void (*done)(WebKitEngine*, std::uint64_t);
};
}  // namespace

namespace {
void addAll(Push* push);

// One step of a push ended; the next begins when all of this one's have.
void stepDone(Push* push, void (*next)(Push*)) {
  // pending starts at 1 for the loop that issues the requests. With two cookies it climbs to 3,
  // the loop's own stepDone makes it 2, and the two answers take it to 0; with none, the loop's
  // own call moves on at once.
  if (--push->pending == 0) next(push);
}

void finish(Push* push) {
  push->done(push->engine, push->version);
  delete push;
}
}  // namespace

// The engine's cookies become the store's: each of the engine's deleted,
// then each of the store's added.
void WebKitEngine::pushCookies() {
  auto& store = HTTPCookieStorage::sharedHTTPCookieStorage();
  pushing_ = true;
  auto* push = new Push{this, store.version(), store.cookies(), 0,
                        [](WebKitEngine* e, std::uint64_t v) { e->cookiesPushed(v); }};
  webkit_cookie_manager_get_all_cookies(
      WEBKIT_COOKIE_MANAGER(cookieManager_), nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        auto* push = static_cast<Push*>(data);
        auto* manager = WEBKIT_COOKIE_MANAGER(source);
        GList* list = webkit_cookie_manager_get_all_cookies_finish(manager, result, nullptr);
        push->pending = 1;  // held until every delete has been asked for
        for (GList* l = list; l; l = l->next) {
          ++push->pending;
          webkit_cookie_manager_delete_cookie(
              manager, static_cast<SoupCookie*>(l->data), nullptr,
              +[](GObject* source, GAsyncResult* result, gpointer data) {
                webkit_cookie_manager_delete_cookie_finish(WEBKIT_COOKIE_MANAGER(source), result, nullptr);
                stepDone(static_cast<Push*>(data), addAll);
              },
              push);
        }
        g_list_free_full(list, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
        stepDone(push, addAll);
      },
      push);
}

namespace {
void addAll(Push* push) {
  auto* manager = WEBKIT_COOKIE_MANAGER(push->engine->cookieManagerHandle());
  push->pending = 1;
  for (const auto& c : push->cookies) {
    ++push->pending;
    SoupCookie* cookie = soupCookieOf(c);
    webkit_cookie_manager_add_cookie(
        manager, cookie, nullptr,
        +[](GObject* source, GAsyncResult* result, gpointer data) {
          GError* error = nullptr;
          // A refused cookie is logged but still counts as a finished step; otherwise pending
          // would never reach 0 and the waiting callers would never run.
          if (!webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(source), result, &error)) {
            Log::warning(kLog, std::string("a cookie was refused: ") + (error ? error->message : ""));
            g_clear_error(&error);
          }
          stepDone(static_cast<Push*>(data), finish);
        },
        push);
    soup_cookie_free(cookie);
  }
  stepDone(push, finish);
}
}  // namespace

void WebKitEngine::cookiesPushed(std::uint64_t version) {
  pushedVersion_ = version;
  pushing_ = false;
  // If version 5 was pushed and the store is now at 6, another push runs first and the waiters
  // stay queued, so they see the newest cookies.
  if (HTTPCookieStorage::sharedHTTPCookieStorage().version() != pushedVersion_) {
    pushCookies();
    return;
  }
  // Taken out before the calls, because a callback may call whenCookiesReady again and add to
  // waiting_ during the loop.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& then : waiting) then();
}

// What the pages set comes back to the store, in the store's order. When
// the app changed the store while the engine was asked, the app's change
// wins: the next load pushes it.
void WebKitEngine::pullCookies() {
  // A push's own deletes and adds raise "changed" too; reading then would write a half-emptied set
  // back to the store.
  if (pushing_) return;
  struct Pull {
    WebKitEngine* engine;
    std::uint64_t version;
  };
  auto* pull = new Pull{this, HTTPCookieStorage::sharedHTTPCookieStorage().version()};
  webkit_cookie_manager_get_all_cookies(
      WEBKIT_COOKIE_MANAGER(cookieManager_), nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Pull> pull(static_cast<Pull*>(data));
        auto* self = pull->engine;
        GList* list = webkit_cookie_manager_get_all_cookies_finish(WEBKIT_COOKIE_MANAGER(source), result, nullptr);
        std::vector<HTTPCookie> engine;
        for (GList* l = list; l; l = l->next) engine.push_back(cookieOf(static_cast<SoupCookie*>(l->data)));
        g_list_free_full(list, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
        auto& store = HTTPCookieStorage::sharedHTTPCookieStorage();
        // Checked again because the answer comes later: a push may have begun or the store moved
        // on since the request.
        if (self->pushing_ || store.version() != pull->version) return;
        // The engine decides which cookies exist and their values, the store decides the order.
        // Store a, b, c with engine c, d, a gives a, c, d: b is gone from the engine, d is new and
        // goes last.
        std::vector<HTTPCookie> merged;
        for (const auto& kept : store.cookies())
          for (auto it = engine.begin(); it != engine.end(); ++it)
            if (it->sameAs(kept)) {
              merged.push_back(*it);
              engine.erase(it);
              break;
            }
        merged.insert(merged.end(), engine.begin(), engine.end());
        store.replaceAll(std::move(merged));
        // Marks the result as already in the engine, so the next load does not push the same
        // cookies back.
        self->pushedVersion_ = store.version();
      },
      pull);
}

// ---- helper processes ------------------------------------------------------------------

std::vector<int> WebKitEngine::helperProcessIds() const {
  std::map<int, int> parentOf;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string line;
    if (!std::getline(in, line)) continue;
    // The name in parentheses may itself hold spaces or ')', so the fields are read from after the
    // last one: "42 (a) b) S 7" leaves "S 7", parent 7.
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state;
    int parent = 0;
    rest >> state >> parent;
    parentOf[std::stoi(name)] = parent;
  }
  std::vector<int> out;
  const int self = ::getpid();
  for (const auto& [pid, parent] : parentOf) {
    // Climbs the ancestors until this process is met, so grandchildren count too: with self 100,
    // 200 under 100 and 300 under 200 are both listed. Reaching pid 1 or 0, or a parent missing
    // from the map, ends the climb.
    for (int p = parent; p > 1;) {
      if (p == self) {
        out.push_back(pid);
        break;
      }
      auto it = parentOf.find(p);
      if (it == parentOf.end()) break;
      p = it->second;
    }
  }
  return out;
}

}  // namespace kit
