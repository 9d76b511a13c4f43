#pragma once
// Record 0x8, the client description (request):
//   dbBuffVersion 2, appID 2, then clientType, clientOSVersion,
//   clientVersion, screen, appName, networkType, area and uuid, each a
//   2-byte length and its text, then getSig 4, sdkVersionLen 2, sdkVersion.
#include <optional>
#include <string>

#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x8 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x8(std::int16_t type) : PXLoginTLVBase(type) {}

  void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) override;
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  // The nine texts + 26.
  std::uint32_t getTLVLength() const override;

  std::int16_t dbBuffVersion = 0;
  std::int16_t appID = 0;
  std::int16_t clientTypeLen = 0;
  std::optional<std::string> clientType;
  std::int16_t clientOSVersionLen = 0;
  std::optional<std::string> clientOSVersion;
  std::int16_t clientVersionLen = 0;
  std::optional<std::string> clientVersion;
  std::int16_t screenLen = 0;
  std::optional<std::string> screen;
  std::int16_t appNameLen = 0;
  std::optional<std::string> appName;
  std::int16_t networkTypeLen = 0;
  std::optional<std::string> networkType;
  std::int16_t areaLen = 0;
  std::optional<std::string> area;
  std::int16_t uuidLen = 0;
  std::optional<std::string> uuid;
  std::int32_t getSig = 0;
  std::int16_t sdkVersionLen = 0;
  std::optional<std::string> sdkVersion;
};
