#include "loginsdk/PXLoginTLV0x14.h"

#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x14::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) { reportType = info.reportType; }

int PXLoginTLV0x14::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeHead(buffer);
  buffer.pushByte(reportType);
  return 0;
}
