/*
 * Shows what a scanned code holds. viewDidLoad builds the web view, the back button and a hidden
 * text view, then loads urlStr_ or shows it as text. The text must be set before the view loads,
 * since the choice is made there once. After that the web view's delegate calls steer the screen:
 * a start hides the text and shows the loading sign, a finish removes the sign, a failure removes
 * it and brings the text up.
 */
#include "webapps/ScanDetailViewController.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Strings.h"
#include "shell/warningColumn.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TextView.h"
#include "ui/Window.h"

void ScanDetailViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "ScanDetailViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init") return nullptr;
          return make<ScanDetailViewController>();
        });
  });
}

ScanDetailViewController::ScanDetailViewController() = default;

bool ScanDetailViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "urlStr") {
    setUrlStr(KTLONetworkUtilityHelper::textOf(value));
    return true;
  }
  return ViewController::setValue_forKey(value, key);
}

bool ScanDetailViewController::isWebAddress(const std::string& text) {
  const std::string lower = kit::lowercase(text);
  return (kit::hasPrefix(lower, "http://") && lower.size() > 7) || (kit::hasPrefix(lower, "https://") && lower.size() > 8);
}

void ScanDetailViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const double w = kit::Screen::bounds().width();
  // The view lies below the bar already: the page fills it.
  mywebview_ = std::make_shared<kit::WebView>(kit::Rect(0, 0, w, view()->bounds().height()));
  mywebview_->setDelegate(selfAs<kit::WebViewDelegate>());
  view()->addSubview(mywebview_);

  // Held weakly because the button belongs to the screen's own navigation item; a shared pointer
  // in its action would form a cycle and keep the screen alive.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed(kBackPicture), kit::BarButtonItemStyle::Done, [weak](kit::BarButtonItem&) {
        if (auto self = std::static_pointer_cast<ScanDetailViewController>(weak.lock())) self->back();
      }));

  // Added after the web view, so it lies over the page when shown. With 10 points left on each
  // side, a screen 320 wide gives a text 300 wide.
  textView_ = std::make_shared<kit::TextView>(kit::Rect(10, 100, w - 20, 200));
  textView_->setEditable(false);
  textView_->setHidden(true);
  view()->addSubview(textView_);

  // Other schemes (javascript:, file:, the bridge's objc:) are never loaded
  // from a scanned code; their text is shown as it stands.
  const std::string text = urlStr_.value_or("");
  if (!isWebAddress(text)) {
    showText();
    return;
  }
  kit::HttpRequest request(kit::HttpMethod::Get, text);
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutSeconds = kLoadTimeout;
  mywebview_->loadRequest(request);
}

bool ScanDetailViewController::webView_shouldStartLoadWithRequest_navigationType(kit::WebView&,
                                                                               const kit::HttpRequest& request,
                                                                               kit::WebViewNavigationType) {
  // The page may move on to other web pages, never to another scheme.
  return isWebAddress(request.url) || request.url == "about:blank";
}

void ScanDetailViewController::webViewDidStartLoad(kit::WebView&) {
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  if (textView_) textView_->setHidden(true);
}

void ScanDetailViewController::webViewDidFinishLoad(kit::WebView&) { hideLoading(); }

void ScanDetailViewController::webView_didFailLoadWithError(kit::WebView&, const kit::WebError&) {
  hideLoading();
  showText();
}

void ScanDetailViewController::hideLoading() {
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

// Shows the scanned text, not the address the page has reached: when a link followed later fails,
// the text that appears is still that of the code.
void ScanDetailViewController::showText() {
  if (!textView_) return;
  textView_->setText(urlStr_);
  textView_->setHidden(false);
}

// Goes past the scanner that pushed this page, so the camera does not start again on the way back.
void ScanDetailViewController::back() {
  if (auto* n = navigationController()) n->popToRootViewControllerAnimated(true);
}
