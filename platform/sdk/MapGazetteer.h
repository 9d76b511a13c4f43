#pragma once
// The places the map stand-in knows: a small gazetteer of the company's
// city, read from a JSON file kept with the demo data
// ({"city": ..., "places": [{"name", "address", "lat", "lng"}]}, map
// service coordinates). It answers reverse geocoding (the nearest place's
// address and the places around a point) and nearby keyword searches.
//
// One per process, read on first use from setFile's path (by default the
// repository's server/data/map/gazetteer.json); a missing or malformed file
// gives no places. Thread-safe.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "device/Location.h"

namespace kit {

struct MapPlace {
  std::string name;
  std::string address;
  LocationCoordinate2D pt;
};

class MapGazetteer {
 public:
  // Places within this distance of a point are "around" it.
  static constexpr double kAroundMetres = 1500;

  static MapGazetteer& shared();

  void setFile(std::filesystem::path file);
  void setPlaces(std::vector<MapPlace> places);
  std::vector<MapPlace> places();

  // The nearest place within radius metres, if any.
  std::optional<MapPlace> nearest(const LocationCoordinate2D& point, double radius);
  // Places within radius metres whose name or address holds the keyword
  // (every place for an empty keyword), nearest first, at most limit.
  std::vector<MapPlace> nearby(const LocationCoordinate2D& point, double radius, const std::string& keyword,
                               std::size_t limit);

 private:
  void loadIfNeeded();
  std::mutex mutex_;
  std::optional<std::filesystem::path> file_;
  std::optional<std::vector<MapPlace>> places_;
};

}  // namespace kit
