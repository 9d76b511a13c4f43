#pragma once
// Record 0x15, a limit time (reply): limitTime 4.
#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x15 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x15(std::int16_t type) : PXLoginTLVBase(type) {}

  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  std::uint32_t getTLVLength() const override { return 4; }

  std::int32_t limitTime = 0;
};
