#pragma once
// The decoded reply of the account service: the header's status and seq and
// the values of the reply's records. A field whose record didn't occur keeps
// its zero or nil value; of a record that came twice, the later one wins.
// A plain value; may carry a ticket and PIN: never log it.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Bytes.h"

class PXLoginResponseInfo {
 public:
  std::uint8_t status = 0;
  std::uint8_t type = 0;
  std::int16_t errorVersion = 0;
  std::int16_t errorCode = 0;
  std::int32_t seq = 0;
  std::optional<std::string> errorMessage;
  kit::Bytes tgtA2;
  std::int32_t refreshInterval = 0;  // seconds
  std::int32_t expiredInterval = 0;  // seconds
  std::optional<std::string> encryptKey;
  kit::Bytes picData;
  std::optional<std::string> pin;
  std::optional<std::string> tokenString;
  kit::Bytes token;
  std::int32_t limitTime = 0;
  std::optional<std::string> appToH5Url;
  std::int32_t messagePwdExpireTime = 0;
  std::optional<std::string> accessToken;
  std::int32_t expireTime = 0;
  std::optional<std::string> refreshToken;
  std::optional<std::string> openID;
  std::optional<std::string> scope;
  std::int32_t unionType = 0;
  std::optional<std::string> welcomeUrl;
  std::optional<std::string> userInfo;
  std::optional<std::string> tips;
  std::optional<std::string> buttionTips;
  std::int32_t size = 0;
};
