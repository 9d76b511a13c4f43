/*
 * Loads a risk-check page in a web view and watches the addresses it tries to open. A load that
 * matches the configured return address is stopped, its query is split into pairs, and the tokens
 * found there go to the login client, whose failures come back as toasts. All other addresses load
 * normally. The link and the client must be set before the view loads, because viewDidLoad builds
 * the request once and registers with the client there. That same request serves again when the
 * user taps the retry placeholder.
 */
#include "login/SafeVerificationViewController.h"

#include <algorithm>
#include <cctype>

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"
#include "foundation/PercentEncoding.h"
#include "loginsdk/PXLoginClientService.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Nib.h"

namespace {

std::string lowered(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
  // above 127 would give where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// What of an absolute address decides where it goes.
struct Address {
  std::string scheme;  // lower case
  std::string host;    // lower case
  int port = 0;        // the scheme's default when none is written
  std::string path;    // "/" when empty
};

// Returns nil for text without a scheme or host, or with a malformed port, so callers compare only
// complete addresses.
std::optional<Address> parse(const std::string& url) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos || schemeEnd == 0) return std::nullopt;
  Address out;
  out.scheme = lowered(url.substr(0, schemeEnd));
  const std::size_t authorityStart = schemeEnd + 3;
  const std::size_t authorityEnd = url.find_first_of("/?#", authorityStart);
  std::string authority =
      url.substr(authorityStart, authorityEnd == std::string::npos ? std::string::npos : authorityEnd - authorityStart);
  // Whatever stands before an "@" is user information, not the host.
  if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  std::string portText;
  // A colon starts a port only when no "]" follows it: in "[::1]" the last colon belongs to the
  // host, while "[::1]:8080" splits into "[::1]" and "8080".
  if (auto colon = authority.rfind(':');
      colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
    portText = authority.substr(colon + 1);
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return std::nullopt;
  out.host = lowered(authority);
  // A missing port and a bare trailing colon both get the scheme's default, so "https" with no
  // port equals an explicit 443. Other schemes get 0.
  if (portText.empty()) {
    out.port = out.scheme == "https" ? 443 : out.scheme == "http" ? 80 : 0;
  } else {
    // Capping the text at five digits keeps stoi from overflowing and throwing.
    if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), ::isdigit)) return std::nullopt;
    out.port = std::stoi(portText);
  }
  // When the authority ends at "?" or "#" there is no path, and the "/" fallback below applies.
  if (authorityEnd != std::string::npos && url[authorityEnd] == '/') {
    const std::size_t pathEnd = url.find_first_of("?#", authorityEnd);
    out.path = url.substr(authorityEnd, pathEnd == std::string::npos ? std::string::npos : pathEnd - authorityEnd);
  }
  if (out.path.empty()) out.path = "/";
  return out;
}

// Keeps empty parts, so "a&&b" gives "a", "" and "b". Even empty text yields one part, which lets
// queryPairs read parts[0] without a check.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

kit::NibViews buildInterfaceFile(kit::Object* owner) {
  const auto& device = kit::DeviceProfile::current();
  const kit::Rect screen(0, 0, device.screenWidth(), device.screenHeight());
  auto root = std::make_shared<kit::View>(screen);
  root->setBackgroundColor(kit::Color::whiteColor());
  auto web = std::make_shared<kit::WebView>(screen);
  root->addSubview(web);
  // The root view keeps the web view alive; the screen gets only a weak reference. An owner of
  // another type still receives the views, without the outlet being set.
  if (auto* page = dynamic_cast<SafeVerificationViewController*>(owner)) page->setTheWebView(web);
  return {root};
}

}  // namespace

void SafeVerificationViewController::registerClass() {
  kit::registerNibScreen<SafeVerificationViewController>("SafeVerificationViewController",
                                                         kNibName, buildInterfaceFile);
}

std::shared_ptr<SafeVerificationViewController> SafeVerificationViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  // Registering first ensures that the interface file is known before the screen is made by its
  // name.
  registerClass();
  return makeWithNibName<SafeVerificationViewController>(nibName);
}

SafeVerificationViewController::SafeVerificationViewController() = default;

void SafeVerificationViewController::loadView() {
  // Without a usable interface file the screen builds the same layout by hand. The web view must
  // join the view tree, since theWebView_ is weak and would expire when this method returns.
  if (loadNibView(*this)) return;
  ViewController::loadView();
  auto web = std::make_shared<kit::WebView>(view()->bounds());
  view()->addSubview(web);
  theWebView_ = web;
}

void SafeVerificationViewController::viewDidLoad() {
  // Changing linkUrl after this point does not alter request_, and a nil link becomes an empty
  // address.
  request_ = kit::HttpRequest(kit::HttpMethod::Get, linkUrl_.value_or(""));
  request_.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request_.timeoutSeconds = kTimeout;
  if (auto web = theWebView()) {
    // The delegate is set before loading so that the first request already passes the
    // return-address check.
    web->setDelegate(selfAs<kit::WebViewDelegate>());
    web->loadRequest(request_);
  }
  if (loginService_) loginService_->setH5BackToAppDelegate(selfAs<SafeVerificationViewController>());
}

void SafeVerificationViewController::loadRequestAgain() {
  // The placeholder goes first, found by the tag it was shown with, so it does not cover the
  // reloaded page.
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kRetryTag, view());
  if (auto web = theWebView()) web->loadRequest(request_);
}

// ---- the return address -----------------------------------------------------------------

bool SafeVerificationViewController::isReturnAddress(const std::string& url, const std::string& returnUrl) {
  auto target = parse(url);
  auto back = parse(returnUrl);
  // An address or a setting that does not parse never matches, so the page loads as usual.
  if (!target || !back) return false;
  if (target->scheme != back->scheme || target->host != back->host || target->port != back->port) return false;
  if (target->path == back->path) return true;
  // The closing slash makes the prefix end at a path segment: with "/app" as the return path,
  // "/app/done" matches and "/apple" does not.
  const std::string below = back->path.back() == '/' ? back->path : back->path + "/";
  return target->path.compare(0, below.size(), below) == 0;
}

std::vector<std::pair<std::string, std::optional<std::string>>> SafeVerificationViewController::queryPairs(
    const std::string& url) {
  std::vector<std::pair<std::string, std::optional<std::string>>> out;
  const auto mark = url.find('?');
  if (mark == std::string::npos) return out;
  std::string query = url.substr(mark + 1);
  if (auto hash = query.find('#'); hash != std::string::npos) query.resize(hash);
  for (const std::string& pair : split(query, '&')) {
    const auto parts = split(pair, '=');
    out.emplace_back(parts[0], parts.size() > 1 ? std::optional<std::string>(parts[1]) : std::nullopt);
  }
  return out;
}

bool SafeVerificationViewController::webView_shouldStartLoadWithRequest_navigationType(kit::WebView&,
                                                                                       const kit::HttpRequest& request,
                                                                                       kit::WebViewNavigationType) {
  const auto returnUrl = kit::BuildSettings::find(kReturnUrlSetting);
  // Without the setting every load is allowed and no tokens are picked up. On a match, returning
  // false keeps the web view from opening the return address itself.
  if (!returnUrl || !isReturnAddress(request.url, *returnUrl)) return true;
  handleReturn(request.url);
  return false;
}

void SafeVerificationViewController::handleReturn(const std::string& url) {
  // For a repeated key the last one wins, and a last one without "=" clears the earlier value.
  std::optional<std::string> status, token, safeToken, action, number, message;
  for (const auto& [key, value] : queryPairs(url)) {
    if (key == "status") status = value;
    if (key == "token") token = value;
    if (key == "safe_token") safeToken = value;
    if (key == "action") action = value;
    if (key == "num") number = value;
    if (key == "error_msg") message = value;
  }
  // The status value is compared without regard to case, but the keys must match exactly. Tokens
  // are passed on as written in the query; only the number and the message are decoded.
  if (status && lowered(*status) == "true") {
    if (token && loginService_) loginService_->backToAppWithToken(token);
    if (safeToken && loginService_) loginService_->H5BackToAppWithToken(safeToken);
    if (action && lowered(*action) == "call" && number) {
      if (kit::DeviceProfile::current().model() == "iPhone")
        askToCall(*number);
      else
        toast(2, std::string(kNoPhoneText), 2);
    }
  }
  // Shown whatever the status is; text that cannot be decoded appears raw.
  if (message && !message->empty()) toast(2, kit::percentDecode(*message).value_or(*message), 2);
}

// A page may not dial by itself: the user confirms the number first.
void SafeVerificationViewController::askToCall(const std::string& number) {
  const std::string shown = kit::percentDecode(number).value_or(number);
  // Kept because the answer arrives later, through the alert's delegate call.
  callNumber_ = shown;
  callAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string("拨打电话"), shown, selfAs<kit::AlertViewDelegate>(), std::string("取消"), {"呼叫"});
  callAlert_->show();
}

void SafeVerificationViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  // Only the latest question counts; the answer to an alert that has been replaced is ignored.
  if (&alert != callAlert_.get()) return;
  // The stored number is already decoded, so encoding it here does not double up: "%20" became a
  // space and becomes "%20" again, not "%2520".
  if (buttonIndex != alert.cancelButtonIndex())
    kit::Application::shared().openURL("tel:" + kit::percentEncode(callNumber_, kit::PercentSet::Unreserved));
  // Comes last because callAlert_ may be the final owner of the alert used above.
  callAlert_.reset();
}

// ---- loading ------------------------------------------------------------------------------

void SafeVerificationViewController::webViewDidStartLoad(kit::WebView&) {
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
}

void SafeVerificationViewController::webViewDidFinishLoad(kit::WebView&) {
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

void SafeVerificationViewController::webView_didFailLoadWithError(kit::WebView&, const kit::WebError& error) {
  // The loading views are removed before the cancel check, so a cancelled load does not leave them
  // on screen.
  warningColumn::dissMissHUDFromPlace(view());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
  // A load replaced by another one is no failure of the page.
  if (error.code == kit::WebError::kCancelled) return;
  toast(1, std::string(kTimeoutText), 3);
  // The network state only chooses the placeholder's text; tapping it retries in both cases.
  const bool online = CheckNetwork::chexkNetwork() != 0;
  // The tap action outlives this call, so it holds the screen weakly and does nothing once the
  // screen is gone.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      std::string(online ? kRetryText : kNoNetworkText),
      [weak](const std::shared_ptr<kit::View>&) {
        if (auto self = std::dynamic_pointer_cast<SafeVerificationViewController>(weak.lock()))
          self->loadRequestAgain();
      },
      kRetryTag, view());
}

// ---- client callbacks -----------------------------------------------------------------------

void SafeVerificationViewController::onH5BackToAppSuccess() {}

void SafeVerificationViewController::onH5BackToAppFailed_errorMessage(std::uint8_t,
                                                                      const std::optional<std::string>& errorMessage) {
  toast(2, errorMessage, 2);
}

void SafeVerificationViewController::onH5BackToAppError(const PXLoginError& error) {
  toast(2, error.localizedDescription, 2);
}

void SafeVerificationViewController::toast(int style, const std::optional<std::string>& message, int delay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, message, view(), delay);
}
