#pragma once
// The process-wide QQ sender: sends a web page (as a news message) or a
// text to a QQ friend, a web page to the QQ zone, posts a text to Tencent
// Weibo, adds a topic to the QQ zone, signs the user in with QQ and fetches
// the profile.
//
// Callers fill the share fields, set themselves as the delegate and call
// shareToQQFriend or shareToQZone; QQ's answer reaches the delegate set
// last as qqShareWithResult_error. The wrapper owns its sign-in object
// (oauth(), made with the build setting "QQAppId") for the process, and is
// where QQ's return addresses are handed (kit::QQApiInterface).
//
// Main thread only; the SDK calls back on the main thread. The delegate is
// held weakly.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ThirdFrame/KTLOShare/QQConnectShareDelegate.h"
#include "ThirdFrame/KTLOShare/ShareDelegateHolder.h"
#include "ThirdFrame/KTLOShare/ShareSenderItem.h"
#include "foundation/Value.h"
#include "sdk/QQObjects.h"

namespace kit {
class Image;
class TencentOAuth;
}  // namespace kit

class QQConnectShare : public kit::QQApiInterfaceDelegate,
                       public kit::TencentSessionDelegate,
                       public kit::TCAPIRequestDelegate,
                       public ShareSenderItem,
                       public ShareDelegateHolder<QQConnectShareDelegate>,
                       public std::enable_shared_from_this<QQConnectShare> {
 public:
  static constexpr const char* kAppIdSetting = "QQAppId";
  static constexpr const char* kWeiboFailedMessage = "操作失败";
  // What the exchange in progress is.
  enum Type { TypeLogin = 1, TypeFriendShare = 2, TypeQZoneShare = 3, TypeWeiboPost = 4 };

  static std::shared_ptr<QQConnectShare> sharedInstance();
  // Asked for at sign-in, in this order.
  static const std::vector<std::string>& permissions();

  // The share data (ShareSenderItem) is overwritten by each caller.

  int type() const { return type_; }
  // What the Tencent Weibo post carries: 0 the description, 1 the address.
  int shareType() const { return shareType_; }
  const std::shared_ptr<kit::TencentOAuth>& oauth() const { return oauth_; }
  const kit::Value& loginInfo() const { return loginInfo_; }
  const kit::Value& userInfo() const { return userInfo_; }

  // ---- operations; each answers YES only when the SDK took the request
  bool isInstall() const;
  void qqLogin();
  void getUserInfo();
  // 1 a news message, 0 a text (the description).
  bool shareToQQFriend(int kind);
  bool shareToQZone();
  // Posts at once with a valid session; otherwise signs in first (YES when
  // the sign-in started) and posts when it completes.
  bool shareToTCWeiBo(int kind);
  bool addTopicToQQZone(int ignored);
  bool shareAction();

  // ---- SDK callbacks
  void tencentDidLogin() override;
  void tencentDidNotLogin(bool cancelled) override;
  void tencentDidNotNetWork() override;
  void getUserInfoResponse(const kit::APIResponse& response) override;
  void cgiRequest_didResponse(const std::shared_ptr<kit::TCAPIRequest>& request,
                              const kit::APIResponse& response) override;
  void onReq(const std::shared_ptr<kit::QQBaseReq>& request) override {}
  void onResp(const std::shared_ptr<kit::QQBaseResp>& response) override;
  void isOnlineResponse(const kit::Value& response) override {}
  // The SDK's send result; nothing depends on it beyond the answers above.
  void handleSendResult(kit::QQApiSendResult result) {}

  QQConnectShare(const QQConnectShare&) = delete;
  QQConnectShare& operator=(const QQConnectShare&) = delete;

 private:
  QQConnectShare() = default;
  void init();
  std::shared_ptr<kit::QQApiNewsObject> newsObject() const;
  void loginFinished(bool succeeded);

  std::shared_ptr<kit::TencentOAuth> oauth_;
  int shareType_ = 0;
  int type_ = 0;
  kit::Value loginInfo_;
  kit::Value userInfo_;
};
