#include "loginsdk/PXLoginTLV0x32.h"

int PXLoginTLV0x32::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { buttionTips = r.wholeText(); });
}

std::uint32_t PXLoginTLV0x32::getTLVLength() const { return countOf(byteCount(buttionTips)); }
