#pragma once
// Record 0xf, a captcha (reply):
//   encryptKeyLen 2, encryptKey, picDataLen 2, picData (the picture's bytes).
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0xf : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0xf(std::int16_t type) : PXLoginTLVBase(type) {}

  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  // Key + picture + 4.
  std::uint32_t getTLVLength() const override;

  std::int16_t encryptKeyLen = 0;
  std::optional<std::string> encryptKey;
  std::int16_t picDataLen = 0;
  kit::Bytes picData;
};
