#pragma once
// Record 0x13, the last exchange's outcome for the login report (request):
//   elapsedTime 4 (milliseconds), replyCode 1.
#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x13 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x13(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  std::uint32_t getTLVLength() const override { return 5; }

  std::int32_t elapsedTime = 0;
  std::uint8_t replyCode = 0;
};
