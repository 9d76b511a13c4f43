#pragma once
// The QQ SDK's sign-in object: signs the user in with QQ (in QQ or in the
// SDK's own page), keeps the session (open id, access token, expiry on
// kit::Clock, pass data), fetches the profile and sends open-API requests.
// Creating one with an app id registers the app with QQ (QQApiInterface).
//
// QQ's side, for tests and the simulator: what was asked (authorizations,
// profile requests, API requests, topics) and the answers: a sign-in that
// completes, is cancelled or fails for want of network, a profile reply, an
// API reply. Each answer reaches the delegate on the next turn of the main
// loop, as the phone's SDK calls back later.
//
// The delegates are held weakly. Main thread only.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "sdk/QQObjects.h"

namespace kit {

class TencentOAuth : public std::enable_shared_from_this<TencentOAuth> {
 public:
  struct Authorization {
    std::vector<std::string> permissions;
    bool inSafari = false;
  };

  TencentOAuth(std::optional<std::string> appId, std::weak_ptr<TencentSessionDelegate> delegate);
  static std::shared_ptr<TencentOAuth> initWithAppId_andDelegate(std::optional<std::string> appId,
                                                                 std::weak_ptr<TencentSessionDelegate> delegate);
  TencentOAuth(const TencentOAuth&) = delete;
  TencentOAuth& operator=(const TencentOAuth&) = delete;

  // ---- application side
  const std::optional<std::string>& appId() const { return appId_; }
  // NO without an app id; otherwise the sign-in starts.
  bool authorize_inSafari(const std::vector<std::string>& permissions, bool inSafari);
  // NO without a valid session.
  bool getUserInfo();
  // Signed in and the token not expired.
  bool isSessionValid() const;
  const Value& passData() const { return passData_; }
  const std::optional<std::string>& openId() const { return openId_; }
  const std::optional<std::string>& accessToken() const { return accessToken_; }
  // Clock seconds.
  const std::optional<double>& expirationDate() const { return expirationDate_; }
  // NO without a valid session; otherwise the request waits for its reply.
  bool sendAPIRequest_callback(std::shared_ptr<TCAPIRequest> request, std::weak_ptr<TCAPIRequestDelegate> callback);
  // Whether this SDK offers the topic operation (asked before using it).
  bool offersAddTopic() const { return offersAddTopic_; }
  bool addTopicWithParams(const TCAddTopicDic& params);

  // ---- QQ's side
  const std::vector<Authorization>& authorizations() const { return authorizations_; }
  int userInfoRequestCount() const { return userInfoRequests_; }
  const std::vector<std::shared_ptr<TCAPIRequest>>& apiRequests() const { return apiRequests_; }
  const std::vector<TCAddTopicDic>& topics() const { return topics_; }
  void setOffersAddTopic(bool offers) { offersAddTopic_ = offers; }
  // The sign-in succeeds: the session is set, then tencentDidLogin.
  void completeLogin(std::string openId, std::string accessToken, double expirationDate, Value passData = Value());
  void failLogin(bool cancelled);
  void failNetwork();
  void respondUserInfo(APIResponse response);
  // To the oldest API request still waiting; nothing when none waits.
  void respondAPIRequest(APIResponse response);

 private:
  template <class F>
  void later(F&& step);

  std::optional<std::string> appId_;
  std::weak_ptr<TencentSessionDelegate> delegate_;
  Value passData_;
  std::optional<std::string> openId_;
  std::optional<std::string> accessToken_;
  std::optional<double> expirationDate_;
  bool offersAddTopic_ = true;
  std::vector<Authorization> authorizations_;
  int userInfoRequests_ = 0;
  std::vector<std::shared_ptr<TCAPIRequest>> apiRequests_;
  struct Waiting {
    std::shared_ptr<TCAPIRequest> request;
    std::weak_ptr<TCAPIRequestDelegate> callback;
  };
  std::deque<Waiting> waiting_;
  std::vector<TCAddTopicDic> topics_;
};

}  // namespace kit
