#pragma once
// Hears the place the map picker hands back: "name,latitude,longitude"
// (six decimals, map service coordinates), or nil when nothing could be
// had. The operation is optional: answersGetPoiInfo says whether an object
// has it.
#include <optional>
#include <string>

class KTLOGeiPoiInfoDelegate {
 public:
  virtual ~KTLOGeiPoiInfoDelegate() = default;
  virtual bool answersGetPoiInfo() const { return false; }
  virtual void getPoiInfoWithInfoStr(const std::optional<std::string>& infoStr) {}
};
