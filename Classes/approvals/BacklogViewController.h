#pragma once
// The to-do list as the server's page "todoIndex" in a web view, under a
// native bar whose title and "筛选" button the page sets through "objc"
// addresses ("hiddenShaiXuanBtn:", "showShaiXuanBtn:",
// "hiddenNewShaiXuanBtn:"); the button runs the page's "jBtnFilter();".
// Every appearance fetches a token and loads the page afresh. Back walks
// the page history to its start or leaves on the index page.
//
// Opened by a home grid item that names the class. Main thread only; the
// token step blocks it until its reply or time-out.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/FatherViewController.h"
#include "ui/WebView.h"

namespace kit {
class Button;
}

class BacklogViewController : public FatherViewController, public kit::WebViewDelegate {
 public:
  static constexpr const char* kTokenFailedText = "请求失败，服务器响应超时";

  static void registerClass();
  static std::shared_ptr<BacklogViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                      const std::optional<std::string>& bundle);
  BacklogViewController();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // The page's address, or none when the token step failed.
  std::optional<std::string> getH5UrlwithHtml5();
  void shaixuanAction();
  void popAction();

  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView, const kit::HttpRequest& request,
                                                         kit::WebViewNavigationType type) override;
  void webViewDidStartLoad(kit::WebView& webView) override;
  void webViewDidFinishLoad(kit::WebView& webView) override;
  void webView_didFailLoadWithError(kit::WebView& webView, const kit::WebError& error) override;

  const std::shared_ptr<kit::WebView>& mywebview() const { return webView_; }
  const std::string& tokenStr() const { return tokenStr_; }
  const std::vector<std::string>& urlPathArray() const { return urlPathArray_; }
  const std::shared_ptr<kit::Button>& filterButton() const { return filterButton_; }

 private:
  void endLoading();

  std::shared_ptr<kit::WebView> webView_;
  std::string tokenStr_;
  std::vector<std::string> urlPathArray_;
  std::shared_ptr<kit::Button> filterButton_;
};
