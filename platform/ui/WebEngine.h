#pragma once
// The page engine as web views see it. The engine (WebKitGTK, GTK, libsoup,
// JavaScriptCore and the X display it draws on) lives in a module of its
// own, libkit_webkit.so, opened the first time a web view asks for an
// engine page, so a process that shows no engine page never loads it.
//
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "net/HttpRequest.h"
#include "ui/Geometry.h"
#include "ui/WebView.h"

namespace kit {

class Image;

// One web view's page in the engine. Every navigation the page starts is
// put to events.shouldStart first; events arrive on the main run loop after
// the call that caused them has returned.
class WebEnginePage {
 public:
  struct Events {
    std::function<bool(const HttpRequest& request, WebViewNavigationType type)> shouldStart;
    std::function<void()> started;
    std::function<void(const std::string& url)> committed;
    std::function<void()> finished;
    std::function<void(const WebError& error)> failed;
  };

  virtual ~WebEnginePage() = default;

  // The request's headers go with it; its time-out ends the load with the
  // timed-out error. Only GET requests are loaded by address.
  virtual void load(const HttpRequest& request) = 0;
  virtual void loadHTML(const std::string& html, const std::optional<std::string>& baseURL) = 0;
  virtual void loadData(const Bytes& data, const std::string& mimeType, const std::optional<std::string>& encoding,
                        const std::optional<std::string>& baseURL) = 0;
  virtual void stop() = 0;
  virtual void reload() = 0;
  virtual void goBack() = 0;
  virtual void goForward() = 0;
  virtual bool canGoBack() const = 0;
  virtual bool canGoForward() const = 0;
  virtual std::string uri() const = 0;

  // The script's result as text ("" for undefined, null, a thrown error or
  // no answer within the time-out).
  virtual std::string evaluate(const std::string& script, double timeoutSeconds) = 0;
  // What the page shows now, at two pixels a point; null when the engine
  // gives nothing within the time-out.
  virtual std::shared_ptr<Image> snapshot(double timeoutSeconds) = 0;
  virtual void resize(Size size) = 0;
  // Whether a page has ever been committed (something to show).
  virtual bool hasContent() const = 0;
};

class WebEngine {
 public:
  // The module's file name and its entry, a function returning the engine.
  static constexpr const char* kModule = "libkit_webkit.so";
  static constexpr const char* kEntry = "ktlo_web_engine";

  // The engine, its module opened on the first call; null with *error set
  // (the same reason on every later call) when the module cannot be opened.
  static WebEngine* shared(std::string* error = nullptr);

  virtual ~WebEngine() = default;
  // Whether the engine started (it has a display and a web process).
  virtual bool available() = 0;
  // Null when the engine is not available.
  virtual std::unique_ptr<WebEnginePage> makePage(WebEnginePage::Events events, Size size,
                                                  const std::vector<std::string>& caughtSchemes) = 0;
  // Runs then once the engine holds the shared store's latest cookies.
  virtual void whenCookiesReady(std::function<void()> then) = 0;
  // The process ids of the engine's helper processes (web and network).
  virtual std::vector<int> helperProcessIds() = 0;
};

}  // namespace kit
