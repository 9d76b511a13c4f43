/*
 * Loads the places once, on first need, and answers each query by scanning a copy of them. The
 * mutex guards the path and the cached list, and is held only while these are read or replaced,
 * not during a scan. The nearest place is simply a nearby search limited to one.
 */
#include "sdk/MapGazetteer.h"

#include <algorithm>

#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/Value.h"
#include "sdk/MapCoordinates.h"

namespace kit {

MapGazetteer& MapGazetteer::shared() {
  static MapGazetteer gazetteer;
  return gazetteer;
}

void MapGazetteer::setFile(std::filesystem::path file) {
  std::lock_guard lock(mutex_);
  file_ = std::move(file);
  places_.reset();
}

// Even an empty list counts as loaded, so the file isn't read until setFile drops the list.
void MapGazetteer::setPlaces(std::vector<MapPlace> places) {
  std::lock_guard lock(mutex_);
  places_ = std::move(places);
}

std::vector<MapPlace> MapGazetteer::places() {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  return *places_;
}

// The caller must hold mutex_.
void MapGazetteer::loadIfNeeded() {
  if (places_) return;
  // Set before reading, so a failed load is remembered as no places and isn't tried again on every
  // query.
  places_.emplace();
  const std::filesystem::path file =
      file_.value_or(std::filesystem::path(KTLO_SOURCE_DIR) / "server" / "data" / "map" / "gazetteer.json");
  std::string error;
  const auto text = FileSystem::shared().read(file, &error);
  const Value root = text ? Value::fromJSON(*text, &error) : Value();
  if (!root.isDictionary()) {
    Log::warning("map", "no gazetteer at " + file.string() + (error.empty() ? "" : ": " + error));
    return;
  }
  for (const Value& entry : root["places"].asArray()) {
    // One bad entry is skipped without losing the rest; the address isn't checked.
    if (!entry["name"].isString() || !entry["lat"].isNumber() || !entry["lng"].isNumber()) continue;
    places_->push_back({entry["name"].asString(), entry["address"].asString(),
                        {entry["lat"].asDouble(), entry["lng"].asDouble()}});
  }
}

std::optional<MapPlace> MapGazetteer::nearest(const LocationCoordinate2D& point, double radius) {
  auto found = nearby(point, radius, "", 1);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::vector<MapPlace> MapGazetteer::nearby(const LocationCoordinate2D& point, double radius,
                                           const std::string& keyword, std::size_t limit) {
  std::vector<std::pair<double, MapPlace>> hits;
  // places() takes the lock itself and mutex_ isn't recursive, so this method must not hold it.
  for (const MapPlace& place : places()) {
    const double d = distanceInMetres(point, place.pt);
    if (d > radius) continue;
    // A case-sensitive substring match on bytes.
    if (!keyword.empty() && place.name.find(keyword) == std::string::npos &&
        place.address.find(keyword) == std::string::npos)
      continue;
    hits.emplace_back(d, place);
  }
  // Sorting comes before the limit, so the nearest are kept. Equal distances stay in list order,
  // which keeps search pages consistent.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MapPlace> out;
  for (auto& hit : hits) {
    if (out.size() >= limit) break;
    out.push_back(std::move(hit.second));
  }
  return out;
}

}  // namespace kit
