#pragma once
// Record 0x14, the online report's kind (request): reportType 1.
#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x14 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x14(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  std::uint32_t getTLVLength() const override { return 1; }

  std::uint8_t reportType = 0;
};
