#include "loginsdk/PXLoginTLV0x17.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x17::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { url = info.appToH5Url; }

int PXLoginTLV0x17::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, url);
  return 0;
}

int PXLoginTLV0x17::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { url = r.wholeText(); });
}

std::uint32_t PXLoginTLV0x17::getTLVLength() const { return countOf(byteCount(url)); }
