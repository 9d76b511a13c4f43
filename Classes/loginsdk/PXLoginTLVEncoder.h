#pragma once
// Builds one request packet from the client's request state: the header,
// then the records in the order the command pushes them. The caller then
// writes the packet's length and command codes over the header's zeros
// (buffer().replaceWithInt16_atLoc at PXLoginTLVHeader's offsets).
//
// Holds the request state by shared reference for its own short life and
// reads it while pushing; the caller keeps others from writing it meanwhile.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "loginsdk/PXLoginByteBuffer.h"

class PXLoginTLVInfo;

class PXLoginTLVEncoder {
 public:
  // `tlvInfo` must not be null.
  explicit PXLoginTLVEncoder(std::shared_ptr<PXLoginTLVInfo> tlvInfo);
  PXLoginTLVEncoder(const PXLoginTLVEncoder&) = delete;
  PXLoginTLVEncoder& operator=(const PXLoginTLVEncoder&) = delete;

  // The 31 header bytes, with len, mainCmd, subCmd and status 0.
  void pushHeader();
  // The record of that type, filled from the request state; nothing for a
  // type the factory doesn't know.
  void pushTLV(std::int16_t type);

  const kit::Bytes& getData() const { return buffer_.getBuffer(); }
  std::uint32_t getLength() const { return buffer_.getLength(); }
  // False once the packet is longer than its 16-bit length field can say
  // (a text of more than 32,767 bytes, say): such a packet can't be sent.
  bool fitsLengthField() const;

  // Service types 1 and 2, the login and online reports, travel as plain
  // Base64 text; every other command's packets are encrypted.
  static bool isPlainServiceType(std::int32_t serviceType) { return serviceType == 1 || serviceType == 2; }
  // The HTTP body text of a finished packet: its Base64 text (standard
  // alphabet, padded, one line) for the plain types; for the others a new
  // key is drawn into `cryptKey` and the body is
  // PXLoginRequestCryptor::encryptMsg_key under it. nil when no memory.
  static std::optional<std::string> bodyTextOfPacket(const kit::Bytes& packet, std::int32_t serviceType,
                                                     std::string& cryptKey);

  const std::shared_ptr<PXLoginTLVInfo>& tlvInfo() const { return tlvInfo_; }
  PXLoginByteBuffer& buffer() { return buffer_; }

 private:
  std::shared_ptr<PXLoginTLVInfo> tlvInfo_;
  PXLoginByteBuffer buffer_;
};
