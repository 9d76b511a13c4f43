#include "server/accounts/AccountPacket.h"

#include <cstdio>

#include "crypto/Digest.h"
#include "crypto/Hex.h"
#include "foundation/Strings.h"

namespace loopback {

namespace {

// Reads big-endian fields from a span of bytes; any read past the end
// fails the reader and yields zeros from then on.
class Reader {
 public:
  Reader(const kit::Bytes& bytes, std::size_t from, std::size_t to) : bytes_(bytes), at_(from), end_(to) {}

  bool ok() const { return ok_; }
  bool atEnd() const { return at_ >= end_; }
  std::size_t position() const { return at_; }
  std::size_t left() const { return end_ - at_; }

  std::uint64_t number(std::size_t width) {
    if (!take(width)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes_[at_ - width + i];
    return value;
  }
  std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
  std::int16_t i16() { return static_cast<std::int16_t>(number(2)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
  std::int32_t i32() { return static_cast<std::int32_t>(number(4)); }
  std::int64_t i64() { return static_cast<std::int64_t>(number(8)); }
  kit::Bytes data(std::size_t count) {
    if (!take(count)) return {};
    return kit::Bytes(bytes_.begin() + static_cast<std::ptrdiff_t>(at_ - count),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(at_));
  }
  kit::Bytes rest() { return data(left()); }
  // A text behind its 16-bit byte count.
  std::string text() { return kit::textOf(data(u16())); }
  std::string restText() { return kit::textOf(rest()); }

 private:
  bool take(std::size_t count) {
    if (!ok_ || count > end_ - at_) {
      ok_ = false;
      return false;
    }
    at_ += count;
    return true;
  }

  const kit::Bytes& bytes_;
  std::size_t at_;
  std::size_t end_;
  bool ok_ = true;
};

void put(kit::Bytes& out, std::uint64_t value, std::size_t width) {
  for (std::size_t i = width; i > 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * (i - 1))));
}

std::string digest(const std::string& secret) { return kit::Digest::hexOf(kit::Digest::Algorithm::Sha256, secret); }

// The value of a text field: the text, or its hex when it is not UTF-8.
kit::Value textValue(const std::string& text) {
  if (kit::isValidUTF8(text)) return kit::Value(text);
  return kit::Value::dictionary({{"hex", kit::Hex::encode(kit::bytesOf(text))}});
}

// Record 0x4: 20 hex digits of guidVersion, terminalType, osVersion and
// guidLen, then the GUID.
kit::Value describeDevice(Reader& r, std::string& reason) {
  const std::string digits = kit::textOf(r.data(20));
  auto head = kit::Hex::decode(digits);
  if (!r.ok() || !head || digits != kit::Hex::encode(*head)) {
    reason = "record 0x4 does not start with 20 lowercase hexadecimal digits";
    return kit::Value();
  }
  Reader h(*head, 0, head->size());
  kit::Value fields = kit::Value::dictionary();
  fields.set("hex", digits);
  fields.set("guidVersion", h.i16());
  fields.set("terminalType", h.i16());
  fields.set("osVersion", h.i32());
  fields.set("guidLen", h.i16());
  fields.set("guid", textValue(r.restText()));
  return fields;
}

kit::Value describeClient(Reader& r) {
  kit::Value fields = kit::Value::dictionary();
  fields.set("dbBuffVersion", r.i16());
  fields.set("appID", r.i16());
  for (const char* name :
       {"clientType", "clientOSVersion", "clientVersion", "screen", "appName", "networkType", "area", "uuid"}) {
    fields.set(name, textValue(r.text()));
  }
  fields.set("getSig", r.i32());
  fields.set("sdkVersion", textValue(r.text()));
  return fields;
}

}  // namespace

std::optional<AccountPacket> AccountPacket::parse(const kit::Bytes& bytes, std::string& reason) {
  if (bytes.size() < kHeaderLength) {
    reason = "packet of " + std::to_string(bytes.size()) + " bytes is shorter than its header";
    return std::nullopt;
  }
  Reader r(bytes, 0, bytes.size());
  AccountPacket packet;
  packet.len = r.i16();
  packet.uid = r.i64();
  packet.partion = r.i32();
  packet.seq = r.i32();
  packet.clientIP = r.i32();
  packet.mainCmd = r.i16();
  packet.subCmd = r.i16();
  packet.appID = r.i16();
  packet.version = r.i16();
  packet.status = r.u8();
  while (!r.atEnd()) {
    AccountRecord record;
    record.type = r.u16();
    const std::uint16_t length = r.u16();
    record.value = r.data(length);
    if (!r.ok()) {
      reason = "record at byte " + std::to_string(r.position()) + " runs past the end of the packet";
      return std::nullopt;
    }
    packet.records.push_back(std::move(record));
  }
  return packet;
}

kit::Bytes AccountPacket::bytes() const {
  kit::Bytes out;
  put(out, 0, 2);
  put(out, static_cast<std::uint64_t>(uid), 8);
  put(out, static_cast<std::uint32_t>(partion), 4);
  put(out, static_cast<std::uint32_t>(seq), 4);
  put(out, static_cast<std::uint32_t>(clientIP), 4);
  put(out, static_cast<std::uint16_t>(mainCmd), 2);
  put(out, static_cast<std::uint16_t>(subCmd), 2);
  put(out, static_cast<std::uint16_t>(appID), 2);
  put(out, static_cast<std::uint16_t>(version), 2);
  put(out, status, 1);
  for (const AccountRecord& record : records) {
    put(out, record.type, 2);
    put(out, record.value.size(), 2);
    out.insert(out.end(), record.value.begin(), record.value.end());
  }
  out[0] = static_cast<std::uint8_t>(out.size() >> 8);
  out[1] = static_cast<std::uint8_t>(out.size());
  return out;
}

std::string AccountPacket::typeName(std::uint16_t type) {
  char name[8];
  std::snprintf(name, sizeof name, "0x%x", type);
  return name;
}

kit::Value AccountPacket::describeRequestRecord(const AccountRecord& record, std::string& reason) {
  Reader r(record.value, 0, record.value.size());
  kit::Value fields = kit::Value::dictionary();
  switch (record.type) {
    case 0x2: {
      fields.set("account", textValue(r.text()));
      const std::string password = r.text();
      fields.set("passwordLength", static_cast<long long>(password.size()));
      fields.set("passwordSha256", digest(password));
      break;
    }
    case 0x4:
      fields = describeDevice(r, reason);
      if (fields.isNil()) return fields;
      break;
    case 0x8:
      fields = describeClient(r);
      break;
    case 0xa:
      fields.set("tgtA2", kit::Hex::encode(r.rest()));
      break;
    case 0x10:
      fields.set("pin", textValue(r.restText()));
      break;
    case 0x11:
      fields.set("token", textValue(r.restText()));
      break;
    case 0x12:
      fields.set("encryptKey", textValue(r.text()));
      fields.set("authCode", textValue(r.text()));
      break;
    case 0x13:
      fields.set("elapsedTime", r.i32());
      fields.set("replyCode", r.u8());
      break;
    case 0x14:
      fields.set("reportType", r.u8());
      break;
    case 0x17:
      fields.set("url", textValue(r.restText()));
      break;
    case 0x18:
      fields.set("account", textValue(r.restText()));
      break;
    case 0x19:
      fields.set("phoneNumber", textValue(r.restText()));
      break;
    case 0x1a:
      fields.set("messagePwdSha256", digest(r.restText()));
      break;
    case 0x1c:
      fields.set("code", textValue(r.restText()));
      break;
    case 0x20:
      fields.set("accessToken", textValue(r.text()));
      fields.set("openID", textValue(r.text()));
      break;
    case 0x24:
      fields.set("qrCodeKey", textValue(r.restText()));
      break;
    case 0x26:
      fields.set("tips", textValue(r.restText()));
      break;
    default:
      fields.set("hex", kit::Hex::encode(r.rest()));
      break;
  }
  if (!r.ok() || !r.atEnd()) {
    reason = "record " + typeName(record.type) + " does not hold its fields exactly";
    return kit::Value();
  }
  return fields;
}

}  // namespace loopback
