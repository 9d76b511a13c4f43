#pragma once
// The login state as read from the keychain (PXLoginSSKeychainHelper): the
// account, password and PIN, the A2 ticket with its creation time and its
// two intervals. A plain value; holds the password and ticket: never log it.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/Date.h"

class PXLoginKeychainInfo {
 public:
  std::optional<std::string> account;
  std::optional<std::string> password;
  std::optional<std::string> pin;
  kit::Bytes a2;
  std::optional<kit::Date> a2CreateTime;
  std::int32_t a2ExpiredInterval = 0;  // seconds
  std::int32_t a2RefreshInterval = 0;  // seconds
};
