#pragma once
// The page of a scanned address that is not the service's own: a plain web
// view with no bridge, no trust and no user name. Only http and https
// addresses are loaded; any other text (another scheme, plain words) is
// shown in the text view, as when the page does not load. Back returns to
// the root screen.
#include <memory>
#include <optional>
#include <string>

#include "ui/ViewController.h"
#include "ui/WebView.h"

namespace kit {
class TextView;
}  // namespace kit

class ScanDetailViewController : public kit::ViewController, public kit::WebViewDelegate {
 public:
  static constexpr const char* kBackPicture = "na_fanhui.png";
  static constexpr double kLoadTimeout = 10;

  static void registerClass();
  ScanDetailViewController();

  void viewDidLoad() override;
  bool setValue_forKey(const kit::Value& value, const std::string& key) override;

  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView, const kit::HttpRequest& request,
                                                         kit::WebViewNavigationType type) override;
  void webViewDidStartLoad(kit::WebView& webView) override;
  void webViewDidFinishLoad(kit::WebView& webView) override;
  void webView_didFailLoadWithError(kit::WebView& webView, const kit::WebError& error) override;

  const std::optional<std::string>& urlStr() const { return urlStr_; }
  void setUrlStr(std::optional<std::string> text) { urlStr_ = std::move(text); }
  const std::shared_ptr<kit::WebView>& mywebview() const { return mywebview_; }
  const std::shared_ptr<kit::TextView>& textView() const { return textView_; }

  // Whether the text is an address a plain page may load (http or https).
  static bool isWebAddress(const std::string& text);

 private:
  void back();
  void hideLoading();
  void showText();

  std::optional<std::string> urlStr_;
  std::shared_ptr<kit::WebView> mywebview_;
  std::shared_ptr<kit::TextView> textView_;
};
