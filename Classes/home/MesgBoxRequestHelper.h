#pragma once
// What the message-box screens share for their server calls: the outer
// base address, the request parameter dictionary they all build, and the
// error toast they all show on the key window.
// Class operations only; main thread only.
#include <optional>
#include <string>

#include "foundation/Value.h"

class MesgBoxRequestHelper {
 public:
  static constexpr const char* kFailedText = "请求失败，服务器响应超时,错误码:1702";
  static constexpr const char* kNotDictionaryText = "请求失败，服务器响应超时,错误码:1703";

  // User default "serverWai", else the build's outer server address.
  static std::string outerBaseUrl();
  // User default "userName", when stored.
  static std::optional<std::string> userName();
  // baseUrl, messageName, requestMethod "post", and requestDict unless it is nil.
  static kit::Value parameters(const std::string& messageName, const kit::Value& requestDict = kit::Value());
  // The body of a message-box call: userName and the given pairs (a nil
  // value is left out); nil when no user name is stored.
  static kit::Value userBody(std::initializer_list<std::pair<const char*, std::optional<std::string>>> pairs);
  // The error-icon toast with the text as its detail line (style 4) on the
  // key window, hidden after 2 seconds.
  static void showToast(const std::optional<std::string>& text);
  // Whether the integer value of the reply's "errorCode" is 1.
  static bool errorCodeIsOne(const kit::Value& reply);
  // The reply's "errorMsg" as text (a number in its text form), else nil.
  static std::optional<std::string> errorMsgOf(const kit::Value& reply);
};
