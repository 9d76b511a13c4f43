#include "loginsdk/PXLoginTLV0x4.h"

#include "crypto/Hex.h"
#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {
constexpr std::uint32_t kDigits = 20;  // 10 bytes as hexadecimal
}

void PXLoginTLV0x4::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) {
  guidVersion = info.guidVersion;
  terminalType = info.terminalType;
  osVersion = info.osVer;
  guid = info.guid;
  guidLen = byteCount(guid);
}

int PXLoginTLV0x4::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  PXLoginByteBuffer fields;
  fields.pushInt16(guidVersion);
  fields.pushInt16(terminalType);
  fields.pushInt32(osVersion);
  fields.pushInt16(guidLen);

  encodeHead(buffer);
  buffer.pushString(kit::Hex::encode(fields.getBuffer(), kit::Hex::Case::Lower));
  buffer.pushString(guid);
  return 0;
}

std::uint32_t PXLoginTLV0x4::getTLVLength() const { return kDigits + countOf(guidLen); }
