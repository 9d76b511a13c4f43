#include "loginsdk/PXLoginTLV0x19.h"

#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x19::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { phoneNumber = info.phoneNumber; }

int PXLoginTLV0x19::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeSingleValue(buffer, phoneNumber);
  return 0;
}

std::uint32_t PXLoginTLV0x19::getTLVLength() const { return countOf(byteCount(phoneNumber)); }
