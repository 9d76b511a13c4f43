#include "loginsdk/PXLoginTLV0x24.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x24::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { QRCodeKey = info.qrCodeKey; }

int PXLoginTLV0x24::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, QRCodeKey);
  return 0;
}

int PXLoginTLV0x24::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return decodeWith(buffer, loc, [&](ValueReader& r) { QRCodeKey = r.wholeText(); });
}

std::uint32_t PXLoginTLV0x24::getTLVLength() const { return countOf(byteCount(QRCodeKey)); }
