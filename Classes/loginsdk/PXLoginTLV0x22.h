#pragma once
// Record 0x22, how a QR code is used (reply): typeOfUsingQrCode 1, size 4.
#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x22 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x22(std::int16_t type) : PXLoginTLVBase(type) {}

  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  std::uint32_t getTLVLength() const override { return 5; }

  std::uint8_t typeOfUsingQrCode = 0;
  std::int32_t size = 0;
};
