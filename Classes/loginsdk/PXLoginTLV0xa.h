#pragma once
// Record 0xa, the A2 ticket as raw bytes (both directions). A secret: never
// log it.
#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0xa : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0xa(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  // The ticket's byte count.
  std::uint32_t getTLVLength() const override;

  kit::Bytes tgtA2;
};
