#pragma once
// A reply of the account service as a test scripts it: the status of the
// reply header and the reply records in the order they are sent, plus the
// faults a test can ask for. Builders append one record each, in the reply
// layouts (0x3 error, 0xa A2, 0xe intervals, 0xf captcha, 0x10 PIN, 0x11
// token, 0x15 limit time, 0x17 page address, 0x1b SMS expiry, 0x1d WeChat
// or QQ token, 0x1e welcome address, 0x21 user info, 0x22 QR type, 0x26
// tips, 0x32 button tips); record() appends any type as given. A value.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "server/accounts/AccountPacket.h"

namespace loopback {

struct AccountReply {
  enum class Fault {
    None,
    EmptyBody,   // HTTP 200 with an empty body
    Dropped,     // the connection closed without a reply
    WrongSeq,    // the header's seq one above the request's
    AnotherKey,  // encrypted under a key other than the request's
  };

  std::uint8_t status = 0;
  std::vector<AccountRecord> records;
  Fault fault = Fault::None;
  int httpStatus = 200;
  double delaySeconds = 0;  // real seconds before answering

  static AccountReply withStatus(std::uint8_t status);
  static AccountReply faulty(Fault fault);

  AccountReply& error(std::int16_t errorCode, const std::string& userError, std::int16_t errorVersion = 1,
                      const std::string& internalError = "");
  AccountReply& a2(const kit::Bytes& ticket);
  AccountReply& intervals(std::int32_t refreshInterval, std::int32_t expiredInterval);
  AccountReply& captcha(const std::string& encryptKey, const kit::Bytes& picture);
  AccountReply& pin(const std::string& pin);
  AccountReply& token(const kit::Bytes& token);
  AccountReply& limitTime(std::int32_t seconds);
  AccountReply& appToH5Url(const std::string& url);
  AccountReply& messagePwdExpireTime(std::int32_t seconds);
  AccountReply& wxqqToken(const std::string& accessToken, std::int32_t expireTime, const std::string& refreshToken,
                          const std::string& openID, const std::string& scope, std::int8_t unionType);
  AccountReply& welcomeUrl(const std::string& url);
  AccountReply& userInfo(const std::string& value, std::int8_t unionType);
  AccountReply& qrType(std::uint8_t type, std::int32_t size = 0);
  AccountReply& tips(const std::string& tips);
  AccountReply& buttionTips(const std::string& tips);
  AccountReply& record(std::uint16_t type, kit::Bytes value);

  AccountReply& withHttpStatus(int status);
  AccountReply& withDelay(double seconds);
};

}  // namespace loopback
