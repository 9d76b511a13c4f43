#pragma once
// What the message-box screens share for their server calls: the outer
// base address, the request parameter dictionary they all build, starting
// a call, the reply checks and the error toast they all show on the key
// window. Class operations only; main thread only (replies arrive there).
#include <functional>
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
  // Starts the call with parameters(messageName, requestDict). The reply goes
  // to `received`; a failed call runs `failed`, or shows kFailedText when
  // none is given. The blocks (and what they hold) live until the call ends.
  static void send(const std::string& messageName, const kit::Value& requestDict,
                   std::function<void(const kit::Value& reply)> received, std::function<void()> failed = {});
  // Whether the reply is a dictionary whose "errorCode" is not 1; when not,
  // the toast says why (kNotDictionaryText, else the reply's "errorMsg").
  static bool checkReply(const kit::Value& reply);
  // What a save makes of a reply that is not a JSON object: a failed save,
  // or (the clock-in reminders) nothing at all.
  enum class NonObjectReply { Fails, Ignored };
  // "msgBox/saveSetting" with the body. A failed call or a non-zero
  // "errorCode" shows the save-failed toast; so does a reply that is not an
  // object unless it is Ignored; any other reply (an "errorCode" of 0 or
  // none) goes to `saved`.
  static void saveSetting(const kit::Value& body, std::function<void(const kit::Value& reply)> saved = {},
                          NonObjectReply nonObject = NonObjectReply::Fails);
  // Whether the integer value of the reply's "errorCode" is 1.
  static bool errorCodeIsOne(const kit::Value& reply);
  // The reply's "errorMsg" as text (a number in its text form), else nil.
  static std::optional<std::string> errorMsgOf(const kit::Value& reply);
};
