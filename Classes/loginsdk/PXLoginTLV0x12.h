#pragma once
// Record 0x12, a captcha answer (request): encryptKeyLen 2, encryptKey, then
// authCodeLen 2 and authCode, or, when `refresh` asks for a new picture,
// authCodeCharLen 2 (1) and authCodeChar 1 ("0").
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x12 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x12(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  // Key + 5 when refreshing, else key + code + 4.
  std::uint32_t getTLVLength() const override;

  std::int16_t encryptKeyLen = 0;
  std::optional<std::string> encryptKey;
  std::int16_t authCodeLen = 0;
  std::optional<std::string> authCode;
  std::int16_t authCodeCharLen = 1;
  std::uint8_t authCodeChar = '0';
  bool refresh = false;
};
