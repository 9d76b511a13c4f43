#pragma once
// Record 0x32. A button tip text, as UTF-8 text (reply).
// The value is the text alone: the length field is its byte count.
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x32 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x32(std::int16_t type) : PXLoginTLVBase(type) {}

  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  // The text's byte count (0 for nil, also for a text that wasn't UTF-8).
  std::uint32_t getTLVLength() const override;

  std::optional<std::string> buttionTips;
};
