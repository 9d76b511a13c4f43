#include "loginsdk/PXLoginTLV0xa.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0xa::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { tgtA2 = info.tgtA2; }

int PXLoginTLV0xa::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, tgtA2);
  return 0;
}

int PXLoginTLV0xa::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { tgtA2 = r.wholeData(); });
}

std::uint32_t PXLoginTLV0xa::getTLVLength() const { return static_cast<std::uint32_t>(tgtA2.size()); }
