#include "loginsdk/PXLoginTLV0x11.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x11::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { tokenStr = info.token; }

int PXLoginTLV0x11::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, tokenStr);
  return 0;
}

int PXLoginTLV0x11::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { token = r.wholeData(); });
}

std::uint32_t PXLoginTLV0x11::getTLVLength() const {
  return tokenStr ? countOf(byteCount(tokenStr)) : static_cast<std::uint32_t>(token.size());
}
