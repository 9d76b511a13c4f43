#pragma once
// A web-application container whose page draws its own header: it makes
// its own web view, shows the bundled "loading.html" at once, and hides the
// navigation bar while its page shows (the bar comes back with the error
// board, so the user can leave). It runs the probe, hand-over, trust check
// and bridge as the landscape container does, but sets exactly three
// cookies (cookieInfo1, cookieInfo2, then the version cookie) and reads no
// display flags. Made by class name.
#include <memory>

#include "webapps/PlatformForH5ViewController.h"

class KLONativeHeadH5ViewController : public PlatformForH5ViewController {
 public:
  static void registerClass();
  KLONativeHeadH5ViewController();

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  const std::shared_ptr<kit::WebView>& webView() const { return webView_; }

  void loadPlatformHtml5WithUrlStr_cookieInfo(const std::string& url, const kit::Value& content) override;
  void removeErrorBoard() override;

 protected:
  std::shared_ptr<kit::WebView> containerWebView() const override { return webView_; }
  bool servesWholeBridge() const override { return false; }
  bool titlesFromPage() const override { return false; }
  void showProbeLoading() override {}
  void endProbeLoading() override;
  void handOverSucceeded(const kit::Value&) override {}
  void handOverFailedToastFirst() override;

 private:
  std::shared_ptr<kit::WebView> webView_;
};
