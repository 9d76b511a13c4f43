#pragma once
// Record 0x19. A phone number, as UTF-8 text (request).
// The value is the text alone: the length field is its byte count.
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x19 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x19(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  // The text's byte count (0 for nil, also for a text that wasn't UTF-8).
  std::uint32_t getTLVLength() const override;

  std::optional<std::string> phoneNumber;
};
