/*
 * Plays the WeChat app for one process: it keeps the registration, the installed and supported
 * flags, and the requests it accepted. A request is checked for availability and content before it
 * is recorded. An answer is stored under a return address at once, and a later main-queue turn
 * resolves that address and passes the response to the handler set by the application.
 */
#include "sdk/WXApi.h"

#include "foundation/Dispatch.h"
#include "foundation/TestResets.h"
#include "sdk/AppReturns.h"

namespace kit {

namespace {

struct WeChatApp {
  std::optional<std::string> appId;
  std::optional<std::string> description;
  bool installed = true;
  bool supportsApi = true;
  std::vector<std::shared_ptr<WXBaseReq>> sent;
  AppReturns<WXBaseResp, WXApiDelegate> returns;
};

// Resetting assigns a fresh value into this same object, so the reference stays valid while its
// contents are replaced.
WeChatApp& app() {
  static WeChatApp state;
  return state;
}

// Between two tests of one process: the app installed, not registered, nothing sent, as in a new process.
const ResetForTesting kForgottenBetweenTests([] { app() = WeChatApp(); });

// WeChat opens the address "<app id>://..."; before registration it has
// no address of this application to open, so the scheme stands in.
std::string returnScheme() { return app().appId.value_or("wx"); }

// Decides by the request's dynamic type. A sign-in request passes without a look at its fields,
// and a kind not named here is refused.
bool isComplete(const WXBaseReq& request) {
  if (auto* send = dynamic_cast<const SendMessageToWXReq*>(&request)) {
    // With bText set the message is ignored, and an empty text is enough because only its presence
    // is tested.
    if (send->bText) return send->text.has_value();
    return send->message && send->message->mediaObject;
  }
  return dynamic_cast<const SendAuthReq*>(&request) != nullptr;
}

}  // namespace

bool WXApi::registerApp_withDescription(const std::string& appId, const std::string& description) {
  // A refused empty id leaves the previous id and description untouched.
  if (appId.empty()) return false;
  app().appId = appId;
  app().description = description;
  return true;
}

bool WXApi::isWXAppInstalled() { return app().installed; }

// The two flags are stored separately: uninstalling makes this false without clearing the support
// flag, so reinstalling restores the earlier answer.
bool WXApi::isWXAppSupportApi() { return app().installed && app().supportsApi; }

bool WXApi::sendReq(const std::shared_ptr<WXBaseReq>& request) {
  // The null test must come first, since isComplete() takes a reference. A refused request leaves
  // no trace in sentRequests().
  if (!request || !isWXAppSupportApi() || !isComplete(*request)) return false;
  app().sent.push_back(request);
  return true;
}

bool WXApi::handleOpenURL_delegate(const std::string& url, const std::shared_ptr<WXApiDelegate>& delegate) {
  auto response = app().returns.take(url);
  if (!response) return false;
  // With no delegate the response reaches nobody, yet the address still counts as handled.
  if (delegate) delegate->onResp(response);
  return true;
}

std::optional<std::string> WXApi::registeredAppId() { return app().appId; }

std::optional<std::string> WXApi::registeredDescription() { return app().description; }

void WXApi::setWXAppInstalled(bool installed) { app().installed = installed; }

void WXApi::setWXAppSupportApi(bool supported) { app().supportsApi = supported; }

const std::vector<std::shared_ptr<WXBaseReq>>& WXApi::sentRequests() { return app().sent; }

void WXApi::clearSentRequests() { app().sent.clear(); }

void WXApi::handOverReturnsTo(std::weak_ptr<WXApiDelegate> delegate) { app().returns.handOverTo(std::move(delegate)); }

std::string WXApi::respond(std::shared_ptr<WXBaseResp> response) {
  // The address is made now so it can be returned to the caller; registering another app id before
  // the next turn does not alter it.
  const std::string url = app().returns.keep(returnScheme(), std::move(response));
  DispatchQueue::main().async([url] {
    // The handler is held weakly and resolved here, so one destroyed before this turn is skipped.
    if (auto handler = app().returns.handler()) handleOpenURL_delegate(url, handler);
  });
  return url;
}

}  // namespace kit
