#pragma once
// Record 0x21, the user's information of a WeChat or QQ login (reply):
//   valueLen 2, nvalue, ntype 1 (signed).
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x21 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x21(std::int16_t type) : PXLoginTLVBase(type) {}

  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  // The text + 3.
  std::uint32_t getTLVLength() const override { return countOf(valueLen) + 3; }

  std::int16_t valueLen = 0;
  std::optional<std::string> nvalue;
  std::int8_t ntype = 0;
};
