#include "approvals/BacklogViewController.h"

#include <mutex>

#include "core/DesEncryption.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOSynRequest.h"
#include "core/MD5Encryption.h"
#include "core/UTF8Transcoding.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// The path of an address: from the first "/" after the host to "?" or "#".
std::string pathOf(const std::string& address) {
  const auto scheme = address.find("://");
  const auto start = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (start == std::string::npos) return {};
  const auto end = address.find_first_of("?#", start);
  return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

void BacklogViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "BacklogViewController", [](const std::string& initializer, const kit::Array& args) -> std::shared_ptr<kit::Object> {
          if (initializer == "init") return initWithNibName_bundle(std::nullopt, std::nullopt);
          if (initializer != "initWithNibName:bundle:") return nullptr;
          return initWithNibName_bundle(args.empty() ? std::nullopt : args[0].stringOrNil(), std::nullopt);
        });
  });
}

std::shared_ptr<BacklogViewController> BacklogViewController::initWithNibName_bundle(const std::optional<std::string>&,
                                                                                   const std::optional<std::string>&) {
  return std::make_shared<BacklogViewController>();
}

BacklogViewController::BacklogViewController() = default;

void BacklogViewController::viewDidLoad() {
  FatherViewController::viewDidLoad();
  setTitle(std::string("待办"));
  std::weak_ptr<BacklogViewController> weak = selfAs<BacklogViewController>();
  filterButton_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  filterButton_->setFrame({10, 30, 50, 30});
  filterButton_->setTitle_forState(std::string("筛选"), kit::ControlStateNormal);
  filterButton_->titleLabel()->setFont(kit::Font::systemFontOfSize(17));
  filterButton_->setContentHorizontalAlignment(kit::ControlContentHorizontalAlignment::Right);
  filterButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control&) {
        if (auto self = weak.lock()) self->shaixuanAction();
      },
      kit::ControlEventTouchUpInside);
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithCustomView(filterButton_));
  navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("na_fanhui.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto self = weak.lock()) self->popAction();
      }));
  const kit::Rect bounds = view()->bounds();
  const double shortfall = kit::Screen::bounds().height() == 480 ? 139 : 49;
  webView_ = kit::View::make<kit::WebView>(kit::Rect(0, 0, 320, std::max(0.0, bounds.height() - shortfall)));
  webView_->setAutoresizingMask(kit::AutoresizingFlexibleWidth);
  webView_->setDelegate(std::weak_ptr<kit::WebViewDelegate>(selfAs<BacklogViewController>()));
  view()->addSubview(webView_);
}

void BacklogViewController::viewWillAppear(bool animated) {
  FatherViewController::viewWillAppear(animated);
  if (auto address = getH5UrlwithHtml5()) {
    kit::HttpRequest request(kit::HttpMethod::Get, *address);
    request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
    request.timeoutSeconds = 10;
    webView_->loadRequest(request);
  }
}

void BacklogViewController::viewWillDisappear(bool animated) {
  FatherViewController::viewWillDisappear(animated);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
}

std::optional<std::string> BacklogViewController::getH5UrlwithHtml5() {
  const std::string base = MesgBoxRequestHelper::outerBaseUrl();
  const kit::Value reply = KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(kit::Value::dictionary(
      {{"baseUrl", kit::Value(base)}, {"messageName", kit::Value("getRandomToken")}}));
  const auto token = reply.isDictionary() && reply["content"].isDictionary()
                         ? KTLONetworkUtilityHelper::textOf(reply["content"]["randomToken"])
                         : std::nullopt;
  if (!reply.isDictionary() || reply["errorCode"].isNil() || kit::intOf(reply["errorCode"]) != 0 || !token) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string(kTokenFailedText), view(), 3);
    return std::nullopt;
  }
  tokenStr_ = *token;
  const std::string user = defaults().stringForKey("userName").value_or("");
  auto skin = defaults().stringForKey("skinType1");
  const std::string plain = "userName=" + user + "&skin=" + (skin && !skin->empty() ? *skin : "0") + "&token=" + tokenStr_;
  const std::string checksum = MD5Encryption::strWithMD5(plain).value_or("");
  const std::string encrypt = DesEncryption::encryptUseDES_key(plain, defaults().stringForKey("randomNum").value_or(""))
                                  .value_or("");
  return base + "/kloMobile/todoIndex?encrypt=" + UTF8Transcoding::urlEncodeUsingEncoding(encrypt) +
         "&checksum=" + UTF8Transcoding::urlEncodeUsingEncoding(checksum) +
         // A name may hold characters an address cannot carry as they are.
         "&userName=" + UTF8Transcoding::urlEncodeUsingEncoding(user) +
         "&equipNo=" + defaults().stringForKey("openUDIDStr").value_or("");
}

void BacklogViewController::shaixuanAction() { webView_->stringByEvaluatingJavaScriptFromString("jBtnFilter();"); }

void BacklogViewController::popAction() {
  auto pop = [this] {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
  };
  if (urlPathArray_.empty() || urlPathArray_.back().find("todoIndex") != std::string::npos || !webView_->canGoBack()) {
    pop();
    return;
  }
  webView_->goBack();
  urlPathArray_.pop_back();
  while (!urlPathArray_.empty()) {
    urlPathArray_.pop_back();
    webView_->goBack();
  }
}

bool BacklogViewController::webView_shouldStartLoadWithRequest_navigationType(kit::WebView&,
                                                                              const kit::HttpRequest& request,
                                                                              kit::WebViewNavigationType) {
  const std::string address = UTF8Transcoding::decodeString(request.url).value_or(request.url);
  const auto parts = kit::split(address, "://");
  if (!parts.empty() && parts.front() == "objc") {
    const std::string rest = address.substr(std::string("objc://").size());
    const auto pieces = kit::split(rest, ":/");
    if (pieces.size() != 2) return false;
    const std::string& command = pieces.front();
    if (command == "hiddenShaiXuanBtn:" || command == "hiddenShaiXuanBtn") {
      filterButton_->setHidden(true);
      setTitle(std::string("待办详情"));
    } else if (command == "showShaiXuanBtn:" || command == "showShaiXuanBtn") {
      filterButton_->setHidden(false);
      setTitle(std::string("待办"));
    } else if (command == "hiddenNewShaiXuanBtn:" || command == "hiddenNewShaiXuanBtn") {
      filterButton_->setHidden(true);
      setTitle(std::string("待办"));
    }
    return false;
  }
  urlPathArray_.push_back(pathOf(request.url));
  return true;
}

void BacklogViewController::webViewDidStartLoad(kit::WebView&) { KTLOBaseUtilityHelper::showLoadingOnSuperview(view()); }

void BacklogViewController::endLoading() {
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

void BacklogViewController::webViewDidFinishLoad(kit::WebView&) { endLoading(); }
void BacklogViewController::webView_didFailLoadWithError(kit::WebView&, const kit::WebError&) { endLoading(); }
