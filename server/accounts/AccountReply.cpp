#include "server/accounts/AccountReply.h"

namespace loopback {

namespace {

class Field {
 public:
  Field& number(std::uint64_t value, std::size_t width) {
    for (std::size_t i = width; i > 0; --i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * (i - 1))));
    return *this;
  }
  Field& raw(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  Field& raw(const kit::Bytes& data) {
    bytes.insert(bytes.end(), data.begin(), data.end());
    return *this;
  }
  // A text or byte string behind its 16-bit byte count.
  Field& counted(const std::string& text) { return number(text.size(), 2).raw(text); }
  Field& counted(const kit::Bytes& data) { return number(data.size(), 2).raw(data); }

  kit::Bytes bytes;
};

}  // namespace

AccountReply AccountReply::withStatus(std::uint8_t status) {
  AccountReply reply;
  reply.status = status;
  return reply;
}

AccountReply AccountReply::faulty(Fault fault) {
  AccountReply reply;
  reply.fault = fault;
  return reply;
}

AccountReply& AccountReply::error(std::int16_t errorCode, const std::string& userError, std::int16_t errorVersion,
                                  const std::string& internalError) {
  Field v;
  v.number(static_cast<std::uint16_t>(errorVersion), 2).number(static_cast<std::uint16_t>(errorCode), 2);
  v.counted(internalError).counted(userError);
  return record(0x3, v.bytes);
}

AccountReply& AccountReply::a2(const kit::Bytes& ticket) { return record(0xa, ticket); }

AccountReply& AccountReply::intervals(std::int32_t refreshInterval, std::int32_t expiredInterval) {
  Field v;
  v.number(static_cast<std::uint32_t>(refreshInterval), 4).number(static_cast<std::uint32_t>(expiredInterval), 4);
  return record(0xe, v.bytes);
}

AccountReply& AccountReply::captcha(const std::string& encryptKey, const kit::Bytes& picture) {
  Field v;
  v.counted(encryptKey).counted(picture);
  return record(0xf, v.bytes);
}

AccountReply& AccountReply::pin(const std::string& pin) { return record(0x10, kit::bytesOf(pin)); }

AccountReply& AccountReply::token(const kit::Bytes& token) { return record(0x11, token); }

AccountReply& AccountReply::limitTime(std::int32_t seconds) {
  return record(0x15, Field().number(static_cast<std::uint32_t>(seconds), 4).bytes);
}

AccountReply& AccountReply::appToH5Url(const std::string& url) { return record(0x17, kit::bytesOf(url)); }

AccountReply& AccountReply::messagePwdExpireTime(std::int32_t seconds) {
  return record(0x1b, Field().number(static_cast<std::uint32_t>(seconds), 4).bytes);
}

AccountReply& AccountReply::wxqqToken(const std::string& accessToken, std::int32_t expireTime,
                                      const std::string& refreshToken, const std::string& openID,
                                      const std::string& scope, std::int8_t unionType) {
  Field v;
  v.counted(accessToken).number(static_cast<std::uint32_t>(expireTime), 4);
  v.counted(refreshToken).counted(openID).counted(scope).number(static_cast<std::uint8_t>(unionType), 1);
  return record(0x1d, v.bytes);
}

AccountReply& AccountReply::welcomeUrl(const std::string& url) { return record(0x1e, kit::bytesOf(url)); }

AccountReply& AccountReply::userInfo(const std::string& value, std::int8_t unionType) {
  Field v;
  v.counted(value).number(static_cast<std::uint8_t>(unionType), 1);
  return record(0x21, v.bytes);
}

AccountReply& AccountReply::qrType(std::uint8_t type, std::int32_t size) {
  return record(0x22, Field().number(type, 1).number(static_cast<std::uint32_t>(size), 4).bytes);
}

AccountReply& AccountReply::tips(const std::string& tips) { return record(0x26, kit::bytesOf(tips)); }

AccountReply& AccountReply::buttionTips(const std::string& tips) { return record(0x32, kit::bytesOf(tips)); }

AccountReply& AccountReply::record(std::uint16_t type, kit::Bytes value) {
  records.push_back({type, std::move(value)});
  return *this;
}

AccountReply& AccountReply::withHttpStatus(int status) {
  httpStatus = status;
  return *this;
}

AccountReply& AccountReply::withDelay(double seconds) {
  delaySeconds = seconds;
  return *this;
}

}  // namespace loopback
