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
#include "ThirdFrame/KTLOShare/ShareDelegateHolder.h"
#include "ThirdFrame/KTLOShare/ShareInterfaceDelegate.h"
#include "ThirdFrame/KTLOShare/ShareItem.h"
#include "ThirdFrame/KTLOShare/WeChatShareDelegate.h"

namespace kit {
class Image;
}

class ShareInterface : public WeChatShareDelegate,
                       public QQConnectShareDelegate,
                       public ShareItem,
                       public ShareDelegateHolder<ShareInterfaceDelegate>,
                       public std::enable_shared_from_this<ShareInterface> {
 public:
  // Created on first use, exactly once.
  static std::shared_ptr<ShareInterface> getInstance();

  // The share data is ShareItem's; the delegate is ShareDelegateHolder's.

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
};
