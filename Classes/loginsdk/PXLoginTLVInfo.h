#pragma once
// The request state of one login client: every value a request packet
// carries, in its header or its records. One object per client, shared (by
// std::shared_ptr) with every command the client makes, so what one reply
// handler writes is what the next request sends. A plain record: it locks
// nothing; the client's lock guards it. Everything starts empty (0, false,
// nil) until the client fills it. Holds the account's password, ticket and
// PIN: never log it.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Bytes.h"

class PXLoginTLVInfo {
 public:
  std::int64_t uid = 0;
  std::int32_t partion = 0;
  std::int32_t seq = 0;
  std::int32_t clientIP = 0;
  std::int16_t headerVersion = 0;
  std::optional<std::string> account;
  std::optional<std::string> password;
  std::int16_t guidVersion = 0;
  std::int16_t terminalType = 0;
  std::int32_t osVer = 0;
  std::optional<std::string> guid;
  std::int16_t dbBufVer = 0;
  std::int16_t appID = 0;
  std::optional<std::string> clientType;
  std::optional<std::string> clientOSVersion;
  std::optional<std::string> appClientVer;
  std::optional<std::string> screen;
  std::optional<std::string> appName;
  std::optional<std::string> networkType;
  std::optional<std::string> area;
  std::optional<std::string> uuid;
  std::int32_t getSig = 0;
  std::optional<std::string> sdkVersion;
  kit::Bytes tgtA2;
  std::optional<std::string> pin;
  std::optional<std::string> token;
  std::optional<std::string> encryptKey;
  std::optional<std::string> authCode;
  bool refreshAuthCode = false;
  std::int32_t elapsedTime = 0;
  std::uint8_t replyCode = 0;
  std::uint8_t reportType = 0;
  std::optional<std::string> appToH5Url;
  std::optional<std::string> phoneNumber;
  std::optional<std::string> messagePwd;
  std::optional<std::string> wxCode;
  std::optional<std::string> qqAccessToken;
  std::optional<std::string> qqOpenID;
  std::optional<std::string> qrCodeKey;
  std::optional<std::string> tips;
  std::optional<std::string> buttionTips;
  std::uint8_t type = 0;
};
