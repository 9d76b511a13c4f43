/*
 * Shows an advert's page in a web view and steers its navigation bar, sharing and closing.
 * viewDidLoad builds the bar items and starts the load; from then on the web view's callbacks
 * choose the status bar style, hold back the page's "objc" calls and clear the loading notices.
 * adType_ decides how closeAction leaves: type 1 dismisses the controller, any other type takes
 * the views off the window by hand. shareAction opens a panel that calls back into
 * shareWithSMS_url, and the composer shown there reports to this page as its delegate.
 */
#include "shell/KLOADDetailViewController.h"

#include "ThirdFrame/KTLOShare/ShareView.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/Bundle.h"
#include "foundation/TextForms.h"
#include "net/RemoteImageCache.h"
#include "shell/AppDelegate.h"
#include "shell/KLOADDataModel.h"
#include "shell/KLOADLaunchPageView.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"
#include "ui/Window.h"

namespace {

constexpr const char* kBundleLoadingPage = "loading.html";

// Reads one field through a pointer to member; a page without a record sees every field as absent.
std::optional<std::string> field(const std::shared_ptr<KLOADDataModel>& data,
                                 std::optional<std::string> KLOADDataModel::*member) {
  return data ? (*data).*member : std::nullopt;
}

bool isBundleLoadingPage(const std::string& url) {
  // 12 is the length of "loading.html". The size test must come first: for an 11-character text
  // the subtraction would wrap round to npos, which is also what rfind returns when it finds
  // nothing, and the text would match. The last test asks that the text begin with "file:".
  return url.size() >= 12 && url.rfind(kBundleLoadingPage) == url.size() - 12 && url.rfind("file:", 0) == 0;
}

}  // namespace

std::shared_ptr<KLOADDetailViewController> KLOADDetailViewController::initWithDataModel_adType(
    std::shared_ptr<KLOADDataModel> data, long type) {
  auto page = std::make_shared<KLOADDetailViewController>();
  page->ADData_ = std::move(data);
  page->adType_ = type;
  return page;
}

std::shared_ptr<kit::BarButtonItem> KLOADDetailViewController::barItem(const char* picture,
                                                                       void (KLOADDetailViewController::*action)()) {
  // The page owns its bar items, so a strong reference in their action would form a cycle and the
  // page would never be freed. It also means that the page must already be held by a shared_ptr,
  // as it is by viewDidLoad.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  auto item = kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed(picture), kit::BarButtonItemStyle::Plain, [weak, action](kit::BarButtonItem&) {
        if (auto self = std::static_pointer_cast<KLOADDetailViewController>(weak.lock())) ((*self).*action)();
      });
  // A launch-kind page's item pictures sit 20 points to the right.
  if (adType_ == 0) item->button()->setImageEdgeInsets(kLaunchItemInsets);
  return item;
}

void KLOADDetailViewController::viewDidLoad() {
  setTitle(field(ADData_, &KLOADDataModel::name));
  view()->setBackgroundColor(PublicMethods::getSkinColor().value_or(kit::Color::whiteColor()));
  // The page's own item takes this place, so that going back can step through the web history
  // first.
  navigationItem()->setHidesBackButton(true);
  back_ = barItem("icon-back.png", &KLOADDetailViewController::backAction);
  navigationItem()->setLeftBarButtonItem(back_);
  // An absent flag compares unequal to "1", so only an explicit "1" brings the share item.
  if (field(ADData_, &KLOADDataModel::isShare) == "1") {
    share_ = barItem("share.png", &KLOADDetailViewController::shareAction);
    navigationItem()->setRightBarButtonItem(share_);
  }
  const kit::Rect screen = kit::Screen::bounds();
  webView_ = std::make_shared<kit::WebView>(kit::Rect(0, 0, screen.width(), screen.height() - 64));
  webView_->setScalesPageToFit(true);
  // Set before loadRequest, so that the first navigation already passes through the delegate.
  webView_->setDelegate(std::dynamic_pointer_cast<kit::WebViewDelegate>(shared_from_this()));
  view()->addSubview(webView_);
  // A missing jumpURL turns into an empty address; the request is still made.
  kit::HttpRequest request(kit::HttpMethod::Get, field(ADData_, &KLOADDataModel::jumpURL).value_or(""));
  request.cachePolicy = kit::CachePolicy::UseProtocolCachePolicy;
  request.timeoutSeconds = 5;
  webView_->loadRequest(request);
}

// ---- actions --------------------------------------------------------------------------

void KLOADDetailViewController::backAction() {
  // With no history left, back means close.
  if (!webView_ || !webView_->canGoBack()) {
    closeAction();
    return;
  }
  webView_->goBack();
  // The close item appears after the first step back and stays; later steps find close_ set and
  // leave the bar alone.
  if (!close_) {
    close_ = barItem("closePage.png", &KLOADDetailViewController::closeAction);
    navigationItem()->setLeftBarButtonItems({back_, close_});
  }
}

void KLOADDetailViewController::closeAction() {
  auto app = AppDelegate::shared();
  if (adType_ == 1) {
    std::weak_ptr<AppDelegate> weakApp = app;
    // The lock page is asked for only after this page is gone. Whatever the selected tab's
    // navigation controller still presents is dismissed first, without animation. The delegate is
    // held weakly while the animation runs.
    dismissViewControllerAnimated_completion(true, [weakApp] {
      auto app = weakApp.lock();
      if (!app) return;
      if (auto tabs = app->tabVC())
        if (auto nav = std::dynamic_pointer_cast<kit::NavigationController>(tabs->selectedViewController()))
          if (nav->presentedViewController()) nav->dismissViewControllerAnimated_completion(false);
      app->showLockPageforKTLO();
    });
    return;
  }
  // Taking the views away may release the last owner of this page while the method still runs;
  // this reference keeps it alive to the end.
  auto keep = shared_from_this();
  if (auto nav = navigationController()) nav->view()->removeFromSuperview();
  view()->removeFromSuperview();
  if (!app) return;
  // The launch advert under the page stopped at the tap; it goes too, so
  // the tabs are usable.
  if (auto launch = app->launchImgView()) launch->removeFromSuperview();
  app->showTabView();
}

void KLOADDetailViewController::shareAction() {
  auto panel = ShareView::initWithBackgroundView(view());
  sharePanel_ = panel;
  panel->show();
  panel->setShareUrl(field(ADData_, &KLOADDataModel::jumpURL));
  panel->setShareTitle(field(ADData_, &KLOADDataModel::shareTitle));
  panel->setShareContent(field(ADData_, &KLOADDataModel::sharePoint));
  panel->setDelegate(std::static_pointer_cast<KLOADDetailViewController>(shared_from_this()));
  // The thumbnail arrives without holding up the page (the panel reads it
  // only when a button is pressed); an unreachable one leaves the share
  // without a picture.
  const std::string thumb = field(ADData_, &KLOADDataModel::shareAbbImage).value_or("");
  if (thumb.empty()) return;
  // Weak, so a slow fetch does not keep a closed panel alive; its result is then dropped.
  std::weak_ptr<ShareView> weakPanel = panel;
  kit::RemoteImageCache::shared().load(thumb, [weakPanel](const kit::RemoteImageCache::Result& result) {
    auto panel = weakPanel.lock();
    if (!panel || !result.ok()) return;
    if (auto image = kit::Image::imageWithData(*result.bytes)) panel->setShareImage(image);
  });
}

void KLOADDetailViewController::shareWithSMS_url(const std::optional<std::string>& title,
                                                 const std::optional<std::string>& url) {
  // Tells the user that the device does not seem able to send text messages, and opens no
  // composer.
  if (!kit::MessageComposeViewController::canSendText()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, "本设备好像不能发送短信哦~", view(), 2);
    return;
  }
  auto composer = std::make_shared<kit::MessageComposeViewController>();
  // Title "A", share point "B" and address "u" give "A-B猛戳>>>u".
  composer->setBody(kit::format("%@-%@猛戳>>>%@", {kit::Value(title), kit::Value(field(ADData_, &KLOADDataModel::sharePoint)),
                                                  kit::Value(url)}));
  composer->setMessageComposeDelegate(std::dynamic_pointer_cast<kit::MessageComposeViewControllerDelegate>(shared_from_this()));
  presentViewController_animated_completion(composer, true);
}

// ---- web view ---------------------------------------------------------------------------

bool KLOADDetailViewController::webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView,
                                                                                  const kit::HttpRequest& request,
                                                                                  kit::WebViewNavigationType) {
  const std::string& url = request.url;
  auto& app = kit::Application::shared();
  // Set for every navigation asked about, including the "objc" ones refused below: the bundled
  // loading page gets the default style, anything else the light one.
  app.setStatusBarStyle(isBundleLoadingPage(url) ? kit::Application::StatusBarStyle::Default : kit::Application::StatusBarStyle::LightContent);
  const auto schemeEnd = url.find("://");
  // An address without "://", such as "about:blank", loads normally, as does any scheme other than
  // exactly "objc".
  if (schemeEnd == std::string::npos || url.substr(0, schemeEnd) != "objc") return true;
  const std::string rest = url.substr(schemeEnd + 3);
  // The page's bridge calls read "objc://<selector>:/<argument>", so the
  // first part keeps the selector's own colon.
  const auto split = rest.find(":/");
  if (split != std::string::npos && rest.find(":/", split + 2) == std::string::npos) {
    const std::string first = rest.substr(0, split);
    if (first == "backToHomePage:" || first == "openScannerOfH5Platform:") webView.stopLoading();
  }
  // Every "objc" address is refused, recognised or not, since it is a message to the application
  // and no page to load.
  return false;
}

void KLOADDetailViewController::webViewDidFinishLoad(kit::WebView& webView) {
  // The loading page finishing does not mean that the advert has arrived, so the notices stay up
  // until another page finishes.
  if (isBundleLoadingPage(webView.currentURL())) return;
  warningColumn::dissMIssAllHUDFromePlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(view());
}

// ---- message composer -------------------------------------------------------------------

void KLOADDetailViewController::messageComposeViewController_didFinishWithResult(kit::MessageComposeViewController& controller,
                                                                                 kit::MessageComposeResult result) {
  // The composer is dismissed whatever the result; cancelling or failing shows no notice.
  controller.dismissViewControllerAnimated_completion(true);
  if (adType_ == 0 && webView_) {
    // Back where it was laid at load: the view already lies below the bar.
    const kit::Rect screen = kit::Screen::bounds();
    webView_->setFrame({0, 0, screen.width(), screen.height() - 64});
  }
  // The notice, "shared successfully", goes on the key window and not on this page's view; without
  // a key window it is left out.
  if (result == kit::MessageComposeResult::Sent)
    if (auto key = kit::Application::shared().keyWindow())
      warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, "分享成功", key, 2);
}
