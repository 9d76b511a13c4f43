#pragma once
// What the WeChat sender tells its delegate: a share's result (with the
// sender's scene when the answer arrived), a sign-in step's result, and a
// payment's. All optional: the sender calls one only when the delegate's
// class overrides it (implementedBy, taken when the delegate is set). Calls
// arrive on the main thread.
#include <optional>
#include <string>
#include <type_traits>

#include "ui/Protocol.h"

class WeChatShareDelegate {
 public:
  enum Operation : unsigned {
    WeChatShareFailed = 1u << 0,
    WeChatShareSucceed = 1u << 1,
    WeChatLoginDidFinish_errmsg = 1u << 2,
    WeChatPayDidFinish_errmsg = 1u << 3,
    All = (1u << 4) - 1,
  };

  virtual ~WeChatShareDelegate() = default;
  virtual void weChatShareFailed(int scene) {}
  virtual void weChatShareSucceed(int scene) {}
  virtual void weChatLoginDidFinish_errmsg(bool succeeded, const std::optional<std::string>& errmsg) {}
  virtual void weChatPayDidFinish_errmsg(bool succeeded, const std::optional<std::string>& errmsg) {}

  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned WeChatShareDelegate::implementedBy() {
  using P = WeChatShareDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::weChatShareFailed, &P::weChatShareFailed)) bits |= WeChatShareFailed;
    if (overrides(&T::weChatShareSucceed, &P::weChatShareSucceed)) bits |= WeChatShareSucceed;
    if (overrides(&T::weChatLoginDidFinish_errmsg, &P::weChatLoginDidFinish_errmsg))
      bits |= WeChatLoginDidFinish_errmsg;
    if (overrides(&T::weChatPayDidFinish_errmsg, &P::weChatPayDidFinish_errmsg)) bits |= WeChatPayDidFinish_errmsg;
    return bits;
  }
}
