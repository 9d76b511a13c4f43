#include "loginsdk/PXLoginTLV0x26.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x26::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { tips = info.tips; }

int PXLoginTLV0x26::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, tips);
  return 0;
}

int PXLoginTLV0x26::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { tips = r.wholeText(); });
}

std::uint32_t PXLoginTLV0x26::getTLVLength() const { return countOf(byteCount(tips)); }
