#pragma once
// The Weibo SDK's entry, standing in for the Weibo app on this device.
//
// Application side (as the phone's SDK): register the app key, ask whether
// the Weibo app is installed, send a request (the app opens), and hand a
// return address to the SDK with a delegate.
//
// The Weibo app's side, for tests and the simulator: the installed flag (on
// by default), the requests the app took, and respond(): the app answers
// with a return address, handed on the next turn of the main loop to where
// the application hands them (handOverReturnsTo()).
//
// Main thread only; state lives for the process.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/WeiboObjects.h"

namespace kit {

class WeiboSDK {
 public:
  // ---- application side
  static bool registerApp(const std::string& appKey);
  static bool isWeiboAppInstalled();
  // YES when the Weibo app took the request: an app key is registered, the
  // app is installed, and a post carries a message.
  static bool sendRequest(const std::shared_ptr<WBBaseRequest>& request);
  static bool handleOpenURL_delegate(const std::string& url, const std::shared_ptr<WeiboSDKDelegate>& delegate);

  // ---- the Weibo app's side
  static std::optional<std::string> registeredAppKey();
  static void setWeiboAppInstalled(bool installed);
  static const std::vector<std::shared_ptr<WBBaseRequest>>& sentRequests();
  template <class T>
  static std::shared_ptr<T> lastRequest() {
    const auto& sent = sentRequests();
    return sent.empty() ? nullptr : std::dynamic_pointer_cast<T>(sent.back());
  }
  static void clearSentRequests();
  static void handOverReturnsTo(std::weak_ptr<WeiboSDKDelegate> delegate);
  static std::string respond(std::shared_ptr<WBBaseResponse> response);
};

}  // namespace kit
