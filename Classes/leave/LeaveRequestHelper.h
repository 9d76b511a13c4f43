#pragma once
// What the leave pages' balance and tips requests share: a GET through the
// chain request on the outer server with, when a user name is stored, the
// body {userName, paraWantToken: "token", ...extra}; the app-wide loading
// view while it runs; and the failure toasts (style 4, 3 s, on the page's
// view) with the page's codes. A failed token step is silent. The blocks
// hold the page until the reply. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "foundation/Value.h"

namespace kit {
class View;
}  // namespace kit

class LeaveRequestHelper {
 public:
  static constexpr const char* kBusinessFailureCode = "1106";
  static constexpr const char* kBadReplyCode = "1107";

  // `received` gets responseDataDict after the loading view was hidden.
  static void send(const std::string& messageName, const kit::Value& extra, const std::shared_ptr<kit::View>& place,
                   std::function<void(const kit::Value& reply)> received);
  // "小LO开小差了，请稍后再试.\n（错误码：<code>）", or the no-network text.
  static void showFailure(const std::string& code, const std::shared_ptr<kit::View>& place);
};
