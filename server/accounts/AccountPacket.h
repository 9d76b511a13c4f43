#pragma once
// One packet of the account service as the server reads and writes it: the
// 31-byte big-endian header and the TLV records behind it (16-bit type,
// 16-bit length, value). Reading is bounded: a packet shorter than the
// header or a record that runs past the end is refused with a reason.
// Written here from the wire format, apart from the app's codec. A value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Value.h"

namespace loopback {

struct AccountRecord {
  std::uint16_t type = 0;
  kit::Bytes value;
};

class AccountPacket {
 public:
  static constexpr std::size_t kHeaderLength = 31;

  std::int16_t len = 0;  // as read; written as the packet's length
  std::int64_t uid = 0;
  std::int32_t partion = 0;
  std::int32_t seq = 0;
  std::int32_t clientIP = 0;
  std::int16_t mainCmd = 0;
  std::int16_t subCmd = 0;
  std::int16_t appID = 0;
  std::int16_t version = 0x0111;
  std::uint8_t status = 0;
  std::vector<AccountRecord> records;

  // nullopt, and the reason, when the bytes are not a whole packet.
  static std::optional<AccountPacket> parse(const kit::Bytes& bytes, std::string& reason);
  // The header (len = the whole length) and the records.
  kit::Bytes bytes() const;

  // What a request record says, field by field, for the request log:
  // {"account": ..., "passwordSha256": ...} for 0x2 and so on. Passwords
  // and SMS passwords are kept only as SHA-256 digests. nil, and the
  // reason, when the value does not hold its type's fields.
  static kit::Value describeRequestRecord(const AccountRecord& record, std::string& reason);
  // "0x2", "0x1a": the key of a record in the log.
  static std::string typeName(std::uint16_t type);
};

}  // namespace loopback
