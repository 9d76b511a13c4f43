#include "loginsdk/PXLoginTLV0x1c.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x1c::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { code = info.wxCode; }

int PXLoginTLV0x1c::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, code);
  return 0;
}

std::uint32_t PXLoginTLV0x1c::getTLVLength() const { return countOf(byteCount(code)); }
