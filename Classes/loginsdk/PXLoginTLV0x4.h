#pragma once
// Record 0x4, the device and its GUID (request): 20 lowercase hexadecimal
// digits of guidVersion 2, terminalType 2, osVersion 4 and guidLen 2 (big-
// endian), then the GUID's UTF-8 bytes to the end of the value.
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x4 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x4(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  // 20 + the GUID's bytes.
  std::uint32_t getTLVLength() const override;

  std::int16_t guidVersion = 0;
  std::int16_t terminalType = 0;
  std::int32_t osVersion = 0;
  std::int16_t guidLen = 0;
  std::optional<std::string> guid;
};
