#include "loginsdk/PXLoginTLV0x13.h"

#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x13::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) {
  elapsedTime = info.elapsedTime;
  replyCode = info.replyCode;
}

int PXLoginTLV0x13::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeHead(buffer);
  buffer.pushInt32(elapsedTime);
  buffer.pushByte(replyCode);
  return 0;
}
