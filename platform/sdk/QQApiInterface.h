#pragma once
// The QQ SDK's message entry, standing in for the QQ app on this device.
//
// Application side (as the phone's SDK): whether QQ is installed, send a
// request to a QQ friend or to the QQ zone (QQ opens), and hand a return
// address to the SDK with a delegate. Sending needs an app registered with
// QQ, which creating a TencentOAuth with an app id does.
//
// QQ's side, for tests and the simulator: the installed flag (on by
// default), the requests QQ took with their destination, and respond(): QQ
// answers with a return address, handed on the next turn of the main loop
// to where the application hands them (handOverReturnsTo()).
//
// Main thread only; state lives for the process.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/QQObjects.h"

namespace kit {

class QQApiInterface {
 public:
  enum class Destination { Friend, QZone };
  struct Sent {
    Destination destination;
    std::shared_ptr<SendMessageToQQReq> request;
  };

  // ---- application side
  static bool isQQInstalled();
  static QQApiSendResult sendReq(const std::shared_ptr<SendMessageToQQReq>& request);
  static QQApiSendResult SendReqToQZone(const std::shared_ptr<SendMessageToQQReq>& request);
  // For a return address QQ made: hands its response to the delegate
  // (onResp) and answers YES; NO for any other address.
  static bool handleOpenURL_delegate(const std::string& url, const std::shared_ptr<QQApiInterfaceDelegate>& delegate);

  // ---- QQ's side
  static void setQQInstalled(bool installed);
  // The app id QQ knows this application by (set by TencentOAuth).
  static void registerAppId(const std::string& appId);
  static std::optional<std::string> registeredAppId();
  static const std::vector<Sent>& sentRequests();
  static void clearSentRequests();
  static void handOverReturnsTo(std::weak_ptr<QQApiInterfaceDelegate> delegate);
  static std::string respond(std::shared_ptr<QQBaseResp> response);
};

}  // namespace kit
