#include "loginsdk/PXLoginTLV0x8.h"

#include "loginsdk/PXLoginByteBuffer.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

void pushText(PXLoginByteBuffer& buffer, std::int16_t length, const std::optional<std::string>& text) {
  buffer.pushInt16(length);
  buffer.pushString(text);
}

}  // namespace

void PXLoginTLV0x8::fillTLVWithTLVInfo(const PXLoginTLVInfo& info) {
  dbBuffVersion = info.dbBufVer;
  appID = info.appID;
  clientType = info.clientType;
  clientTypeLen = byteCount(clientType);
  clientOSVersion = info.clientOSVersion;
  clientOSVersionLen = byteCount(clientOSVersion);
  clientVersion = info.appClientVer;
  clientVersionLen = byteCount(clientVersion);
  screen = info.screen;
  screenLen = byteCount(screen);
  appName = info.appName;
  appNameLen = byteCount(appName);
  networkType = info.networkType;
  networkTypeLen = byteCount(networkType);
  area = info.area;
  areaLen = byteCount(area);
  uuid = info.uuid;
  uuidLen = byteCount(uuid);
  getSig = info.getSig;
  sdkVersion = info.sdkVersion;
  sdkVersionLen = byteCount(sdkVersion);
}

int PXLoginTLV0x8::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  encodeHead(buffer);
  buffer.pushInt16(dbBuffVersion);
  buffer.pushInt16(appID);
  pushText(buffer, clientTypeLen, clientType);
  pushText(buffer, clientOSVersionLen, clientOSVersion);
  pushText(buffer, clientVersionLen, clientVersion);
  pushText(buffer, screenLen, screen);
  pushText(buffer, appNameLen, appName);
  pushText(buffer, networkTypeLen, networkType);
  pushText(buffer, areaLen, area);
  pushText(buffer, uuidLen, uuid);
  buffer.pushInt32(getSig);
  pushText(buffer, sdkVersionLen, sdkVersion);
  return 0;
}

std::uint32_t PXLoginTLV0x8::getTLVLength() const {
  return countOf(clientTypeLen) + countOf(clientOSVersionLen) + countOf(clientVersionLen) + countOf(screenLen) +
         countOf(appNameLen) + countOf(networkTypeLen) + countOf(areaLen) + countOf(uuidLen) + countOf(sdkVersionLen) +
         26;
}
