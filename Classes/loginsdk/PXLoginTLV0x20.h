#pragma once
// Record 0x20, a QQ login (request):
//   accessTokenLen 2, accessToken, openIDLen 2, openID.
// Carries a token: never log it.
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x20 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x20(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  // Both texts + 4.
  std::uint32_t getTLVLength() const override;

  std::int16_t accessTokenLen = 0;
  std::optional<std::string> accessToken;
  std::int16_t openIDLen = 0;
  std::optional<std::string> openID;
};
