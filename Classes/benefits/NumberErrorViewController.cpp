#include "benefits/NumberErrorViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/BuildSettings.h"
#include "foundation/Bundle.h"
#include "foundation/DeviceProfile.h"
#include "foundation/PercentEncoding.h"
#include "foundation/UserDefaults.h"
#include "ui/Nib.h"

namespace {

// The parts of text between the separators, as the phone splits a text.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

kit::NibViews buildInterfaceFile(kit::Object*) {
  const auto& device = kit::DeviceProfile::current();
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, device.screenWidth(), device.screenHeight()));
  root->setBackgroundColor(kit::Color::whiteColor());
  return {root};
}

}  // namespace

void NumberErrorViewController::registerClass() {
  kit::registerNibScreen<NumberErrorViewController>("NumberErrorViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<NumberErrorViewController> NumberErrorViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<NumberErrorViewController>(nibName);
}

NumberErrorViewController::NumberErrorViewController() = default;

void NumberErrorViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void NumberErrorViewController::viewDidLoad() {
  const auto& device = kit::DeviceProfile::current();
  myWebV_ = std::make_shared<kit::WebView>(kit::Rect(0, 0, device.screenWidth(), device.screenHeight()));
  myWebV_->setDelegate(selfAs<kit::WebViewDelegate>());
  view()->addSubview(myWebV_);
  loadPage(noticeAddress(), kNoticeTimeout);
}

std::string NumberErrorViewController::noticeAddress() {
  auto base = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  return base.value_or(kit::BuildSettings::get("ServerOuterBase")) + "/notice.html";
}

void NumberErrorViewController::loadPage(const std::string& url, double timeout) {
  kit::HttpRequest request(kit::HttpMethod::Get, url);
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutSeconds = timeout;
  myWebV_->loadRequest(request);
}

void NumberErrorViewController::backToLoginVC() { dismissViewControllerAnimated_completion(true); }

std::optional<bool> NumberErrorViewController::bridgeCommandCloses(const std::string& url) {
  // An address whose escapes do not decode is no command (it loads as it is).
  auto decoded = kit::percentDecode(url);
  if (!decoded) return std::nullopt;
  const auto parts = split(*decoded, "://");
  if (parts.front() != kBridgeScheme) return std::nullopt;
  if (parts.size() < 2) return false;
  const auto command = split(parts[1], ":/");
  return command.size() == 2 && command[0] == kCloseCommand;
}

bool NumberErrorViewController::webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView,
                                                                                  const kit::HttpRequest& request,
                                                                                  kit::WebViewNavigationType) {
  auto closes = bridgeCommandCloses(request.url);
  if (!closes) return true;
  if (*closes) {
    std::weak_ptr<kit::WebView> web = myWebV_;
    dismissViewControllerAnimated_completion(true, [web] {
      if (auto view = web.lock()) view->stopLoading();
    });
  }
  return false;
}

void NumberErrorViewController::webViewDidStartLoad(kit::WebView&) {
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
}

void NumberErrorViewController::webViewDidFinishLoad(kit::WebView&) {
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

void NumberErrorViewController::webView_didFailLoadWithError(kit::WebView&, const kit::WebError& error) {
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  // A load we stopped ourselves is no failure of the page; the resource page gets one try.
  if (error.code == kit::WebError::kCancelled || showingFallback_) return;
  showingFallback_ = true;
  auto path = kit::Bundle::mainBundle().pathForResource_ofType("error", "html");
  if (!path) return;
  loadPage("file://" + *path, kFallbackTimeout);
}
