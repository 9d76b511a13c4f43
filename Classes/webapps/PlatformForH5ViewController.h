#pragma once
// The web-application container: asks the server by the application's
// identifier for the page address, the cookies that carry the login into
// the page and two display flags ("kloAskInfoTransfer", after the inner-
// network probe), decides whether the page is trusted, puts the cookies in
// the shared cookie store, loads the page and serves its bridge commands
// ("objc://name::/argument", see H5BridgeAddress).
//
// A page is trusted when the hand-over proves it (cookieInfo3 decrypts to
// the value in cookieInfo2) and only while the container stays on the
// origin of the handed-over address: a page reached elsewhere from a
// trusted one gets neither the trusted commands nor the user name.
//
// Opened by the home grid (type 2), a tapped push of type "99" and the
// message centre, each giving the application's identifier with setAppId.
// Made from the interface file "PlatformForH5ViewController" (the web view,
// held weakly) or by class name. The request blocks hold the container
// until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ThirdFrame/KTLOShare/ShareViewDelegate.h"
#include "foundation/Value.h"
#include "ui/MessageComposer.h"
#include "ui/Nib.h"
#include "ui/ViewController.h"
#include "ui/WebView.h"

namespace kit {
class AlertView;
class BarButtonItem;
}  // namespace kit
class KTLOBaseRequest;
class ShareView;

class PlatformForH5ViewController : public kit::ViewController,
                                    public kit::NibOwner,
                                    public kit::WebViewDelegate,
                                    public ShareViewDelegate,
                                    public kit::MessageComposeViewControllerDelegate {
 public:
  static constexpr const char* kNibName = "PlatformForH5ViewController";
  static constexpr const char* kProbeMessage = "isInnerServer";
  static constexpr const char* kHandOverMessage = "kloAskInfoTransfer";
  static constexpr const char* kLoadingPage = "loading.html";
  static constexpr int kErrorBoardTag = 1001;
  static constexpr int kDataDetectorsAll = 7;
  static constexpr double kPageTimeout = 10;
  static constexpr double kScannedPageTimeout = 3;
  static constexpr const char* kCodedError = "小LO开小差了，请稍后再试.\n（错误码：%@）";
  static constexpr const char* kNoNetwork = "当前无网络，请检查您的网络状态";
  static constexpr const char* kProbeTimeout = "请求失败，服务器响应超时,错误码:1305";
  static constexpr const char* kRetryTip = "小LO开小差了，请点击重试";
  static constexpr const char* kShareContent = "岚迅LO-轻松办公·快乐生活";
  static constexpr const char* kAppPicture = "ios-120x120.png";
  static constexpr const char* kShareLimited = "分享功能受限[112]";
  static constexpr const char* kNoSMS = "本设备好像不能发送短信哦~";
  static constexpr const char* kShared = "分享成功";
  static constexpr const char* kUserNameScript = "function getUsername(){ return '%@'; }";

  // Registers the interface file, the class by name and the bridge's scheme.
  static void registerClass();
  static std::shared_ptr<PlatformForH5ViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                            const std::optional<std::string>& bundle);
  PlatformForH5ViewController();

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // "appId" and "scannerStr" for openers that hold the screen by class name.
  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  kit::Value valueForKey(const std::string& key) const override;

  // ---- state
  const std::optional<std::string>& appId() const { return appId_; }
  void setAppId(std::optional<std::string> appId) { appId_ = std::move(appId); }
  const std::optional<std::string>& scannerStr() const { return scannerStr_; }
  void setScannerStr(std::optional<std::string> text) { scannerStr_ = std::move(text); }
  bool jsAvailable() const { return jsAvailable_; }
  bool isNtiveBar() const { return isNtiveBar_; }
  std::shared_ptr<kit::WebView> platformWebView() const { return platformWebView_.lock(); }
  void setPlatformWebView(const std::shared_ptr<kit::WebView>& web) { platformWebView_ = web; }
  const std::shared_ptr<kit::BarButtonItem>& back() const { return backItem_; }
  const std::shared_ptr<kit::BarButtonItem>& close() const { return closeItem_; }
  const std::shared_ptr<kit::BarButtonItem>& share() const { return shareItem_; }
  // The share panel opened last and the alert of a scanned text (null before).
  std::shared_ptr<ShareView> sharePanel() const { return sharePanel_.lock(); }
  const std::shared_ptr<kit::AlertView>& scanAlert() const { return scanAlert_; }

  // ---- the sequence
  void getInnerNet();
  void getH5UrlwithHtml5AppId_inner(const std::optional<std::string>& appId, const std::string& isInner);
  void deleteNoUseCookies();
  virtual void loadPlatformHtml5WithUrlStr_cookieInfo(const std::string& url, const kit::Value& content);
  void nativeNaBar(bool shown);
  void createErrorBoard();
  virtual void removeErrorBoard();
  static bool matchUrlWithUrl(const std::string& text);
  // Whether the decrypted proof matches the cookie it proves (the trust check).
  static bool trustOf(const kit::Value& content);

  // ---- bar actions and bridge commands
  void back(kit::BarButtonItem* sender);
  void close(kit::BarButtonItem* sender);
  void share(kit::BarButtonItem* sender);
  void backToHomePage();
  void openScannerOfH5Platform();
  void shareshow();
  void shareHinden();
  void shareTitle_url_image_content(const std::string& title, const std::string& url, const std::string& image,
                                    const std::string& content);
  void returnErp();
  // The user-name script for a name: quote, backslash and line breaks escaped.
  static std::string userNameScript(const std::string& name);

  // ---- web view
  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView, const kit::HttpRequest& request,
                                                         kit::WebViewNavigationType type) override;
  void webViewDidStartLoad(kit::WebView& webView) override;
  void webViewDidFinishLoad(kit::WebView& webView) override;
  void webView_didFailLoadWithError(kit::WebView& webView, const kit::WebError& error) override;

  // ---- share panel and composer
  void shareWithSMS_url(const std::optional<std::string>& title, const std::optional<std::string>& url) override;
  void openMessageTitle_url(const std::optional<std::string>& title, const std::optional<std::string>& url);
  void messageWithTitle_url(const std::optional<std::string>& title, const std::optional<std::string>& url);
  void messageComposeViewController_didFinishWithResult(kit::MessageComposeViewController& controller,
                                                        kit::MessageComposeResult result) override;

 protected:
  // What the containers do apart, with the portrait one's behaviour.
  virtual std::shared_ptr<kit::WebView> containerWebView() const { return platformWebView(); }
  virtual void showProbeLoading();
  virtual void endProbeLoading();
  virtual void handOverSucceeded(const kit::Value& content);
  virtual void handOverFailedToastFirst() {}
  // Runs the command of a bridge address's pieces (name first).
  virtual void runCommand(kit::WebView& webView, const std::vector<std::string>& pieces);
  virtual void pageFinished(kit::WebView& webView, bool isLoadingPage);
  // The portrait container serves every command and shares the page; the
  // others only leave and scan, and open an empty share panel.
  virtual bool servesWholeBridge() const { return true; }
  virtual bool titlesFromPage() const { return true; }
  // The cookie put in the store for a text "name=value" of the hand-over.
  void setHandOverCookie(const std::string& text, const kit::Value& content);
  std::string versionCookieText() const;
  bool pageIsTrusted();
  void makeBarItems();
  std::shared_ptr<kit::BarButtonItem> barItem(const char* picture, void (PlatformForH5ViewController::*action)(kit::BarButtonItem*));
  void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place, int seconds);
  static std::string codedText(const char* code);
  static bool isLoadingPage(const std::string& url);
  kit::NavigationController* nav() const;

  bool jsAvailable_ = false;
  bool isNtiveBar_ = true;
  std::optional<std::string> appId_;
  std::optional<std::string> scannerStr_;
  std::weak_ptr<kit::WebView> platformWebView_;
  std::shared_ptr<kit::BarButtonItem> backItem_, closeItem_, shareItem_;
  // The origin (scheme, host and port) of the handed-over address; trust
  // holds only there.
  std::string trustedOrigin_;
  std::weak_ptr<ShareView> sharePanel_;
  std::shared_ptr<kit::AlertView> scanAlert_;

 private:
  void probeReplied(const kit::Value& reply);
  void handOverReplied(const kit::Value& reply);
  void handOverFailed(const std::shared_ptr<KTLOBaseRequest>& request);
};
