#pragma once
// Record 0x2, the account and password (request):
//   accountLen 2, account, passwordLen 2, password.
// Carries the password: never log it.
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x2 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x2(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  // Both texts + 4.
  std::uint32_t getTLVLength() const override;

  std::int16_t accountLen = 0;
  std::optional<std::string> account;
  std::int16_t passwordLen = 0;
  std::optional<std::string> password;
};
