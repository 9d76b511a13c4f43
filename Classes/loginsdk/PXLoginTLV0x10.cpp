#include "loginsdk/PXLoginTLV0x10.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x10::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { pin = info.pin; }

int PXLoginTLV0x10::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, pin);
  return 0;
}

int PXLoginTLV0x10::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { pin = r.wholeText(); });
}

std::uint32_t PXLoginTLV0x10::getTLVLength() const { return countOf(byteCount(pin)); }
