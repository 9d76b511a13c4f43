#include "loginsdk/PXLoginTLV0x18.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x18::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { account = info.account; }

int PXLoginTLV0x18::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, account);
  return 0;
}

std::uint32_t PXLoginTLV0x18::getTLVLength() const { return countOf(byteCount(account)); }
