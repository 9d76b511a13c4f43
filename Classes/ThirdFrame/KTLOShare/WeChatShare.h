#pragma once
// The process-wide WeChat sender: sends a web page or a text to a WeChat
// chat or to Moments, and signs the user in with WeChat (authorization
// code, then access token and open id, then the profile).
//
// Callers fill the share fields and scene, set themselves as the delegate
// and call shareToWeChat; WeChat's answer reaches the delegate set last. The
// wrapper is where WeChat's return addresses are handed (kit::WXApi), so
// answers come back to it.
//
// The sign-in's state is random per request and checked when WeChat
// answers; an answer with any other state is refused. The app secret is a
// build setting, sent only to the API host over HTTPS and never logged.
//
// The two fetches of the sign-in run on the default global queue and hand
// their results to the main queue; everything else, delegate calls
// included, runs on the main thread. The delegate is held weakly.
#include <memory>
#include <optional>
#include <string>

#include "ThirdFrame/KTLOShare/ShareDelegateHolder.h"
#include "ThirdFrame/KTLOShare/ShareSenderItem.h"
#include "ThirdFrame/KTLOShare/WeChatShareDelegate.h"
#include "foundation/Value.h"
#include "sdk/WeChatObjects.h"

namespace kit {
class Image;
}

class WeChatShare : public kit::WXApiDelegate,
                    public ShareSenderItem,
                    public ShareDelegateHolder<WeChatShareDelegate> {
 public:
  static constexpr const char* kAppIdSetting = "WeChatAppId";
  static constexpr const char* kAppSecretSetting = "WeChatAppSecret";
  static constexpr const char* kApiBaseSetting = "WeChatApiBase";
  static constexpr const char* kDefaultShareUrlSetting = "ShareDefaultUrl";
  static constexpr const char* kAuthScope = "snsapi_userinfo";
  static constexpr const char* kNotInstalledMessage = "未安装微信客户端！";
  static constexpr const char* kNotSupportedMessage = "该微信客户端版本不支持分享！";
  static constexpr const char* kNoInstallLoginMessage = "no install";
  // Thumbnails are brought to this width in pixels and this many kilobytes.
  static constexpr double kThumbPixelWidth = 80;
  static constexpr int kThumbKilobytes = 30;

  // Created on first use, exactly once even under concurrent first calls.
  static std::shared_ptr<WeChatShare> sharedInstance();
  // The application's download page: setting "ShareDefaultUrl".
  static std::string defaultShareUrl();

  // ---- share data (with ShareSenderItem's), kept until the next caller
  // replaces it
  const std::shared_ptr<kit::Image>& image() const { return image_; }
  void setImage(std::shared_ptr<kit::Image> image) { image_ = std::move(image); }
  // 0 a chat, 1 Moments.
  int scene() const { return scene_; }
  void setScene(int scene) { scene_ = scene; }

  // ---- sign-in results, kept until the next success
  const std::optional<std::string>& code() const { return code_; }
  const kit::Value& loginInfo() const { return loginInfo_; }
  const std::optional<std::string>& access_token() const { return accessToken_; }
  const std::optional<std::string>& openid() const { return openid_; }
  const kit::Value& userInfo() const { return userInfo_; }

  // ---- sharing
  bool isInstall() const;
  // 1 a web page, 0 a text (the description). YES only when WeChat took the
  // request; the alerts of a missing or too old WeChat answer NO.
  bool shareToWeChat(int kind);
  // Builds and sends the request without the checks; YES when WeChat took
  // it (NO for a kind other than 0 and 1, which sends nothing).
  bool sendShareReq(int kind);
  void didReceiveSendMessageResp(const kit::SendMessageToWXResp& response);

  // ---- sign-in
  void login();
  void sendAuthRequest();
  void getAccess_token();
  // Run by the caller after a successful token exchange.
  void getUserInfo();

  // Hands a request to WeChat unchanged.
  bool SendReq(const std::shared_ptr<kit::WXBaseReq>& request);
  void onResp(const std::shared_ptr<kit::WXBaseResp>& response) override;

  WeChatShare(const WeChatShare&) = delete;
  WeChatShare& operator=(const WeChatShare&) = delete;

 private:
  WeChatShare() = default;
  void authorizationAnswered(const kit::SendAuthResp& response);
  void loginFinished(bool succeeded, const std::optional<std::string>& errmsg);
  // GETs the address on the default global queue; on the main queue,
  // applies the body's JSON (nil when it is none), unless no body came.
  void fetchJSON(std::string address, void (WeChatShare::*apply)(const kit::Value&));
  void applyToken(const kit::Value& reply);
  void applyUserInfo(const kit::Value& reply);

  std::shared_ptr<kit::Image> image_;
  int scene_ = 0;
  std::optional<std::string> code_;
  kit::Value loginInfo_;
  std::optional<std::string> accessToken_, openid_;
  kit::Value userInfo_;
  // The state of the sign-in request waiting for its answer.
  std::optional<std::string> pendingState_;
};
