#pragma once
// What the second share sheet tells its delegate: the icon chosen (before
// the share), each result as a text with the platform number (0 WeChat,
// 1 Moments, 2 QQ), and the text-message choice. All optional: the sheet
// calls one only when the delegate's class overrides it (implementedBy,
// taken when the delegate is set). Calls arrive on the main thread.
#include <optional>
#include <string>
#include <type_traits>

#include "ui/Protocol.h"

class WXDShareViewDelegate {
 public:
  enum Operation : unsigned {
    ShareToPlatform = 1u << 0,
    ShareViewDidShare_platform = 1u << 1,
    ShareWithSMS_url = 1u << 2,
    All = (1u << 3) - 1,
  };

  virtual ~WXDShareViewDelegate() = default;
  virtual void shareToPlatform(unsigned platform) {}
  virtual void shareViewDidShare_platform(const std::string& result, unsigned platform) {}
  virtual void shareWithSMS_url(const std::optional<std::string>& title, const std::optional<std::string>& url) {}

  template <class T>
  static constexpr unsigned implementedBy();
};

template <class T>
constexpr unsigned WXDShareViewDelegate::implementedBy() {
  using P = WXDShareViewDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return All;
  } else {
    using kit::protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::shareToPlatform, &P::shareToPlatform)) bits |= ShareToPlatform;
    if (overrides(&T::shareViewDidShare_platform, &P::shareViewDidShare_platform)) bits |= ShareViewDidShare_platform;
    if (overrides(&T::shareWithSMS_url, &P::shareWithSMS_url)) bits |= ShareWithSMS_url;
    return bits;
  }
}
