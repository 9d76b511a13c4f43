#include "loginsdk/PXLoginTLV0x1e.h"

int PXLoginTLV0x1e::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { url = r.wholeText(); });
}

std::uint32_t PXLoginTLV0x1e::getTLVLength() const { return countOf(byteCount(url)); }
