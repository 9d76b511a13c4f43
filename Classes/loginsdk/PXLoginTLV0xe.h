#pragma once
// Record 0xe, the ticket's intervals in seconds (reply):
//   refreshInterval 4, expiredInterval 4.
#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0xe : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0xe(std::int16_t type) : PXLoginTLVBase(type) {}

  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  std::uint32_t getTLVLength() const override { return 8; }

  std::int32_t refreshInterval = 0;
  std::int32_t expiredInterval = 0;
};
