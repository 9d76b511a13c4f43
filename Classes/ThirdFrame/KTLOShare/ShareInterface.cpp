#include "ThirdFrame/KTLOShare/ShareInterface.h"

#include "ThirdFrame/KTLOShare/QQConnectShare.h"
#include "ThirdFrame/KTLOShare/WeChatShare.h"
#include "foundation/TestResets.h"

std::shared_ptr<ShareInterface> ShareInterface::getInstance() {
  static auto* instance =
      new kit::ForgettableInstance<ShareInterface>([] { return std::shared_ptr<ShareInterface>(new ShareInterface()); });
  return instance->get();
}

bool ShareInterface::checkShareItem() const { return shareTitle_ && shareContent_; }

void ShareInterface::shareToWeChat(int scene) {
  if (!checkShareItem()) return;
  auto sender = WeChatShare::sharedInstance();
  sender->setDelegate(shared_from_this());
  sender->setScene(scene);
  fillSender(*sender);
  sender->shareToWeChat(1);
}

void ShareInterface::shareByWeixin() { shareToWeChat(0); }

void ShareInterface::shareByWeixinCircle() { shareToWeChat(1); }

void ShareInterface::shareByQQ() {
  if (!checkShareItem()) return;
  auto sender = QQConnectShare::sharedInstance();
  sender->setDelegate(shared_from_this());
  fillSender(*sender);
  sender->shareToQQFriend(1);
}

void ShareInterface::weChatShareFailed(int) { report(false); }

void ShareInterface::weChatShareSucceed(int) { report(true); }

void ShareInterface::qqShareWithResult_error(bool result, const std::optional<std::string>&) { report(result); }

void ShareInterface::report(bool succeeded) {
  if (auto d = delegate_.answering(ShareInterfaceDelegate::ShareResult)) d->shareResult(succeeded);
}
