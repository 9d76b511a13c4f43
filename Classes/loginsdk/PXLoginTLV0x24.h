#pragma once
// Record 0x24. The key of a scanned QR code, as UTF-8 text (request; it can be parsed,
// but a reply holding it is refused).
// The value is the text alone: the length field is its byte count.
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x24 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x24(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  // The text's byte count (0 for nil, also for a text that wasn't UTF-8).
  std::uint32_t getTLVLength() const override;

  std::optional<std::string> QRCodeKey;
};
