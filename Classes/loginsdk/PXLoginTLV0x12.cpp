#include "loginsdk/PXLoginTLV0x12.h"

#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x12::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) {
  encryptKey = info.encryptKey;
  encryptKeyLen = byteCount(encryptKey);
  authCode = info.authCode;
  authCodeLen = byteCount(authCode);
  refresh = info.refreshAuthCode;
}

int PXLoginTLV0x12::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeHead(buffer);
  buffer.pushInt16(encryptKeyLen);
  buffer.pushString(encryptKey);
  if (refresh) {
    buffer.pushInt16(authCodeCharLen);
    buffer.pushByte(authCodeChar);
  } else {
    buffer.pushInt16(authCodeLen);
    buffer.pushString(authCode);
  }
  return 0;
}

std::uint32_t PXLoginTLV0x12::getTLVLength() const {
  return countOf(encryptKeyLen) + (refresh ? 5 : countOf(authCodeLen) + 4);
}
