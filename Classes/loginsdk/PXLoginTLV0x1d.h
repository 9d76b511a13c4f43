#pragma once
// Record 0x1d, a WeChat or QQ token (reply):
//   accessTokenLen 2, accessToken, expireTime 4, refreshTokenLen 2,
//   refreshToken, openIDLen 2, openID, scopeLen 2, scope, ntype 1 (signed).
// Carries tokens: never log it.
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x1d : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x1d(std::int16_t type) : PXLoginTLVBase(type) {}

  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  // The four texts + 13.
  std::uint32_t getTLVLength() const override;

  std::int16_t accessTokenLen = 0;
  std::optional<std::string> accessToken;
  std::int32_t expireTime = 0;
  std::int16_t refreshTokenLen = 0;
  std::optional<std::string> refreshToken;
  std::int16_t openIDLen = 0;
  std::optional<std::string> openID;
  std::int16_t scopeLen = 0;
  std::optional<std::string> scope;
  std::int8_t ntype = 0;
};
