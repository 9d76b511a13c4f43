#pragma once
// How the personal centre's numbered-request screens judge a reply: the
// coded message ("小LO开小差了..." with the call's four-digit code, or the
// no-network text) and the token reply of pace 88. Stateless; main thread
// (toasts).
#include <memory>
#include <optional>
#include <string>

#include "core/NetworkRequest.h"
#include "core/Parameter.h"

namespace kit {
class View;
}

class ProfileReplies {
 public:
  // The coded message for the code, or "当前无网络，请检查您的网络状态"
  // while the device has no network.
  static std::string codedText(const std::string& code);
  // The record carries a non-zero errorCode.
  static bool isError(const Parameter& entry);
  // The token of a token reply; otherwise nil after the toast that says why:
  // no reply "0000", no token "0001" (style 4, 3 s, on codePlace), a refusal
  // the server's errorMsg (style 1, 3 s, on refusalPlace).
  static std::optional<std::string> tokenOf(const NetworkRequest::Results& tokens,
                                            const std::shared_ptr<kit::View>& codePlace,
                                            const std::shared_ptr<kit::View>& refusalPlace);
};
