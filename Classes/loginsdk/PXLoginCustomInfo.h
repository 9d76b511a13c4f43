#pragma once
// How the application describes itself to the login SDK: handed to the
// client service when it is made, which copies appID, clientType,
// clientOSVersion, appClientVer, screen, appName, area and uuid into its
// request state (dbBufVer, getSig and networkType are the service's own).
// A plain value.
#include <cstdint>
#include <optional>
#include <string>

class PXLoginCustomInfo {
 public:
  std::int16_t dbBufVer = 0;
  std::int16_t appID = 0;
  std::optional<std::string> clientType;
  std::optional<std::string> clientOSVersion;
  std::optional<std::string> appClientVer;
  std::optional<std::string> screen;
  std::optional<std::string> appName;
  std::optional<std::string> networkType;
  std::optional<std::string> area;
  std::optional<std::string> uuid;
  std::int32_t getSig = 0;
};
