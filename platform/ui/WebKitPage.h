#pragma once
// One web view's page in the WebKitGTK engine (WebKitEngine): an offscreen
// engine view of the web view's size, sharing the engine's web process.
//
// Every navigation the page starts is put to events.shouldStart first (the
// engine's navigation policy). A document-start script catches the
// addresses of the caught schemes that a page gives to links, frames,
// window.open and forms, which a modern engine cannot load (after the host
// a ":" must begin a port), and puts them to shouldStart as written; the
// engine itself never loads such an address. Events arrive on the main run
// loop after the call that caused them has returned. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "net/HttpRequest.h"
#include "ui/Geometry.h"
#include "ui/WebEngine.h"

namespace kit {

class Image;

class WebKitPage final : public WebEnginePage {
 public:
  using Events = WebEnginePage::Events;

  // Null when the engine is not available.
  static std::unique_ptr<WebKitPage> make(Events events, Size size, const std::vector<std::string>& caughtSchemes);
  ~WebKitPage() override;
  WebKitPage(const WebKitPage&) = delete;
  WebKitPage& operator=(const WebKitPage&) = delete;

  // The request's headers go with it; its time-out ends the load with the
  // timed-out error. Only GET requests are loaded by address.
  void load(const HttpRequest& request) override;
  void loadHTML(const std::string& html, const std::optional<std::string>& baseURL) override;
  void loadData(const Bytes& data, const std::string& mimeType, const std::optional<std::string>& encoding,
                const std::optional<std::string>& baseURL) override;
  void stop() override;
  void reload() override;
  void goBack() override;
  void goForward() override;
  bool canGoBack() const override;
  bool canGoForward() const override;
  std::string uri() const override;

  // The script's result as text ("" for undefined, null, a thrown error or
  // no answer within the time-out), waiting on the engine's events.
  std::string evaluate(const std::string& script, double timeoutSeconds) override;
  // What the page shows now, at two pixels a point; null when the engine
  // gives nothing within the time-out.
  std::shared_ptr<Image> snapshot(double timeoutSeconds) override;
  void resize(Size size) override;
  // Whether a page has ever been committed (something to show).
  bool hasContent() const override { return committedOnce_; }

 private:
  struct Handle;
  WebKitPage(Events events, Size size, const std::vector<std::string>& caughtSchemes);
  void startLoad(std::function<void()> begin, double timeoutSeconds);
  void armTimeout(double seconds);
  void disarmTimeout();
  void post(std::function<void(WebKitPage&)> task);

  // Signal handlers.
  friend struct WebKitPageSignals;
  friend struct ParkedSignals;
  void connectView();
  // The view taken over has loaded its blank page: this page's own begin.
  void settled();
  void beginPending();
  bool decide(void* decision, int type);
  void loadChanged(int event);
  void loadFailed(const std::string& url, long code);
  void bridgeMessage(const std::string& url, const std::string& kind);
  bool tlsFailed(const std::string& url, void* certificate);

  Events events_;
  std::vector<std::string> schemes_;
  void* window_ = nullptr;  // GtkWidget*, the offscreen window
  void* view_ = nullptr;    // WebKitWebView*
  void* content_ = nullptr;  // WebKitUserContentManager*
  // The current history item when the view was taken over from a closed
  // page: it and what lies before it are not this page's.
  void* historyBase_ = nullptr;  // WebKitBackForwardListItem*
  // The taken-over view while it still loads its blank page, and the load
  // asked for meanwhile.
  void* settling_ = nullptr;
  std::function<void()> pendingBegin_;
  double pendingTimeout_ = 0;
  std::uint64_t pendingGeneration_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  unsigned timeoutSource_ = 0;
  std::uint64_t loadGeneration_ = 0;
  bool timedOut_ = false;
  bool failed_ = false;
  // After a certificate failure, once the failed load has finished: the
  // page loaded again (its certificate is trusted) or the failure told.
  std::string tlsRetry_;
  std::string tlsFailure_;
  bool committedOnce_ = false;
};

}  // namespace kit
