#include "loginsdk/PXLoginSSKeychainHelper.h"

#include <cstdio>
#include <mutex>
#include <system_error>

#include "crypto/Hex.h"
#include "crypto/SecureRandom.h"
#include "data/Keychain.h"
#include "foundation/Clock.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginCryptHelper.h"
#include "loginsdk/PXLoginCustomInfoHelper.h"

namespace {

using Helper = PXLoginSSKeychainHelper;

// Two threads asking for the GUID at once must not make two.
std::mutex guidMutex;

std::optional<std::string> read(const char* service, const char* account) {
  auto text = kit::Keychain().copyText(service, account);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

void writeText(const char* service, const char* account, const std::optional<std::string>& text) {
  if (text && !text->empty()) kit::Keychain().setText(service, account, *text);
}

void writeCount(const char* service, const char* account, std::int32_t value, const char* form) {
  if (value <= 0) return;
  char text[16];
  std::snprintf(text, sizeof text, form, value);
  kit::Keychain().setText(service, account, text);
}

std::int32_t readCount(const char* service, const char* account) {
  auto text = read(service, account);
  return text ? kit::intValue(*text) : 0;
}

void remove(const char* service, const char* account) { kit::Keychain().deleteItem(service, account); }

// A version 4 UUID's hexadecimal digits without the dashes.
std::string newUUIDDigits() {
  try {
    kit::Bytes bytes = kit::SecureRandom::bytes(16);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return kit::Hex::encode(bytes, kit::Hex::Case::Upper);
  } catch (const std::system_error&) {
    return {};
  }
}

std::string newGUID() {
  std::string guid = newUUIDDigits();
  if (!guid.empty()) return guid;
  char now[64];
  std::snprintf(now, sizeof now, "%f", kit::Clock::nowSeconds());
  return kit::uppercase(PXLoginCryptHelper::md5(now));
}

}  // namespace

void Helper::saveAccount_password_pin_a2_a2CreateTime_a2ExpiredInterval_a2RefreshInterval(
    const std::optional<std::string>& account, const std::optional<std::string>& password,
    const std::optional<std::string>& pin, const kit::Bytes& a2, const std::optional<kit::Date>& a2CreateTime,
    std::int32_t a2ExpiredInterval, std::int32_t a2RefreshInterval) {
  writeText(kLoginService, kAccount, account);
  writeText(kLoginService, kPassword, password);
  writeText(kLoginService, kPIN, pin);
  if (!a2.empty()) writeText(kLoginService, kA2, PXLoginBase64::base64StringFromData(a2));
  writeText(kLoginService, kA2CreateTime, PXLoginCustomInfoHelper::stringFromDate(a2CreateTime));
  writeCount(kLoginService, kA2ExpiredTime, a2ExpiredInterval, "%u");
  writeCount(kLoginService, kA2RefreshTime, a2RefreshInterval, "%u");
}

void Helper::saveAccessToken_expireTime_refreshToken_openID_scope(const std::optional<std::string>& accessToken,
                                                                 std::int32_t expireTime,
                                                                 const std::optional<std::string>& refreshToken,
                                                                 const std::optional<std::string>& openID,
                                                                 const std::optional<std::string>& scope) {
  writeText(kWXQQService, kAccessToken, accessToken);
  writeCount(kWXQQService, kExpireTime, expireTime, "%d");
  writeText(kWXQQService, kRefreshToken, refreshToken);
  writeText(kWXQQService, kOpenID, openID);
  writeText(kWXQQService, kScope, scope);
}

std::optional<std::string> Helper::getAccount() { return read(kLoginService, kAccount); }
std::optional<std::string> Helper::getPassword() { return read(kLoginService, kPassword); }
std::optional<std::string> Helper::getPIN() { return read(kLoginService, kPIN); }

kit::Bytes Helper::getA2() {
  auto text = read(kLoginService, kA2);
  return text ? PXLoginBase64::dataFromBase64String(*text) : kit::Bytes();
}

std::optional<kit::Date> Helper::getA2CreateTime() {
  return PXLoginCustomInfoHelper::dateFromString(read(kLoginService, kA2CreateTime));
}

std::int32_t Helper::getA2ExpiredInterval() { return readCount(kLoginService, kA2ExpiredTime); }
std::int32_t Helper::getA2RefreshInterval() { return readCount(kLoginService, kA2RefreshTime); }

std::optional<std::string> Helper::getAccessToken() { return read(kWXQQService, kAccessToken); }
std::optional<std::string> Helper::getRefreshToken() { return read(kWXQQService, kRefreshToken); }
std::optional<std::string> Helper::getOpenID() { return read(kWXQQService, kOpenID); }
std::optional<std::string> Helper::getScope() { return read(kWXQQService, kScope); }
std::int32_t Helper::getExpireTime() { return readCount(kWXQQService, kExpireTime); }

std::string Helper::getGUID() {
  std::lock_guard<std::mutex> lock(guidMutex);
  if (auto stored = read(kGUIDService, kGUID)) return *stored;
  std::string guid = newGUID();
  kit::Keychain().setText(kGUIDService, kGUID, guid);
  return guid;
}

void Helper::removeAllButAccount() {
  removePassword();
  removePIN();
  removeA2();
  removeA2CreateTime();
  removeA2ExpiredInterval();
  removeA2RefreshInterval();
}

void Helper::removeAll() {
  removeAccount();
  removeAllButAccount();
}

void Helper::removeAllWX() {
  remove(kWXQQService, kAccessToken);
  remove(kWXQQService, kExpireTime);
  remove(kWXQQService, kRefreshToken);
  remove(kWXQQService, kOpenID);
  remove(kWXQQService, kScope);
}

void Helper::removeAccount() { remove(kLoginService, kAccount); }
void Helper::removePassword() { remove(kLoginService, kPassword); }
void Helper::removePIN() { remove(kLoginService, kPIN); }
void Helper::removeA2() { remove(kLoginService, kA2); }
void Helper::removeA2CreateTime() { remove(kLoginService, kA2CreateTime); }
void Helper::removeA2ExpiredInterval() { remove(kLoginService, kA2ExpiredTime); }
void Helper::removeA2RefreshInterval() { remove(kLoginService, kA2RefreshTime); }
void Helper::removeGUID() { remove(kGUIDService, kGUID); }
