#pragma once
// Named notifications, posted synchronously to their observers on the
// posting thread, in the order the observers were added.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/Value.h"

namespace kit {

struct Notification {
  std::string name;
  Value object;             // the payload object, when it is a value
  const void* sender = nullptr;  // identity of the posting object, for filtering
  Value userInfo;
};

class NotificationCenter {
 public:
  using Token = std::uint64_t;
  using Callback = std::function<void(const Notification&)>;

  static NotificationCenter& defaultCenter();

  // observer: identity for removeObserver(observer[, name]); may be null.
  // sender: when non-null, only notifications from that sender arrive.
  Token addObserver(const void* observer, std::string name, Callback callback, const void* sender = nullptr);
  void removeObserver(Token token);
  void removeObserver(const void* observer);
  void removeObserver(const void* observer, const std::string& name);

  void post(const std::string& name, Value object = Value(), Value userInfo = Value(), const void* sender = nullptr);
  void post(const Notification& notification);
  std::size_t observerCount(const std::string& name) const;

 private:
  struct Entry {
    Token token;
    const void* observer;
    std::string name;
    const void* sender;
    std::shared_ptr<Callback> callback;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  Token next_ = 1;
};

// Names of the platform's own notifications.
namespace notifications {
inline constexpr const char* kApplicationDidFinishLaunching = "UIApplicationDidFinishLaunchingNotification";
inline constexpr const char* kApplicationWillResignActive = "UIApplicationWillResignActiveNotification";
inline constexpr const char* kApplicationDidEnterBackground = "UIApplicationDidEnterBackgroundNotification";
inline constexpr const char* kApplicationWillEnterForeground = "UIApplicationWillEnterForegroundNotification";
inline constexpr const char* kApplicationDidBecomeActive = "UIApplicationDidBecomeActiveNotification";
inline constexpr const char* kApplicationWillTerminate = "UIApplicationWillTerminateNotification";
inline constexpr const char* kKeyboardWillShow = "UIKeyboardWillShowNotification";
inline constexpr const char* kKeyboardDidShow = "UIKeyboardDidShowNotification";
inline constexpr const char* kKeyboardWillHide = "UIKeyboardWillHideNotification";
inline constexpr const char* kKeyboardDidHide = "UIKeyboardDidHideNotification";
inline constexpr const char* kKeyboardWillChangeFrame = "UIKeyboardWillChangeFrameNotification";
inline constexpr const char* kTextFieldTextDidChange = "UITextFieldTextDidChangeNotification";
inline constexpr const char* kTextViewTextDidChange = "UITextViewTextDidChangeNotification";
inline constexpr const char* kReachabilityChanged = "kNetworkReachabilityChangedNotification";
// user-info keys of the keyboard notifications
inline constexpr const char* kKeyboardFrameEndKey = "UIKeyboardFrameEndUserInfoKey";
inline constexpr const char* kKeyboardAnimationDurationKey = "UIKeyboardAnimationDurationUserInfoKey";
}  // namespace notifications

}  // namespace kit
