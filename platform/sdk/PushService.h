#pragma once
// The push-service SDK, standing in for the vendor's client library and its
// servers.
//
// Application side (as the vendor's SDK): register for remote notifications
// with the types wanted, set the SDK up with the launch options, set the
// alias this device is reached by, hand over the device token the system
// gave, hand over each remote notification received, reset the badge the
// service keeps.
//
// The vendor's side, for tests and the simulator: what the application
// asked (types, launch options, alias, token, handled payloads, badge
// resets), and the deliveries the vendor makes: a device token (through the
// application object, as the system does), a remote notification (tapped by
// the user or not), and an in-app custom message, posted as
// kPushServiceDidReceiveMessageNotification with the message as object.
//
// Main thread only; state lives for the process. Alias callbacks arrive on
// the next turn of the main loop.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Value.h"

namespace kit {

inline constexpr const char* kPushServiceDidReceiveMessageNotification = "PushServiceDidReceiveMessage";

class PushService {
 public:
  // (result code, tags, alias); code 0 is success.
  using AliasCallback =
      std::function<void(int code, const std::vector<std::string>& tags, const std::optional<std::string>& alias)>;

  // ---- application side
  // Asks the application object to register (types as NotificationType).
  static void registerForRemoteNotificationTypes_categories(unsigned types, const Value& categories);
  static void setupWithOption(const Value& launchOptions);
  static void setAlias_callback(const std::string& alias, AliasCallback callback);
  static void registerDeviceToken(const Bytes& token);
  static void handleRemoteNotification(const Value& payload);
  static void resetBadge();

  // ---- the vendor's side
  static std::optional<unsigned> registeredTypes();
  static const Value& registeredCategories();
  static bool isSetUp();
  static const Value& launchOptions();
  static std::optional<std::string> alias();
  static std::optional<Bytes> deviceToken();
  static const std::vector<Value>& handledNotifications();
  static int badgeResetCount();
  // The badge the service would set with its next push (0 after a reset).
  static int serviceBadge();
  static void setServiceBadge(int badge);

  // The system brings the token back to the application (next main-loop turn).
  static void deliverDeviceToken(const Bytes& token);
  // A push reaches the device; tapped: the user opened the app from it.
  static void deliverRemoteNotification(const Value& payload, bool tappedByUser);
  // A custom message reaches the running application.
  static void deliverCustomMessage(const Value& message);
};

}  // namespace kit
