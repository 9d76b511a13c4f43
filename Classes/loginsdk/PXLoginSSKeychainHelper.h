#pragma once
// The login SDK's single keychain items (kit::Keychain, one file per
// service, mode 0600):
//   "com.KT.PXLoginService"       PXLoginAccount, PXLoginPasswd, PXLoginPIN,
//                                 PXLoginA2 (URL-safe unpadded Base64),
//                                 PXLoginA2CreateTime ("yyyy-MM-dd HH:mm:ss",
//                                 local time), PXLoginA2ExpiredTime and
//                                 PXLoginA2RefreshTime (seconds, "%u")
//   "com.KT.PXLogin.GUID"         PXLoginGUID
//   "com.KT.PXLogin.WXQQ.Service" PXLoginWXQQAccessToken, PXLoginWXQQExpireTime
//                                 ("%d"), PXLoginWXQQRefreshToken,
//                                 PXLoginWXQQOpenID, PXLoginWXQQScope
// These values live only here. A read that fails counts as a missing item;
// a failed write or delete is not reported. Values are secrets: never
// logged. Class operations, callable from any thread.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/Date.h"

class PXLoginSSKeychainHelper {
 public:
  static constexpr const char* kLoginService = "com.KT.PXLoginService";
  static constexpr const char* kGUIDService = "com.KT.PXLogin.GUID";
  static constexpr const char* kWXQQService = "com.KT.PXLogin.WXQQ.Service";

  static constexpr const char* kAccount = "PXLoginAccount";
  static constexpr const char* kPassword = "PXLoginPasswd";
  static constexpr const char* kPIN = "PXLoginPIN";
  static constexpr const char* kA2 = "PXLoginA2";
  static constexpr const char* kA2CreateTime = "PXLoginA2CreateTime";
  static constexpr const char* kA2ExpiredTime = "PXLoginA2ExpiredTime";
  static constexpr const char* kA2RefreshTime = "PXLoginA2RefreshTime";
  static constexpr const char* kGUID = "PXLoginGUID";
  static constexpr const char* kAccessToken = "PXLoginWXQQAccessToken";
  static constexpr const char* kExpireTime = "PXLoginWXQQExpireTime";
  static constexpr const char* kRefreshToken = "PXLoginWXQQRefreshToken";
  static constexpr const char* kOpenID = "PXLoginWXQQOpenID";
  static constexpr const char* kScope = "PXLoginWXQQScope";

  // Writes each text when non-empty, the A2 when it holds bytes, the time
  // when given and each interval when above 0; anything else leaves the
  // stored item as it was.
  static void saveAccount_password_pin_a2_a2CreateTime_a2ExpiredInterval_a2RefreshInterval(
      const std::optional<std::string>& account, const std::optional<std::string>& password,
      const std::optional<std::string>& pin, const kit::Bytes& a2, const std::optional<kit::Date>& a2CreateTime,
      std::int32_t a2ExpiredInterval, std::int32_t a2RefreshInterval);
  // The same rules for the WeChat and QQ items.
  static void saveAccessToken_expireTime_refreshToken_openID_scope(const std::optional<std::string>& accessToken,
                                                                  std::int32_t expireTime,
                                                                  const std::optional<std::string>& refreshToken,
                                                                  const std::optional<std::string>& openID,
                                                                  const std::optional<std::string>& scope);

  // nil when missing or empty.
  static std::optional<std::string> getAccount();
  static std::optional<std::string> getPassword();
  static std::optional<std::string> getPIN();
  // Empty when missing or when the text doesn't decode.
  static kit::Bytes getA2();
  // nil when missing or unreadable.
  static std::optional<kit::Date> getA2CreateTime();
  // 0 when missing or empty.
  static std::int32_t getA2ExpiredInterval();
  static std::int32_t getA2RefreshInterval();

  static std::optional<std::string> getAccessToken();
  static std::optional<std::string> getRefreshToken();
  static std::optional<std::string> getOpenID();
  static std::optional<std::string> getScope();
  static std::int32_t getExpireTime();

  // The installation's GUID: the stored one, else a new one (a random
  // UUID's 32 upper-case hexadecimal digits), stored before it is returned.
  static std::string getGUID();

  // Password, PIN, A2, its time and both intervals; the account stays.
  static void removeAllButAccount();
  // The account too; the GUID and the WeChat and QQ items stay.
  static void removeAll();
  // The five WeChat and QQ items.
  static void removeAllWX();
  static void removeAccount();
  static void removePassword();
  static void removePIN();
  static void removeA2();
  static void removeA2CreateTime();
  static void removeA2ExpiredInterval();
  static void removeA2RefreshInterval();
  static void removeGUID();
};
