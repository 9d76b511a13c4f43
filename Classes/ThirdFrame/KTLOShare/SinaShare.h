#pragma once
// The process-wide Weibo sender: posts the title and address with the
// thumbnail to Weibo through the Weibo app, signs the user in with Weibo
// and fetches the signed-in user's profile from the Weibo API host
// (setting "WeiboApiBase", over HTTPS).
//
// Callers fill the share fields, set themselves as the delegate and call
// shareToSina; the Weibo app's answer reaches the delegate set last. On
// first use the wrapper registers the app key (setting "WeiboAppKey") with
// the SDK and becomes where the Weibo app's return addresses are handed
// (kit::WeiboSDK).
//
// Main thread only; the SDK calls back on the main thread. The delegate is
// held weakly.
#include <memory>
#include <optional>
#include <string>

#include "ThirdFrame/KTLOShare/ShareDelegateHolder.h"
#include "ThirdFrame/KTLOShare/ShareSenderItem.h"
#include "ThirdFrame/KTLOShare/SinaShareDelegate.h"
#include "sdk/WBHttpRequest.h"
#include "sdk/WeiboObjects.h"

namespace kit {
class Image;
}

class SinaShare : public kit::WBHttpRequestDelegate,
                  public kit::WeiboSDKDelegate,
                  public ShareSenderItem,
                  public ShareDelegateHolder<SinaShareDelegate>,
                  public std::enable_shared_from_this<SinaShare> {
 public:
  static constexpr const char* kAppKeySetting = "WeiboAppKey";
  static constexpr const char* kApiBaseSetting = "WeiboApiBase";
  static constexpr const char* kProfilePath = "2/users/show.json";
  static constexpr const char* kNotInstalledMessage = "未安装新浪微博客户端！";
  static constexpr const char* kUserInfoTag = "getUserInfo";

  static std::shared_ptr<SinaShare> sharedInstance();
  // The sign-in's redirect address: the application's download page.
  static std::string redirectURI();

  // The share data (ShareSenderItem) is overwritten by each caller; desc is
  // kept, not sent. The delegate is held weakly.

  // The last sign-in answer, whatever its status.
  const std::shared_ptr<kit::WBAuthorizeResponse>& response() const { return response_; }

  // ---- operations
  void sinaLogin();
  // YES only when the Weibo app took the post.
  bool shareToSina(int ignored);
  void getUserInfo();

  // ---- SDK callbacks
  void didReceiveWeiboRequest(const std::shared_ptr<kit::WBBaseRequest>& request) override {}
  void didReceiveWeiboResponse(const std::shared_ptr<kit::WBBaseResponse>& response) override;
  void request_didFailWithError(kit::WBHttpRequest& request, const kit::HttpError& error) override;
  void request_didFinishLoadingWithDataResult(kit::WBHttpRequest& request, const kit::Bytes& data) override;
  void sinaWeiboAuthorizeResponse(const std::shared_ptr<kit::WBAuthorizeResponse>& response);
  void sinaWeiboShareResponse(const std::shared_ptr<kit::WBBaseResponse>& response);

  SinaShare(const SinaShare&) = delete;
  SinaShare& operator=(const SinaShare&) = delete;

 private:
  SinaShare() = default;
  static kit::Value redirectUserInfo();

  std::shared_ptr<kit::WBAuthorizeResponse> response_;
};
