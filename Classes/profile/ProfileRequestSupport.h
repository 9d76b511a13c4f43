#pragma once
// What the personal centre's requests share: the outer server's base and
// the failure text of a call site's four-digit code. Main thread only.
#include <string>

class ProfileRequestSupport {
 public:
  // User default "serverWai", else the built-in outer address.
  static std::string outerBase();
  // "当前无网络，请检查您的网络状态" without a network, else
  // "小LO开小差了，请稍后再试.\n（错误码：<code>）".
  static std::string failureText(const std::string& code);
};
