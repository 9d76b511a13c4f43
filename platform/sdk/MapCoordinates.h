#pragma once
// Coordinate systems of the map service: a GPS fix (WGS-84) is shifted by
// the published national offset (GCJ-02) and then by the map service's own
// offset (BD-09), the system of its maps, pins, searches and geocoding.
// Points outside China are not shifted by the national offset. Pure
// functions; any thread.
#include "device/Location.h"

namespace kit {

// The conversion the map SDK offers for a GPS coordinate: WGS-84 to BD-09.
LocationCoordinate2D convertGpsToMapService(const LocationCoordinate2D& gps);

// The two steps, by their published formulas.
LocationCoordinate2D wgs84ToGcj02(const LocationCoordinate2D& wgs);
LocationCoordinate2D gcj02ToBd09(const LocationCoordinate2D& gcj);

// Metres between two points on the sphere (haversine, radius 6371 km).
double distanceInMetres(const LocationCoordinate2D& a, const LocationCoordinate2D& b);

}  // namespace kit
