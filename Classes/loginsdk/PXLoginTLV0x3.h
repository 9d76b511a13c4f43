#pragma once
// Record 0x3, the error (reply):
//   errorVersion 2, errorCode 2, internalErrorLen 2, internalError,
//   userErrorLen 2, userError (the text to show the user).
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x3 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x3(std::int16_t type) : PXLoginTLVBase(type) {}

  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  // Both texts + 8.
  std::uint32_t getTLVLength() const override;

  std::int16_t errorVersion = 0;
  std::int16_t errorCode = 0;
  std::int16_t internalErrorLen = 0;
  std::optional<std::string> internalError;
  std::int16_t userErrorLen = 0;
  std::optional<std::string> userError;
};
