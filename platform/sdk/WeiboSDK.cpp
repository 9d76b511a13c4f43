/*
 * Plays the Weibo app in memory: sendRequest() records what it accepts instead of opening another
 * app, and respond() turns an answer into a return address. The main queue later hands that
 * address to handleOpenURL_delegate(), which exchanges it for the kept response and tells the
 * delegate. All calls share the one state behind app(), which takes no lock.
 */
#include "sdk/WeiboSDK.h"

#include "foundation/Dispatch.h"
#include "foundation/TestResets.h"
#include "sdk/AppReturns.h"

namespace kit {

namespace {

struct WeiboApp {
  std::optional<std::string> appKey;
  bool installed = true;
  std::vector<std::shared_ptr<WBBaseRequest>> sent;
  AppReturns<WBBaseResponse, WeiboSDKDelegate> returns;
};

WeiboApp& app() {
  static WeiboApp state;
  return state;
}

// Between two tests of one process: the app installed, not registered, nothing sent, as in a new process.
const ResetForTesting kForgottenBetweenTests([] { app() = WeiboApp(); });

}  // namespace

bool WeiboSDK::registerApp(const std::string& appKey) {
  // An empty key leaves an earlier registration in place.
  if (appKey.empty()) return false;
  app().appKey = appKey;
  return true;
}

bool WeiboSDK::isWeiboAppInstalled() { return app().installed; }

bool WeiboSDK::sendRequest(const std::shared_ptr<WBBaseRequest>& request) {
  if (!request || !app().appKey || !app().installed) return false;
  // A sign-in request is no post: the cast gives null and it passes this check.
  if (auto post = std::dynamic_pointer_cast<WBSendMessageToWeiboRequest>(request); post && !post->message) return false;
  app().sent.push_back(request);
  return true;
}

bool WeiboSDK::handleOpenURL_delegate(const std::string& url, const std::shared_ptr<WeiboSDKDelegate>& delegate) {
  auto response = app().returns.take(url);
  if (!response) return false;
  if (delegate) delegate->didReceiveWeiboResponse(response);
  // True even without a delegate: the answer says the address was known, not that anyone was told.
  return true;
}

std::optional<std::string> WeiboSDK::registeredAppKey() { return app().appKey; }

void WeiboSDK::setWeiboAppInstalled(bool installed) { app().installed = installed; }

const std::vector<std::shared_ptr<WBBaseRequest>>& WeiboSDK::sentRequests() { return app().sent; }

void WeiboSDK::clearSentRequests() { app().sent.clear(); }

void WeiboSDK::handOverReturnsTo(std::weak_ptr<WeiboSDKDelegate> delegate) {
  app().returns.handOverTo(std::move(delegate));
}

std::string WeiboSDK::respond(std::shared_ptr<WBBaseResponse> response) {
  const std::string url = app().returns.keep("wb" + app().appKey.value_or(""), std::move(response));
  // The handler is looked up when the task runs, so one set after respond() but before that turn
  // still gets the answer.
  DispatchQueue::main().async([url] {
    if (auto handler = app().returns.handler()) handleOpenURL_delegate(url, handler);
  });
  return url;
}

}  // namespace kit
