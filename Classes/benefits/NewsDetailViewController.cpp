#include "benefits/NewsDetailViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "shell/CheckNetwork.h"
#include "shell/ZuViewController.h"
#include "shell/warningColumn.h"

namespace {

kit::NibViews buildInterfaceFile(kit::Object*) {
  const auto& device = kit::DeviceProfile::current();
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, device.screenWidth(), device.screenHeight()));
  root->setBackgroundColor(kit::Color::whiteColor());
  return {root};
}

// The text split at every separator, empty pieces kept (so "" is one empty piece).
std::vector<std::string> piecesOf(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

void NewsDetailViewController::registerClass() {
  kit::registerNibScreen<NewsDetailViewController>("NewsDetailViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<NewsDetailViewController> NewsDetailViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<NewsDetailViewController>(nibName);
}

NewsDetailViewController::NewsDetailViewController() = default;

bool NewsDetailViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "myTitle") {
    myTitle_ = KTLONetworkUtilityHelper::textOf(value).value_or("");
    return true;
  }
  if (key == "linkUrl") {
    linkUrl_ = KTLONetworkUtilityHelper::textOf(value).value_or("");
    return true;
  }
  return ViewController::setValue_forKey(value, key);
}

void NewsDetailViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void NewsDetailViewController::viewDidLoad() {
  setTitle(myTitle_);
  const auto& device = kit::DeviceProfile::current();
  const double width = device.screenWidth();
  const double height = device.screenHeight() == 480 ? view()->bounds().height() - 151 : device.screenHeight() - 64;
  myWebV_ = std::make_shared<kit::WebView>(kit::Rect(0, 0, width, height));
  myWebV_->setDelegate(selfAs<kit::WebViewDelegate>());
  myWebV_->setDataDetectorTypes(0);
  view()->addSubview(myWebV_);
  kit::HttpRequest request(kit::HttpMethod::Get, linkUrl_);
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutSeconds = kTimeout;
  request_ = request;
  myWebV_->loadRequest(request);
}

void NewsDetailViewController::viewWillDisappear(bool) {
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

void NewsDetailViewController::loadRequestAgain() {
  if (request_) myWebV_->loadRequest(*request_);
}

bool NewsDetailViewController::webView_shouldStartLoadWithRequest_navigationType(kit::WebView&,
                                                                                 const kit::HttpRequest& request,
                                                                                 kit::WebViewNavigationType) {
  const std::string& url = request.url;
  if (kit::hasPrefix(url, kListPrefix)) {
    imageUrls_ = piecesOf(url.substr(std::string(kListPrefix).size()), ',');
    return false;
  }
  if (kit::hasPrefix(url, kTapPrefix)) {
    showPicture(url.substr(std::string(kTapPrefix).size()));
    return false;
  }
  return true;
}

void NewsDetailViewController::showPicture(const std::string& address) {
  auto pager = make<ZuViewController>();
  pager->setImageURL(address);
  kit::Array all;
  for (const auto& entry : imageUrls_) all.push_back(kit::Value(entry));
  pager->setImagesUrlArray(kit::Value(std::move(all)));
  presentViewController_animated_completion(pager, true);
}

void NewsDetailViewController::webViewDidStartLoad(kit::WebView&) { KTLOBaseUtilityHelper::showLoadingOnSuperview(view()); }

void NewsDetailViewController::webViewDidFinishLoad(kit::WebView& webView) {
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kRetryTag, view());
  webView.stringByEvaluatingJavaScriptFromString(kTextSizeScript);
  webView.stringByEvaluatingJavaScriptFromString(kPicturesScript);
  webView.stringByEvaluatingJavaScriptFromString(kPicturesCall);
}

void NewsDetailViewController::webView_didFailLoadWithError(kit::WebView&, const kit::WebError& error) {
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  // A load ended by the next one (a retry, a followed link) did not fail.
  if (error.code == kit::WebError::kCancelled) return;
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string(kTimeoutText), view(), 3);
  const std::string tip =
      CheckNetwork::chexkNetwork() == 0 ? "当前无网络，请检查您的网络状态" : "小LO开小差了，请点击重试";
  std::weak_ptr<NewsDetailViewController> weak = selfAs<NewsDetailViewController>();
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      tip,
      [weak](const std::shared_ptr<kit::View>&) {
        if (auto self = weak.lock()) self->loadRequestAgain();
      },
      kRetryTag, view());
}
