#pragma once
// What the QQ sender tells its delegate: a finished sign-in (with the
// sign-in object), a share's and a Tencent Weibo post's result, a profile
// reply, and the sign-in's or profile fetch's yes or no. tencentDidNotLogin
// and tencentDidNotNetWork are declared for adopters; the sender reports
// failed sign-ins through qqLoginDidFinish instead. All optional: the sender
// calls one only when the delegate's class overrides it (implementedBy,
// taken when the delegate is set). Calls arrive on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/Value.h"
#include "ui/Protocol.h"

namespace kit {
class TencentOAuth;
}

class QQConnectShareDelegate {
 public:
  enum Operation : unsigned {
    TencentDidLogin = 1u << 0,
    TencentDidNotLogin = 1u << 1,
    TencentDidNotNetWork = 1u << 2,
    QqShareWithResult_error = 1u << 3,
    TencentWeiboShareWithResult_error = 1u << 4,
    GetQQUserInfo_oauth = 1u << 5,
    QqLoginDidFinish = 1u << 6,
    All = (1u << 7) - 1,
  };

  virtual ~QQConnectShareDelegate() = default;
  virtual void tencentDidLogin(const std::shared_ptr<kit::TencentOAuth>& oauth) {}
  virtual void tencentDidNotLogin(bool cancelled) {}
  virtual void tencentDidNotNetWork() {}
  virtual void qqShareWithResult_error(bool result, const std::optional<std::string>& error) {}
  virtual void tencentWeiboShareWithResult_error(bool result, const std::optional<std::string>& error) {}
  virtual void getQQUserInfo_oauth(const kit::Value& userInfo, const std::shared_ptr<kit::TencentOAuth>& oauth) {}
  virtual void qqLoginDidFinish(bool succeeded) {}

  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned QQConnectShareDelegate::implementedBy() {
  using P = QQConnectShareDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::tencentDidLogin, &P::tencentDidLogin)) bits |= TencentDidLogin;
    if (overrides(&T::tencentDidNotLogin, &P::tencentDidNotLogin)) bits |= TencentDidNotLogin;
    if (overrides(&T::tencentDidNotNetWork, &P::tencentDidNotNetWork)) bits |= TencentDidNotNetWork;
    if (overrides(&T::qqShareWithResult_error, &P::qqShareWithResult_error)) bits |= QqShareWithResult_error;
    if (overrides(&T::tencentWeiboShareWithResult_error, &P::tencentWeiboShareWithResult_error))
      bits |= TencentWeiboShareWithResult_error;
    if (overrides(&T::getQQUserInfo_oauth, &P::getQQUserInfo_oauth)) bits |= GetQQUserInfo_oauth;
    if (overrides(&T::qqLoginDidFinish, &P::qqLoginDidFinish)) bits |= QqLoginDidFinish;
    return bits;
  }
}
