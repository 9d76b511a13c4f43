/*
 * Sets up a web container with its own web view and loads pages into it. viewDidLoad builds the
 * bar items and web view, calls getInnerNet and loads the bundled waiting page;
 * loadPlatformHtml5WithUrlStr_cookieInfo later replaces that page with the real one. The remaining
 * overrides adjust the loading views, panels and navigation bar around the steps inherited from
 * PlatformForH5ViewController.
 */
#include "webapps/KLONativeHeadH5ViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/Bundle.h"
#include "foundation/ClassRegistry.h"
#include "foundation/PercentEncoding.h"
#include "shell/warningColumn.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

void KLONativeHeadH5ViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Registers the base container as well, so registering this class alone is enough for both.
    PlatformForH5ViewController::registerClass();
    kit::ClassRegistry::shared().registerClass(
        "KLONativeHeadH5ViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer == "init" || initializer == "initWithNibName:bundle:")
            return std::make_shared<KLONativeHeadH5ViewController>();
          return nullptr;
        });
  });
}

KLONativeHeadH5ViewController::KLONativeHeadH5ViewController() = default;

// Calls the kit class by name, passing over any loadView of PlatformForH5ViewController.
void KLONativeHeadH5ViewController::loadView() { kit::ViewController::loadView(); }

void KLONativeHeadH5ViewController::viewDidLoad() {
  // Skips the platform container's viewDidLoad in the same way, so the back item, web view and
  // share item have to be made in this method.
  kit::ViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  navigationItem()->setHidesBackButton(true);
  backItem_ = barItem("icon-back.png", &PlatformForH5ViewController::back);
  navigationItem()->setLeftBarButtonItem(backItem_);
  const kit::Rect screen = kit::Screen::bounds();
  // The height leaves out 64 points: a screen 568 high gets a web view 504 high.
  webView_ = std::make_shared<kit::WebView>(kit::Rect(0, 0, screen.width(), screen.height() - 64));
  webView_->setDelegate(selfAs<kit::WebViewDelegate>());
  view()->addSubview(webView_);
  webView_->setScalesPageToFit(true);
  jsAvailable_ = false;
  // Called after webView_ is set, because containerWebView answers null until then.
  getInnerNet();
  webView_->setDataDetectorTypes(kDataDetectorsAll);
  if (auto path = kit::Bundle::mainBundle().pathForResource_ofType("loading", "html")) {
    // The path is encoded because it may hold characters a URL cannot, such as a space, which
    // becomes "%20". Without the bundled page this step is skipped and the setup goes on.
    kit::HttpRequest request(kit::HttpMethod::Get, "file://" + kit::percentEncode(*path, kit::PercentSet::URLLegal));
    request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
    request.timeoutSeconds = kScannedPageTimeout;
    webView_->loadRequest(request);
  }
  shareItem_ = barItem("share.png", &PlatformForH5ViewController::share);
  navigationItem()->setRightBarButtonItem(shareItem_);
}

void KLONativeHeadH5ViewController::viewWillAppear(bool animated) {
  PlatformForH5ViewController::viewWillAppear(animated);
  // Follows the base call so that hidden is the last state asked for here.
  if (auto* n = nav()) n->setNavigationBarHidden_animated(true, animated);
}

// Goes through the same helper and view as the loading indicator that
// loadPlatformHtml5WithUrlStr_cookieInfo puts up.
void KLONativeHeadH5ViewController::endProbeLoading() { KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view()); }

void KLONativeHeadH5ViewController::handOverFailedToastFirst() { warningColumn::dissMissHUDFromPlace(view()); }

void KLONativeHeadH5ViewController::loadPlatformHtml5WithUrlStr_cookieInfo(const std::string& url,
                                                                          const kit::Value& content) {
  kit::HttpRequest request(kit::HttpMethod::Get, url);
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutSeconds = kPageTimeout;
  // An entry that is missing or not text sets no cookie. All cookies are set before loadRequest,
  // so that the page's first request can already carry them.
  for (const char* key : {"cookieInfo1", "cookieInfo2"})
    if (content[key].isString()) setHandOverCookie(content[key].asString(), content);
  setHandOverCookie(versionCookieText(), content);
  webView_->loadRequest(request);
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
}

void KLONativeHeadH5ViewController::removeErrorBoard() {
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kErrorBoardTag, view());
  // The bar is hidden again at once, without animation, since the page brings its own header.
  if (auto* n = nav()) n->setNavigationBarHidden_animated(true, false);
}
