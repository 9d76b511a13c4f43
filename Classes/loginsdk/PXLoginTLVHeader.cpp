#include "loginsdk/PXLoginTLVHeader.h"

#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginTLVInfo.h"

void PXLoginTLVHeader::fillHeaderWithTLVInfo(const PXLoginTLVInfo& info) {
  len = 0;
  uid = info.uid;
  partion = info.partion;
  seq = info.seq;
  clientIP = info.clientIP;
  mainCmd = 0;
  subCmd = 0;
  appID = info.appID;
  version = info.headerVersion;
  status = 0;
}

int PXLoginTLVHeader::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  buffer.pushInt16(len);
  buffer.pushInt64(uid);
  buffer.pushInt32(partion);
  buffer.pushInt32(seq);
  buffer.pushInt32(clientIP);
  buffer.pushInt16(mainCmd);
  buffer.pushInt16(subCmd);
  buffer.pushInt16(appID);
  buffer.pushInt16(version);
  buffer.pushByte(status);
  return 0;
}

int PXLoginTLVHeader::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  if (!buffer.containsRange_length(loc, kLength)) return 1;
  len = buffer.popInt16AtLoc(loc);
  uid = buffer.popInt64(loc + 2);
  partion = buffer.popInt32AtLoc(loc + 10);
  seq = buffer.popInt32AtLoc(loc + 14);
  clientIP = buffer.popInt32AtLoc(loc + 18);
  mainCmd = buffer.popInt16AtLoc(loc + 22);
  subCmd = buffer.popInt16AtLoc(loc + 24);
  appID = buffer.popInt16AtLoc(loc + 26);
  version = buffer.popInt16AtLoc(loc + 28);
  status = buffer.popByteAtLoc(loc + 30);
  return 0;
}
