#pragma once
// What the Weibo sender tells its delegate: a sign-in's and a post's
// result, and the profile fetch's reply or failure. All optional: the
// sender calls one only when the delegate's class overrides it
// (implementedBy, taken when the delegate is set). Calls arrive on the main
// thread.
#include <memory>
#include <type_traits>

#include "foundation/Value.h"
#include "net/HttpError.h"
#include "ui/Protocol.h"

namespace kit {
struct WBAuthorizeResponse;
}

class SinaShareDelegate {
 public:
  enum Operation : unsigned {
    SinaDidLogin = 1u << 0,
    SinaDidNotLogin = 1u << 1,
    SinaShareFailed = 1u << 2,
    SinaShareSucceed = 1u << 3,
    GetSinaUserInfo_oauth = 1u << 4,
    GetSinaUserInfoFailed = 1u << 5,
    All = (1u << 6) - 1,
  };

  virtual ~SinaShareDelegate() = default;
  virtual void sinaDidLogin(const std::shared_ptr<kit::WBAuthorizeResponse>& response) {}
  virtual void sinaDidNotLogin() {}
  virtual void sinaShareFailed() {}
  virtual void sinaShareSucceed() {}
  // userInfo is nil for a body that is not JSON.
  virtual void getSinaUserInfo_oauth(const kit::Value& userInfo,
                                     const std::shared_ptr<kit::WBAuthorizeResponse>& response) {}
  virtual void getSinaUserInfoFailed(const kit::HttpError& error) {}

  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned SinaShareDelegate::implementedBy() {
  using P = SinaShareDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::sinaDidLogin, &P::sinaDidLogin)) bits |= SinaDidLogin;
    if (overrides(&T::sinaDidNotLogin, &P::sinaDidNotLogin)) bits |= SinaDidNotLogin;
    if (overrides(&T::sinaShareFailed, &P::sinaShareFailed)) bits |= SinaShareFailed;
    if (overrides(&T::sinaShareSucceed, &P::sinaShareSucceed)) bits |= SinaShareSucceed;
    if (overrides(&T::getSinaUserInfo_oauth, &P::getSinaUserInfo_oauth)) bits |= GetSinaUserInfo_oauth;
    if (overrides(&T::getSinaUserInfoFailed, &P::getSinaUserInfoFailed)) bits |= GetSinaUserInfoFailed;
    return bits;
  }
}
