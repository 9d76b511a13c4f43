#include "loginsdk/PXLoginTLV0x1a.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x1a::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { messagePwd = info.messagePwd; }

int PXLoginTLV0x1a::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, messagePwd);
  return 0;
}

std::uint32_t PXLoginTLV0x1a::getTLVLength() const { return countOf(byteCount(messagePwd)); }
