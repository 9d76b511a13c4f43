#pragma once
// One news article: the page at linkUrl (5 s, no caches) with the loading
// view while it loads and a tap-to-retry tip when it fails. After every
// finished load the page's text is set to 95 % and a script makes the page
// report its pictures' addresses at once ("myweb:imageClick:" and the
// addresses joined by ",") and each later tapped picture
// ("myweb1:imageClick:" and its address); a tapped picture opens the photo
// pager on it, paging through the last reported list. Neither address is
// loaded.
//
// Opened by the news type list, made from the interface file
// "NewsDetailViewController" (or by class name), given "myTitle" and
// "linkUrl" before it is pushed. The screen owns its web view and is its
// delegate. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/HttpRequest.h"
#include "ui/Nib.h"
#include "ui/ViewController.h"
#include "ui/WebView.h"

class NewsDetailViewController : public kit::ViewController, public kit::NibOwner, public kit::WebViewDelegate {
 public:
  static constexpr const char* kNibName = "NewsDetailViewController";
  static constexpr const char* kListPrefix = "myweb:imageClick:";
  static constexpr const char* kTapPrefix = "myweb1:imageClick:";
  static constexpr const char* kTextSizeScript =
      "document.getElementsByTagName('body')[0].style.webkitTextSizeAdjust= '95%'";
  static constexpr const char* kPicturesScript =
      "function getImages(){    var objs = document.getElementsByTagName(\"img\");    var imgArr = [];    "
      "for(var i=0;i<objs.length;i++){    imgArr.push(objs[i].src);    objs[i].onclick=function(){    "
      "document.location=\"myweb1:imageClick:\"+this.src;    };    };    document.location=\"myweb:imageClick:\"+imgArr;"
      "    return objs.length;    };";
  static constexpr const char* kPicturesCall = "getImages()";
  static constexpr const char* kTimeoutText = "请求失败，服务器响应超时";
  static constexpr int kRetryTag = 1000;
  static constexpr double kTimeout = 5;

  // Registers the interface file and the class by name; idempotent.
  static void registerClass();
  static std::shared_ptr<NewsDetailViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                          const std::optional<std::string>& bundle);
  NewsDetailViewController();

  void loadView() override;
  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;
  // Loads the kept request again.
  void loadRequestAgain();

  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  const std::string& myTitle() const { return myTitle_; }
  const std::string& linkUrl() const { return linkUrl_; }
  const std::shared_ptr<kit::WebView>& myWebV() const { return myWebV_; }
  const std::optional<kit::HttpRequest>& request() const { return request_; }
  // The page's picture addresses as last reported; empty until then.
  const std::vector<std::string>& imageUrls() const { return imageUrls_; }

  // ---- web view delegate
  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView, const kit::HttpRequest& request,
                                                         kit::WebViewNavigationType type) override;
  void webViewDidStartLoad(kit::WebView& webView) override;
  void webViewDidFinishLoad(kit::WebView& webView) override;
  void webView_didFailLoadWithError(kit::WebView& webView, const kit::WebError& error) override;

 private:
  void showPicture(const std::string& address);

  std::string myTitle_, linkUrl_;
  std::shared_ptr<kit::WebView> myWebV_;
  std::optional<kit::HttpRequest> request_;
  std::vector<std::string> imageUrls_;
};
