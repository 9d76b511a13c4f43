#pragma once
// The WeChat SDK's entry, standing in for the WeChat app on this device.
//
// Application side (as the phone's SDK): register the app id, ask whether
// WeChat is installed and takes share requests, send a request (WeChat
// opens), and hand a return address to the SDK with a delegate.
//
// WeChat's side, for tests and the simulator: the installed and supported
// flags (both on by default), the requests WeChat was sent, in order, and
// respond(): WeChat answers by opening this application with a return
// address. Where the application hands return addresses is set with
// handOverReturnsTo(); the address reaches it on the next turn of the main
// loop, so the response arrives as the phone delivers it, later.
//
// Main thread only; state lives for the process.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/WeChatObjects.h"

namespace kit {

class WXApi {
 public:
  // ---- application side
  static bool registerApp_withDescription(const std::string& appId, const std::string& description);
  static bool isWXAppInstalled();
  static bool isWXAppSupportApi();
  // YES when WeChat took the request: it is installed and supports the API,
  // and the request carries what its kind needs (a text for a text
  // message, a message with a web page for a media message).
  static bool sendReq(const std::shared_ptr<WXBaseReq>& request);
  // For a return address WeChat made: hands its response to the delegate
  // (onResp) and answers YES; NO for any other address.
  static bool handleOpenURL_delegate(const std::string& url, const std::shared_ptr<WXApiDelegate>& delegate);

  // ---- WeChat's side
  static std::optional<std::string> registeredAppId();
  static std::optional<std::string> registeredDescription();
  static void setWXAppInstalled(bool installed);
  static void setWXAppSupportApi(bool supported);
  // Requests WeChat took, oldest first.
  static const std::vector<std::shared_ptr<WXBaseReq>>& sentRequests();
  static void clearSentRequests();
  // The latest request WeChat took, when it is a T.
  template <class T>
  static std::shared_ptr<T> lastRequest() {
    const auto& sent = sentRequests();
    return sent.empty() ? nullptr : std::dynamic_pointer_cast<T>(sent.back());
  }
  // Where the application hands WeChat's return addresses (weak).
  static void handOverReturnsTo(std::weak_ptr<WXApiDelegate> delegate);
  // WeChat answers: the return address it opens this application with.
  static std::string respond(std::shared_ptr<WXBaseResp> response);
};

}  // namespace kit
