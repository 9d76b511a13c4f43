#pragma once
// The page engine of the process: WebKitGTK on the X display of
// XvfbDisplay, its GLib main context served by the main run loop (no second
// UI thread). It starts once: one web context, one web process that every
// web view of the process shares (a hidden anchor view keeps it up), and
// one bridge to the shared cookie store, so cookies the app sets reach the
// pages and cookies the pages set come back to the store.
//
// Main thread only. GTK and WebKit types stay out of this header.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit {

class WebKitEngine {
 public:
  // Starts the engine on first use; check available() after.
  static WebKitEngine& shared();
  bool available() const { return context_ != nullptr; }

  // Runs then once the engine holds the shared store's latest cookies (at
  // once when it does already).
  void whenCookiesReady(std::function<void()> then);

  // The process ids of the engine's helper processes (web and network), for
  // measuring what the engine costs.
  std::vector<int> helperProcessIds() const;

  // ---- for WebKitPage
  void* context() const { return context_; }      // WebKitWebContext*
  void* anchorView() const { return anchor_; }    // WebKitWebView*, the related view of every page
  void* cookieManagerHandle() const { return cookieManager_; }  // WebKitCookieManager*

 private:
  WebKitEngine();
  void start();
  void pushCookies();
  void pullCookies();
  void cookiesPushed(std::uint64_t version);

  void* context_ = nullptr;
  void* dataManager_ = nullptr;
  void* cookieManager_ = nullptr;
  void* anchor_ = nullptr;
  std::uint64_t pushedVersion_ = 0;
  bool pushing_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace kit
