#pragma once
// The process-wide share dispatcher, without a user interface: a caller
// sets the share data once, asks for a WeChat chat, WeChat Moments or QQ
// friend share (a web page each), and gets one yes or no through its
// delegate. Without a title or a content nothing is sent and nothing is
// reported.
//
// The dispatcher is the sender's delegate while it shares (held weakly by
// the sender; the dispatcher lives for the process). Main thread only; its
// own delegate is held weakly.
#include <memory>
#include <optional>
#include <string>

#include "ThirdFrame/KTLOShare/QQConnectShareDelegate.h"
#include "ThirdFrame/KTLOShare/ShareDelegateRef.h"
#include "ThirdFrame/KTLOShare/ShareInterfaceDelegate.h"
#include "ThirdFrame/KTLOShare/WeChatShareDelegate.h"

namespace kit {
class Image;
}

class ShareInterface : public WeChatShareDelegate,
                       public QQConnectShareDelegate,
                       public std::enable_shared_from_this<ShareInterface> {
 public:
  // Created on first use, exactly once.
  static std::shared_ptr<ShareInterface> getInstance();

  const std::optional<std::string>& shareUrl() const { return shareUrl_; }
  void setShareUrl(std::optional<std::string> url) { shareUrl_ = std::move(url); }
  const std::optional<std::string>& shareTitle() const { return shareTitle_; }
  void setShareTitle(std::optional<std::string> title) { shareTitle_ = std::move(title); }
  const std::optional<std::string>& shareContent() const { return shareContent_; }
  void setShareContent(std::optional<std::string> content) { shareContent_ = std::move(content); }
  const std::shared_ptr<kit::Image>& shareImage() const { return shareImage_; }
  void setShareImage(std::shared_ptr<kit::Image> image) { shareImage_ = std::move(image); }

  std::shared_ptr<ShareInterfaceDelegate> delegate() const { return delegate_.get(); }
  template <class T>
  void setDelegate(const std::shared_ptr<T>& delegate) {
    delegate_.set(delegate);
  }
  void setDelegate(std::nullptr_t) { delegate_.set(nullptr); }

  bool checkShareItem() const;
  void shareByWeixin();
  void shareByWeixinCircle();
  void shareByQQ();

  void weChatShareFailed(int scene) override;
  void weChatShareSucceed(int scene) override;
  void qqShareWithResult_error(bool result, const std::optional<std::string>& error) override;

  ShareInterface(const ShareInterface&) = delete;
  ShareInterface& operator=(const ShareInterface&) = delete;

 private:
  ShareInterface() = default;
  void shareToWeChat(int scene);
  void report(bool succeeded);

  std::optional<std::string> shareUrl_, shareTitle_, shareContent_;
  std::shared_ptr<kit::Image> shareImage_;
  ShareDelegateRef<ShareInterfaceDelegate> delegate_;
};
