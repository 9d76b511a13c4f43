/*
 * Plays the QQ app for one process: requests that pass the checks are recorded, and answers travel
 * back as return addresses. Both send methods share one checking routine and differ in the
 * destination they pass. An answer is stored under a generated address, then fetched by that
 * address on a later main-queue turn and given to the delegate. An app id must be registered
 * before a send can succeed.
 */
#include "sdk/QQApiInterface.h"

#include "foundation/Dispatch.h"
#include "foundation/TestResets.h"
#include "sdk/AppReturns.h"

namespace kit {

namespace {

struct QQApp {
  bool installed = true;
  std::optional<std::string> appId;
  std::vector<QQApiInterface::Sent> sent;
  AppReturns<QQBaseResp, QQApiInterfaceDelegate> returns;
};

QQApp& app() {
  static QQApp state;
  return state;
}

// Between two tests of one process: the app installed, not registered, nothing sent, as in a new process.
const ResetForTesting kForgottenBetweenTests([] { app() = QQApp(); });

// The order of the checks decides the answer when several fail: with QQ not installed and no app
// id, the caller gets QQNotInstalled. A request without a message counts as missing content, the
// same as a null request.
QQApiSendResult send(QQApiInterface::Destination destination, const std::shared_ptr<SendMessageToQQReq>& request) {
  if (!app().installed) return QQApiSendResult::QQNotInstalled;
  if (!app().appId) return QQApiSendResult::AppNotRegistered;
  if (!request || !request->message) return QQApiSendResult::ContentNull;
  // The same text object that succeeds for Friend gives ContentNull for QZone, and nothing is
  // recorded.
  if (destination == QQApiInterface::Destination::QZone &&
      !std::dynamic_pointer_cast<QQApiNewsObject>(request->message))
    return QQApiSendResult::ContentNull;  // the zone takes links only
  // The record shares the request with the caller, so changes made to it after sending are visible
  // in sentRequests().
  app().sent.push_back({destination, request});
  return QQApiSendResult::Success;
}

}  // namespace

bool QQApiInterface::isQQInstalled() { return app().installed; }

QQApiSendResult QQApiInterface::sendReq(const std::shared_ptr<SendMessageToQQReq>& request) {
  return send(Destination::Friend, request);
}

QQApiSendResult QQApiInterface::SendReqToQZone(const std::shared_ptr<SendMessageToQQReq>& request) {
  return send(Destination::QZone, request);
}

bool QQApiInterface::handleOpenURL_delegate(const std::string& url,
                                            const std::shared_ptr<QQApiInterfaceDelegate>& delegate) {
  auto response = app().returns.take(url);
  if (!response) return false;
  // A null delegate still yields true, because the result tells whether the address was
  // recognised, not whether someone heard the response.
  if (delegate) delegate->onResp(response);
  return true;
}

void QQApiInterface::setQQInstalled(bool installed) { app().installed = installed; }

void QQApiInterface::registerAppId(const std::string& appId) {
  // An empty id is ignored and leaves an earlier registration in place.
  if (!appId.empty()) app().appId = appId;
}

std::optional<std::string> QQApiInterface::registeredAppId() { return app().appId; }

const std::vector<QQApiInterface::Sent>& QQApiInterface::sentRequests() { return app().sent; }

void QQApiInterface::clearSentRequests() { app().sent.clear(); }

void QQApiInterface::handOverReturnsTo(std::weak_ptr<QQApiInterfaceDelegate> delegate) {
  app().returns.handOverTo(std::move(delegate));
}

std::string QQApiInterface::respond(std::shared_ptr<QQBaseResp> response) {
  // With app id "100" the prefix is "tencent100"; without a registration it is plain "tencent".
  const std::string url = app().returns.keep("tencent" + app().appId.value_or(""), std::move(response));
  DispatchQueue::main().async([url] {
    // The handler is looked up when the block runs, so one set after respond() but before that
    // turn still receives the response.
    if (auto handler = app().returns.handler()) handleOpenURL_delegate(url, handler);
  });
  return url;
}

}  // namespace kit
