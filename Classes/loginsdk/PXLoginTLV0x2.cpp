#include "loginsdk/PXLoginTLV0x2.h"

#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLV0x2::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) {
  account = info.account;
  accountLen = byteCount(account);
  password = info.password;
  passwordLen = byteCount(password);
}

int PXLoginTLV0x2::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeHead(buffer);
  buffer.pushInt16(accountLen);
  buffer.pushString(account);
  buffer.pushInt16(passwordLen);
  buffer.pushString(password);
  return 0;
}

std::uint32_t PXLoginTLV0x2::getTLVLength() const { return countOf(accountLen) + countOf(passwordLen) + 4; }
