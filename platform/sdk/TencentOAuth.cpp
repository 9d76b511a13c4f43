/*
 * Holds one sign-in session and records what the application asks through it. Request methods
 * check their precondition, record the request and return at once. The answering methods queue a
 * step on the main queue, which updates the session or the waiting requests and then calls a
 * delegate if it still exists. A valid session, set by a completed login, is needed before profile
 * and API requests are accepted.
 */
#include "sdk/TencentOAuth.h"

#include "foundation/Clock.h"
#include "foundation/Dispatch.h"
#include "sdk/QQApiInterface.h"

namespace kit {

TencentOAuth::TencentOAuth(std::optional<std::string> appId, std::weak_ptr<TencentSessionDelegate> delegate)
    : appId_(std::move(appId)), delegate_(std::move(delegate)) {
  // The registration is shared by the process, so the latest object created with a non-empty id
  // decides which id QQ knows.
  if (appId_ && !appId_->empty()) QQApiInterface::registerAppId(*appId_);
}

std::shared_ptr<TencentOAuth> TencentOAuth::initWithAppId_andDelegate(std::optional<std::string> appId,
                                                                      std::weak_ptr<TencentSessionDelegate> delegate) {
  // Shared ownership is required: later() relies on weak_from_this(), and an object not owned by a
  // shared_ptr would never receive its answers.
  return std::make_shared<TencentOAuth>(std::move(appId), std::move(delegate));
}

bool TencentOAuth::authorize_inSafari(const std::vector<std::string>& permissions, bool inSafari) {
  if (!appId_ || appId_->empty()) return false;
  authorizations_.push_back({permissions, inSafari});
  return true;
}

bool TencentOAuth::getUserInfo() {
  if (!isSessionValid()) return false;
  ++userInfoRequests_;
  return true;
}

bool TencentOAuth::isSessionValid() const {
  // The comparison is strict: a token expiring at 1000 is already invalid when the clock reads
  // 1000. Validity is worked out on every call, so a session lapses without any event.
  return accessToken_ && !accessToken_->empty() && expirationDate_ && *expirationDate_ > Clock::nowSeconds();
}

bool TencentOAuth::sendAPIRequest_callback(std::shared_ptr<TCAPIRequest> request,
                                           std::weak_ptr<TCAPIRequestDelegate> callback) {
  if (!request || !isSessionValid()) return false;
  // The history takes its copy first; the next line moves the pointer away, and the reverse order
  // would record a null request. Replies shorten waiting_, while apiRequests_ keeps its entries.
  apiRequests_.push_back(request);
  waiting_.push_back({std::move(request), std::move(callback)});
  return true;
}

bool TencentOAuth::addTopicWithParams(const TCAddTopicDic& params) {
  // Depends on the offered flag alone; no session is needed.
  if (!offersAddTopic_) return false;
  topics_.push_back(params);
  return true;
}

// Answers come back later, as from QQ or the network; a sign-in object that
// is gone by then hears nothing.
template <class F>
void TencentOAuth::later(F&& step) {
  DispatchQueue::main().async([weak = weak_from_this(), step = std::forward<F>(step)]() mutable {
    if (auto self = weak.lock()) step(*self);
  });
}

void TencentOAuth::completeLogin(std::string openId, std::string accessToken, double expirationDate, Value passData) {
  later([openId = std::move(openId), accessToken = std::move(accessToken), expirationDate,
         passData = std::move(passData)](TencentOAuth& self) {
    // The session is complete before the delegate hears of it, so tencentDidLogin() can already
    // read the token or send requests.
    self.openId_ = openId;
    self.accessToken_ = accessToken;
    self.expirationDate_ = expirationDate;
    self.passData_ = passData;
    if (auto delegate = self.delegate_.lock()) delegate->tencentDidLogin();
  });
}

void TencentOAuth::failLogin(bool cancelled) {
  later([cancelled](TencentOAuth& self) {
    if (auto delegate = self.delegate_.lock()) delegate->tencentDidNotLogin(cancelled);
  });
}

void TencentOAuth::failNetwork() {
  later([](TencentOAuth& self) {
    if (auto delegate = self.delegate_.lock()) delegate->tencentDidNotNetWork();
  });
}

void TencentOAuth::respondUserInfo(APIResponse response) {
  later([response = std::move(response)](TencentOAuth& self) {
    if (auto delegate = self.delegate_.lock()) delegate->getUserInfoResponse(response);
  });
}

void TencentOAuth::respondAPIRequest(APIResponse response) {
  later([response = std::move(response)](TencentOAuth& self) {
    // Checked at delivery, not when the reply is queued, so a request sent in between can still
    // receive it.
    if (self.waiting_.empty()) return;
    // Taken off the queue before the callback runs, so a request sent from inside it joins the
    // back. With A and B waiting, the first reply belongs to A even if A's callback is gone; B
    // gets the second.
    Waiting waiting = std::move(self.waiting_.front());
    self.waiting_.pop_front();
    if (auto callback = waiting.callback.lock()) callback->cgiRequest_didResponse(waiting.request, response);
  });
}

}  // namespace kit
