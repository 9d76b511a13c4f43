#pragma once
// The number-error page the sign-in screen presents when the SMS went to a
// wrong phone number: the server's notice page "<serverWai>/notice.html"
// over the whole screen (5 s, no caches), the resource page "error.html"
// in its place when it does not load (3 s), and the window's loading view
// while a page loads. The page closes itself with the link
// "objc://backToLoginVC::/" (any argument may follow the last "/").
//
// Made from the interface file "NumberErrorViewController"
// (initWithNibName_bundle, or by class name). The screen owns its web view
// and is the web view's delegate. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/Nib.h"
#include "ui/ViewController.h"
#include "ui/WebView.h"

class NumberErrorViewController : public kit::ViewController, public kit::NibOwner, public kit::WebViewDelegate {
 public:
  static constexpr const char* kNibName = "NumberErrorViewController";
  static constexpr const char* kNoticeFormat = "%@/notice.html";
  static constexpr const char* kFallbackPage = "error.html";
  static constexpr const char* kBridgeScheme = "objc";
  static constexpr const char* kCloseCommand = "backToLoginVC:";
  static constexpr double kNoticeTimeout = 5;
  static constexpr double kFallbackTimeout = 3;

  // Registers the interface file and the class by name; idempotent.
  static void registerClass();
  static std::shared_ptr<NumberErrorViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                           const std::optional<std::string>& bundle);
  NumberErrorViewController();

  void loadView() override;
  // Makes the full-screen web view and asks for the notice page.
  void viewDidLoad() override;
  // Dismisses the page, animated.
  void backToLoginVC();

  // The notice page's address: "serverWai", else the build's outer address.
  static std::string noticeAddress();
  // The close command in a navigation address, after its percent escapes
  // are replaced: nullopt when the address is not a bridge command, else
  // whether it is the close command.
  static std::optional<bool> bridgeCommandCloses(const std::string& url);

  // ---- web view delegate
  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView, const kit::HttpRequest& request,
                                                         kit::WebViewNavigationType type) override;
  void webViewDidStartLoad(kit::WebView& webView) override;
  void webViewDidFinishLoad(kit::WebView& webView) override;
  void webView_didFailLoadWithError(kit::WebView& webView, const kit::WebError& error) override;

  const std::shared_ptr<kit::WebView>& myWebV() const { return myWebV_; }

 private:
  void loadPage(const std::string& url, double timeout);

  std::shared_ptr<kit::WebView> myWebV_;
  bool showingFallback_ = false;
};
