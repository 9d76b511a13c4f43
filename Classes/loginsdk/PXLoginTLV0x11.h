#pragma once
// Record 0x11, a token: sent as the UTF-8 text tokenStr, received as the raw
// bytes token. The value is the text or bytes alone.
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x11 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x11(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  // The byte count of tokenStr when it is set (a request), else of token.
  std::uint32_t getTLVLength() const override;

  std::optional<std::string> tokenStr;
  kit::Bytes token;
};
