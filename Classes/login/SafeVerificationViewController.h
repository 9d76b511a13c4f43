#pragma once
// The account service's risk-check page: shows the page at linkUrl and,
// when the page sends the user back to the return address (setting
// "SafeVerificationReturnUrl"), hands the returned tokens to the login
// client so that the interrupted login completes. The opener sets linkUrl
// and loginService, then shows the screen.
//
// A return address is one with the setting's scheme, host and port whose
// path is the setting's path or lies below it; a mere text prefix does not
// count, so a host that only starts with the return host is loaded as any
// other page. "action=call" asks before it dials.
//
// Made from the interface file "SafeVerificationViewController" (the web
// view) or by class name. The screen owns the client and its first
// request; the view tree owns the web view (weak here). The client reports
// on the main queue; everything runs on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loginsdk/PXLoginH5BackToAppProtocol.h"
#include "net/HttpRequest.h"
#include "ui/AlertView.h"
#include "ui/Nib.h"
#include "ui/ViewController.h"
#include "ui/WebView.h"

class PXLoginClientService;

class SafeVerificationViewController : public kit::ViewController,
                                       public kit::NibOwner,
                                       public kit::WebViewDelegate,
                                       public kit::AlertViewDelegate,
                                       public PXLoginH5BackToAppProtocol {
 public:
  static constexpr const char* kNibName = "SafeVerificationViewController";
  static constexpr const char* kReturnUrlSetting = "SafeVerificationReturnUrl";
  static constexpr int kRetryTag = 90001;
  static constexpr double kTimeout = 5;
  static constexpr const char* kTimeoutText = "请求失败，服务器响应超时";
  static constexpr const char* kRetryText = "小LO开小差了，请点击重试";
  static constexpr const char* kNoNetworkText = "当前无网络，请检查您的网络状态";
  static constexpr const char* kNoPhoneText = "您的设备不支持电话功能";

  // Registers the interface file and the class by name; idempotent.
  static void registerClass();
  static std::shared_ptr<SafeVerificationViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  SafeVerificationViewController();

  void loadView() override;
  // Loads linkUrl (no caches, 5 s) and becomes the client's h5BackToAppDelegate.
  void viewDidLoad() override;
  // The first request again (the retry placeholder's tap).
  void loadRequestAgain();

  // Whether url is the return address or below it.
  static bool isReturnAddress(const std::string& url, const std::string& returnUrl);
  // The query's pairs split at "&", each split at "=": the first part the key,
  // the second the value (no "=": no value).
  static std::vector<std::pair<std::string, std::optional<std::string>>> queryPairs(const std::string& url);

  // ---- web view
  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView, const kit::HttpRequest& request,
                                                         kit::WebViewNavigationType type) override;
  void webViewDidStartLoad(kit::WebView& webView) override;
  void webViewDidFinishLoad(kit::WebView& webView) override;
  void webView_didFailLoadWithError(kit::WebView& webView, const kit::WebError& error) override;

  // ---- client callbacks
  void onH5BackToAppSuccess() override;
  void onH5BackToAppFailed_errorMessage(std::uint8_t status, const std::optional<std::string>& errorMessage) override;
  void onH5BackToAppError(const PXLoginError& error) override;

  // The dialling question: the second button dials.
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;

  const std::optional<std::string>& linkUrl() const { return linkUrl_; }
  void setLinkUrl(std::optional<std::string> url) { linkUrl_ = std::move(url); }
  const std::shared_ptr<PXLoginClientService>& loginService() const { return loginService_; }
  void setLoginService(std::shared_ptr<PXLoginClientService> service) { loginService_ = std::move(service); }
  std::shared_ptr<kit::WebView> theWebView() const { return theWebView_.lock(); }
  void setTheWebView(const std::shared_ptr<kit::WebView>& view) { theWebView_ = view; }
  const kit::HttpRequest& request() const { return request_; }
  const std::shared_ptr<kit::AlertView>& callAlert() const { return callAlert_; }

 private:
  void handleReturn(const std::string& url);
  void askToCall(const std::string& number);
  void toast(int style, const std::optional<std::string>& message, int delay);

  std::optional<std::string> linkUrl_;
  std::shared_ptr<PXLoginClientService> loginService_;
  std::weak_ptr<kit::WebView> theWebView_;
  kit::HttpRequest request_;
  std::shared_ptr<kit::AlertView> callAlert_;
  std::string callNumber_;
};
