#pragma once
// Record 0x1b, the SMS password's expiry time (reply): messagePwdExpireTime 4.
#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x1b : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x1b(std::int16_t type) : PXLoginTLVBase(type) {}

  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  std::uint32_t getTLVLength() const override { return 4; }

  std::int32_t messagePwdExpireTime = 0;
};
