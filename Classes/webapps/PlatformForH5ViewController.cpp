/*
 * Runs one web application inside a web view, from asking where it lives to serving the commands
 * its pages send. viewDidLoad starts getInnerNet, which may probe the inner server;
 * getH5UrlwithHtml5AppId_inner then asks for the address, and handOverReplied sets the bar,
 * cookies and trust before the page is loaded. Failures end in toasts or an error board whose tap
 * starts again at getInnerNet. Page addresses that H5BridgeAddress recognises are caught before
 * loading and go to runCommand. The scanner and the user name depend on jsAvailable_ and
 * trustedOrigin_, which pageIsTrusted checks at the moment of use.
 */
#include "webapps/PlatformForH5ViewController.h"

#include "ThirdFrame/KTLOShare/ShareView.h"
#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "core/DesEncryption.h"
#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Regex.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "net/HTTPCookieStorage.h"
#include "net/RemoteImageCache.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"
#include "webapps/H5BridgeAddress.h"
#include "webapps/OpenScanViewController.h"

namespace {

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

std::optional<std::string> textOf(const kit::Value& value) { return KTLONetworkUtilityHelper::textOf(value); }

kit::NibViews buildInterfaceFile(kit::Object* owner) {
  const kit::Rect screen = kit::Screen::bounds();
  auto root = std::make_shared<kit::View>(screen);
  root->setBackgroundColor(kit::Color::whiteColor());
  auto web = std::make_shared<kit::WebView>(kit::Rect(0, 0, screen.width(), screen.height() - 64));
  root->addSubview(web);
  // For an owner of another class the views are still built, but no screen learns of the web view.
  if (auto* page = dynamic_cast<PlatformForH5ViewController*>(owner)) page->setPlatformWebView(web);
  return {root};
}

}  // namespace

// The bridge scheme and the scanner are registered with the screen, because its pages send bridge
// addresses and openScannerOfH5Platform creates the scanner by name. initWithNibName_bundle calls
// this on every use, so each step must stand being repeated.
void PlatformForH5ViewController::registerClass() {
  kit::WebView::addCaughtScheme(H5BridgeAddress::kScheme);
  OpenScanViewController::registerClass();
  kit::registerNibScreen<PlatformForH5ViewController>("PlatformForH5ViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<PlatformForH5ViewController> PlatformForH5ViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<PlatformForH5ViewController>(nibName);
}

PlatformForH5ViewController::PlatformForH5ViewController() = default;

// Lets code that knows the screen only by name set these two values as loose values. Both pass
// through textOf, so they arrive as text or as nothing; other keys go on to the base class.
bool PlatformForH5ViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "appId") {
    setAppId(textOf(value));
    return true;
  }
  if (key == "scannerStr") {
    setScannerStr(textOf(value));
    return true;
  }
  return ViewController::setValue_forKey(value, key);
}

kit::Value PlatformForH5ViewController::valueForKey(const std::string& key) const {
  if (key == "appId") return kit::Value(appId_);
  if (key == "scannerStr") return kit::Value(scannerStr_);
  // Trust can be read by key, but setValue_forKey has no branch for it, so here it is the
  // hand-over reply that grants it.
  if (key == "jsAvailable") return kit::Value(jsAvailable_);
  return ViewController::valueForKey(key);
}

kit::NavigationController* PlatformForH5ViewController::nav() const { return navigationController(); }

void PlatformForH5ViewController::toast(int style, const std::optional<std::string>& text,
                                        const std::shared_ptr<kit::View>& place, int seconds) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, seconds);
}

// With no network (kind 0) the code is dropped and the plain no-network text is returned;
// otherwise the code is put into kCodedError.
std::string PlatformForH5ViewController::codedText(const char* code) {
  if (CheckNetwork::chexkNetwork() == 0) return kNoNetwork;
  return kit::format(kCodedError, {kit::Value(code)});
}

// Matches the loading page by its last path part or as the bare name. The slash matters: a file
// whose name merely ends in the same letters does not match.
bool PlatformForH5ViewController::isLoadingPage(const std::string& url) {
  return kit::hasSuffix(url, std::string("/") + kLoadingPage) || url == kLoadingPage;
}

// ---- loading the screen ---------------------------------------------------------------

void PlatformForH5ViewController::loadView() {
  // The interface file comes first. Only when it gives no view is the same layout built here, so
  // that containerWebView finds a web view either way.
  if (loadNibView(*this)) return;
  ViewController::loadView();
  const kit::Rect screen = kit::Screen::bounds();
  auto web = std::make_shared<kit::WebView>(kit::Rect(0, 0, screen.width(), screen.height() - 64));
  view()->addSubview(web);
  platformWebView_ = web;
}

std::shared_ptr<kit::BarButtonItem> PlatformForH5ViewController::barItem(
    const char* picture, void (PlatformForH5ViewController::*action)(kit::BarButtonItem*)) {
  // The screen keeps its bar items, so an action holding the screen strongly would form a cycle
  // and neither would be freed. A tap after the screen is gone does nothing.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  return kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed(picture), kit::BarButtonItemStyle::Plain, [weak, action](kit::BarButtonItem& item) {
        if (auto self = std::dynamic_pointer_cast<PlatformForH5ViewController>(weak.lock())) ((*self).*action)(&item);
      });
}

// Both items are made once and kept: the share item is only put on the bar when the hand-over or
// the page asks for it, and back sets the back item again beside the close item.
void PlatformForH5ViewController::makeBarItems() {
  shareItem_ = barItem("share.png", &PlatformForH5ViewController::share);
  backItem_ = barItem("icon-back.png", &PlatformForH5ViewController::back);
  navigationItem()->setHidesBackButton(true);
  navigationItem()->setLeftBarButtonItem(backItem_);
}

void PlatformForH5ViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const kit::Rect screen = kit::Screen::bounds();
  auto web = containerWebView();
  if (web) {
    // The frame starts with 64 points left for the navigation bar, so a 667 point screen gives a
    // 603 point web view. nativeNaBar sets it again once the reply tells whether the bar is shown.
    web->setFrame({0, 0, screen.width(), screen.height() - 64});
    web->setDelegate(selfAs<kit::WebViewDelegate>());
  }
  // No page is trusted until a hand-over reply has proved itself through trustOf.
  jsAvailable_ = false;
  // The request may go out at once with appId_, so the application id must be set before the view
  // loads.
  getInnerNet();
  if (web) {
    web->setDataDetectorTypes(kDataDetectorsAll);
    web->setAutoresizesSubviews(true);
  }
  makeBarItems();
}

void PlatformForH5ViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  // A swipe from the edge would leave the whole screen, while back walks through the page history
  // first. viewWillDisappear turns the gesture on again, as the navigation controller is shared
  // with the other screens.
  if (auto* n = nav())
    if (auto& pop = n->interactivePopGestureRecognizer()) pop->setEnabled(false);
}

void PlatformForH5ViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // The scanner sets nothing before it sets the text, and the screen also appears without any
  // scan; neither case has something to act on.
  if (!scannerStr_ || scannerStr_->empty()) return;
  // The scanned text is acted on once; showing the screen again later (the
  // message composer closing) does not load or show it a second time.
  const std::string text = *scannerStr_;
  // Cleared before acting, with the text already copied, so that neither branch below can see it
  // again at a later appearance.
  scannerStr_.reset();
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
  if (kit::utf16Length(text) >= 9 && matchUrlWithUrl(text)) {
    kit::HttpRequest request(kit::HttpMethod::Get, text);
    request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
    request.timeoutSeconds = kScannedPageTimeout;
    // A scanned page is loaded without a new hand-over, so trust is not renewed; pageIsTrusted
    // compares its origin with the one already stored.
    if (auto web = containerWebView()) web->loadRequest(request);
    return;
  }
  scanAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "KTLO", text, {}, "取消", {"确定"});
  scanAlert_->show();
}

void PlatformForH5ViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
  if (auto* n = nav()) {
    if (auto& pop = n->interactivePopGestureRecognizer()) pop->setEnabled(true);
    // The bar may have been hidden for this application by nativeNaBar; the next screen on the
    // same navigation controller must find it shown.
    n->setNavigationBarHidden_animated(false, animated);
  }
}

// ---- probe and hand-over ----------------------------------------------------------------

void PlatformForH5ViewController::showProbeLoading() { KTLOBaseUtilityHelper::showGifImageLoadingOnView(view()); }

void PlatformForH5ViewController::endProbeLoading() { KTLOBaseUtilityHelper::dismissGifImageOnView(view()); }

// Decides whether the phone counts as inside before the address is asked for. It is the start of
// the whole chain and also the retry action of the error board, so it must work when run
// repeatedly.
void PlatformForH5ViewController::getInnerNet() {
  showProbeLoading();
  const long kind = CheckNetwork::chexkNetwork();
  // For these network kinds the probe is skipped and "1" is sent at once. Other kinds, 0 included,
  // go through the probe.
  if (kind == 1 || kind == 3 || kind == 4 || kind == 5) {
    getH5UrlwithHtml5AppId_inner(appId_, "1");
    return;
  }
  kit::Value params = kit::Value::dictionary({});
  // A server address stored in the user defaults wins over the one from the build settings; the
  // hand-over picks its own server the same way.
  params.set("baseUrl", kit::Value(defaults().stringForKey("serverNei").value_or(kit::BuildSettings::get("ServerInnerBase"))));
  params.set("messageName", kit::Value(kProbeMessage));
  params.set("timeoutInterval", kit::Value("3"));
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  // The callbacks hold the screen strongly, so it stays alive until the request has ended, even if
  // the user has already left it.
  auto self = std::static_pointer_cast<PlatformForH5ViewController>(shared_from_this());
  KTLOBaseRequest::initWithRequestParaDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [self](const std::shared_ptr<KTLOBaseRequest>& done) { self->probeReplied(done->responseDataDict()); },
      [self](const std::shared_ptr<KTLOBaseRequest>&) { self->getH5UrlwithHtml5AppId_inner(self->appId_, "1"); });
}

// Only a reply whose isInner is "0" or "1" leads on to the hand-over. Every other path ends the
// probe loading itself, since handOverReplied and handOverFailed, which would otherwise do so, are
// never reached. A probe that fails outright does not come here: getInnerNet then asks for the
// address with "1".
void PlatformForH5ViewController::probeReplied(const kit::Value& reply) {
  if (!reply.isDictionary() || reply.count() == 0) {
    endProbeLoading();
    if (auto key = kit::Application::shared().keyWindow()) toast(4, kProbeTimeout, key, 2);
    return;
  }
  if (kit::intOf(reply["errorCode"]) == 1) {
    endProbeLoading();
    toast(2, textOf(reply["errorMsg"]), view(), 2);
    return;
  }
  // textOf makes text of the value, so the comparison is with "0" and "1" as strings; a missing
  // value equals neither and falls through to the board.
  const auto isInner = textOf(reply["content"]["isInner"]);
  if (isInner == "0" || isInner == "1") {
    getH5UrlwithHtml5AppId_inner(appId_, *isInner);
    return;
  }
  // Neither inside nor outside: nothing more can follow, so the loading
  // state ends and the board offers to try again.
  endProbeLoading();
  createErrorBoard();
}

// Asks the outer server for the address, cookies and display flags of the application. A user name
// or appId that is not set is left out of the body rather than sent empty.
void PlatformForH5ViewController::getH5UrlwithHtml5AppId_inner(const std::optional<std::string>& appId,
                                                              const std::string& isInner) {
  kit::Value body = kit::Value::dictionary({});
  if (auto user = defaults().stringForKey("userName")) body.set("userName_erp", kit::Value(*user));
  const auto skin = defaults().stringForKey("skinType1");
  // A missing and an empty skin are both sent as "0".
  body.set("skin", kit::Value(skin && !skin->empty() ? *skin : "0"));
  if (appId) body.set("appId", kit::Value(*appId));
  body.set("type", kit::Value("iOS"));
  body.set("isInner", kit::Value(isInner));
  body.set("paraWantToken", kit::Value("token"));
  kit::Value params = kit::Value::dictionary({});
  params.set("baseUrl", kit::Value(defaults().stringForKey("serverWai").value_or(kit::BuildSettings::get("ServerOuterBase"))));
  params.set("messageName", kit::Value(kHandOverMessage));
  params.set("requestDict", body);
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  auto self = std::static_pointer_cast<PlatformForH5ViewController>(shared_from_this());
  KTLOChainRequest::initWithDictionary(params)->startWithCompletionBlockWithSuccess_failure(
      [self](const std::shared_ptr<KTLOBaseRequest>& done) { self->handOverReplied(done->responseDataDict()); },
      [self](const std::shared_ptr<KTLOBaseRequest>& failed) { self->handOverFailed(failed); });
}

// Turns the reply into a loaded page. An empty reply or an errorCode other than 0 leaves the error
// board and returns before bar, cookies or trust are touched; otherwise the steps below run in a
// fixed order and end with the load.
void PlatformForH5ViewController::handOverReplied(const kit::Value& reply) {
  endProbeLoading();
  if (!reply.isDictionary() || reply.count() == 0) {
    warningColumn::dissMissHUDFromPlace(view());
    toast(4, codedText("1301"), view(), 2);
    createErrorBoard();
    return;
  }
  if (kit::intOf(reply["errorCode"]) != 0) {
    handOverFailedToastFirst();
    createErrorBoard();
    toast(1, textOf(reply["errorMsg"]), view(), 3);
    return;
  }
  const kit::Value& content = reply["content"];
  handOverSucceeded(content);
  // Must run before the load below, which stores the new hand-over cookies; done afterwards it
  // would delete them as well.
  deleteNoUseCookies();
  // Trust and origin are both settled before the load starts, because the first page may send a
  // bridge command or finish and reach pageIsTrusted.
  jsAvailable_ = trustOf(content);
  const std::string url = textOf(content["url"]).value_or("");
  // The trust belongs to the origin of this address only. An untrusted reply clears the origin, so
  // nothing from an earlier hand-over is left behind.
  trustedOrigin_ = jsAvailable_ ? H5BridgeAddress::originOf(url) : "";
  loadPlatformHtml5WithUrlStr_cookieInfo(url, content);
}

void PlatformForH5ViewController::handOverSucceeded(const kit::Value& content) {
  // Remembered beyond this call: the error board forces the bar to show, and removeErrorBoard uses
  // this flag to restore what the application asked for.
  isNtiveBar_ = kit::intOf(content["isNativeHead"]) == 1;
  nativeNaBar(isNtiveBar_);
  if (kit::intOf(content["isShare"]) == 1)
    navigationItem()->setRightBarButtonItem(shareItem_);
  else
    navigationItem()->setRightBarButtonItem(nullptr);
}

void PlatformForH5ViewController::handOverFailed(const std::shared_ptr<KTLOBaseRequest>& request) {
  endProbeLoading();
  handOverFailedToastFirst();
  createErrorBoard();
  // The coded toast is shown only for a request with a business logic type other than 0; a null
  // request or type 0 leaves the board without it.
  if (request && request->requestBussessLogicType() != 0) toast(4, codedText("1300"), view(), 2);
}

// Compares two parts of the reply: cookieInfo3, decrypted with HeaderKey, must equal the value
// inside cookieInfo2. A missing entry, a cookie without "=" or a failed decryption gives false.
bool PlatformForH5ViewController::trustOf(const kit::Value& content) {
  const auto proof = textOf(content["cookieInfo3"]);
  const auto cookie = textOf(content["cookieInfo2"]);
  if (!proof || !cookie) return false;
  const auto equals = cookie->find('=');
  if (equals == std::string::npos) return false;
  const auto next = cookie->find('=', equals + 1);
  // Takes the text between the first and the second "=", or to the end when there is no second.
  // "token=abc" gives "abc", and "token=abc=x" gives "abc" too, as the positions 5 and 9 leave a
  // length of 3.
  const std::string value = cookie->substr(equals + 1, next == std::string::npos ? std::string::npos : next - equals - 1);
  const auto decrypted = DesEncryption::decryptUseDES_key(*proof, kit::BuildSettings::get("HeaderKey"));
  return decrypted && *decrypted == value;
}

void PlatformForH5ViewController::deleteNoUseCookies() {
  auto& store = kit::HTTPCookieStorage::sharedHTTPCookieStorage();
  // A copy of the list, so that deleting from the store does not disturb the loop. Every cookie in
  // the shared store goes, not just those of this application.
  const auto cookies = store.cookies();
  for (const auto& cookie : cookies) store.deleteCookie(cookie);
}

// Gives a whole "name=value" text, as setHandOverCookie takes it; version 3.2.0 would give
// "basic_info=iOS||3.2.0".
std::string PlatformForH5ViewController::versionCookieText() const {
  return kit::format("basic_info=iOS||%@", {kit::Value(KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions())});
}

void PlatformForH5ViewController::setHandOverCookie(const std::string& text, const kit::Value& content) {
  kit::HTTPCookie cookie;
  cookie.name = text;  // the whole "name=value", as the pages expect it
  cookie.value = "";
  // All hand-over cookies share the domain from the reply; without one the domain is empty.
  cookie.domain = textOf(content["domain"]).value_or("");
  cookie.path = "/";
  cookie.expiresDate = kit::HTTPCookie::kDistantFuture;
  kit::HTTPCookieStorage::sharedHTTPCookieStorage().setCookie(cookie);
}

void PlatformForH5ViewController::loadPlatformHtml5WithUrlStr_cookieInfo(const std::string& url,
                                                                        const kit::Value& content) {
  kit::HttpRequest request(kit::HttpMethod::Get, url);
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutSeconds = kPageTimeout;
  // The cookies go into the store before loadRequest, so that the first request can already carry
  // them.
  setHandOverCookie(versionCookieText(), content);
  // Entries are numbered from 1 and the size itself is not reached: a cookieInfoSize of 4 sets
  // cookieInfo1, cookieInfo2 and cookieInfo3, and a size of 1 sets none. A missing entry is
  // skipped and the rest still set.
  for (int i = 1; i < kit::intOf(content["cookieInfoSize"]); ++i) {
    const auto entry = textOf(content[kit::format("cookieInfo%d", {kit::Value(i)})]);
    if (entry) setHandOverCookie(*entry, content);
  }
  if (auto web = containerWebView()) web->loadRequest(request);
  // Taken down by pageFinished or by webView_didFailLoadWithError, whichever ends the load.
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
}

// ---- bar, board and trust ---------------------------------------------------------------------

void PlatformForH5ViewController::nativeNaBar(bool shown) {
  const kit::Rect screen = kit::Screen::bounds();
  if (auto* n = nav()) n->setNavigationBarHidden_animated(!shown, false);
  if (auto web = containerWebView())
    web->setFrame({0, 0, screen.width(), shown ? screen.height() - 64 : screen.height()});
}

void PlatformForH5ViewController::createErrorBoard() {
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
  // The bar is shown even for an application that hides it, so that the back button can be reached
  // while no page is there.
  if (auto* n = nav()) n->setNavigationBarHidden_animated(false, false);
  // The board sits in the screen's own view, so its tap action holds the screen weakly to avoid a
  // cycle.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  const std::string tip = CheckNetwork::chexkNetwork() == 0 ? kNoNetwork : kRetryTip;
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      tip,
      [weak](const std::shared_ptr<kit::View>&) {
        if (auto self = std::dynamic_pointer_cast<PlatformForH5ViewController>(weak.lock())) self->getInnerNet();
      },
      kErrorBoardTag, view());
}

// Undoes both halves of createErrorBoard. pageFinished calls it after every real page, whether or
// not a board is up, so it also puts the bar back to the state the application asked for.
void PlatformForH5ViewController::removeErrorBoard() {
  if (auto* n = nav()) n->setNavigationBarHidden_animated(!isNtiveBar_, false);
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kErrorBoardTag, view());
}

bool PlatformForH5ViewController::matchUrlWithUrl(const std::string& text) {
  return kit::matchesWhole(text, "http+:[^\\s]*") || kit::matchesWhole(text, "https+:[^\\s]*");
}

// Call this right before anything reserved for trusted pages, not once per load, since the page
// may have moved on. It changes state: finding another origin clears jsAvailable_, and going back
// to the first origin does not restore it; only a new hand-over can.
bool PlatformForH5ViewController::pageIsTrusted() {
  if (!jsAvailable_) return false;
  auto web = containerWebView();
  const std::string url = web ? web->currentURL() : "";
  // The loading page has no origin to compare with the application's, so it leaves the flag as it
  // is.
  if (!isLoadingPage(url) && H5BridgeAddress::originOf(url) != trustedOrigin_) jsAvailable_ = false;
  return jsAvailable_;
}

// ---- back and close ------------------------------------------------------------------------

void PlatformForH5ViewController::back(kit::BarButtonItem*) {
  auto web = containerWebView();
  if (!web || !web->canGoBack()) {
    close(nullptr);
    return;
  }
  web->goBack();
  // The close button is added at the first step back and then stays, giving a way out without
  // walking through the rest of the history.
  if (!closeItem_) {
    closeItem_ = barItem("closePage.png", &PlatformForH5ViewController::close);
    navigationItem()->setLeftBarButtonItems({backItem_, closeItem_});
  }
}

void PlatformForH5ViewController::close(kit::BarButtonItem*) {
  if (auto* n = nav()) n->popViewControllerAnimated(true);
}

// ---- bridge ---------------------------------------------------------------------------------

bool PlatformForH5ViewController::webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView,
                                                                                   const kit::HttpRequest& request,
                                                                                   kit::WebViewNavigationType) {
  // An address that yields no pieces is an ordinary page and loads. A bridge address is a message,
  // not a place to go, so its load is refused even when runCommand ignores the command.
  const auto pieces = H5BridgeAddress::piecesOf(request.url);
  if (!pieces) return true;
  runCommand(webView, *pieces);
  return false;
}

// Dispatches on the command name, colons included, and the number of pieces. Unknown names and
// names with the wrong count do nothing, apart from the titled share, which reports missing parts.
// pieces must hold at least the name.
void PlatformForH5ViewController::runCommand(kit::WebView& webView, const std::vector<std::string>& pieces) {
  const std::string& name = pieces[0];
  // A container that does not serve the whole bridge, such as the sideways one, lets only these
  // two commands through.
  if (!servesWholeBridge() && name != "backToHomePage:" && name != "openScannerOfH5Platform:") return;
  if (pieces.size() == 2) {
    using Action = void (PlatformForH5ViewController::*)();
    // The null action marks openShare, since share takes a bar item and does not fit the Action
    // type; the loop calls it separately.
    static const std::pair<const char*, Action> commands[] = {
        {"backToHomePage:", &PlatformForH5ViewController::backToHomePage},
        {"openScannerOfH5Platform:", &PlatformForH5ViewController::openScannerOfH5Platform},
        {"openShare:", nullptr},
        {"shareShow:", &PlatformForH5ViewController::shareshow},
        {"shareHinden:", &PlatformForH5ViewController::shareHinden},
    };
    for (const auto& [command, action] : commands) {
      if (name != command) continue;
      webView.stopLoading();
      if (action)
        (this->*action)();
      else
        share(nullptr);
      return;
    }
    return;
  }
  if (name != "openShareTitle:h5Url:imgUrl:content:") return;
  // The name and its four arguments make five pieces. With three or four the user gets a toast;
  // exactly two never reach this point, as the block above has returned.
  if (pieces.size() < 5) {
    toast(1, kShareLimited, std::dynamic_pointer_cast<kit::View>(webView.shared_from_this()), 3);
    return;
  }
  const std::string picture = pieces[3].empty() ? "http://" : kit::format("http://%@", {kit::Value(pieces[3])});
  shareTitle_url_image_content(pieces[1], kit::format("http://%@", {kit::Value(pieces[2])}), picture, pieces[4]);
}

void PlatformForH5ViewController::backToHomePage() {
  if (auto* n = nav()) n->popViewControllerAnimated(true);
}

void PlatformForH5ViewController::openScannerOfH5Platform() {
  // Checked here and not in runCommand, as scanning is the one bridge command reserved for trusted
  // pages.
  if (!pageIsTrusted()) return;
  // Found by the name that registerClass has registered. The scanner later hands its text back
  // through setScannerStr, and viewDidAppear acts on it.
  auto scanner = kit::ClassRegistry::shared().createAs<kit::ViewController>("OpenScanViewController", "init");
  if (scanner && nav()) nav()->pushViewController_animated(scanner, true);
}

void PlatformForH5ViewController::shareshow() { navigationItem()->setRightBarButtonItem(shareItem_); }

void PlatformForH5ViewController::shareHinden() { navigationItem()->setRightBarButtonItem(nullptr); }

void PlatformForH5ViewController::share(kit::BarButtonItem*) {
  auto web = containerWebView();
  auto panel = ShareView::initWithBackgroundView(view());
  sharePanel_ = panel;
  // A container with the reduced bridge opens the panel with its delegate alone; address, title,
  // content and picture stay unset.
  if (!servesWholeBridge()) {
    panel->setDelegate(std::static_pointer_cast<PlatformForH5ViewController>(shared_from_this()));
    panel->show();
    return;
  }
  // Shares the page now open, not the address the hand-over gave. Without a web view both address
  // and title are passed as nothing.
  panel->setShareUrl(web && web->request() ? std::optional<std::string>(web->request()->url) : std::nullopt);
  panel->setShareTitle(web ? std::optional<std::string>(web->stringByEvaluatingJavaScriptFromString("document.title"))
                           : std::nullopt);
  panel->setDelegate(std::static_pointer_cast<PlatformForH5ViewController>(shared_from_this()));
  panel->setShareContent(std::string(kShareContent));
  panel->setShareImage(kit::Image::imageNamed(kAppPicture));
  panel->show();
}

void PlatformForH5ViewController::shareTitle_url_image_content(const std::string& title, const std::string& url,
                                                              const std::string& image, const std::string& content) {
  auto panel = ShareView::initWithBackgroundView(view());
  sharePanel_ = panel;
  panel->setShareUrl(url);
  panel->setShareTitle(title);
  panel->setShareContent(content);
  panel->setDelegate(std::static_pointer_cast<PlatformForH5ViewController>(shared_from_this()));
  // The bare scheme stands for no picture: the app's own is used and the panel opens without
  // waiting for a fetch.
  if (image == "http://") {
    panel->setShareImage(kit::Image::imageNamed(kAppPicture));
    panel->show();
    return;
  }
  // The panel opens once the picture's fetch has ended; a failed one leaves it without.
  kit::RemoteImageCache::shared().load(image, [panel](const kit::RemoteImageCache::Result& result) {
    // The callback holds the panel itself, not the screen. Bytes that arrive but do not make an
    // image leave the picture unset, just like a failed fetch.
    if (result.ok())
      if (auto picture = kit::Image::imageWithData(*result.bytes)) panel->setShareImage(picture);
    panel->show();
  });
}

// Builds the script that hands the user name to the page. The name lands inside a quoted script
// text, so characters that would end or break that text are escaped: O'Neil becomes O\'Neil.
std::string PlatformForH5ViewController::userNameScript(const std::string& name) {
  std::string escaped;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    switch (c) {
      case '\'': escaped += "\\'"; break;
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      default:
        // U+2028 and U+2029 end a line inside a script text too.
        if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < name.size() && static_cast<unsigned char>(name[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(name[i + 2]) == 0xA8 || static_cast<unsigned char>(name[i + 2]) == 0xA9)) {
          // In UTF-8 the two are E2 80 A8 and E2 80 A9, so the third byte tells them apart. Other
          // characters starting with E2 are copied byte by byte.
          escaped += static_cast<unsigned char>(name[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
          // Skips the two bytes already covered by the escape; the loop steps over the first one.
          i += 2;
        } else {
          escaped += c;
        }
    }
  }
  std::string script = kUserNameScript;
  // Only the first "%@" is replaced, so one inside the name stays as text. kUserNameScript must
  // contain the mark: without it find returns npos and replace throws.
  script.replace(script.find("%@"), 2, escaped);
  return script;
}

// Gives the stored user name to the page after a real page has finished. An untrusted page gets
// nothing, and a trusted one gets an empty name when none is stored.
void PlatformForH5ViewController::returnErp() {
  if (!pageIsTrusted()) return;
  if (auto web = containerWebView())
    web->stringByEvaluatingJavaScriptFromString(userNameScript(defaults().stringForKey("userName").value_or("")));
}

// ---- page loads ------------------------------------------------------------------------------

void PlatformForH5ViewController::webViewDidStartLoad(kit::WebView& webView) {
  kit::Application::shared().setStatusBarStyle(isLoadingPage(webView.currentURL())
                                                   ? kit::Application::StatusBarStyle::Default
                                                   : kit::Application::StatusBarStyle::LightContent);
}

void PlatformForH5ViewController::webViewDidFinishLoad(kit::WebView& webView) {
  pageFinished(webView, isLoadingPage(webView.currentURL()));
}

// Ends a load. The loading page only gets its title and status bar style; the error board, the
// loading views and the user name wait for the real page that follows it.
void PlatformForH5ViewController::pageFinished(kit::WebView& webView, bool loadingPage) {
  if (titlesFromPage()) setTitle(webView.stringByEvaluatingJavaScriptFromString("document.title"));
  webView.setScrollBounces(false);
  auto& app = kit::Application::shared();
  if (loadingPage) {
    app.setStatusBarStyle(kit::Application::StatusBarStyle::Default);
    return;
  }
  app.setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
  removeErrorBoard();
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  returnErp();
}

void PlatformForH5ViewController::webView_didFailLoadWithError(kit::WebView&, const kit::WebError& error) {
  // A cancelled load is not a failure: stopLoading in runCommand or a newer request can cut one
  // short, and an error board would then cover a working page.
  if (error.code == kit::WebError::kCancelled) return;
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
  createErrorBoard();
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  toast(4, codedText("1302"), view(), 3);
}

// ---- text messages -----------------------------------------------------------------------------

void PlatformForH5ViewController::shareWithSMS_url(const std::optional<std::string>& title,
                                                   const std::optional<std::string>& url) {
  openMessageTitle_url(title, url);
}

// The composer is presented only if the device can send texts; otherwise a toast says so and
// nothing opens.
void PlatformForH5ViewController::openMessageTitle_url(const std::optional<std::string>& title,
                                                       const std::optional<std::string>& url) {
  if (kit::MessageComposeViewController::canSendText()) {
    messageWithTitle_url(title, url);
    return;
  }
  toast(1, kNoSMS, view(), 2);
}

void PlatformForH5ViewController::messageWithTitle_url(const std::optional<std::string>&,
                                                       const std::optional<std::string>&) {
  auto composer = std::make_shared<kit::MessageComposeViewController>();
  composer->setMessageComposeDelegate(selfAs<kit::MessageComposeViewControllerDelegate>());
  presentViewController_animated_completion(composer, true);
}

void PlatformForH5ViewController::messageComposeViewController_didFinishWithResult(
    kit::MessageComposeViewController& controller, kit::MessageComposeResult result) {
  // Dismissed for every result, cancelled and failed included; only a sent message is confirmed
  // with a toast.
  controller.dismissViewControllerAnimated_completion(true);
  if (result == kit::MessageComposeResult::Sent)
    if (auto key = kit::Application::shared().keyWindow()) toast(1, kShared, key, 2);
}
