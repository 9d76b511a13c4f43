#include "loginsdk/PXLoginTLV0x20.h"

#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x20::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) {
  accessToken = info.qqAccessToken;
  accessTokenLen = byteCount(accessToken);
  openID = info.qqOpenID;
  openIDLen = byteCount(openID);
}

int PXLoginTLV0x20::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeHead(buffer);
  buffer.pushInt16(accessTokenLen);
  buffer.pushString(accessToken);
  buffer.pushInt16(openIDLen);
  buffer.pushString(openID);
  return 0;
}

std::uint32_t PXLoginTLV0x20::getTLVLength() const { return countOf(accessTokenLen) + countOf(openIDLen) + 4; }
